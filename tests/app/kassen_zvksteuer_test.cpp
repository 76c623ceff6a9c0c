// The taxable part of the employer's supplementary-pension levy belongs to the taxable pay however
// the employee's share is entered: by the fund's rate (row 41 code 141) or by hand (code 401).

#include <gtest/gtest.h>

#include "programmfixture.h"

namespace soldara {
namespace {

class Zvksteuer : public test::Programmtest {};

TEST_F(Zvksteuer, AnteilPerHandGleichAnteilNachSatz) {
    struct Fall {
        int32_t lohn;      // cents
        int code;          // row 41
        int32_t anteil;    // the employee's share typed for code 401 (cents, a deduction)
        int32_t steuerbrutto;  // line 27; 0: compare with the code-141 case of the same pay
    };
    constexpr Fall faelle[] = {
        {300000, 141, 0, 304647},
        {300000, 401, -4230, 304647},
        {600000, 141, 0, 0},
        {600000, 401, -8460, 0},
    };
    int fall = 0;
    int32_t nachsatz = 0;
    for (const Fall& f : faelle) {
        fallwaehlen(++fall);
        monatzeigen(1);
        Fallkopf[2] = 2;   // Berlin, VBL West
        Fallkopf[4] = 25;  // pay by agreement
        test::optionwaehlen(25, 5);
        Fallkopf[41] = static_cast<int16_t>(f.code);
        Eingabespalte[7] = f.lohn;
        if (f.code == 401) Eingabespalte[41] = f.anteil;
        aenderungscode = 0;
        monatberechnen();
        const Monatssatz januar = monatssatzvon(fall, 1);
        EXPECT_EQ(januar.fallkopf[40], f.code) << f.lohn;
        if (f.code == 141) {
            nachsatz = januar.zeilen[27];
            EXPECT_EQ(januar.zeilen[41], -f.lohn * 141 / 10000) << f.lohn;
        } else {
            EXPECT_EQ(januar.zeilen[41], f.anteil) << f.lohn;
            EXPECT_EQ(januar.zeilen[27], nachsatz) << f.lohn << " Code " << f.code;
        }
        if (f.steuerbrutto != 0) {
            EXPECT_EQ(januar.zeilen[27], f.steuerbrutto) << f.lohn << " Code " << f.code;
        }
    }
}

}  // namespace
}  // namespace soldara
