// One employee's month from gross to payout through every deduction step, on a fixture pay table.
#include <gtest/gtest.h>

#include "calc/jahresvorgabewerte.h"
#include "calc/jahreswerte.h"
#include "calc/kvcode.h"
#include "calc/monatsberechnung.h"
#include "calc/rechenstand.h"
#include "calc/sozialversicherung.h"
#include "calc/steuerberechnung.h"
#include "calc/tarifwerte.h"
#include "calc/zusatzversorgung.h"
#include "common/stammsatz.h"
#include "rechenfall.h"
#include "testhilfe/tariftabellen.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

TEST(Monatsabschluss, AngestellterWestMitKindKircheUndZusatzversorgung) {
    test::Tempordner ordner;
    test::rechenfallvorbereiten(2011, 4);  // May 2011
    datenpfad = ordner.pfad().string() + "/";
    steuerschrittregistrieren();
    svschritteregistrieren();

    // The published values of 2011 as the yearly defaults hold them.
    svrechengroessensetzen();
    kvsaetze2011setzen();
    atvjahreswertesetzen();
    kindergeldsetzen();
    kirchensteuerschalter = 0;
    kirchensteuerlaender[5] = {9, 35, 70, 0, 0, 0, 0};

    // Pay scheme 10, group 3, step 4 of Land 5: 2,218.71 EUR basic pay.
    Fallkopf[2] = 5;
    Fallkopf[4] = 10;
    Fallkopf[5] = 3;
    Fallkopf[7] = 4;
    Tarifsatz reihe;
    reihe.betraege[4] = 221871;
    test::jahrestabellenschreiben(ordner.pfad(), 2011, {{tarifsatznummerermitteln(), reihe}});
    test::tarifdateienoeffnen(ordner.pfad(), 2011);

    Fallkopf[33] = 35;  // tax class IV with 0.5 child allowances
    Fallkopf[34] = 1;   // child benefit for one child paid with the pay
    Fallkopf[36] = 1;   // church tax 9 %
    Fallkopf[46] = 0;   // health fund 0: 14.6 % general rate in 2011
    Fallkopf[52] = 0;
    kvcodesetzen();
    Fallkopf[26] = 1;   // the employee's extra 0.9 %
    Fallkopf[25] = 5;   // supplementary-pension fund: levy 7.86 %, employee 1.41 %, restructuring 2 %
    Fallkopf[41] = 141;
    Eingabespalte[25] = 786;
    umlagesatz = Festkomma::ausroh(78600);
    arbeitnehmerumlagesatz = Festkomma::ausroh(14100);
    sanierungsgeldsatz = Festkomma::ausroh(20000);
    besteuerungsmodell = 1;
    stammsatz = {};
    stammsatz.umlage1pflicht = -1;
    stammsatz.umlage2pflicht = -1;

    monatberechnen();
    test::tarifdateienschliessen();

    // Gross: the table's basic pay, nothing else due.
    EXPECT_EQ(Rechenspalte[7], 221871);
    EXPECT_EQ(Rechenspalte[20], 221871);
    EXPECT_EQ(Rechenspalte[22], 221871);

    // Supplementary pension: employer 7.86 - 1.41 = 6.45 % of 2,218.71 = 143.11 EUR. 55.00 EUR of it
    // are tax-free (4 % of the RV ceiling West of 66,000 EUR / 12); the rest, 88.11 EUR, stays below
    // the flat-tax limit of 92.03 EUR and is taxed at 20 % by the employer: 17.62 EUR, with 7 % church
    // tax (1.23 EUR) and 5.5 % surcharge cut (0.96 EUR). The remuneration rules make 100 EUR of the
    // levy free of contributions: 43.11 EUR plus 2.5 % of the 1,550.39 EUR that 100 EUR stand for at
    // 6.45 % (38.76 EUR), less the allowance of 13.30 EUR: 68.57 EUR are liable.
    EXPECT_EQ(Rechenspalte[30], 221871);
    EXPECT_EQ(Rechenspalte[31], 14311);
    EXPECT_EQ(zvkzeilen[0], 5500);
    EXPECT_EQ(zvkzeilen[14], 8811);
    EXPECT_EQ(zvkzeilen[15], 0);
    EXPECT_EQ(Rechenspalte[32], 1762);
    EXPECT_EQ(Rechenspalte[6], 123);
    EXPECT_EQ(arbeitgeberanteile[23], 96);
    EXPECT_EQ(zvkzeilen[18], 4311 + 3876 - 1330);
    EXPECT_EQ(arbeitgeberanteile[25], 4437);  // restructuring money 2 %
    EXPECT_EQ(Rechenspalte[41], -3128);       // the employee's 1.41 % of 2,218.71 EUR

    // Wage tax of 2,218.71 EUR in class IV with 0.5 child allowances, church tax 9 % (the published
    // flow of 2011: 274.00 EUR, surcharge 12.85 EUR, church-tax base 233.75 EUR, 9 % cut to the cent).
    EXPECT_EQ(Rechenspalte[27], 221871);
    EXPECT_EQ(Rechenspalte[33], -27400);
    EXPECT_EQ(Rechenspalte[35], -1285);
    EXPECT_EQ(Rechenspalte[36], -2103);

    // Contributions on 2,287.28 EUR (the pay and the liable levy): KV 14.6 % / 2 = 7.3 % (166.97)
    // and the employee's 0.9 % (20.59), PV 1.95 % / 2 (22.30), RV 19.9 % / 2 (227.58), AV 3.0 % / 2
    // (34.31), each half a cent up.
    EXPECT_EQ(Fallkopf[37], 92);
    EXPECT_EQ(Rechenspalte[29], 228728);
    EXPECT_EQ(Rechenspalte[28], 228728);
    EXPECT_EQ(Rechenspalte[37], -16697);
    EXPECT_EQ(Rechenspalte[26], -2059);
    EXPECT_EQ(Rechenspalte[38], -2230);
    EXPECT_EQ(Rechenspalte[39], -22758);
    EXPECT_EQ(Rechenspalte[40], -3431);
    EXPECT_EQ(arbeitgeberanteile[0], 16697);
    EXPECT_EQ(arbeitgeberanteile[1], 2230);
    EXPECT_EQ(arbeitgeberanteile[2], 22758);
    EXPECT_EQ(arbeitgeberanteile[3], 3431);
    // Levies of fund 0 in May 2011: U1 3.70 % (84.63 EUR), U2 0.20 % (4.57 EUR); no insolvency levy
    // in 2011.
    EXPECT_EQ(arbeitgeberanteile[28], 228728);
    EXPECT_EQ(arbeitgeberanteile[29], 8463);
    EXPECT_EQ(arbeitgeberanteile[30], 457);
    EXPECT_EQ(insolvenzgeldumlageberechnen(arbeitgeberanteile[34]), 0);

    // Child benefit for one child in 2011: 184 EUR.
    EXPECT_EQ(Rechenspalte[34], 18400);

    EXPECT_EQ(Rechenspalte[45], 221871 - 27400 - 1285 - 2103 - 16697 - 2059 - 2230 - 22758 - 3431 - 3128 + 18400);
    EXPECT_EQ(Rechenspalte[45], 159180);

    // The employer's cost: the gross, its social-insurance shares, the levies U1 and U2 and the
    // supplementary pension's levy, flat taxes and restructuring money.
    EXPECT_EQ(zvkzeilen[25], 14311 + 1762 + 123 + 96 + 4437);
    const int64_t arbeitgeberkosten = int64_t{Rechenspalte[22]} + arbeitgeberanteile[0] + arbeitgeberanteile[1] +
                                      arbeitgeberanteile[2] + arbeitgeberanteile[3] + arbeitgeberanteile[29] +
                                      arbeitgeberanteile[30] + zvkzeilen[25];
    EXPECT_EQ(arbeitgeberkosten, 296636);
}

}  // namespace
}  // namespace soldara
