#include "calc/sozialversicherung.h"

#include <gtest/gtest.h>

#include "calc/dienste.h"
#include "calc/gleitzone.h"
#include "calc/jahreswerte.h"
#include "calc/kvcode.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/zusatzversorgung.h"
#include "common/arbeitsstand.h"
#include "common/stammsatz.h"

namespace soldara {
namespace {

Festkomma cent(int64_t c) { return Festkomma::ausganzzahl(c); }
Festkomma rate(int64_t hundertstel) { return Festkomma::ausganzzahl(hundertstel); }
int32_t zeile(int n) { return zuint32(ergebnisspalte[n]); }

// The published values of 2011: care 1.95 %, pension 19.9 %, unemployment 3.0 %, monthly ceilings
// KV/PV 3,712.50 EUR, RV/AV 5,500 EUR West and 4,800 EUR East, extras 0.9 % and 0.25 %.
void jahr2011setzen() {
    arbeitsjahr = 2011;
    pvhalbsatz = Festkomma::ausroh(9750);
    rvhalbsatz = Festkomma::ausroh(99500);
    avhalbsatz = Festkomma::ausroh(15000);
    kvbemessungsgrenze = {371250.0f, 371250.0f};
    pvbemessungsgrenze = {371250.0f, 371250.0f};
    rvbemessungsgrenze = {550000.0f, 480000.0f};
    avbemessungsgrenze = {550000.0f, 480000.0f};
    kvzusatzsatz = 0.9f;
    pvzusatzsatz = 0.25f;
}

class Sozialversicherung : public ::testing::Test {
protected:
    void SetUp() override {
        arbeitsstandzuruecksetzen();
        rechenstandzuruecksetzen();
        stammsatz = {};
        rechendienste = {};
        jahreswertezuruecksetzen();
        monatsstandzuruecksetzen();
        jahr2011setzen();
        svmerker.fill(-1);
        zvkmerker.fill(-1);
        sonderzahlungsmerker.fill(-1);
        Fallkopf[4] = 12;
        Fallkopf[20] = 4;  // May
        Fallkopf[46] = 5;
        tagefaktor = 1.0f;
        tageskuerzung = 0;
        for (int m = 0; m < 12; ++m) kvsatztabelle[0][m][5] = rate(1550);
    }
    // A month whose only pay is line 7 (regular) and, optionally, a one-time payment in line 19.
    void gehaltsetzen(int64_t laufend, int64_t einmal = 0) {
        ergebnisspalte[7] = cent(laufend);
        ergebnisspalte[19] = cent(einmal);
        ergebnisspalte[22] = cent(laufend + einmal);
    }
};

// --- Health insurance ----------------------------------------------------------------------------

TEST_F(Sozialversicherung, KrankenversicherungNachCode) {
    struct Fall {
        int code;
        int eingabe;       // entry line 37
        int32_t zeile37;   // employee side (negative) or subsidy paid out (positive)
        int32_t arbeitgeber;
    };
    // Base 2,000.00 EUR. 98 = 14.9 %: 149.00 EUR on each side; 99 the subsidy at that rate.
    constexpr Fall faelle[] = {
        {98, 0, -14900, 14900},
        {99, 0, 14900, 14900},
        {8, 0, -16500, 16500},    // 16.5 % from the upper range of the codes
        {120, 0, -16000, 16000},
        {122, 0, 0, 20000},       // marginal job: the employer's flat 10 %
        {123, 0, 0, 0},
        {124, -12345, -12345, 12345},
        {125, 6789, 6789, 6789},
        {126, 0, 0, 26000},       // marginal job: 13 %
        {127, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        SetUp();
        gehaltsetzen(200000);
        Fallkopf[37] = static_cast<int16_t>(f.code);
        Eingabespalte[37] = f.eingabe;
        svberechnen();
        EXPECT_EQ(svzeilen[14], 200000) << f.code;
        EXPECT_EQ(zeile(37), f.zeile37) << f.code;
        EXPECT_EQ(arbeitgeberanteile[0], f.arbeitgeber) << f.code;
    }
}

TEST_F(Sozialversicherung, HalberCentGehtAufwaerts) {
    // 14.9 % / 2 of 1,000.10 EUR is 74.50745 EUR: 7451 cents.
    gehaltsetzen(100010);
    Fallkopf[37] = 98;
    svberechnen();
    EXPECT_EQ(zeile(37), -7451);
    EXPECT_EQ(arbeitgeberanteile[0], 7451);
}

TEST_F(Sozialversicherung, PauschsteuerDerMinijobs) {
    gehaltsetzen(40000);
    Fallkopf[37] = kvcodeminijob13;
    Fallkopf[33] = 53;  // borne by the employer
    svberechnen();
    EXPECT_EQ(arbeitgeberanteile[4], 800);

    SetUp();
    gehaltsetzen(40000);
    Fallkopf[37] = kvcodeminijob0;
    Fallkopf[33] = 54;  // borne by the employee
    arbeitgeberanteile[4] = 999;
    svberechnen();
    EXPECT_EQ(zeile(33), -800);
    EXPECT_EQ(Eingabespalte[33], -800);
    EXPECT_EQ(arbeitgeberanteile[4], 0);
}

// The 2 % flat tax is a tax: a half cent goes to the even cent (400.25 EUR gives 8.005 EUR).
TEST_F(Sozialversicherung, PauschsteuerDerMinijobsRundetZurGeradenZahl) {
    struct Fall { int code, option; int64_t basis; int32_t zeile33, arbeitgeber; };
    constexpr Fall faelle[] = {
        {kvcodeminijob13, 53, 40025, 0, 800},
        {kvcodeminijob0, 53, 40075, 0, 802},
        {kvcodeminijob13, 54, 40025, -800, 0},
        {kvcodeminijob0, 54, 40075, -802, 0},
    };
    for (const auto& f : faelle) {
        SetUp();
        gehaltsetzen(f.basis);
        Fallkopf[37] = static_cast<int16_t>(f.code);
        Fallkopf[33] = static_cast<int16_t>(f.option);
        svberechnen();
        SCOPED_TRACE(testing::Message() << "code " << f.code << " option " << f.option << " base " << f.basis);
        EXPECT_EQ(ergebnisspalte[33], cent(f.zeile33));
        EXPECT_EQ(Eingabespalte[33], f.zeile33);
        EXPECT_EQ(arbeitgeberanteile[4], f.arbeitgeber);
    }
}

// The employee's health share (half the general rate plus the extra rate) is rounded once on the
// base; line 26 shows what it adds to line 37. 14.6 % (code 92) in 2011: 3,712.50 EUR x 8.2 % =
// 304.425 EUR gives 304.43 EUR, of which 271.01 EUR stand in line 37.
TEST_F(Sozialversicherung, ArbeitnehmeranteilKrankenversicherungEinmalGerundet) {
    struct Fall { int code, zusatz; int64_t basis; int32_t zeile37, zeile26, arbeitgeber; };
    constexpr Fall faelle[] = {
        {92, 1, 371250, -27101, -3342, 27101},
        {92, 3, 371250, -27101, -3342 - 928, 27101},
        {92, 1, 200000, -14600, -1800, 14600},
        {93, 1, 371250, 27101, -3341, 27101},  // a subsidy: the extra alone, rounded on its own
    };
    for (const auto& f : faelle) {
        SetUp();
        gehaltsetzen(f.basis);
        Fallkopf[37] = static_cast<int16_t>(f.code);
        Fallkopf[26] = static_cast<int16_t>(f.zusatz);
        svberechnen();
        SCOPED_TRACE(testing::Message() << "code " << f.code << " extras " << f.zusatz << " base " << f.basis);
        EXPECT_EQ(zeile(37), f.zeile37);
        EXPECT_EQ(zeile(26), f.zeile26);
        EXPECT_EQ(arbeitgeberanteile[0], f.arbeitgeber);
    }
}

TEST_F(Sozialversicherung, ZuschussPrivatversicherterHoechstensHalbePraemie) {
    gehaltsetzen(300000);
    Fallkopf[37] = 99;   // subsidy at 14.9 %: 223.50 EUR
    Fallkopf[46] = 33;   // private insurer
    Rechenspalte[49] = 30000;  // premium 300 EUR: at most 150 EUR
    svberechnen();
    EXPECT_EQ(zeile(37), 15000);
    EXPECT_EQ(arbeitgeberanteile[0], 15000);
}

// --- Ceilings and their carry ----------------------------------------------------------------------

TEST_F(Sozialversicherung, MonatsgrenzenNachTagenUndGebiet) {
    struct Fall { int land, ost, kuerzung, atz; float tage; int32_t kv, rv; };
    constexpr Fall faelle[] = {
        {1, 0, 0, 0, 1.0f, 371250, 550000},
        {1, 0, 0, 0, 0.5f, 185625, 275000},  // half the days paid: half the ceilings
        {1, 0, 1000, 0, 0.5f, 371250, 550000},
        {13, 1, 0, 0, 1.0f, 360000, 480000},
        {3, 1, 0, 0, 0.5f, 185625, 240000},  // Land 3: the West KV ceiling, shortened by the days
        {3, 1, 1000, 0, 0.5f, 371250, 480000},
        {1, 0, 0, 2, 0.5f, 371250, 550000},  // part-time retirement keeps the whole ceilings
    };
    for (const auto& f : faelle) {
        SetUp();
        kvbemessungsgrenze = {371250.0f, 360000.0f};  // a distinct East value shows the choice
        gehaltsetzen(900000);
        Fallkopf[2] = static_cast<int16_t>(f.land);
        ostschalter = f.ost;
        tageskuerzung = static_cast<int16_t>(f.kuerzung);
        Fallkopf[22] = static_cast<int16_t>(f.atz);
        tagefaktor = f.tage;
        Fallkopf[37] = 98;
        svberechnen();
        SCOPED_TRACE(testing::Message() << "Land " << f.land << " Kuerzung " << f.kuerzung << " Tage " << f.tage);
        EXPECT_EQ(kvmonatsgrenze, f.kv);
        EXPECT_EQ(rvmonatsgrenze, f.rv);
    }
}

TEST_F(Sozialversicherung, EinmalzahlungNimmtDenGetragenenGrenzrest) {
    // February, regular pay 3,000 EUR, a one-time payment of 1,000 EUR, 300 EUR of the KV ceiling
    // carried from January (line 7 outside the special-payment base: only the carry counts).
    Fallkopf[20] = 1;
    arbeitsebene = 2;
    sonderzahlungsmerker[0] = 0;
    stammsatz.kvgrenzrestvon(2, 0) = 30000;
    stammsatz.rvgrenzrestvon(2, 0) = 250000;
    gehaltsetzen(300000, 100000);
    Fallkopf[37] = 98;
    svberechnen();
    EXPECT_EQ(svzeilen[3], -100000);
    EXPECT_EQ(svzeilen[7], 300000);
    EXPECT_EQ(svzeilen[12], 30000);
    EXPECT_EQ(svzeilen[13], 30000);
    EXPECT_EQ(svzeilen[14], 330000);
    EXPECT_EQ(stammsatz.kvgrenzrestvon(2, 1), 0);       // nothing left for March
    EXPECT_EQ(svzeilen[16], 100000);                  // the RV remainder takes all of it
    EXPECT_EQ(svzeilen[17], 400000);
    EXPECT_EQ(stammsatz.rvgrenzrestvon(2, 1), 150000);
}

TEST_F(Sozialversicherung, GrenzrestSammeltSichUeberDieMonate) {
    // Line 7 in the special-payment base: each month adds what its regular pay leaves of the
    // ceiling; January starts from the earlier employment.
    bool geschrieben = false;
    rechendienste.stammsatzspeichern = [&] { geschrieben = true; };
    arbeitsebene = 1;
    stammsatz.vorkvgrenzrest[1] = 5000;
    Fallkopf[20] = 0;
    gehaltsetzen(300000);
    Fallkopf[37] = 98;
    svberechnen();
    EXPECT_TRUE(geschrieben);
    EXPECT_EQ(svzeilen[12], 371250 - 300000 + 5000);
    EXPECT_EQ(stammsatz.kvgrenzrestvon(1, 0), 76250);

    Fallkopf[20] = 1;  // February with a one-time payment above the remainder
    gehaltsetzen(300000, 200000);
    svberechnen();
    EXPECT_EQ(svzeilen[12], 71250 + 76250);
    EXPECT_EQ(svzeilen[13], 147500);
    EXPECT_EQ(stammsatz.kvgrenzrestvon(1, 1), 0);
}

TEST_F(Sozialversicherung, NettoBruttoSchieberLassenDieGrenzresteStehen) {
    bool geschrieben = false;
    rechendienste.stammsatzspeichern = [&] { geschrieben = true; };
    rueckrechnungsmodus = 1;
    Fallkopf[20] = 1;
    sonderzahlungsmerker[0] = 0;
    stammsatz.kvgrenzrestvon(0, 0) = 30000;
    stammsatz.kvgrenzrestvon(0, 1) = 777;
    stammsatz.rvgrenzrestvon(0, 1) = 888;
    gehaltsetzen(300000, 100000);
    Fallkopf[37] = 98;
    svberechnen();
    EXPECT_EQ(stammsatz.kvgrenzrestvon(0, 1), 777);
    EXPECT_EQ(stammsatz.rvgrenzrestvon(0, 1), 888);
    EXPECT_EQ(svzeilen[13], 0);
    EXPECT_FALSE(geschrieben);
}

TEST_F(Sozialversicherung, JahresansichtFuehrtKeineGrenzreste) {
    Fallkopf[20] = 12;
    Fallkopf[37] = 98;
    stammsatz.kvgrenzrestvon(0, 11) = 4242;
    stammsatz.rvgrenzrestvon(0, 11) = 4343;
    gehaltsetzen(300000, 100000);
    svberechnen();
    EXPECT_EQ(stammsatz.kvgrenzrestvon(0, 11), 4242);
    EXPECT_EQ(stammsatz.rvgrenzrestvon(0, 11), 4343);
}

// --- Care insurance and extras -------------------------------------------------------------------

TEST_F(Sozialversicherung, PflegeversicherungNachArt) {
    struct Fall { int jahr, monat, land, art, zusatz; int32_t zeile38, arbeitgeber, zeile26; };
    // Base 2,000.00 EUR. 2008: 0.85 % each side up to June, 0.975 % from July.
    constexpr Fall faelle[] = {
        {2008, 5, 1, 0, 0, -1700, 1700, 0},
        {2008, 6, 1, 0, 0, -1950, 1950, 0},
        {2011, 4, 1, 0, 0, -1950, 1950, 0},
        {2011, 4, 1, 1, 0, 1950, 1950, 0},        // subsidy paid out
        {2011, 4, 13, 2, 0, -2950, 950, 0},       // Saxony: half + 0.5 points / half - 0.5 points
        {2011, 4, 13, 3, 0, 950, 950, 0},
        {2011, 4, 1, 4, 0, 0, 0, 0},
        {2011, 4, 1, 0, 1, -1950, 1950, -1800},   // KV extra 0.9 %
        {2011, 4, 1, 0, 2, -1950, 1950, -500},    // childless 0.25 %
        {2011, 4, 1, 0, 3, -1950, 1950, -2300},
    };
    for (const auto& f : faelle) {
        SetUp();
        arbeitsjahr = f.jahr;
        Fallkopf[20] = static_cast<int16_t>(f.monat);
        Fallkopf[2] = static_cast<int16_t>(f.land);
        Fallkopf[38] = static_cast<int16_t>(f.art);
        Fallkopf[26] = static_cast<int16_t>(f.zusatz);
        Fallkopf[37] = 98;
        gehaltsetzen(200000);
        svberechnen();
        SCOPED_TRACE(testing::Message() << f.jahr << "/" << f.monat << " Art " << f.art << " Zusatz " << f.zusatz);
        EXPECT_EQ(zeile(38), f.zeile38);
        EXPECT_EQ(arbeitgeberanteile[1], f.arbeitgeber);
        EXPECT_EQ(zeile(26), f.zeile26);
    }
}

// Saxony's employee care share is a contribution: half up on the exact amount, not cut.
// 1,000.34 EUR x 1.475 % = 14.755015 EUR; the employer's 0.475 % = 4.751615 EUR.
TEST_F(Sozialversicherung, SachsenArbeitnehmeranteilPflegeHalbAuf) {
    Fallkopf[2] = 13;
    Fallkopf[38] = 2;
    Fallkopf[37] = 98;
    gehaltsetzen(100034);
    svberechnen();
    EXPECT_EQ(zeile(38), -1476);
    EXPECT_EQ(arbeitgeberanteile[1], 475);
}

TEST_F(Sozialversicherung, SachsenGleitzone) {
    // 600.00 EUR in 2010: reduced base 551.70 EUR, total 1.95 % of it (10.76 EUR), the employer
    // 0.475 % of 600.00 EUR (2.85 EUR), the employee the rest.
    arbeitsjahr = 2010;
    Fallkopf[2] = 13;
    Fallkopf[38] = 7;
    Fallkopf[37] = 98;
    gehaltsetzen(60000);
    svberechnen();
    EXPECT_EQ(arbeitgeberanteile[1], 285);
    EXPECT_EQ(zeile(38), -(1076 - 285));
    EXPECT_EQ(gleitzone::bemessungsgrundlage, cent(55170));
}

// --- Pension and unemployment --------------------------------------------------------------------

TEST_F(Sozialversicherung, RentenUndArbeitslosenversicherungNachArt) {
    struct Fall { int rv, av; int64_t brutto; int32_t zeile39, ag2, zeile40, ag3; };
    constexpr Fall faelle[] = {
        {0, 0, 100000, -9950, 9950, -1500, 1500},
        {1, 2, 100000, 0, 0, 0, 0},
        {2, 5, 40000, 0, 6000, 0, 1200},       // marginal job: employer 15 %; AV employer-only
        {3, 6, 30000, -1470, 4500, 0, 450},    // topped up: the employee pays 19.9 - 15 = 4.9 %
        {3, 2, 10000, -1585, 1500, 0, 0},      // 155 EUR minimum: 30.845 EUR less the employer's 15 EUR
        {5, 0, 100000, 9950, 9950, -1500, 1500},
        {6, 0, 100000, 0, 9950, -1500, 1500},
    };
    for (const auto& f : faelle) {
        SetUp();
        Fallkopf[37] = 98;
        Fallkopf[39] = static_cast<int16_t>(f.rv);
        Fallkopf[40] = static_cast<int16_t>(f.av);
        gehaltsetzen(f.brutto);
        svberechnen();
        SCOPED_TRACE(testing::Message() << "RV " << f.rv << " AV " << f.av << " Brutto " << f.brutto);
        EXPECT_EQ(zeile(39), f.zeile39);
        EXPECT_EQ(arbeitgeberanteile[2], f.ag2);
        EXPECT_EQ(zeile(40), f.zeile40);
        EXPECT_EQ(arbeitgeberanteile[3], f.ag3);
    }
}

TEST_F(Sozialversicherung, ArtenLautEingabeSetzenDenArbeitgeberanteilNeu) {
    // A by-entry kind must not carry the employer's share of whatever month ran before.
    struct Fall { int kv, pv, rv, av; };
    constexpr Fall faelle[] = {{129, 8, 9, 4}, {98, 8, 10, 4}, {98, 0, 11, 0}, {98, 0, 12, 0}, {98, 0, 13, 0}};
    for (const auto& f : faelle) {
        SetUp();
        gehaltsetzen(60000);
        Fallkopf[37] = static_cast<int16_t>(f.kv);
        Fallkopf[38] = static_cast<int16_t>(f.pv);
        Fallkopf[39] = static_cast<int16_t>(f.rv);
        Fallkopf[40] = static_cast<int16_t>(f.av);
        Eingabespalte[37] = -4000;
        Eingabespalte[38] = -500;
        Eingabespalte[39] = -4500;
        Eingabespalte[40] = -600;
        arbeitgeberanteile = {};
        arbeitgeberanteile[0] = arbeitgeberanteile[1] = arbeitgeberanteile[2] = arbeitgeberanteile[3] = 77777;
        svberechnen();
        SCOPED_TRACE(testing::Message() << f.kv << "/" << f.pv << "/" << f.rv << "/" << f.av);
        if (f.kv == 129) { EXPECT_EQ(arbeitgeberanteile[0], 0); }
        if (f.pv == 8) { EXPECT_EQ(arbeitgeberanteile[1], 0); EXPECT_EQ(zeile(38), -500); }
        EXPECT_EQ(arbeitgeberanteile[2], 0);
        if (f.rv <= 10) {
            EXPECT_EQ(zeile(39), -4500);
        } else {
            EXPECT_EQ(zeile(39), 0);
            EXPECT_EQ(Eingabespalte[39], 0);
        }
        if (f.av == 4) { EXPECT_EQ(arbeitgeberanteile[3], 0); EXPECT_EQ(zeile(40), -600); }
    }
}

TEST_F(Sozialversicherung, GleitzoneInAllenZweigen) {
    // KV code 128 selects the sliding zone in every branch; 600 EUR in 2011 at 15.5 %.
    gehaltsetzen(60000);
    Fallkopf[37] = kvcodegleitzone;
    Fallkopf[38] = 7;
    Fallkopf[39] = 7;
    Fallkopf[40] = 3;
    stammsatz.umlage1pflicht = -1;
    kvsatztabelle[1][4][5] = rate(180);
    svberechnen();
    // KV: employer 46.50; reduced base 548.70; total 2 x 42.52 = 85.04; employee 38.54.
    EXPECT_EQ(arbeitgeberanteile[0], 4650);
    EXPECT_EQ(zeile(37), -(8504 - 4650));
    EXPECT_EQ(svzeilen[14], 54870);
    // RV: employer 59.70; 548.70 x 9.95 % = 54.59565 -> 54.60, total 109.20.
    EXPECT_EQ(arbeitgeberanteile[2], 5970);
    EXPECT_EQ(zeile(39), -(10920 - 5970));
    EXPECT_EQ(svzeilen[17], 54870);
    // AV: employer 9.00; 54870 x 1.5 % = 8.2305 -> 8.23, total 16.46.
    EXPECT_EQ(arbeitgeberanteile[3], 900);
    EXPECT_EQ(zeile(40), -(1646 - 900));
    // Levy bases reduced once; U1 at 1.80 % on the reduced base.
    EXPECT_EQ(arbeitgeberanteile[28], 54870);
    EXPECT_EQ(arbeitgeberanteile[34], 54870);
    EXPECT_EQ(arbeitgeberanteile[29], 988);  // 548.70 x 1.8 % = 9.8766
    EXPECT_EQ(svzeilen[8], 54870);
}

// --- Part-time-retirement variants ----------------------------------------------------------------

TEST_F(Sozialversicherung, FestsatzvarianteInFuenfEuroSchritten) {
    // Variant column 5 takes the liable pay in 5-euro steps (3,123.40 EUR -> 3,125 EUR) and fixed
    // rates: KV 7.15 %, PV 0.85 %, RV 9.75 %, AV 3.25 %; the carried ceilings stay untouched.
    Fallkopf[22] = 2;
    Fallkopf[37] = 98;
    variantenspalte = 5;
    stammsatz.kvgrenzrestvon(0, 4) = 4242;
    gehaltsetzen(312340);
    svberechnen();
    EXPECT_EQ(variantenzelle(5, 21), cent(312340));
    EXPECT_EQ(variantenzelle(5, 22), cent(312500));
    EXPECT_EQ(variantenzelle(5, 32), cent(62500));
    EXPECT_EQ(rvmonatsgrenze, 312500);
    EXPECT_EQ(zeile(37), -22344);
    EXPECT_EQ(variantenzelle(5, 37), cent(-22344));
    EXPECT_EQ(zeile(38), -2656);
    EXPECT_EQ(zeile(39), -30469);
    EXPECT_EQ(zeile(40), -10156);
    EXPECT_EQ(zeile(26), 0);
    EXPECT_EQ(variantenzelle(11, 11), cent(312340));
    EXPECT_EQ(stammsatz.kvgrenzrestvon(0, 4), 4242);

    struct Stufe { int64_t pay, gestuft; };
    constexpr Stufe stufen[] = {{312249, 312000}, {312250, 312500}, {312749, 312500}, {312750, 313000}};
    for (const auto& st : stufen) {
        gehaltsetzen(st.pay);
        svberechnen();
        EXPECT_EQ(variantenzelle(5, 22), cent(st.gestuft)) << st.pay;
    }
}

// --- Levies and the employer bearing all -----------------------------------------------------------

TEST_F(Sozialversicherung, UmlagenUndInsolvenzgeld) {
    gehaltsetzen(300000);
    Fallkopf[37] = 98;
    stammsatz.umlage1pflicht = -1;
    stammsatz.umlage2pflicht = -1;
    kvsatztabelle[1][4][5] = rate(180);
    kvsatztabelle[2][4][5] = rate(14);
    svberechnen();
    EXPECT_EQ(arbeitgeberanteile[29], 5400);  // 1.80 % of 3,000 EUR
    EXPECT_EQ(arbeitgeberanteile[30], 420);

    stammsatz.umlage2pflicht = 0;
    svberechnen();
    EXPECT_EQ(arbeitgeberanteile[30], 0);

    // Funds with their own rates take the levies of fund 32.
    Fallkopf[46] = 35;
    kvsatztabelle[1][4][32] = rate(200);
    svberechnen();
    EXPECT_EQ(arbeitgeberanteile[29], 6000);

    // 0.410 % of 304.87 EUR is 1.2499667 EUR: 125 cents (a rule that rounded to a tenth of a
    // cent first and then looked at that digit gave 124).
    insolvenzumlagesatz = Festkomma::ausganzzahl(410);
    EXPECT_EQ(insolvenzgeldumlageberechnen(30487), 125);
    EXPECT_EQ(insolvenzgeldumlageberechnen(300000), 1230);
    insolvenzumlagesatz = {};
    EXPECT_EQ(insolvenzgeldumlageberechnen(300000), 0);
}

TEST_F(Sozialversicherung, ArbeitgeberTraegtAlles) {
    gehaltsetzen(100000);
    Fallkopf[37] = 98;
    Fallkopf[26] = 3;
    Fallkopf[29] = 1;
    stammsatz.umlage1pflicht = -1;
    kvsatztabelle[1][4][5] = rate(180);
    svberechnen();
    for (int n : {26, 37, 38, 39, 40}) EXPECT_EQ(zeile(n), 0) << n;
    EXPECT_EQ(arbeitgeberanteile[0], 2 * 7450 + 900);
    EXPECT_EQ(arbeitgeberanteile[1], 2 * 975 + 250);
    EXPECT_EQ(arbeitgeberanteile[2], 2 * 9950);
    EXPECT_EQ(arbeitgeberanteile[3], 2 * 1500);
    // The employer bearing a low earner's contributions still owes the levy on the pay: 1.80 % of
    // 1,000.00 EUR.
    EXPECT_EQ(arbeitgeberanteile[29], 1800);
}

// Up to 2009 the same option read "Nicht SV-pflichtig": no levies either.
TEST_F(Sozialversicherung, NichtSvPflichtigBis2009OhneUmlage) {
    arbeitsjahr = 2009;
    gehaltsetzen(100000);
    Fallkopf[29] = 1;
    stammsatz.umlage1pflicht = -1;
    kvsatztabelle[1][4][5] = rate(180);
    svberechnen();
    EXPECT_EQ(arbeitgeberanteile[29], 0);
}

}  // namespace
}  // namespace soldara
