// Marginal jobs in the supplementary pension, in the assembled program: the fund a job of pay
// scheme 26 gets by default follows the collective pension agreements, and a fund the clerk
// chooses by hand is charged as chosen.

#include <gtest/gtest.h>

#include "common/monatssatz.h"
#include "programmfixture.h"
#include "storage/jahreswechsel.h"

namespace soldara {
namespace {

class Minijobzusatzversorgung : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        test::volletarifeschreiben(ordner.pfad(), 2012);
        jahrwaehlen(2012);
        ASSERT_EQ(arbeitsjahr, 2012);
    }
};

// A TV-L employee of Baden-Württemberg has the Land's fund (7); as a job of pay scheme 26 of
// 400.00 in 2012 it keeps it only where the agreements insure it (ATV / ATV-K Anlage 2 Satz 1):
// never a short-term job (§ 8 Abs. 1 Nr. 2 SGB IV), a job of marginal pay (§ 8 Abs. 1 Nr. 1 SGB IV)
// only with the waiver of pension-insurance freedom (row 9 "Mit RV-Aufstockung"); the sliding
// zone is no marginal job.
TEST_F(Minijobzusatzversorgung, FondsNachDemTarifvertrag) {
    struct Fall {
        const char* was;
        int art;          // row 7: 0 commercial mini-job, 2 sliding zone, 3 short-term
        int aufstockung;  // row 9: 1 the employee tops up the pension contribution
        bool versichert;
    };
    constexpr Fall faelle[] = {
        {"Minijob ohne RV-Aufstockung", 0, 0, false},
        {"Minijob mit RV-Aufstockung", 0, 1, true},
        {"kurzfristig", 3, 0, false},
        {"Gleitzone", 2, 0, true},
    };
    for (const Fall& f : faelle) {
        fallwaehlen(1);
        monatzeigen(3);
        test::optionwaehlen(2, 0);
        test::optionwaehlen(4, 12);
        ASSERT_EQ(Fallkopf[25], 7) << f.was;
        test::optionwaehlen(4, 26);
        test::optionwaehlen(7, f.art);
        test::optionwaehlen(9, f.aufstockung);
        Eingabespalte[11] = 40000;
        aenderungscode = 0;
        monatberechnen();
        const Monatssatz s = monatssatzvon(1, 3);
        EXPECT_EQ(s.fallkopf[24], f.versichert ? 7 : 39) << f.was;
        if (f.versichert) {
            EXPECT_GT(s.zeilen[31], 0) << f.was;
        } else {
            EXPECT_EQ(s.zeilen[31], 0) << f.was;           // the employer's levy
            EXPECT_EQ(s.zeilen[41], 0) << f.was;           // the employee's share
            EXPECT_EQ(s.arbeitgeberblock[25], 0) << f.was;  // restructuring money
        }
    }
    // An employer who insures the mini-job voluntarily chooses the fund by hand; it is charged.
    test::optionwaehlen(7, 0);
    test::optionwaehlen(9, 0);
    ASSERT_EQ(Fallkopf[25], 39);
    test::optionwaehlen(25, 7);
    aenderungscode = 125;
    monatberechnen();
    EXPECT_EQ(monatssatzvon(1, 3).fallkopf[24], 7);
    EXPECT_GT(monatssatzvon(1, 3).zeilen[31], 0);
}

}  // namespace
}  // namespace soldara
