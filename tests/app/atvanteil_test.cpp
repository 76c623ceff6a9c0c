// Row 41 names the employee's share of the supplementary-pension levy. A choice on the sheet
// that brings the fund again (the pay scheme, the pay group, the Land) marks row 41 for the fund
// to fill; with a rate the clerk typed for that fund, the share is the typed rate's, in the month
// and the months the carry writes, and never the mark shown as a share of 0,01 %.

#include <gtest/gtest.h>

#include <string>

#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "mainwindow/form1.h"
#include "mainwindow/rechenblatt.h"
#include "programmfixture.h"
#include "zusatzkasse.h"

namespace soldara {
namespace {

class Atvanteil : public test::Zusatzkassentest {};

// Fund 5 (7,86 %, the employee 1,41 %), 6,95 typed in March with the carry on: the employee's
// share 0,50 %, whatever the clerk chooses next.
TEST_F(Atvanteil, GetippterSatzBehaeltSeinenAnteilNachNeuerWahl) {
    struct Wahl {
        int zeile, wert;
    };
    const Wahl wahlen[] = {{4, 12}, {5, 8}, {2, 2}};
    int fall = 0;
    for (const Wahl& w : wahlen) {
        SCOPED_TRACE("Zeile " + std::to_string(w.zeile));
        ASSERT_TRUE(folgemonate);
        kasse5immaerz(++fall);
        test::blattfeldeingeben(25, "6,95");
        ASSERT_EQ(Fallkopf[41], 50);

        test::optionboxwaehlen(w.zeile, w.wert);
        ASSERT_EQ(Fallkopf[25], 5);
        EXPECT_EQ(s("t", 25).text(), "6,95");
        EXPECT_EQ(Fallkopf[41], 50);
        EXPECT_EQ(trimmen(s("z", 41).beschriftung()), "ATV-Betriebsrente 0,50 %");
        for (int monat = 3; monat <= 12; ++monat) {
            const Monatssatz m = monatssatzvon(fall, monat);
            EXPECT_EQ(m.zeilen[25], 695) << monat;
            EXPECT_EQ(m.fallkopf[41 - 1], 50) << monat;
        }
        monatzeigen(7);
        EXPECT_EQ(Fallkopf[41], 50);
        EXPECT_EQ(trimmen(s("z", 41).beschriftung()), "ATV-Betriebsrente 0,50 %");
    }
}

}  // namespace
}  // namespace soldara
