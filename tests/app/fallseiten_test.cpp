// Walks through the case and service pages in the assembled program: deleting a case, finding a
// case, and the passwords of the user areas, each checked on disk afterwards.

#include <gtest/gtest.h>

#include "common/stammsatz.h"
#include "mainwindow/hauptdienste.h"
#include "panel/fallseiten/fallseiten.h"
#include "panel/seitenverteiler.h"
#include "panel/tablett.h"
#include "programmfixture.h"
#include "storage/benutzerregister.h"
#include "storage/fallverwaltung.h"

namespace soldara {
namespace {

class Fallseitenablauf : public test::Programmtest {
protected:
    // Cases with their names and an amount of their own in line 7 of January, and the blank
    // spare record behind them.
    void faelleanlegen(const std::vector<std::string>& namen) {
        for (size_t k = 0; k < namen.size(); ++k) {
            const int fall = static_cast<int>(k) + 1;
            fallwaehlen(fall);
            monatzeigen(1);
            Eingabespalte[7] = Rechenspalte[7] = 100000 * fall;
            aenderungscode = 207;
            monatberechnen();
            stammsatz.fallname = namen[k];
            jahresdatei.schreiben(static_cast<size_t>(fall), stammsatzkodieren(stammsatz));
        }
        fallwaehlen(static_cast<int>(namen.size()) + 1);
        fallnamenladen();
    }
    static void seiteoeffnen(int seite) { hauptdienste.tablettseitezeigen(seite); }
    static Steuerelement& feld(const char* name, int index = -1) { return tablett().steuer(name, index); }
    static bool offen() { return formulargeladen("Tablett") && tablett().sichtbar(); }
    // The user picks entry `eintrag` of a list, also when it stands there already.
    static void waehlen(Steuerelement& liste, int eintrag) {
        if (liste.listenindex() == eintrag) liste.listenindexsetzen(-1);
        liste.listenindexsetzen(eintrag);
    }
};

TEST_F(Fallseitenablauf, GeloeschterFallVerschwindetUndDieListeFolgt) {
    faelleanlegen({"Anders", "Becker", "Conrad", "Dietz"});
    ASSERT_EQ(fallanzahl, 5);  // four cases and the spare
    fallwaehlen(3);
    seiteoeffnen(210);
    ASSERT_TRUE(offen());
    Steuerelement& liste = feld("combo", 1);
    ASSERT_EQ(liste.listenanzahl(), 4u);
    EXPECT_EQ(liste.eintrag(1).substr(0, 9), "2. Becker");

    // "Nein" keeps every case.
    liste.listenindexsetzen(1);
    dialogskript().antworten(Antwort::nein, "2 (Becker)");
    feld("SSCommand3").klicken();
    EXPECT_EQ(fallanzahl, 5);

    const std::string conrad = monatsbytes(3, 1);
    const std::string dietz = monatsbytes(4, 1);
    ASSERT_NE(monatsbytes(2, 1), conrad);
    dialogskript().antworten(Antwort::ja, "2 (Becker)");
    feld("SSCommand3").klicken();
    EXPECT_EQ(fallanzahl, 4);
    ASSERT_TRUE(offen()) << "the page stays for the next deletion";
    ASSERT_EQ(liste.listenanzahl(), 3u);
    EXPECT_EQ(liste.eintrag(1).substr(0, 9), "2. Conrad");
    EXPECT_EQ(liste.eintrag(2).substr(0, 8), "3. Dietz");
    // The case that was open is open under its new number, and its month is the one on disk.
    EXPECT_EQ(fallnummer, 2);
    EXPECT_EQ(monatsbytes(2, 1), conrad);
    EXPECT_EQ(stammsatz.fallname.substr(0, 6), "Conrad");
    monatberechnen();
    EXPECT_EQ(monatsbytes(2, 1), conrad) << "saving the open month writes the moved case back onto itself";
    EXPECT_EQ(monatsbytes(3, 1), dietz);
    EXPECT_EQ(fallnamelesen(3), "Dietz");
}

TEST_F(Fallseitenablauf, SucheOeffnetDenGefundenenFall) {
    faelleanlegen({"Anders", "Becker", "Conrad", "Dietz"});
    fallwaehlen(1);
    seiteoeffnen(22);
    Steuerelement& suche = feld("Text", 1);
    suche.tippen("ER");
    suche.tastedruecken(taste::eingabe);
    ASSERT_TRUE(offen());
    EXPECT_EQ(feld("zeile", 5).beschriftung(), "Ihre Eingabe trifft auf  2 Personalfälle zu.");
    EXPECT_EQ(feld("zeile", 7).beschriftung().substr(0, 12), "  1.)    And");
    EXPECT_TRUE(feld("Text", 2).sichtbar());
    feld("Text", 2).tippen("7");  // no such row: nothing opens
    EXPECT_TRUE(offen());
    feld("Text", 2).tippen("2");
    EXPECT_FALSE(offen());
    EXPECT_EQ(fallnummer, 2);

    seiteoeffnen(22);
    feld("Text", 1).tippen("dietz");
    feld("Text", 1).tastedruecken(taste::eingabe);
    EXPECT_FALSE(offen());
    EXPECT_EQ(fallnummer, 4);
}

TEST_F(Fallseitenablauf, PasswoerterDerBenutzerbereiche) {
    auto bereichwaehlen = [](int nummer) {
        seitencode = 207;
        tablettseitezeigen();
        ASSERT_EQ(seitencode, 208);
        waehlen(feld("combo", (nummer - 1) / 10), (nummer - 1) % 10);
    };
    auto enter = [](const char* name, const std::string& text) {
        Steuerelement& e = feld(name);
        e.fokussetzen();
        e.textsetzen(text);
        e.tastedruecken(taste::eingabe);
    };

    // A fresh area has no password; a new one is set on the way in.
    bereichwaehlen(20);
    EXPECT_TRUE(feld("Eingabe1").sichtbar());
    EXPECT_FALSE(feld("Label", 2).sichtbar()) << "no default password is shown";
    EXPECT_EQ(benutzerordner, "User001") << "choosing alone switches nothing";
    enter("Eingabe2", "Sommer11");
    enter("Eingabe3", "Sommer11");
    enter("Eingabe1", "");
    EXPECT_EQ(benutzerordner, "User020");
    EXPECT_EQ(benutzernummer, 20);
    const std::string gespeichert = registersatzlesen(20).passwort;
    EXPECT_EQ(gespeichert.find("Sommer11"), std::string::npos);
    EXPECT_TRUE(bereichspasswortpruefen(20, "Sommer11"));

    // A wrong password changes nothing.
    bereichwaehlen(21);
    enter("Eingabe1", "");
    EXPECT_EQ(benutzerordner, "User021");
    bereichwaehlen(20);
    dialogskript().antworten(Antwort::ok, "stimmt mit dem Paßwort nicht überein");
    enter("Eingabe1", "sommer11");
    EXPECT_EQ(benutzerordner, "User021");
    EXPECT_EQ(benutzernummer, 21);
    EXPECT_EQ(registersatzlesen(20).passwort, gespeichert);

    // Changing: the old password once more, the new one twice alike.
    bereichwaehlen(20);
    enter("Eingabe2", "Winter12");
    enter("Eingabe3", "Winter12");
    enter("Eingabe1", "Sommer11");
    EXPECT_EQ(benutzerordner, "User020");
    EXPECT_FALSE(bereichspasswortpruefen(20, "Sommer11"));
    EXPECT_TRUE(bereichspasswortpruefen(20, "Winter12"));
    // Two different new texts are refused, the password stays.
    bereichwaehlen(20);
    enter("Eingabe2", "Herbst13");
    enter("Eingabe3", "Herbst14");
    dialogskript().antworten(Antwort::ok, "stimmt mit dem Paßwort nicht überein");
    enter("Eingabe1", "Winter12");
    EXPECT_TRUE(bereichspasswortpruefen(20, "Winter12"));
}

// The administrator's first entry belongs to whoever typed it: closing the page, whichever way,
// or another area taking over forgets it, and the next entry starts afresh.
TEST_F(Fallseitenablauf, ErsteAdministratoreingabeEndetMitDerSeite) {
    auto enter = [](const std::string& text) {
        Steuerelement& admin = feld("Text", 0);
        admin.fokussetzen();
        admin.textsetzen(text);
        admin.tastedruecken(taste::eingabe);
    };
    seitencode = 207;
    tablettseitezeigen();
    enter("Chef2011");
    EXPECT_EQ(feld("zeile", 2).beschriftung(), "Bitte dasselbe Administrator-Passwort noch einmal eingeben:");
    tablett().tastedruecken(taste::escape);
    EXPECT_FALSE(formulargeladen("Tablett"));
    seitencode = 207;
    tablettseitezeigen();
    enter("Chef2011");
    dialogskript().antworten(Antwort::ok, "öffentlich");
    waehlen(feld("combo", 0), 0);
    EXPECT_FALSE(formulargeladen("Tablett"));
    seitencode = 207;
    tablettseitezeigen();
    EXPECT_EQ(feld("zeile", 2).beschriftung(), "Neues Administrator-Passwort festlegen:");
    enter("Kasse2012");
    enter("Kasse2012");
    EXPECT_TRUE(adminzugangpruefen("Kasse2012"));
}

TEST_F(Fallseitenablauf, AdministratorBenenntUmUndSetztZurueck) {
    seitencode = 207;
    tablettseitezeigen();
    Steuerelement& admin = feld("Text", 0);
    EXPECT_EQ(admin.kennwortzeichen(), "*");
    auto enter = [&admin](const std::string& text) {
        admin.fokussetzen();
        admin.textsetzen(text);
        admin.tastedruecken(taste::eingabe);
    };
    // First use: the password is asked twice; two different texts store nothing.
    enter("Chef2011");
    dialogskript().antworten(Antwort::ok, "Die beiden Eingaben stimmen nicht überein.");
    enter("Chef2012");
    EXPECT_FALSE(adminpasswortvorhanden());
    EXPECT_EQ(seitencode, 208);
    enter("Chef2011");
    enter("Chef2011");
    EXPECT_TRUE(adminpasswortvorhanden());
    ASSERT_EQ(seitencode, 209);
    const std::string adminhash = registersatzlesen(adminsatz).passwort;

    struct Umbenennung {
        int nummer;
        const char* name;
    };
    for (const Umbenennung u : {Umbenennung{20, "Lohnstelle Nord"}, Umbenennung{21, "Lohnstelle Süd"}}) {
        Steuerelement& liste = feld("combo", (u.nummer - 1) / 10);
        waehlen(liste, (u.nummer - 1) % 10);
        EXPECT_EQ(feld("zeile", 22).beschriftung(), benutzerordnername(u.nummer));
        enter(u.name);
        EXPECT_EQ(trimmen(registersatzlesen(u.nummer).bezeichnung), u.name);
        EXPECT_EQ(liste.listenindex(), (u.nummer - 1) % 10);
        EXPECT_EQ(liste.eintrag((u.nummer - 1) % 10).substr(0, 4 + std::string(u.name).size()),
                  std::to_string(u.nummer) + ". " + u.name);
    }
    EXPECT_EQ(benutzerordner, "User001") << "administering switches no area";

    // Group 2's title lives in the administrator's record: renaming keeps the password.
    Steuerelement& gruppe = feld("Text", 2);
    gruppe.fokussetzen();
    gruppe.textsetzen("Außenstellen");
    gruppe.tastedruecken(taste::eingabe);
    EXPECT_EQ(trimmen(registersatzlesen(adminsatz).bezeichnung), "Außenstellen");
    EXPECT_EQ(registersatzlesen(adminsatz).passwort, adminhash);
    EXPECT_TRUE(feld("Text", 3).hatfokus());

    ASSERT_TRUE(bereichspasswortsetzen(20, "Sommer11"));
    waehlen(feld("combo", 1), 9);
    feld("SSCommand5").klicken();
    EXPECT_EQ(feld("zeile", 23).beschriftung(), " zurückgesetzt, ohne Passwort");
    EXPECT_EQ(trimmen(registersatzlesen(20).passwort), "");

    const int vorher = tabellenschutz;
    feld("SSCommand1").klicken();
    EXPECT_NE(tabellenschutz, vorher);
    feld("SSCommand1").klicken();
    EXPECT_EQ(tabellenschutz, vorher);
}

}  // namespace
}  // namespace soldara
