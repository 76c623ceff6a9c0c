// The last record of a year is the blank spare only while it holds nothing. A case a clerk opened
// with the case-number field and typed pay into, under the name the program gave it, is a case:
// the import asks before it writes over it and names it, the roll-over of all cases carries it,
// page 150 lists it and deletes it like any other.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/falscheeingaben.h"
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
    const Lauf laeufe[] = {{2, importsatz("Anna Berg") + importsatz("Bernd Kurz"), "Die Personalfälle 2 bis 3 werden überschrieben"},
                           {3, importsatz("Carla Dorn"), "Die Personalfälle 3 bis 3 werden überschrieben"}};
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
    dialogskript().antworten(Antwort::ja, "Die Personalfälle 3 bis 3 werden überschrieben");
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

}  // namespace
}  // namespace soldara
