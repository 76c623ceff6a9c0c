// Part months and minor jobs in the assembled program: a job that starts within the month is taxed
// and charged by the law for part months, a month counts its own calendar days, the levy bases of
// the sliding zone follow the pension base, and the 2 % flat tax above the minor-job limit is
// pointed out.

#include <gtest/gtest.h>

#include "calc/kvcode.h"
#include "calc/rechenstand.h"
#include "common/stammsatz.h"
#include "mainwindow/zeilen/auswahlanwenden.h"
#include "programmfixture.h"
#include "storage/jahreswechsel.h"

namespace soldara {
namespace {

class Teilmonat : public test::Programmtest {
protected:
    // An employee paid by agreement, class I, 9 % church tax in a West Land, health fund 0 with the
    // employee's extra rate, every branch of social insurance at its ordinary rate.
    void angestelltererfassen(int monat, int64_t vollzeitbrutto, int tage, int32_t freibetrag = 0) {
        fallwaehlen(1);
        monatzeigen(monat);
        Fallkopf[2] = 5;
        Fallkopf[4] = 25;   // pay by agreement: the gross is entered
        Fallkopf[33] = 0;   // class I, no child allowance
        Fallkopf[36] = 1;   // church tax 9 %
        Fallkopf[46] = 0;
        Fallkopf[52] = 0;
        kvcodesetzen();
        Fallkopf[26] = 1;   // the employee's extra 0.9 % of health insurance
        Fallkopf[38] = 0;
        Fallkopf[39] = 0;
        Fallkopf[40] = 0;
        Eingabespalte[7] = static_cast<int32_t>(vollzeitbrutto);
        Eingabespalte[3] = tage * 100000;
        Fallkopf[23] = 0;   // line 23: the monthly allowance of the tax card
        Eingabespalte[23] = freibetrag;
        aenderungscode = 0;
        monatberechnen();
    }
};

// A job that starts within the month, 2009, full-time gross 7,000.00 EUR. The wage tax is the daily
// table's (R 39b.5 Abs. 2 LStR) on the pay per day, times the days: the published flow of 2009 with
// LZZ 4 gives 66.86 / 3.67 / church-tax base 66.86 for 225.81 EUR a day (March), 77.02 / 4.23 /
// 77.02 for 250.00 EUR (February) and 70.02 / 3.85 / 70.02 for 233.33 EUR (April); church tax is
// 9 % of a day's base cut to the cent. A monthly allowance of 300.00 EUR is 10.00 EUR a day (a 360th
// of the year's): 62.66 / 3.44 / 62.66 a day in March. The ceilings are the month's times the days / 30 (§ 223
// SGB V): KV 3,675.00 and RV 5,400.00 EUR; health 7.3 % + 0.9 %, pension 9.95 %.
TEST_F(Teilmonat, SteuernUndBeitragsgrenzenNachKalendertagen) {
    struct Fall {
        int monat, kalendertage, tage;
        int32_t freibetrag, brutto, lohnsteuer, soli, kirchensteuer, kv, rv;
    };
    constexpr Fall faelle[] = {
        // from the 10th of March: 22 of 31 days
        {3, 31, 22, 0, 496774, 147092, 8074, 13222, 22099, 39402},
        // from the 11th of February: 18 of 28 days
        {2, 28, 18, 0, 450000, 138636, 7614, 12474, 18081, 32238},
        // from the 16th of April: 15 of 30 days
        {4, 30, 15, 0, 350000, 105030, 5775, 9450, 15068, 26865},
        // March again, with the tax card's allowance
        {3, 31, 22, 30000, 496774, 137852, 7568, 12386, 22099, 39402},
    };
    jahrwaehlen(2009);
    ASSERT_EQ(arbeitsjahr, 2009);
    for (const Fall& f : faelle) {
        angestelltererfassen(f.monat, 700000, f.tage, f.freibetrag);
        const Monatssatz m = monatssatzvon(1, f.monat);
        EXPECT_EQ(m.zeilen[2], f.kalendertage * 100000) << f.monat << " " << f.freibetrag;
        EXPECT_EQ(m.zeilen[22], f.brutto) << f.monat << " " << f.freibetrag;
        EXPECT_EQ(m.zeilen[33], -f.lohnsteuer) << f.monat << " " << f.freibetrag;
        EXPECT_EQ(m.zeilen[35], -f.soli) << f.monat << " " << f.freibetrag;
        EXPECT_EQ(m.zeilen[36], -f.kirchensteuer) << f.monat << " " << f.freibetrag;
        EXPECT_EQ(m.zeilen[37] + m.zeilen[26], -f.kv) << f.monat << " " << f.freibetrag;
        EXPECT_EQ(m.zeilen[39], -f.rv) << f.monat << " " << f.freibetrag;
    }
}

// The levies U1 and U2 and the insolvency levy are due on the pay the pension contributions are
// (§ 7 Abs. 2 AAG, § 358 Abs. 2 SGB III). In the sliding zone that is the reduced base, a half cent
// up: 450.00 EUR in 2011 give (450 - 400) x 1.2565 + 400 x 0.7435 = 360.225, so 360.23 EUR. An
// employee who waives the reduction pays pension contributions on the full pay, and the levies
// follow: 500.00 EUR in 2009 stay 500.00 EUR (U1 of fund 0 in May 2009 at 3.9 %: 19.50 EUR).
TEST_F(Teilmonat, UmlagebasisFolgtDerRentenbemessung) {
    struct Fall {
        int jahr, rvart;
        int32_t brutto, umlagebasis, umlage1;
    };
    constexpr Fall faelle[] = {
        {2011, 7, 45000, 36023, 1333},  // reduced pension base; U1 3.7 %
        {2009, 8, 50000, 50000, 1950},  // the reduction waived
    };
    for (const Fall& f : faelle) {
        jahrwaehlen(f.jahr);
        ASSERT_EQ(arbeitsjahr, f.jahr);
        fallwaehlen(1);
        monatzeigen(5);
        Fallkopf[4] = 25;
        Fallkopf[46] = 0;
        Fallkopf[52] = 2;  // health: sliding zone
        kvcodesetzen();
        Fallkopf[26] = 0;
        Fallkopf[38] = 7;
        Fallkopf[39] = static_cast<int16_t>(f.rvart);
        Fallkopf[40] = 3;
        stammsatz.umlage1pflicht = -1;
        stammsatz.umlage2pflicht = -1;
        Eingabespalte[7] = f.brutto;
        aenderungscode = 0;
        monatberechnen();
        const Monatssatz mai = monatssatzvon(1, 5);
        EXPECT_EQ(mai.fallkopf[36], 128) << f.jahr;
        EXPECT_EQ(mai.arbeitgeberblock[28], f.umlagebasis) << f.jahr;
        EXPECT_EQ(mai.arbeitgeberblock[34], f.umlagebasis) << f.jahr;
        EXPECT_EQ(mai.arbeitgeberblock[29], f.umlage1) << f.jahr;
    }
}

// The uniform 2 % flat tax is allowed for a job of marginal pay only (§ 40a Abs. 2 EStG, 400.00 a
// month up to 2012). Chosen in row 50 for 720.00 it is refused with a message naming the rule and
// the month keeps its tax class and charges no flat tax; for 400.00 it is taken.
TEST_F(Teilmonat, PauschsteuerUeberDerGeringfuegigkeitsgrenzeWirdAbgelehnt) {
    struct Fall {
        int32_t brutto;
        int kategorie;  // row 50: 8 borne by the employer, 9 by the employee
        bool abgelehnt;
        int klasse;
        int32_t arbeitgeber, zeile33;
    };
    constexpr Fall faelle[] = {
        {72000, 8, true, 0, 0, 0},
        {72000, 9, true, 0, 0, 0},
        {40000, 8, false, 53, 800, 0},
        {40000, 9, false, 54, 0, -800},
    };
    for (const Fall& f : faelle) {
        fallwaehlen(1);
        monatzeigen(5);
        Fallkopf[4] = 25;
        Fallkopf[25] = 7;
        Fallkopf[33] = 0;
        Fallkopf[50] = 0;
        Eingabespalte[7] = f.brutto;
        aenderungscode = 0;
        monatberechnen();
        if (f.abgelehnt) dialogskript().antworten(Antwort::ok, "§ 40a Abs. 2 EStG");
        Fallkopf[50] = static_cast<int16_t>(f.kategorie);
        zeilenwahl = 50;
        auswahlanwenden();
        EXPECT_EQ(dialogskript().offen(), 0u) << f.brutto << " " << f.kategorie;
        EXPECT_EQ(Fallkopf[33], f.klasse) << f.brutto << " " << f.kategorie;
        EXPECT_EQ(Fallkopf[50], f.abgelehnt ? 0 : f.kategorie) << f.brutto << " " << f.kategorie;
        aenderungscode = 0;
        monatberechnen();
        const Monatssatz mai = monatssatzvon(1, 5);
        EXPECT_EQ(mai.arbeitgeberblock[4], f.arbeitgeber) << f.brutto << " " << f.kategorie;
        if (!f.abgelehnt) {
            EXPECT_EQ(mai.zeilen[33], f.zeile33) << f.brutto << " " << f.kategorie;
        }
    }
    for (const Dialogaufruf& a : dialogskript().protokoll()) {
        EXPECT_NE(a.text.find("720,00 EURO"), std::string::npos) << a.text;
        EXPECT_NE(a.text.find("Der bisherige Wert bleibt erhalten."), std::string::npos) << a.text;
    }
}

// The days of a month are its own calendar days whatever kind of days row 22 held before: February
// 2011 after the percentage kind has 28 days, and 19 typed days of a 5,000.00 EUR month give
// 5,000.00 x 19 / 28 = 3,392.86 EUR (not 19 / 100 or 19 / 31 of it).
TEST_F(Teilmonat, KalendertageDesMonatsNachWahlDerTageart) {
    fallwaehlen(1);
    monatzeigen(2);
    Fallkopf[4] = 25;
    Eingabespalte[7] = 500000;
    test::optionwaehlen(22, 1);  // percentages
    test::optionwaehlen(22, 0);  // back to days
    Steuerelement& feld = formular("form1").steuer("t", 3);
    feld.klicken();
    feld.markierungsetzen(0, feld.text().size() + 8);
    feld.tippen("19");
    feld.tastedruecken(taste::eingabe);
    const Monatssatz februar = monatssatzvon(1, 2);
    EXPECT_EQ(februar.zeilen[2], 2800000);
    EXPECT_EQ(februar.zeilen[3], 1900000);
    EXPECT_EQ(februar.zeilen[22], 339286);
}

}  // namespace
}  // namespace soldara
