// The row-change rules on the working state, without a window.
#include "mainwindow/auswahlfixture.h"
#include "calc/jahreswerte.h"
#include "calc/kvcode.h"
#include "mainwindow/zeilen/listenladen.h"
#include "storage/programmstart.h"

namespace soldara {
namespace {

using test::Auswahltest;

// Each test sets up a case with fall(scheme, group, Land, month, year), the month counted from 0,
// then applies a row's rule and reads what it left in the shared globals. The lists are loaded
// first because some checks read their entries.
class Regeln : public Auswahltest {
protected:
    void SetUp() override {
        Auswahltest::SetUp();
        auswahllistenladen();
    }
    // The general and the reduced rate of a fund in every month, hundredths of a percent.
    static void kassensatz(int fonds, int allgemein, int ermaessigt) {
        // Table 0 takes the general rate and table 3 the reduced one. All twelve months are
        // filled, so the result does not hang on the month of the case.
        for (int m = 0; m < 12; ++m) {
            kvsatztabelle[0][static_cast<size_t>(m)][static_cast<size_t>(fonds)] = Festkomma::ausganzzahl(allgemein);
            kvsatztabelle[3][static_cast<size_t>(m)][static_cast<size_t>(fonds)] = Festkomma::ausganzzahl(ermaessigt);
        }
    }
    // Stores the option before running the rule, since the rule works on the state and is handed
    // only the row number.
    static void waehlen(int zeile, int wert) {
        Fallkopf[static_cast<size_t>(zeile)] = static_cast<int16_t>(wert);
        regelzeileanwenden(zeile);
    }
    static int fk(int k) { return Fallkopf[static_cast<size_t>(k)]; }
};

TEST_F(Regeln, GeringfuegigeBeschaeftigung) {
    fall(10, 0, 1, 0, 2011);
    Fallkopf[33] = 5;
    waehlen(4, 26);
    EXPECT_EQ(Eingabespalte[11], 40000);
    EXPECT_EQ(fk(37), kvcodeminijob13);
    // The rule moves tax option 5 to 53, which steuerklassezerlegen splits into category 8 and
    // index 0.
    EXPECT_EQ(fk(33), 53);
    EXPECT_EQ(fk(36), 8);
    EXPECT_EQ(fk(46), 34);
    EXPECT_EQ(fk(38), 4);
    EXPECT_EQ(fk(39), 2);
    EXPECT_EQ(fk(40), 2);
}

TEST_F(Regeln, BeamterWirdVersicherungsfrei) {
    fall(10, 0, 1, 0, 2011);
    // Preset to a value other than 0 so that the clearing by the rule can be seen.
    for (auto& m : svmerker) m = -1;
    waehlen(4, 0);
    EXPECT_EQ(Eingabespalte[25], 3500);
    EXPECT_EQ(Rechenspalte[25], 3500);
    EXPECT_EQ(fk(37), kvcodebefreit);
    EXPECT_EQ(fk(52), 3);
    for (auto m : svmerker) EXPECT_EQ(m, 0);
}

TEST_F(Regeln, AngestellterPflegeartNachLandUndKassensatz) {
    kassensatz(13, 1490, 1400);
    kassensatz(1, 1550, 1490);
    // Copy for the comparison at the end: the rules may read the rate table but must not change
    // it.
    const auto tabelle = kvsatztabelle;
    fall(0, 0, 13, 0, 2011);
    waehlen(4, 10);
    EXPECT_EQ(fk(38), 2);
    EXPECT_EQ(fk(46), 13);
    // 14.90 % gives rate index 49, and with kind 0 the code is 2 * 49 = 98. In the second case
    // 15.50 % gives 110 = 2 * 55.
    EXPECT_EQ(fk(37), 98);
    EXPECT_EQ(fk(52), 0);
    EXPECT_EQ(fk(53), 49);
    fall(0, 0, 1, 0, 2011);
    waehlen(4, 10);
    EXPECT_EQ(fk(38), 0);
    EXPECT_EQ(fk(37), 110);
    EXPECT_EQ(kvsatztabelle, tabelle);
}

TEST_F(Regeln, SozialdienstGruppeVorUndAbNovember2009) {
    // Month 9 is October and month 10 November, so the two cases lie on either side of the change.
    fall(0, 0, 1, 9, 2009);
    waehlen(4, 14);
    EXPECT_EQ(fk(5), 3);
    fall(0, 0, 1, 10, 2009);
    waehlen(4, 14);
    EXPECT_EQ(fk(5), 0);
}

// Missing pay tables are said on their page; the choice is still set up in full (the amounts are
// then entered by hand), never left half made.
TEST_F(Regeln, FehlendeTabellenZeigenDenHinweisUndDieWahlGilt) {
    fall(25, 0, 1, 0, 2011);
    int gezeigt = 0;
    // Checks the page code while the notice is up and counts the calls; afterwards the code must
    // be back at 49.
    auswahlanzeige.tablettseitezeigen = [&](int seite) {
        EXPECT_EQ(seite, 334);
        EXPECT_EQ(seitencode, 334);
        ++gezeigt;
    };
    seitencode = 49;
    tarifefehlen = 1;
    // Nonzero beforehand, so that the zeros below prove the rule went on after the notice.
    Rechenspalte[52] = Rechenspalte[53] = 500;
    Fallkopf[4] = 10;
    regelzeile04();
    tarifefehlen = 0;
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(seitencode, 49);
    // The scheme's own rule ran past the notice.
    EXPECT_EQ(Rechenspalte[52], 0);
    EXPECT_EQ(Rechenspalte[53], 0);
    // The hook holds a reference to the local counter and must not outlive this test.
    auswahlanzeige = Auswahlanzeige{};
}

TEST_F(Regeln, FamilienstandDreiEinesBeamten) {
    fall(0, 0, 1, 0, 2011);
    Fallkopf[33] = 5;
    waehlen(8, 3);
    EXPECT_EQ(fk(17), 2);
    EXPECT_EQ(fk(18), 2);
    EXPECT_EQ(fk(33), 25);
    EXPECT_EQ(fk(34), 2);
    EXPECT_GE(fk(51), 4);
}

TEST_F(Regeln, LandwechselEinesAngestellten) {
    kassensatz(13, 1490, 1400);
    fall(10, 0, 2, 0, 2011);
    // The fund starts as that of Land 2 and has to follow the move to Land 13, whose rate of 14.90
    // % gives code 98.
    Fallkopf[46] = 2;
    waehlen(2, 13);
    EXPECT_EQ(ostgebiet, 1);
    EXPECT_EQ(fk(38), 2);
    EXPECT_EQ(fk(46), 13);
    EXPECT_EQ(fk(37), 98);
    EXPECT_EQ(e(4, 33), "BMT-G Arbeiter");
    for (int bund : {3, 17}) {
        // Scheme 10, group 4 and the nonzero rows 7 and 8 are set anew for each option, so every
        // reset below is the work of the rule.
        fall(10, 4, 1, 0, 2011);
        Fallkopf[7] = 2;
        Fallkopf[8] = 1;
        waehlen(2, bund);
        EXPECT_EQ(fk(4), 0) << bund;
        EXPECT_EQ(fk(5), 1);
        EXPECT_EQ(fk(6), 1);
        EXPECT_EQ(fk(7), 0);
        EXPECT_EQ(fk(8), 0);
    }
}

TEST_F(Regeln, TeilzeitArten) {
    fall(10, 0, 1, 0, 2011);
    teilzeitfaktor = 0.5f;
    Rechenspalte[0] = Eingabespalte[0] = 3900000;
    waehlen(21, 2);
    EXPECT_EQ(Eingabespalte[0], 10000000);
    EXPECT_EQ(Rechenspalte[1], 5000000);
    // Above the limit: 25000000 is held at 20000000, and the factor 0.5 then gives 10000000.
    Rechenspalte[0] = 25000000;
    waehlen(21, 1);
    EXPECT_EQ(Rechenspalte[0], 20000000);
    EXPECT_EQ(Eingabespalte[0], 20000000);
    EXPECT_EQ(Rechenspalte[1], 10000000);
}

TEST_F(Regeln, FreistellungsphaseUndZuschuss) {
    kassensatz(1, 1490, 1400);
    const auto tabelle = kvsatztabelle;
    fall(10, 0, 1, 0, 2011);
    Fallkopf[46] = 1;
    waehlen(22, 3);
    // The free phase takes the reduced rate: 14.00 % gives index 40 and code 2 * 40 = 80, with
    // kind 10.
    EXPECT_EQ(fk(37), 80);
    EXPECT_EQ(fk(52), 10);
    EXPECT_EQ(fk(53), 40);
    EXPECT_EQ(atzteilzeitprozent, 50);
    // Back to normal days: the general rate and the kind without the free phase.
    Fallkopf[52] = 1;
    waehlen(22, 0);
    EXPECT_EQ(fk(52), 1);
    // Choosing the fund again fetches the general rate; kind 1 makes the code odd, 2 * 49 + 1 =
    // 99.
    waehlen(46, 1);
    EXPECT_EQ(fk(37), 99);
    EXPECT_EQ(fk(52), 1);
    EXPECT_EQ(fk(53), 49);
    // A rate below 10 % is held at the lowest code; the table itself is never raised.
    kassensatz(2, 800, 700);
    const auto mitniedrig = kvsatztabelle;
    Fallkopf[52] = 0;
    waehlen(46, 2);
    EXPECT_EQ(fk(37), 20);
    EXPECT_EQ(kvsatztabelle, mitniedrig);
    // Clears fund 2 again so that the table can be compared with the copy taken before it was
    // filled.
    kassensatz(2, 0, 0);
    EXPECT_EQ(kvsatztabelle, tabelle);
    // A fund without a rate that month keeps its code.
    Fallkopf[37] = 98;
    waehlen(46, 5);
    EXPECT_EQ(fk(37), 98);
}

TEST_F(Regeln, KvCodeSetztVersicherungsarten) {
    fall(10, 0, 1, 0, 2011);
    struct Fall { int code, pv, rv, av; };
    constexpr Fall faelle[] = {{128, 7, 7, 3}, {129, 8, 9, 4}};
    for (auto f : faelle) {
        // Set back to 1 for each code, so that no value is left over from the one before.
        Fallkopf[38] = Fallkopf[39] = Fallkopf[40] = 1;
        waehlen(37, f.code);
        EXPECT_EQ(fk(38), f.pv) << f.code;
        EXPECT_EQ(fk(39), f.rv) << f.code;
        EXPECT_EQ(fk(40), f.av) << f.code;
    }
    // Code 126 sets kind 5 but leaves rows 38 and 39 as they were, unlike 128 and 129.
    Fallkopf[38] = Fallkopf[39] = Fallkopf[40] = 1;
    waehlen(37, 126);
    EXPECT_EQ(fk(38), 1);
    EXPECT_EQ(fk(39), 1);
    EXPECT_EQ(fk(52), 5);
    // A rate code carried alone brings its kind and rate index along.
    Fallkopf[52] = 3;
    waehlen(37, 99);
    // 99 is taken apart as 2 * 49 + 1: kind 1, index 49.
    EXPECT_EQ(fk(52), 1);
    EXPECT_EQ(fk(53), 49);
    EXPECT_EQ(fk(38), 1);
}

TEST_F(Regeln, KindergeldAufstockung) {
    fall(5, 0, 1, 0, 2011);
    Fallkopf[22] = 0;
    waehlen(34, 8);
    EXPECT_EQ(atzteilzeitprozent, 50);
    EXPECT_EQ(fk(22), 0);
    fall(3, 0, 1, 0, 2011);
    // The same choice sets row 22 under scheme 3, while scheme 5 above leaves it at 0.
    waehlen(34, 8);
    EXPECT_EQ(fk(22), 2);
}

TEST_F(Regeln, AbgeleiteteWerte) {
    struct Steuer { int option, kategorie, index; };
    // Within category 1 the index is the option less 8: 9 gives 1 and 20 gives 12.
    constexpr Steuer steuern[] = {{9, 1, 1}, {20, 1, 12}, {53, 8, 0}, {5, 0, 5}, {40, 3, 6}};
    for (auto s : steuern) {
        Fallkopf[33] = static_cast<int16_t>(s.option);
        steuerklassezerlegen();
        EXPECT_EQ(fk(50), s.kategorie) << s.option;
        EXPECT_EQ(fk(51), s.index) << s.option;
    }
    Fallkopf[37] = 98;
    Fallkopf[52] = 0;
    kvartableiten();
    EXPECT_EQ(fk(52), 0);
    EXPECT_EQ(fk(53), 49);
    // Kind 5 is kept together with its index, although code 98 alone would give 0 and 49.
    Fallkopf[52] = 5;
    Fallkopf[53] = 7;
    kvartableiten();
    EXPECT_EQ(fk(52), 5);
    EXPECT_EQ(fk(53), 7);

    fall(21, 0, 1, 0, 2011);
    struct Eintritt { const char* datum; int zeile10; };
    // September and October 2005 lie on either side of the change from 2 to 3.
    constexpr Eintritt eintritte[] = {{"15.10.2005", 3}, {"15.09.2005", 2}, {"15.09.2004", 2}, {"01.01.2006", 3}};
    for (auto t : eintritte) {
        datumsfeld = t.datum;
        Fallkopf[10] = 9;
        eintrittsregelsetzen();
        EXPECT_EQ(fk(10), t.zeile10) << t.datum;
    }
    // Without the dots the date is not taken, and row 10 keeps its preset 9.
    datumsfeld = "15 10 2005";
    Fallkopf[10] = 9;
    eintrittsregelsetzen();
    EXPECT_EQ(fk(10), 9);

    Fallkopf[21] = 1;
    Eingabespalte[0] = 4000000;
    arbeitszeitvorgeben();
    EXPECT_EQ(Eingabespalte[0], 10000000);
    Fallkopf[21] = 0;
    fall(10, 0, 4, 0, 2011);
    // The weekly hours of Land 4 reach the entry column times 1000: 4000 becomes 4000000.
    wochenarbeitszeit[1][4] = 4000;
    arbeitszeitvorgeben();
    EXPECT_EQ(Eingabespalte[0], 4000000);
}

TEST_F(Regeln, Einmalzahlung17Und18GleichUndStufenkuerzungBrauchtDatum) {
    fall(0, 0, 1, 0, 2011);
    // Rows 17 and 18 mirror each other, so the rule is tried from both sides.
    waehlen(17, 4);
    EXPECT_EQ(fk(18), 4);
    waehlen(18, 2);
    EXPECT_EQ(fk(17), 2);
    fall(10, 0, 1, 0, 2011);
    datumsfeld = "";
    // The answer has to be queued before the choice, because the message comes up while the rule
    // runs.
    dialogskript().antworten(Antwort::ok, "Bezugsdatum");
    waehlen(3, 1);
    EXPECT_EQ(fk(3), 0);
}

}  // namespace
}  // namespace soldara
