// The teaching-load window of the assembled program: the factor of a month split into two periods,
// its transfer into lines 0 and 1 as a percentage entry, and the refusals.

#include <gtest/gtest.h>

#include <string>

#include "calc/jahreswerte.h"
#include "calc/monatsberechnung.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calculators/zeilenhilfen/deputatfaktor.h"
#include "common/arbeitsstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "falscheeingaben.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Deputatfenster : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        fallwaehlen(1);
        monatzeigen(3);
    }
    static Formular& fenster() { return formular("zahlenrechnen"); }
    static void oeffnen() {
        befehlscode = 24;
        zeileniconauswerten();
    }
    static void tippen(int i, const std::string& text) {
        Steuerelement& f = fenster().steuer("Deptage", i);
        f.fokussetzen();
        f.markierungsetzen(0, f.text().size() + 2);
        f.tippen(text);
        f.tastedruecken(taste::eingabe);
    }
};

TEST_F(Deputatfenster, UebertragSetztDenProzentwertUndRechnet) {
    Fallkopf[22] = 0;
    oeffnen();
    ASSERT_TRUE(formulargeladen("zahlenrechnen"));
    EXPECT_EQ(fenster().steuer("Deptage", 0).text(), "31") << "March has 31 days";
    tippen(0, "10");
    EXPECT_EQ(fenster().steuer("Deptage", 1).text(), "21");
    EXPECT_TRUE(fenster().steuer("Label2").sichtbar());
    for (auto [i, t] : {std::pair{2, "20"}, {3, "30"}, {4, "40"}, {5, "40"}, {6, "0"}, {7, "0"}, {8, "0"}, {9, "0"}}) tippen(i, t);
    const Deputatergebnis e = deputatberechnen({10, 21, 20, 30, 40, 40, 0, 0, 0, 0});
    fenster().steuer("SSCommand1").klicken();
    EXPECT_FALSE(formulargeladen("zahlenrechnen"));
    EXPECT_EQ(Fallkopf[21], 2);
    EXPECT_EQ(Eingabespalte[0], 10000000);
    EXPECT_EQ(Eingabespalte[1], deputatzeile1(e.faktor));
    EXPECT_EQ(monatssatzvon(1, 3).zeilen[1], deputatzeile1(e.faktor)) << "stored with the month";
}

// Days, hours and minutes are taken as the sheet takes a number: every bad text is refused with
// the sheet's message, the field shows what it took before, and the factor stays that of the
// taken values.
TEST_F(Deputatfenster, FelderNehmenNurWasDasBlattNimmt) {
    Fallkopf[22] = 0;
    oeffnen();
    for (auto [i, t] : {std::pair{0, "10"}, {2, "20"}, {3, "30"}, {4, "40"}, {5, "40"}, {6, "0"}, {7, "0"}, {8, "0"}, {9, "0"}})
        tippen(i, t);
    ASSERT_EQ(fenster().steuer("Deptage", 1).text(), "21");
    const std::string faktor = fenster().steuer("TZFaktor").beschriftung();
    Steuerelement& weiter = fenster().steuer("Deptage", 9);
    for (int i : {0, 2, 6}) {
        Steuerelement& feld = fenster().steuer("Deptage", i);
        const std::string wert = feld.text();
        // Two characters: "100000" arrives as "10", a value the field takes.
        test::allefalschen(feld, weiter, [&](const char* text) {
            EXPECT_EQ(feld.text(), wert) << i << " " << text;
            EXPECT_EQ(fenster().steuer("Deptage", 1).text(), "21") << i << " " << text;
            EXPECT_EQ(fenster().steuer("TZFaktor").beschriftung(), faktor) << i << " " << text;
        }, true);
    }
    fenster().steuer("SSCommand1").klicken();
    EXPECT_EQ(Eingabespalte[1], deputatzeile1(deputatberechnen({10, 21, 20, 30, 40, 40, 0, 0, 0, 0}).faktor));
}

// A percentage case: full time from the year's weekly-hours table, the person's time from the
// factor; a pay scheme without a row in the table keeps the design's 40:00.
TEST_F(Deputatfenster, ProzentfallNimmtDieTarifzeitUndDenFaktor) {
    Fallkopf[22] = 0;
    Fallkopf[21] = 2;
    Eingabespalte[0] = 10000000;
    Eingabespalte[1] = 7500000;
    monatberechnen();
    ASSERT_NEAR(teilzeitfaktor, 0.75f, 1e-6);
    auto minuten = [](int stunden, int min) {
        return std::stoi(fenster().steuer("Deptage", stunden).text()) * 60 + std::stoi(fenster().steuer("Deptage", min).text());
    };
    oeffnen();
    const int zeile = wochenarbeitszeitzeile(Fallkopf[4], Fallkopf[5]);
    ASSERT_GE(zeile, 0);
    const int voll = wochenarbeitszeit[static_cast<size_t>(zeile)][static_cast<size_t>(Fallkopf[2])] * 60 / 100;
    EXPECT_EQ(minuten(4, 8), voll);
    EXPECT_EQ(minuten(3, 7), voll * 3 / 4);
    EXPECT_EQ(fenster().steuer("TZFaktor").beschriftung(), "0,7500000");
    fenster().entladen();

    Fallkopf[4] = 6;
    oeffnen();
    EXPECT_EQ(minuten(5, 9), 40 * 60);
    EXPECT_EQ(minuten(2, 6), 30 * 60);
}

// "Drucken" ends its job: one portrait page with the window's picture.
TEST_F(Deputatfenster, DruckenGibtEineSeite) {
    Fallkopf[22] = 0;
    oeffnen();
    drucker().aufzeichnung().leeren();
    drucker().ausrichtungsetzen(Ausrichtung::querformat);
    fenster().steuer("SSCommand3").klicken();
    const auto& auftraege = drucker().aufzeichnung().auftraege();
    ASSERT_EQ(auftraege.size(), 1u);
    ASSERT_EQ(auftraege[0].seiten.size(), 1u);
    EXPECT_EQ(auftraege[0].seiten[0].ausrichtung, Ausrichtung::hochformat);
    EXPECT_EQ(auftraege[0].seiten[0].bilder.size(), 1u);
    EXPECT_EQ(drucker().ausrichtung(), Ausrichtung::querformat) << "the printer as the user left it";
}

// The user leaves the window open and goes on to another case: the factor would land in the
// other case's month. Refused, nothing written.
TEST_F(Deputatfenster, NachFallwechselWirdNichtsUebertragen) {
    Fallkopf[22] = 0;
    oeffnen();
    ASSERT_TRUE(formulargeladen("zahlenrechnen"));
    tippen(0, "10");
    fallwaehlen(2);
    monatzeigen(3);
    const auto nachwechsel = test::ordnerinhalt(ordner.pfad());
    const int16_t art = Fallkopf[21], vwl = Fallkopf[10];
    tippen(0, "5");
    EXPECT_EQ(Fallkopf[10], vwl) << "row 10 of the other case stays as it is";
    dialogskript().antworten(Antwort::ok, "Der Fall wurde inzwischen gewechselt. Bitte öffnen Sie das Fenster erneut.");
    fenster().steuer("SSCommand1").klicken();
    EXPECT_EQ(Fallkopf[21], art);
    EXPECT_TRUE(test::unterschiede(nachwechsel, test::ordnerinhalt(ordner.pfad())).empty());
}

}  // namespace
}  // namespace soldara
