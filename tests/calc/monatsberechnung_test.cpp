#include "calc/monatsberechnung.h"

#include <gtest/gtest.h>

#include "calc/abzugsgrundlagen.h"
#include "rechenfall.h"
#include "testhilfe/monatsspeicher.h"

namespace soldara {
namespace {

// Pay scheme 25 (pay by agreement) takes lines 7 to 9 from the entries: no pay table needed.
void vereinbarungsfall(int32_t grundgehalt) {
    test::rechenfallvorbereiten();
    Fallkopf[4] = 25;
    Eingabespalte[7] = grundgehalt;
}

TEST(Monatberechnen, FaktorenMitVorgabenUndDeckel) {
    struct Fall { int32_t z0, z1, z2, z3; float teilzeit, tage; int32_t z0nach, z1nach, e0nach, e1nach, z2nach, z3nach; };
    const Fall faelle[] = {
        {0, 1925000, 0, 1500000, 0.5f, 0.5f, 3850000, 1925000, 0, 1925000, 3000000, 1500000},  // 0 = 38.5 h and 30 days
        {2000000, 5000000, 3000000, 3000000, 2.0f, 1.0f, 100000, 200000, 100000, 200000, 3000000, 3000000},
        {3850000, 3850000, 1000000, 3000000, 1.0f, 2.0f, 3850000, 3850000, 3850000, 3850000, 100000, 200000},
        {3850000, 3850000, 3000000, 0, 1.0f, 0.0f, 3850000, 3850000, 3850000, 3850000, 3000000, 0},
        {3850000, 0, 3000000, 3000000, 0.0f, 0.0f, 3850000, 0, 3850000, 0, 3000000, 3000000},
    };
    for (const auto& f : faelle) {
        vereinbarungsfall(300000);
        Eingabespalte[0] = f.z0;
        Eingabespalte[1] = f.z1;
        Eingabespalte[2] = f.z2;
        Eingabespalte[3] = f.z3;
        monatberechnen();
        EXPECT_FLOAT_EQ(teilzeitfaktor, f.teilzeit) << f.z0 << "/" << f.z1;
        EXPECT_FLOAT_EQ(tagefaktor, f.tage) << f.z2 << "/" << f.z3;
        EXPECT_EQ(Rechenspalte[0], f.z0nach);
        EXPECT_EQ(Rechenspalte[1], f.z1nach);
        EXPECT_EQ(Eingabespalte[0], f.e0nach);
        EXPECT_EQ(Eingabespalte[1], f.e1nach);
        EXPECT_EQ(Rechenspalte[2], f.z2nach);
        EXPECT_EQ(Rechenspalte[3], f.z3nach);
    }
}

TEST(Monatberechnen, FaktorDeckelGibtBeimNaechstenLaufWiederZwei) {
    vereinbarungsfall(300000);
    Eingabespalte[0] = 2000000;
    Eingabespalte[1] = 5000000;
    monatberechnen();
    monatberechnen();
    EXPECT_FLOAT_EQ(teilzeitfaktor, 2.0f);
    EXPECT_EQ(Rechenspalte[21], 600000);
}

TEST(Monatberechnen, OhneBezahlteTageIstNichtsFaellig) {
    vereinbarungsfall(300000);
    Eingabespalte[3] = 0;
    atzmerker[8] = 0;  // line 15 is due whatever the days
    Eingabespalte[15] = 5000;
    monatberechnen();
    EXPECT_EQ(Rechenspalte[20], 305000);
    EXPECT_EQ(monatsbetraege[0], Festkomma{});
    EXPECT_EQ(Rechenspalte[22], 5000);
}

TEST(Monatberechnen, VorzeichenDerSonderzeilen) {
    struct Fall { int zeile; int option; int32_t eingabe; int32_t erwartet; };
    const Fall faelle[] = {
        {24, 13, 10000, -10000}, {24, 12, 10000, 10000}, {47, 13, 10000, -10000}, {47, 2, -10000, 10000},
        {42, 30, -5000, 5000},   {42, 0, -5000, -5000},  {43, 5, 5000, -5000},    {44, 25, -700, 700},
    };
    for (const auto& f : faelle) {
        vereinbarungsfall(300000);
        Fallkopf[static_cast<size_t>(f.zeile)] = static_cast<int16_t>(f.option);
        Eingabespalte[static_cast<size_t>(f.zeile)] = f.eingabe;
        Eingabespalte[46] = 12345;
        monatberechnen();
        EXPECT_EQ(Rechenspalte[static_cast<size_t>(f.zeile)], f.erwartet) << f.zeile << " option " << f.option;
        EXPECT_EQ(Rechenspalte[46], 0);
    }
}

TEST(Monatberechnen, SteuerzifferFolgtDemVorzeichen) {
    vereinbarungsfall(300000);
    Fallkopf[24] = 13;
    Eingabespalte[24] = 10000;
    sonderregelcodes[0] = "020000";
    sonderregelziffer(0, 2) = 2;
    Fallkopf[42] = 30;
    Eingabespalte[42] = -5000;
    sonderregelcodes[2] = "011000";
    sonderregelziffer(2, 2) = 1;
    sonderregelziffer(2, 3) = 1;
    monatberechnen();
    EXPECT_EQ(sonderregelziffer(0, 2), 1);
    EXPECT_EQ(sonderregelziffer(2, 2), 2);
    EXPECT_EQ(sonderregelziffer(2, 3), 2);
}

// The benefit in kind handed to the deduction steps carries its sign already in the first
// calculation after the entry, as in every later one.
TEST(Monatberechnen, SachbezugGehtMitVorzeichenInDieErgebnisspalte) {
    vereinbarungsfall(300000);
    test::Monatsspeicher speicher;
    Fallkopf[24] = 13;
    Eingabespalte[24] = 10000;
    monatberechnen();
    EXPECT_EQ(ergebnisspalte[24], Festkomma::ausganzzahl(-10000));
    speicher.laden();
    monatberechnen();
    EXPECT_EQ(ergebnisspalte[24], Festkomma::ausganzzahl(-10000));
}

TEST(Monatberechnen, PauschaleLohnsteuerDerSteuerzeile) {
    vereinbarungsfall(40000);
    rechendienste.steuerberechnen = [] {
        steuerzeilen[7] = 40000;
        ergebnisspalte[33] = Festkomma::ausganzzahl(-3000);
        ergebnisspalte[35] = Festkomma::ausganzzahl(-100);
    };
    Fallkopf[33] = 54;
    monatberechnen();
    EXPECT_EQ(ergebnisspalte[33], Festkomma::ausganzzahl(-800));
    EXPECT_EQ(Rechenspalte[33], -800);
    EXPECT_EQ(Rechenspalte[35], 0);
    EXPECT_EQ(arbeitgeberanteile[4], 0);
    Fallkopf[33] = 53;
    monatberechnen();
    EXPECT_EQ(Rechenspalte[33], 0);
    EXPECT_EQ(arbeitgeberanteile[4], 800);
    Fallkopf[33] = 52;
    monatberechnen();
    EXPECT_EQ(Rechenspalte[33], 0);
    EXPECT_EQ(Rechenspalte[27], 40000);
}

TEST(Monatberechnen, KindergeldNachZeile34) {
    struct Fall { int option; int32_t kennung; int32_t eingabe; int32_t erwartet; };
    const Fall faelle[] = {
        {0, 10000000, 0, 0},
        {1, 10000000, 0, 18400},
        {3, 10000000, 0, 55800},
        {6, 10000000, 0, 120300},
        {7, 10000000, 12345, 12345},
        {10, 10000000, 999, 999},
        {11, 10120000, 0, 36800},                        // children 1 and 2
        {11, 10103000, 0, 18400 + 55800 - 36800},        // children 1 and 3
        {11, 10000000, 0, 0},
        {11, 12, 0, 0},                                  // no third digit: read as 10000000
    };
    for (const auto& f : faelle) {
        vereinbarungsfall(300000);
        kindergeldsummen = {184, 368, 558, 773, 988, 1203};
        Fallkopf[34] = static_cast<int16_t>(f.option);
        zaehlkinderkennung = f.kennung;
        Eingabespalte[34] = f.eingabe;
        monatberechnen();
        EXPECT_EQ(Rechenspalte[34], f.erwartet) << f.option << " " << f.kennung;
    }
    EXPECT_EQ(zaehlkinderkennung, 10000000);
}

TEST(Monatberechnen, Auszahlung) {
    vereinbarungsfall(300000);
    rechendienste.steuerberechnen = [] { ergebnisspalte[33] = Festkomma::ausganzzahl(-20000); };
    rechendienste.svberechnen = [] {
        ergebnisspalte[37] = Festkomma::ausganzzahl(-10000);
        ergebnisspalte[26] = Festkomma::ausganzzahl(-500);
    };
    Rechenspalte[54] = -12;
    monatberechnen();
    EXPECT_EQ(Rechenspalte[22], 300000);
    EXPECT_EQ(Rechenspalte[45], 300000 - 30000 - 1200 - 500);
}

TEST(Monatberechnen, OhneBezuegeLeertZeilen4Bis50) {
    vereinbarungsfall(300000);
    Fallkopf[4] = 27;
    for (int n = 4; n <= 50; ++n) Eingabespalte[static_cast<size_t>(n)] = 1000 + n;
    monatberechnen();
    for (int n = 4; n <= 50; ++n) {
        EXPECT_EQ(Rechenspalte[static_cast<size_t>(n)], 0) << n;
        EXPECT_EQ(Eingabespalte[static_cast<size_t>(n)], 0) << n;
    }
    EXPECT_EQ(Rechenspalte[45], 0);
}

TEST(Monatberechnen, SpeichertNurAusserhalbDerRueckrechnung) {
    vereinbarungsfall(300000);
    test::Monatsspeicher speicher;
    monatberechnen();
    EXPECT_EQ(speicher.schreibungen, 1);
    rueckrechnungsmodus = 1;
    Rechenspalte[20] = 400000;
    Eingabespalte[7] = 1;
    monatberechnen();
    EXPECT_EQ(speicher.schreibungen, 1);
    EXPECT_EQ(Rechenspalte[7], 400000);
    EXPECT_EQ(Rechenspalte[22], 400000);
}

TEST(Monatberechnen, ArbeitgeberPauschalsteuern) {
    vereinbarungsfall(300000);
    // The Land's church tax on flat-rate taxes: 7 % from church members.
    kirchensteuerschalter = -1;
    kirchensteuerlaender[static_cast<size_t>(Fallkopf[2])][0] = 7;
    Fallkopf[42] = 30;
    Eingabespalte[42] = 10000;
    sonderregelcodes[2] = "000020";
    sonderregelziffer(2, 5) = 2;  // 20 % borne by the employer
    monatberechnen();
    EXPECT_EQ(abzugsgrundlagen[33], 10000);
    EXPECT_EQ(arbeitgeberanteile[4], 2000);
    EXPECT_EQ(arbeitgeberanteile[5], 110);
    EXPECT_EQ(arbeitgeberanteile[6], 140);
}

TEST(Monatberechnen, ZweiterLaufGleichesErgebnis) {
    vereinbarungsfall(312345);
    test::Monatsspeicher speicher;
    Eingabespalte[1] = 2000000;
    Eingabespalte[3] = 1700000;
    Eingabespalte[10] = 4000;
    Fallkopf[10] = 7;
    monatberechnen();
    const Spalte erste = Rechenspalte;
    speicher.laden();
    monatberechnen();
    EXPECT_EQ(Rechenspalte, erste);
}

}  // namespace
}  // namespace soldara
