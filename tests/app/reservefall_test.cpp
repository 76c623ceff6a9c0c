// The last record of a year is the blank spare only while it holds nothing. A case a clerk opened
// with the case-number field and typed pay into, under the name the program gave it, is a case:
// the import asks before it writes over it and names it, the roll-over and the recalculation of all
// cases take it, page 150 lists it and deletes it like any other. A case the number field makes
// gets its spare behind it at once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/falscheeingaben.h"
#include "altoderneu.h"
#include "austauschfixture.h"
#include "common/arbeitsstand.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "storage/fallbestand.h"
#include "storage/fallbelegung.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/jahresabschluss.h"

namespace soldara {
namespace {

class Reservefall : public test::Austauschtest {
protected:
    // Cases 1 and 2, and case 3 opened with the case-number field behind them, where the clerk
    // types pay into line 8 of March and leaves the name: no spare follows it.
    void getipptenletztenfallanlegen(int monat = 3, const char* betrag = "1243,00") {
        faelleanlegen(2);
        ASSERT_EQ(fallnummer, 3);
        monatzeigen(monat);
        test::blattfeldeingeben(8, betrag);
        ASSERT_EQ(fallanzahl, 3);
        ASSERT_EQ(fallnamen[2], "Personalfall 3");
    }
    int32_t zeile8(int fall, int monat) const { return monatssatzvon(fall, monat).zeilen[8]; }
    // The records each of the 39 case files of the working year holds.
    std::set<size_t> satzanzahlen() const {
        std::set<size_t> anzahlen;
        for (int ebene = 0; ebene <= 2; ++ebene)
            for (int m = 1; m <= 13; ++m)
                anzahlen.insert(std::filesystem::file_size(benutzer() / falldateiname(arbeitsjahr, ebene, m)) /
                                (m == 13 ? stammsatzlaenge : monatssatzlaenge));
        return anzahlen;
    }
    // The import page as the clerk leaves it after picking the file and the first case.
    void seiteoeffnen(const std::filesystem::path& datei, int ab) {
        importseiteoeffnen(datei, 0, ab);
    }
    test::Tempordner quelle;
};

// One record of the import file for a person with a name of his own.
std::string importsatz(const std::string& name) {
    std::string s = "0;" + name + ";1;;5;;10;5;;3;250000";
    for (int f = 12; f <= 87; ++f) s += f == 36 ? ";x" : f == 57 ? ";1" : f == 81 || f == 82 ? ";38,5" : ";";
    return s + "\r\n";
}

// From case 2 the import reaches the typed case 3, from case 3 it writes only that one: either way
// the question names case 3, "Nein" leaves every file as it was, "Ja" writes the person into case
// 3 and a blank spare follows it.
TEST_F(Reservefall, ImportFragtVorDemGetipptenLetztenFall) {
    getipptenletztenfallanlegen();
    const std::filesystem::path datei = quelle.pfad() / "import.dat";
    struct Lauf {
        int ab;
        std::string personen;
        const char* frage;
    };
    const Lauf laeufe[] = {{2, importsatz("Anna Berg") + importsatz("Bernd Kurz"), "Ersetzt werden die Personalfälle Nr. 2 „Personalfall 2“ und Nr. 3 "},
                           {3, importsatz("Carla Dorn"), "Ersetzt wird der Personalfall Nr. 3 "}};
    for (const Lauf& lauf : laeufe) {
        std::ofstream(datei, std::ios::binary) << lauf.personen;
        const auto vorher = test::ordnerinhalt(benutzer());
        seiteoeffnen(datei, lauf.ab);
        dialogskript().antworten(Antwort::nein, lauf.frage);
        tablett().steuer("SSCommand4").klicken();
        EXPECT_EQ(dialogskript().offen(), 0u) << lauf.ab;
        for (const auto& d : test::unterschiede(vorher, test::ordnerinhalt(benutzer()))) ADD_FAILURE() << lauf.ab << ": " << d;
        EXPECT_EQ(zeile8(3, 3), 124300) << lauf.ab;
        tablettschliessen();
    }
    seiteoeffnen(datei, 3);
    dialogskript().antworten(Antwort::ja, "Ersetzt wird der Personalfall Nr. 3 ");
    tablett().steuer("SSCommand4").klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(fallnamen[2], "Carla Dorn");
    EXPECT_EQ(fallanzahl, 4) << "a blank spare behind the imported case";
    EXPECT_FALSE(satzhaeltfall(arbeitsjahr, 4));
}

// The roll-over of all cases carries the typed case 3 of 2010 with the amount of its December, and
// a blank spare follows it in 2011.
TEST_F(Reservefall, JahresuebertragTraegtDenGetipptenLetztenFall) {
    programmbeenden();
    programmstarten(2010);
    getipptenletztenfallanlegen(12, "1042,00");
    ASSERT_EQ(zeile8(3, 12), 104200);
    befehlscode = 1;
    dialogskript().antworten(Antwort::abbrechen, "Neuberechnen");
    ASSERT_TRUE(jahrfortschreiben(2010));
    ASSERT_EQ(arbeitsjahr, 2011);
    EXPECT_EQ(zeile8(3, 1), 104200);
    EXPECT_EQ(trimmen(stammsatzvon(3).fallname), "Personalfall 3");
    EXPECT_EQ(fallanzahl, 4);
    EXPECT_FALSE(satzhaeltfall(2011, 4));
}


// "Alle Fälle neu durchrechnen" after a change of a health fund's rate takes the typed case 3 as it
// takes cases 1 and 2: its December, where the clerk typed pay, is computed with the new rate.
TEST_F(Reservefall, NeuberechnungRechnetDenGetipptenLetztenFall) {
    getipptenletztenfallanlegen(12, "1042,00");
    std::vector<std::string> dezember;
    for (int fall = 1; fall <= 3; ++fall) dezember.push_back(monatsbytes(fall, 12));
    Formular& kv = kvsatzneutippen();
    dialogskript().antworten(Antwort::ok, "Neuberechnen");
    kv.steuer("SSCommand5").klicken();
    ASSERT_FALSE(formulargeladen("KV"));
    EXPECT_EQ(dialogskript().offen(), 0u);
    for (int fall = 1; fall <= 3; ++fall) EXPECT_NE(monatsbytes(fall, 12), dezember[static_cast<size_t>(fall - 1)]) << fall;
    EXPECT_EQ(zeile8(3, 12), 104200);
}

// Page 150 lists the typed case 3 under its given name with a blank spare behind it, and deletes it
// after the question as any case: cases 1 and 2 stay as they were, the spare moves up, blank.
TEST_F(Reservefall, SeiteNamenOrdnenListetUndLoeschtDenGetipptenLetztenFall) {
    getipptenletztenfallanlegen();
    std::vector<std::string> vorher;
    for (int fall = 1; fall <= 2; ++fall)
        for (int monat = 1; monat <= 12; ++monat) vorher.push_back(monatsbytes(fall, monat));
    hauptdienste.tablettseitezeigen(150);
    ASSERT_EQ(seitencode, 150);
    Formular& seite = tablett();
    EXPECT_EQ(seite.steuer("zeile", 10).beschriftung(), "3");
    EXPECT_EQ(seite.steuer("Kasten", 10).beschriftung(), "Personalfall 3");
    EXPECT_EQ(seite.steuer("zeile", 11).beschriftung(), "4");
    EXPECT_EQ(seite.steuer("Kasten", 11).beschriftung(), "") << "the spare is not listed";
    EXPECT_EQ(fallanzahl, 4);
    EXPECT_FALSE(satzhaeltfall(arbeitsjahr, 4));

    dialogskript().antworten(Antwort::ja, "Soll der Personalfall 3 (Personalfall 3) endgültig gelöscht werden?");
    seite.steuer("SSCommand5").klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(fallanzahl, 3);
    EXPECT_EQ(satzanzahlen(), std::set<size_t>{3});
    EXPECT_FALSE(satzhaeltfall(arbeitsjahr, 3)) << "the spare behind it moved up, blank";
    EXPECT_EQ(trimmen(stammsatzvon(3).fallname), "Personalfall 3");
    EXPECT_EQ(trimmen(stammsatzvon(3).personalnummer), "1000003");
    std::vector<std::string> nachher;
    for (int fall = 1; fall <= 2; ++fall)
        for (int monat = 1; monat <= 12; ++monat) nachher.push_back(monatsbytes(fall, monat));
    EXPECT_EQ(nachher, vorher);

    // Left, the page finds the spare it left and appends no other.
    formular("form1").aktivieren();
    EXPECT_EQ(fallanzahl, 3);
    EXPECT_EQ(satzanzahlen(), std::set<size_t>{3});
}

// The number after the last in the case-number field makes the new case and the blank spare behind
// it in one operation: a crash at any file call leaves neither or both, and a failing call neither.
// Pay typed into the new case then leaves the spare blank, and page 150 needs to append none.
TEST_F(Reservefall, NeuerFallAusDemNummernfeldBekommtSeinenReservefall) {
    faelleanlegen(2);
    ASSERT_EQ(fallanzahl, 3);
    programmbeenden();
    test::altoderneupruefen(
        benutzer(), [&] { programmstarten(2011); }, [&] { programmbeenden(); },
        [] {
            fallnummereingabe = 4;
            fallwechseln();
        },
        [&] { programmstarten(2011); }, false, 24);
    programmstarten(2011);
    fallwaehlen(4);
    EXPECT_EQ(fallanzahl, 5);
    EXPECT_EQ(satzanzahlen(), std::set<size_t>{5});
    EXPECT_EQ(fallnamen[3], "Personalfall 4");
    EXPECT_EQ(trimmen(stammsatzvon(5).fallname), "Personalfall 5");
    EXPECT_FALSE(satzhaeltfall(arbeitsjahr, 5));
    monatzeigen(3);
    test::blattfeldeingeben(8, "1243,00");
    EXPECT_EQ(zeile8(4, 3), 124300);
    EXPECT_TRUE(satzhaeltfall(arbeitsjahr, 4));
    EXPECT_FALSE(satzhaeltfall(arbeitsjahr, 5));
    hauptdienste.tablettseitezeigen(150);
    formular("form1").aktivieren();
    EXPECT_EQ(fallanzahl, 5);
    EXPECT_EQ(satzanzahlen(), std::set<size_t>{5});
}

}  // namespace
}  // namespace soldara
