#include "calc/zusatzversorgung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/dienste.h"
#include "calc/jahreswerte.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/stammsatz.h"

namespace soldara {
namespace {

Festkomma cent(int64_t c) { return Festkomma::ausganzzahl(c); }
Festkomma prozent(int64_t hundertstel) { return Festkomma::ausroh(hundertstel * 100); }

// A West fund of 2011 at 7.86 % with an employee share of 1.41 % (employer 6.45 %), taxation model 1
// (92.03 EUR flat-taxed a month); levy ceiling 13,750 EUR, 9 % threshold 6,210.46 EUR, RV ceiling
// 5,500 EUR (55 EUR tax-free a month).
class Zusatzversorgung : public ::testing::Test {
protected:
    void SetUp() override {
        arbeitsstandzuruecksetzen();
        rechenstandzuruecksetzen();
        stammsatz = {};
        rechendienste = {};
        jahreswertezuruecksetzen();
        monatsstandzuruecksetzen();
        arbeitsjahr = 2011;
        rvbemessungsgrenze = {550000.0f, 480000.0f};
        umlagebemessungsgrenzen = {1375000, 1162500};
        zusatzumlagegrenzen = {621046, 621046, 621046, 621046, 621046, 621046, 621046, 621046};
        zvkmerker.fill(-1);
        Fallkopf[4] = 12;
        Fallkopf[20] = 4;
        Fallkopf[25] = 5;
        Fallkopf[41] = 141;
        umlagesatz = prozent(786);
        arbeitnehmerumlagesatz = prozent(141);
        besteuerungsmodell = 1;
        freibetragsmodell = 0;
        kirchensteuerschalter = 0;
        kirchensteuerlaender[0][2] = 8;  // flat-rate church tax of the case's Land, percent
        Rechenspalte[2] = 3000000;
        Rechenspalte[3] = 3000000;
        ergebnisspalte[25] = cent(786);
        tageskuerzung = 0;
    }
    void gehaltsetzen(int64_t brutto) {
        ergebnisspalte[7] = cent(brutto);
        ergebnisspalte[22] = cent(brutto);
    }
};

TEST_F(Zusatzversorgung, UmlageUndIhreAufteilung) {
    gehaltsetzen(300000);
    zvkberechnen();
    const auto& z = zvkzeilen;
    EXPECT_EQ(z[7], 300000);
    EXPECT_EQ(z[8], 19350);
    EXPECT_EQ(z[12], 19350);
    EXPECT_EQ(z[0], 5500);   // tax-free
    EXPECT_EQ(z[13], 13850);
    EXPECT_EQ(z[14], 9203);  // flat-taxed by the employer
    EXPECT_EQ(z[15], 4647);  // taxed with the wage
    EXPECT_EQ(z[9], 10000);  // the reduced contribution covers at most 100 EUR
    EXPECT_EQ(z[16], 9350);
    EXPECT_EQ(z[19], 10000);
    EXPECT_EQ(z[20], 155039);  // 100 EUR stand for 1,550.39 EUR of pay at 6.45 %
    EXPECT_EQ(z[26], 3876);    // 2.5 % of it
    EXPECT_EQ(z[27], 1330);
    EXPECT_EQ(z[18], 3876 + 9350 - 1330);
    EXPECT_EQ(z[22], 1841);    // 20 % flat tax
    EXPECT_EQ(z[23], 147);     // church tax 8 %
    EXPECT_EQ(z[24], 101);     // solidarity surcharge, cut
    EXPECT_EQ(z[25], 1841 + 19350 + 147 + 101);
    EXPECT_EQ(arbeitgeberanteile[22], 9203);
    EXPECT_EQ(Rechenspalte[6], 147);
    EXPECT_EQ(ergebnisspalte[30], cent(300000));
    EXPECT_EQ(ergebnisspalte[31], cent(19350));
    EXPECT_EQ(ergebnisspalte[32], cent(1841));
}

// The part of the levy liable to contributions (§ 1 Abs. 1 Satz 3 SvEV as of 2009): of the levy
// that is tax-free or flat-taxed at most 100 EUR a month count with 2.5 % of the pay they stand for,
// less 13.30 EUR; what lies above 100 EUR counts whole. A fund of 4.25 % borne by the employer, 2009:
// 2,300.00 EUR (a levy of 97.75 EUR) gives 2.5 % of the pay less 13.30; with a one-time payment of
// 225.00 EUR the levy of 107.31 EUR passes 100 EUR, which stand for 2,352.94 EUR of pay, and the
// 7.31 EUR above count whole: 58.82 - 13.30 + 7.31, not 2.5 % of 2,525.00 less 13.30.
TEST_F(Zusatzversorgung, SvPflichtigerTeilBisUndUeberHundertEuro) {
    arbeitsjahr = 2009;
    rvbemessungsgrenze = {540000.0f, 455000.0f};
    umlagesatz = prozent(425);
    arbeitnehmerumlagesatz = prozent(0);
    ergebnisspalte[25] = cent(425);
    Fallkopf[41] = 0;
    struct Fall { int64_t entgelt; int32_t umlage, hundert, darueber, svpflichtig; };
    constexpr Fall faelle[] = {
        {230000, 9775, 230000, 0, 5750 - 1330},
        {252500, 10731, 235294, 731, 5882 - 1330 + 731},
    };
    for (const Fall& f : faelle) {
        gehaltsetzen(f.entgelt);
        zvkberechnen();
        const auto& z = zvkzeilen;
        EXPECT_EQ(z[12], f.umlage) << f.entgelt;
        EXPECT_EQ(z[20], f.hundert) << f.entgelt;
        EXPECT_EQ(z[16], f.darueber) << f.entgelt;
        EXPECT_EQ(z[18], f.svpflichtig) << f.entgelt;
    }
}

TEST_F(Zusatzversorgung, PauschalgrenzeJeBesteuerungsmodell) {
    // 6,000 EUR: a levy of 387.00 EUR, far above 55 EUR tax-free plus any limit. Model 3 is the
    // limit of 1,752 EUR a year (146 EUR a month); model 5 the fund's own amount.
    struct Fall { int modell; int32_t grenze; };
    constexpr Fall faelle[] = {{0, 8948}, {1, 9203}, {2, 12782}, {3, 14600}, {4, 0}, {5, 20000}};
    for (const auto& f : faelle) {
        SetUp();
        gehaltsetzen(600000);
        besteuerungsmodell = f.modell;
        pauschalierungsbetrag = cent(20000);
        zvkberechnen();
        EXPECT_EQ(zvkzeilen[14], f.grenze) << f.modell;
        EXPECT_EQ(zvkzeilen[15], 38700 - 5500 - f.grenze) << f.modell;
        EXPECT_EQ(zvkzeilen[22], (f.grenze * 2 + 5) / 10) << f.modell;  // 20 %
    }
    // A model outside 0 to 5 keeps the limit the fund had.
    besteuerungsmodell = 9;
    zvkberechnen();
    EXPECT_EQ(pauschalierungsgrenze, 20000);
}

TEST_F(Zusatzversorgung, UmlagebemessungsgrenzeWestUndOst) {
    gehaltsetzen(1500000);
    zvkberechnen();
    EXPECT_EQ(zvkzeilen[5], 1500000);
    EXPECT_EQ(zvkzeilen[28], 1375000);
    EXPECT_EQ(zvkzeilen[7], 1375000);
    EXPECT_EQ(zvkzeilen[8], 88688);  // 6.45 % of 13,750 EUR = 886.875 EUR, half a cent up
    ostschalter = 1;
    zusatzumlagegrenzen[1] = 591722;
    zvkberechnen();
    EXPECT_EQ(zvkzeilen[28], 1162500);
}

TEST_F(Zusatzversorgung, AufwandAlsBetrag) {
    // Fund code 3: the pension expense is entered as an amount; the levy-liable pay is what it
    // stands for at the template case's levy rate.
    Fallkopf[25] = 3;
    gehaltsetzen(300000);
    Eingabespalte[25] = 15000;
    ergebnisspalte[25] = cent(15000);
    vorlageumlagesatz = Festkomma::ausroh(75000);  // 7.5 %
    zvkberechnen();
    EXPECT_EQ(zvkzeilen[7], 200000);
    EXPECT_EQ(zvkzeilen[8], 15000);
    EXPECT_EQ(zvkzeilen[14], 9203);
    EXPECT_EQ(arbeitgeberumlagesatz, Festkomma{});

    vorlageumlagesatz = {};
    zvkberechnen();
    EXPECT_EQ(zvkzeilen[7], 15000);
}

TEST_F(Zusatzversorgung, FreibetragDecktKleineUmlage) {
    gehaltsetzen(50000);
    zvkberechnen();
    const auto& z = zvkzeilen;
    EXPECT_EQ(z[12], 3225);
    EXPECT_EQ(z[0], 5500);
    EXPECT_EQ(z[13], 0);
    EXPECT_EQ(z[14], 0);
    EXPECT_EQ(z[15], 0);
    EXPECT_EQ(z[19], 3225);
    EXPECT_EQ(z[16], 0);
}

TEST_F(Zusatzversorgung, SteuerklasseSechsUndModellVier) {
    gehaltsetzen(300000);
    Fallkopf[33] = 48;
    kapitalbeitragssatz = prozent(100);  // 1 % capital contribution, all the employer's
    zvkberechnen();
    const auto& z = zvkzeilen;
    EXPECT_EQ(z[0], 0);
    EXPECT_EQ(z[14], 0);
    EXPECT_EQ(z[13], z[12]);
    EXPECT_EQ(z[15], z[12]);
    EXPECT_EQ(svevfreibetrag, 0);
    EXPECT_EQ(z[32], 3000);
    EXPECT_EQ(z[18], z[12] + z[32]);
    EXPECT_EQ(Rechenspalte[5], 3000);

    SetUp();
    gehaltsetzen(300000);
    besteuerungsmodell = 4;
    zvkberechnen();
    EXPECT_EQ(zvkzeilen[14], 0);
    EXPECT_EQ(zvkzeilen[15], zvkzeilen[13]);
}

TEST_F(Zusatzversorgung, AufzehrmodellBrauchtDenJahresfreibetragAuf) {
    freibetragsmodell = 1;
    gehaltsetzen(300000);

    // January: 660 EUR of the year are free, more than the levy; the reduced contribution still
    // covers only 100 EUR of it.
    Fallkopf[20] = 0;
    zvkberechnen();
    EXPECT_EQ(zvkzeilen[0], 66000);
    EXPECT_EQ(zvkzeilen[14], 0);
    EXPECT_EQ(zvkzeilen[19], 10000);
    EXPECT_EQ(zvkzeilen[16], 19350 - 10000);

    // April after three months of 193.50 EUR levy each: 79.50 EUR left of the tax-free amount.
    std::vector<int> gelesen;
    rechendienste.monatsauszuglesen = [&](int monat) {
        gelesen.push_back(monat);
        Monatsauszug a;
        a.rechenspalte[31] = 19350;
        return a;
    };
    Fallkopf[20] = 3;
    zvkberechnen();
    EXPECT_EQ(gelesen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(zvkzeilen[10], -58050);
    EXPECT_EQ(zvkzeilen[0], 7950);
    EXPECT_EQ(zvkzeilen[14], 9203);
    EXPECT_EQ(zvkzeilen[19], 10000);

    // Months that were never stored count nothing.
    rechendienste.monatsauszuglesen = nullptr;
    zvkberechnen();
    EXPECT_EQ(zvkzeilen[0], 66000);
}

TEST_F(Zusatzversorgung, ZusatzumlageUeberDerSchwelle) {
    gehaltsetzen(700000);
    zvkberechnen();
    EXPECT_EQ(zvkzeilen[11], 0);
    EXPECT_EQ(arbeitgeberanteile[20], 0);
    EXPECT_EQ(arbeitgeberanteile[21], 0);

    stammwerte.zusatzumlagegezahlt = -1;
    zvkberechnen();
    EXPECT_EQ(zvkzeilen[11], 7106);  // 9 % of 789.54 EUR = 71.0586 EUR
    EXPECT_EQ(arbeitgeberanteile[20], 7106);
    EXPECT_EQ(arbeitgeberanteile[21], 78954);
    EXPECT_EQ(zvkzeilen[12], 45150 + 7106);
}

TEST_F(Zusatzversorgung, NovemberHebtGrenzeUndSchwelle) {
    stammwerte.zusatzumlagegezahlt = -1;
    Fallkopf[20] = 10;
    ergebnisspalte[7] = cent(1300000);
    ergebnisspalte[18] = cent(300000);
    ergebnisspalte[22] = cent(1600000);
    zvkberechnen();
    EXPECT_EQ(zvkzeilen[6], 1375000 + 300000);
    EXPECT_EQ(zvkzeilen[7], 1600000);
    EXPECT_FLOAT_EQ(zusatzumlagegrenze, 921046.0f);
    EXPECT_EQ(zvkzeilen[11], 61106);  // 9 % of 6,789.54 EUR
}

TEST_F(Zusatzversorgung, TeilmonatUndTageskuerzung) {
    gehaltsetzen(1000000);
    Rechenspalte[3] = 1500000;  // half the days
    zvkberechnen();
    EXPECT_EQ(pauschalierungsgrenze, 4602);  // 46.015 EUR, ties to even
    EXPECT_EQ(svevfreibetrag, 665);
    EXPECT_EQ(zvkzeilen[6], 687500);
    EXPECT_FLOAT_EQ(zusatzumlagegrenze, 310523.0f);

    tageskuerzung = 1000;  // allowances stay whole, the ceilings do not
    zvkberechnen();
    EXPECT_EQ(pauschalierungsgrenze, 9203);
    EXPECT_EQ(svevfreibetrag, 1330);
    EXPECT_EQ(zvkzeilen[6], 687500);
    EXPECT_FLOAT_EQ(zusatzumlagegrenze, 310523.0f);

    // A month set up without calendar days counts 30 of them instead of dividing by zero.
    Rechenspalte[2] = 0;
    Rechenspalte[3] = 3000000;
    tageskuerzung = 0;
    zvkberechnen();
    EXPECT_EQ(zvkzeilen[6], 1375000);
    EXPECT_EQ(pauschalierungsgrenze, 9203);
}

TEST_F(Zusatzversorgung, AltersteilzeitZahltAufEinsKommaAcht) {
    Fallkopf[22] = 2;
    atzmerker.fill(0);
    monatsbetraege[0] = cent(150000);
    gehaltsetzen(150000);
    zvkberechnen();
    EXPECT_EQ(zvkzeilen[28], 150000);
    EXPECT_EQ(zvkzeilen[7], 270000);

    stammwerte.atzaltvereinbarung = -1;
    zvkberechnen();
    EXPECT_EQ(zvkzeilen[7], 150000);
}

TEST_F(Zusatzversorgung, SanierungsgeldUndKapitalbeitraege) {
    gehaltsetzen(300010);
    sanierungsgeldsatz = prozent(200);
    kapitalbeitragssatz = prozent(400);
    kapitalbeitragssatzarbeitnehmer = prozent(150);
    zvkberechnen();
    EXPECT_EQ(arbeitgeberanteile[25], 6000);  // 2 % of 3,000.10 EUR = 60.002
    EXPECT_EQ(Rechenspalte[5], 7500);         // 2.5 % = 75.0025
    EXPECT_EQ(zvkzeilen[30], -4500);          // 1.5 % = 45.0015
}

TEST_F(Zusatzversorgung, SvevSatzEinerEigenenKasse) {
    struct Fall { int zeile25; int64_t agsatz; double svev; };
    constexpr Fall faelle[] = {{200, 300, 0.02}, {300, 300, 0.025}, {300, 150, 0.015}};
    for (const auto& f : faelle) {
        SetUp();
        gehaltsetzen(300000);
        Fallkopf[25] = 0;
        ergebnisspalte[25] = cent(f.zeile25);
        arbeitgeberumlagesatz = prozent(f.agsatz);
        zvkberechnen();
        EXPECT_NEAR(svevsatz, f.svev, 1e-7) << f.zeile25 << " " << f.agsatz;
    }
}

TEST_F(Zusatzversorgung, ArbeitnehmeranteilNachCode) {
    struct Fall { int code; int64_t umlagepflichtig; int eingabe; int64_t zeile41_roh; int codedanach; };
    constexpr Fall faelle[] = {
        {141, 300000, 0, -42300000, 141},
        {141, 123457, 0, -17407437, 141},   // 1,740.7437 cents: kept to four decimals
        {403, 123456, 0, -15430000, 403},   // 1.25 % = 1,543.2 cents
        {403, 123480, 0, -15440000, 403},   // 1,543.5 cents: a half cent up
        {401, 300000, -5000, -50000000, 401},
        {402, 300000, -6000, -60000000, 402},
        {0, 300000, -7000, 0, 0},
        {141, 0, -7000, 0, 141},
    };
    for (const auto& f : faelle) {
        SetUp();
        Fallkopf[41] = static_cast<int16_t>(f.code);
        ergebnisspalte[30] = cent(f.umlagepflichtig);
        Eingabespalte[41] = f.eingabe;
        zvkanteilberechnen();
        EXPECT_EQ(ergebnisspalte[41].roh(), f.zeile41_roh) << f.code << " " << f.umlagepflichtig;
        EXPECT_EQ(Fallkopf[41], f.codedanach) << f.code;
    }
    // Without any employee share the code is reset.
    SetUp();
    arbeitnehmerumlagesatz = {};
    ergebnisspalte[30] = cent(300000);
    zvkanteilberechnen();
    EXPECT_EQ(Fallkopf[41], 0);
    EXPECT_EQ(ergebnisspalte[41], Festkomma{});
}

void vorgabensetzen(int64_t umlage, int64_t referenz) {
    zvkeigenwerte.vorgabewerte[zvkvorgabeumlagesatz] = prozent(umlage);
    zvkeigenwerte.vorgabewerte[zvkvorgabebezugssatz] = prozent(referenz);
}

TEST_F(Zusatzversorgung, AnteilVorgeben) {
    std::vector<std::string> meldungen;
    bool gespeichert = false;
    rechendienste.hinweiszeigen = [&](const std::string& text, const std::string& titel) {
        meldungen.push_back(titel + ": " + text);
    };
    rechendienste.jahresvorgabenspeichern = [&] { gespeichert = true; };

    struct Fall { int64_t umlage, referenz; int zeile25, code; };
    constexpr Fall faelle[] = {
        {786, 504, 786, 141}, {787, 504, 787, 142}, {785, 504, 785, 140}, {400, 504, 400, 0},
    };
    for (const auto& f : faelle) {
        vorgabensetzen(f.umlage, f.referenz);
        Fallkopf[2] = 1;
        zvkanteilvorgeben();
        EXPECT_EQ(Fallkopf[25], 0);
        EXPECT_EQ(Eingabespalte[25], f.zeile25);
        EXPECT_EQ(Rechenspalte[25], f.zeile25);
        EXPECT_EQ(Fallkopf[41], f.code) << f.umlage;
    }
    EXPECT_TRUE(meldungen.empty());
    EXPECT_TRUE(gespeichert);

    vorgabensetzen(1800, 500);
    zvkanteilvorgeben();
    EXPECT_EQ(Fallkopf[41], 0);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].rfind("AN-Anteil zur ATV-Betriebsrente: Der AN-Anteil", 0), 0u);
    // The settings are named by this program's own menu path.
    EXPECT_NE(meldungen[0].find("unter Abzüge / VBL, ZVK, ATV unrealistisch"), std::string::npos) << meldungen[0];

    // Land 6 and the schemes 28 and 29.
    vorgabensetzen(786, 504);
    Fallkopf[2] = 6;
    zvkanteilvorgeben();
    EXPECT_EQ(zvkmerker[3], -1);
    EXPECT_EQ(Eingabespalte[25], 0);

    Fallkopf[2] = 1;
    Fallkopf[4] = 28;
    ostschalter = 1;
    zvkanteilvorgeben();
    EXPECT_EQ(Eingabespalte[25], 100);
    EXPECT_EQ(Fallkopf[41], 0);
    EXPECT_EQ(besteuerungsmodell, 0);
    ostschalter = 0;
    zvkanteilvorgeben();
    EXPECT_EQ(Eingabespalte[25], 786);
    EXPECT_EQ(Fallkopf[41], 141);
    EXPECT_EQ(zvkmerker[8], 0);

    // Civil servants keep their pension allocation.
    Fallkopf[4] = 3;
    Fallkopf[25] = 2;
    zvkanteilvorgeben();
    EXPECT_EQ(Fallkopf[25], 2);
}

}  // namespace
}  // namespace soldara
