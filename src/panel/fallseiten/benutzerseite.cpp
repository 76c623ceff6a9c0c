// Pages 207 to 209: the user areas of the registry. An area chosen in the lists stays with the
// page until its password is confirmed; only then does the program switch to it. The
// administrator mode renames areas and groups, resets passwords, switches the protection of
// texts and pay tables and the office servers. Passwords are kept as salted hashes: the page
// never shows a default password.

#include <algorithm>
#include <string>

#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "mainwindow/befehle/werkzeugicons.h"
#include "panel/fallseiten/fallseiten.h"
#include "panel/fallseitenhilfe.h"
#include "panel/seitenzweige.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "storage/benutzerregister.h"
#include "storage/fallbestand.h"
#include "storage/falldateien.h"
#include "storage/jahreswechsel.h"
#include "storage/ordnerwechsel.h"
#include "storage/speicherdienste.h"
#include "storage/speicherort.h"

namespace soldara {

namespace {

using namespace fallseite;

constexpr int32_t gelb = 0x00FFFF;  // colour 14 of the basic palette
constexpr int ordnerzeile = 22, ruecksetzzeile = 23, schutzzeile = 24, pfadzeile = 25;
constexpr int adminbeschriftung = 2;
// The lists and group titles end at `linkespalte`; the server lines stand from `serverspalte`.
constexpr int32_t linkespalte = 7000, serverspalte = 7300;
const char* const passwortfalsch = "Ihre Eingabe stimmt mit dem Paßwort nicht überein.";

bool aufbau = false;
// The area chosen in the lists on this page: entered only when its password is confirmed
// (page 208), administered on page 209.
int gewaehlt = 0;
// The administrator's password typed for the first time, while none is stored yet.
std::string adminentwurf;
bool adminentwurfwartet = false;

Formular& f() { return tablett(); }
Steuerelement& zeile(int i) { return f().steuer("zeile", i); }

std::string listeneintrag(int n) {
    std::string name = registersatzlesen(n).bezeichnung;
    const size_t z = zeichenanzahl(name);
    if (z < 35) name.append(35 - z, ' ');
    return std::to_string(n) + ". " + name;
}

void listefuellen(int gruppe) {
    Steuerelement& liste = f().steuer("combo", gruppe);
    liste.listeleeren();
    for (int n = 10 * gruppe + 1; n <= 10 * gruppe + 10; ++n) liste.eintraghinzufuegen(listeneintrag(n));
}

// The list of area `n` turns yellow and selects it, the others stand at their first entry.
void listemarkieren(int n) {
    const bool vorher = aufbau;
    aufbau = true;
    const int gruppe = (n - 1) / 10;
    Steuerelement& liste = f().steuer("combo", gruppe);
    liste.hintergrundfarbesetzen(gelb);
    liste.listenindexsetzen((n - 1) % 10);
    aufbau = vorher;
}

const char* schutztext() {
    return tabellenschutz == -1 ? " E  I  N   für Texte und Tarife" : " A U S   für Texte und Tarife";
}

void passwortbereichzeigen() {
    eingabefeldereinblenden();
    // There is no default password to tell.
    f().steuer("Label", 1).sichtbarsetzen(false);
    f().steuer("Label", 2).sichtbarsetzen(false);
    for (const char* name : {"Eingabe1", "Eingabe2", "Eingabe3"}) f().steuer(name).textsetzen("");
    f().steuer("Eingabe1").fokussetzen();
}

bool adminmodus() { return seitencode == 209; }

void adminmoduseinschalten() {
    seitencode = 209;
    gewaehlt = 0;
    eingabefelderausblenden();
    // The notice fills the room between the lists and "U S E R  verwalten": the caption above,
    // the sentence below it on two lines, in line with the lists.
    Steuerelement& admin = f().steuer("Adminmodus");
    admin.lagesetzen(0, 4300, linkespalte, 950);
    admin.sichtbarsetzen(true);
    f().steuer("Label9").lagesetzen(200, 0, linkespalte - 200, 330);
    f().steuer("Label10").lagesetzen(200, 360, linkespalte - 200, 560);
    for (const char* name : {"Label9", "Label10"}) f().steuer(name).sichtbarsetzen(true);
    zeile(ordnerzeile).beschriftungsetzen("Noch kein User ausgewählt.");
    zeile(adminbeschriftung).beschriftungsetzen("Ausgewählte User-Bezeichnung umbenennen:");
    Steuerelement& feld = f().steuer("Text", 0);
    feld.kennwortzeichensetzen("");
    feld.textsetzen("");
    for (int k : {1, 2, 5}) f().steuer("SSCommand" + std::to_string(k)).aktivsetzen(true);
    for (int j = 1; j <= 10; ++j) {
        Steuerelement& t = f().steuer("Text", j);
        t.hintergrundfarbesetzen(rgbfarbe(255, 255, 255));
        t.aktivsetzen(true);
    }
    for (int i : {10, 11}) zeile(i).sichtbarsetzen(true);
    for (int k = 0; k <= 9; ++k) {
        f().steuer("Check", k).sichtbarsetzen(true);
        zeile(12 + k).sichtbarsetzen(true);
    }
}

void adminfeldfalsch(Steuerelement& feld) {
    meldung("Ihre Eingabe entspricht nicht einem gültigen Netzwerk-Paßwort.", "Hinweis", Knoepfe::ok);
    feld.textsetzen("");
}

// Enter in the administrator field of page 208. Without a stored administrator password the
// first text typed becomes it once it is typed a second time alike.
void admineingabe(Steuerelement& feld) {
    const std::string eingabe = trimmen(feld.text());
    if (!adminpasswortvorhanden()) {
        if (!adminentwurfwartet) {
            if (auto fehler = passwortfehler(eingabe)) {
                meldung(*fehler, "Administrator-Passwort", Knoepfe::ok);
                feld.textsetzen("");
                return;
            }
            adminentwurf = eingabe;
            adminentwurfwartet = true;
            feld.textsetzen("");
            zeile(adminbeschriftung).beschriftungsetzen("Bitte dasselbe Administrator-Passwort noch einmal eingeben:");
            feld.fokussetzen();
            return;
        }
        adminentwurfwartet = false;
        const bool gleich = eingabe == adminentwurf;
        adminentwurf.clear();
        feld.textsetzen("");
        zeile(adminbeschriftung).beschriftungsetzen("Neues Administrator-Passwort festlegen:");
        if (!gleich) {
            meldung("Die beiden Eingaben stimmen nicht überein.", "Administrator-Passwort", Knoepfe::ok);
            return;
        }
        if (!adminpasswortsetzen(eingabe)) return;
        adminmoduseinschalten();
        return;
    }
    if (!adminzugangpruefen(eingabe)) {
        adminfeldfalsch(feld);
        return;
    }
    adminmoduseinschalten();
}

// Enter in password field 1: enter the chosen area, or change its password on the way in.
void passwortbestaetigen() {
    const int nummer = gewaehlt;
    if (nummer < 2 || nummer > 100) return;
    const std::string neu = trimmen(f().steuer("Eingabe2").text());
    const std::string wiederholt = trimmen(f().steuer("Eingabe3").text());
    enum class Ausgang { falsch, eintreten, abgelehnt } ausgang = Ausgang::falsch;
    const bool gelaufen = dateivorgang([&] {
        if (!bereichspasswortpruefen(nummer, f().steuer("Eingabe1").text())) return;
        if (neu.empty() || wiederholt.empty()) {
            ausgang = Ausgang::eintreten;
            return;
        }
        if (neu != wiederholt) return;
        // A password the registry cannot keep is refused with its own message.
        if (!bereichspasswortsetzen(nummer, neu)) {
            ausgang = Ausgang::abgelehnt;
            return;
        }
        registerverteilen();
        ausgang = Ausgang::eintreten;
    });
    if (!gelaufen) return;
    switch (ausgang) {
        case Ausgang::falsch:
            meldung(passwortfalsch, "Hinweis", Knoepfe::ok);
            eingabefelderausblenden();
            return;
        case Ausgang::abgelehnt:
            f().steuer("Eingabe2").textsetzen("");
            f().steuer("Eingabe3").textsetzen("");
            f().steuer("Eingabe2").fokussetzen();
            return;
        case Ausgang::eintreten:
            benutzernummer = nummer;
            tablettschliessen();
            dateivorgang(benutzerbereichwechseln);
            return;
    }
}

void listenwahl(Steuerelement& liste) {
    if (aufbau) return;
    const int gruppe = liste.index();
    const int eintrag = liste.listenindex();
    if (gruppe < 0 || gruppe > 9 || eintrag < 0) return;
    const int nummer = 10 * gruppe + eintrag + 1;
    if (adminmodus()) {
        gewaehlt = nummer;
        zeile(ordnerzeile).beschriftungsetzen(benutzerordnername(nummer));
        zeile(ruecksetzzeile).beschriftungsetzen("");
        for (int k : {1, 5, 8}) f().steuer("SSCommand" + std::to_string(k)).aktivsetzen(true);
        Steuerelement& feld = f().steuer("Text", 0);
        feld.textsetzen(trimmen(registersatzlesen(nummer).bezeichnung));
        feld.fokussetzen();
        return;
    }
    if (nummer == 1) {
        meldung("Der Speicherbereich des Users 001 ist öffentlich und kann nicht mit einem Paßwort geschützt werden.",
                "Öffentlicher Speicherbereich", Knoepfe::ok);
        gewaehlt = 1;
        benutzernummer = 1;
        dateivorgang(benutzerbereichwechseln);
        return;
    }
    gewaehlt = nummer;
    liste.hintergrundfarbesetzen(gelb);
    passwortbereichzeigen();
}

void umbenennen(Steuerelement& feld) {
    const int nummer = gewaehlt;
    if (nummer < 1 || nummer > 100) return;
    dateivorgang([&] {
        Benutzersatz s = registersatzlesen(nummer);
        s.bezeichnung = feld.text();
        registersatzschreiben(nummer, s);
        registerverteilen();
    });
    feld.textsetzen("");
    listefuellen((nummer - 1) / 10);
    listemarkieren(nummer);
}

void gruppeumbenennen(Steuerelement& feld) {
    const int j = feld.index();
    dateivorgang([&] {
        // Only the title: record 101 also holds the protection, 102 the administrator's hash.
        Benutzersatz s = registersatzlesen(100 + j);
        s.bezeichnung = feld.text();
        registersatzschreiben(100 + j, s);
        registerverteilen();
    });
    f().steuer("Text", j == 10 ? 1 : j + 1).fokussetzen();
}

void texttaste(Steuerelement& feld, int& taste, int) {
    if (taste != taste::eingabe) return;
    taste = 0;
    const int i = feld.index();
    if (i == 0) {
        if (adminmodus()) umbenennen(feld);
        else admineingabe(feld);
        return;
    }
    if (adminmodus() && i >= 1 && i <= 10) gruppeumbenennen(feld);
}

void eingabetaste(Steuerelement& feld, int& taste, int) {
    if (taste != taste::eingabe || adminmodus()) return;
    taste = 0;
    if (feld.name() == "Eingabe2") {
        f().steuer("Eingabe3").textsetzen("");
        f().steuer("Eingabe3").fokussetzen();
    } else if (feld.name() == "Eingabe3") {
        f().steuer("Eingabe1").textsetzen("");
        f().steuer("Eingabe1").fokussetzen();
    } else {
        passwortbestaetigen();
    }
}

void passwortzuruecksetzen() {
    if (!adminmodus() || gewaehlt < 2 || gewaehlt > 100) return;
    const int nummer = gewaehlt;
    if (!dateivorgang([nummer] {
            bereichspasswortzuruecksetzen(nummer);
            registerverteilen();
        }))
        return;
    zeile(ruecksetzzeile).beschriftungsetzen(" zurückgesetzt, ohne Passwort");
}

void schutzumschalten() {
    if (!adminmodus()) return;
    dateivorgang([] {
        tabellenschutzlesen();
        tabellenschutzsetzen(tabellenschutz != -1);
        registerverteilen();
    });
    zeile(schutzzeile).beschriftungsetzen(schutztext());
}

void speichernunter() {
    if (!adminmodus()) return;
    // The folder picker serves the office servers while the page is in administrator mode; the
    // storage location of the open area is chosen as on the main window.
    seitencode = 208;
    speicherortfestlegen();
    if (formulargeladen("Tablett")) seitencode = 209;
}

void serverumschalten(Steuerelement& kasten) {
    if (aufbau || !adminmodus()) return;
    const int k = kasten.index();
    dateivorgang([&] {
        Benutzersatz s = registersatzlesen(ersterserversatz + k);
        s.bezeichnung = kasten.wert() == 1 ? "1" : "0";
        registersatzschreiben(ersterserversatz + k, s);
        registerverteilen();
    });
}

void serverzeileklicken(Steuerelement& label) {
    if (!adminmodus()) return;
    const int k = label.index() - 12;
    if (k < 0 || k > 9) return;
    befehlscode = k;
    if (f().steuer("Check", k).wert() != 1 || !speicherortfestlegen()) return;
    // The stored server folder shows at once: the month is saved and the page laid out afresh
    // from the registry, as the toolbar's user-area command does, and the administrator goes on
    // where he was.
    befehlscode = 3;
    menueiconauswerten();
    if (formulargeladen("Tablett")) adminmoduseinschalten();
}

void schliessen() {
    seitencode = 0;
    tablettschliessen();
    dienstaufrufen(speicherdienste.hauptfensterzeigen);
}

void hilfe(const char* pfad) { tablettdienstausfuehren(tablettdienste.internetseiteoeffnen, std::string("111"), std::string(pfad)); }

// A password typed on the pages belongs to whoever typed it: the administrator's first entry is
// forgotten when the page closes and when the user area changes.
void benutzerseiteverlassen() {
    adminentwurf.clear();
    adminentwurfwartet = false;
}

}  // namespace

void benutzerseitezeigen() {
    aufbau = true;
    gewaehlt = 0;
    adminentwurf.clear();
    adminentwurfwartet = false;
    if (formulargeladen("form1"))
        if (Steuerelement* uhr = formular("form1").suchen("Timer2")) uhr->aktivsetzen(false);
    dateivorgang(tabellenschutzlesen);

    beschriften(legen("zeile", 0, 200, 250, 3500, 300), "U S E R  auswählen", 12, true);
    for (int k = 0; k <= 9; ++k) {
        Steuerelement& liste = legen("combo", k, 200, 600 + 350 * k, 3500, f().steuer("combo", k).hoehe());
        liste.schriftgroessesetzen(8);
        listefuellen(k);
        liste.listenindexsetzen(0);
    }
    for (int j = 1; j <= 10; ++j) {
        Steuerelement& t = legen("Text", j, 4000, 300 + 350 * j, 3000, 300);
        t.schriftgroessesetzen(10);
        t.aktivsetzen(false);
        t.hintergrundfarbesetzen(f().hintergrundfarbe());
        t.textsetzen(trimmen(registersatzlesen(100 + j).bezeichnung));
    }
    beschriften(legen("zeile", 1, 200, 5300, 3500, 300), "U S E R  verwalten", 12, true);
    // The caption runs below the "Hilfe" button to the group titles' right edge: its longest
    // text ("Bitte dasselbe Administrator-Passwort noch einmal eingeben:") was cut at the field's width.
    beschriften(legen("zeile", adminbeschriftung, 200, 5600, linkespalte - 200, 250),
                adminpasswortvorhanden() ? "Administrator-Passwort:" : "Neues Administrator-Passwort festlegen:", 8);
    Steuerelement& admin = legen("Text", 0, 200, 5850, 3500, 300);
    admin.schriftgroessesetzen(10);
    admin.hintergrundfarbesetzen(rgbfarbe(255, 255, 255));
    admin.textsetzen("");
    admin.kennwortzeichensetzen("*");
    Steuerelement& ordner = legen("zeile", ordnerzeile, 4000, 5850, 3000, 300);
    ordner.randstilsetzen(1);
    ordner.beschriftungsetzen(benutzerordner);
    knopf(5, "Passwort zurücksetzen", 200, 6300, 3500, 350).aktivsetzen(false);
    Steuerelement& rueck = legen("zeile", ruecksetzzeile, 4000, 6300, 3000, 350);
    rueck.randstilsetzen(1);
    rueck.wortumbruchsetzen(true);
    rueck.beschriftungsetzen("");
    knopf(1, " S c h u t z  (nur bei User001)", 200, 6700, 3500, 350).aktivsetzen(false);
    Steuerelement& schutz = legen("zeile", schutzzeile, 4000, 6700, 3000, 350);
    schutz.randstilsetzen(1);
    schutz.beschriftungsetzen(schutztext());
    knopf(2, "Speichern unter", 200, 7100, 3500, 350).aktivsetzen(false);
    Steuerelement& pfad = legen("zeile", pfadzeile, 4000, 7100, 3000, 900);
    pfad.randstilsetzen(1);
    pfad.wortumbruchsetzen(true);
    pfad.beschriftungsetzen(trimmen(registersatzlesen(std::clamp(benutzernummer, 1, 100)).pfad));
    knopf(6, "Hilfe", 4000, 5300, 3000, 300);
    knopf(9, "Hilfe", 4000, 250, 3000, 300);
    // The server column takes the room up to the panel's right edge and the ten lines share its
    // height down to the bottom: at fixed places the heading was cut at the right and the tenth
    // line below the panel of a main window at its first size.
    const int32_t rechts = std::max<int32_t>(2500, f().breite() - serverspalte - 120);
    knopf(7, "Schließen", serverspalte, 250, std::min<int32_t>(3700, rechts), 800, 12);

    Steuerelement& server = legen("zeile", 10, serverspalte, 1100, rechts, 600);
    beschriften(server, "Programm-Verzeichnis auf den einzelnen Servern", 12, true);
    server.wortumbruchsetzen(true);
    server.sichtbarsetzen(false);
    Steuerelement& hinweis = legen("zeile", 11, serverspalte, 1720, rechts, 400);
    beschriften(hinweis, "Zum Ändern bitte aktivieren und draufklicken", 8);
    hinweis.wortumbruchsetzen(true);
    hinweis.sichtbarsetzen(false);
    constexpr int32_t erstezeile = 2150;
    const int32_t schritt = std::clamp<int32_t>((f().hoehe() - 60 - erstezeile) / 10, 450, 650);
    for (int k = 0; k <= 9; ++k) {
        const Benutzersatz s = registersatzlesen(ersterserversatz + k);
        const int32_t oben = erstezeile + schritt * k;
        Steuerelement& kasten = legen("Check", k, serverspalte, oben, 250, 300);
        kasten.wertsetzen(trimmen(s.bezeichnung) == "1" ? 1 : 0);
        kasten.sichtbarsetzen(false);
        Steuerelement& label = legen("zeile", 12 + k, serverspalte + 300, oben, rechts - 300, schritt - 50);
        label.randstilsetzen(1);
        label.wortumbruchsetzen(true);
        label.beschriftungsetzen(trimmen(s.pfad));
        label.sichtbarsetzen(false);
    }
    listemarkieren(std::clamp(benutzernummer, 1, 100));
    aufbau = false;
    seitencode = 208;
}

void benutzerseiteregistrieren() {
    seitenbauerregistrieren("benutzerseitezeigen", benutzerseitezeigen);
    ordnerstandanmelden(benutzerseiteverlassen);
    for (int seite : {207, 208, 209}) {
        seitenverlassenregistrieren(seite, benutzerseiteverlassen);
        seitenzweigregistrieren(seite, "combo", Poolereignis::klick, [](Steuerelement& s, int&, int) { listenwahl(s); });
        seitenzweigregistrieren(seite, "Text", Poolereignis::tastendruck, texttaste);
        for (const char* name : {"Eingabe1", "Eingabe2", "Eingabe3"})
            seitenzweigregistrieren(seite, name, Poolereignis::tastendruck, eingabetaste);
        seitenzweigregistrieren(seite, "SSCommand1", Poolereignis::klick, [](Steuerelement&, int&, int) { schutzumschalten(); });
        seitenzweigregistrieren(seite, "SSCommand2", Poolereignis::klick, [](Steuerelement&, int&, int) { speichernunter(); });
        seitenzweigregistrieren(seite, "SSCommand5", Poolereignis::klick, [](Steuerelement&, int&, int) { passwortzuruecksetzen(); });
        seitenzweigregistrieren(seite, "SSCommand6", Poolereignis::klick, [](Steuerelement&, int&, int) { hilfe("20357"); });
        seitenzweigregistrieren(seite, "SSCommand9", Poolereignis::klick, [](Steuerelement&, int&, int) { hilfe("20375"); });
        seitenzweigregistrieren(seite, "SSCommand7", Poolereignis::klick, [](Steuerelement&, int&, int) { schliessen(); });
        seitenzweigregistrieren(seite, "Check", Poolereignis::klick, [](Steuerelement& s, int&, int) { serverumschalten(s); });
        seitenzweigregistrieren(seite, "zeile", Poolereignis::klick, [](Steuerelement& s, int&, int) { serverzeileklicken(s); });
    }
}

}  // namespace soldara
