#include "calc/kvcode.h"

#include <gtest/gtest.h>

#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"

namespace soldara {
namespace {

Festkomma hundertstel(int64_t h) { return Festkomma::ausganzzahl(h); }

class Kvcode : public ::testing::Test {
protected:
    void SetUp() override {
        arbeitsstandzuruecksetzen();
        rechenstandzuruecksetzen();
        monatsnummer = 3;
        Fallkopf[4] = 12;  // an employee pay scheme
        Fallkopf[46] = 5;
    }
    void saetzesetzen(int64_t allgemein, int64_t ermaessigt) {
        kvsatztabelle[0][2][5] = hundertstel(allgemein);
        kvsatztabelle[3][2][5] = hundertstel(ermaessigt);
    }
};

TEST_F(Kvcode, CodeAusDemSatzDerKasseNachBeitragsart) {
    struct Fall { int64_t allgemein, ermaessigt; int art, alt, code; };
    constexpr Fall faelle[] = {
        {1490, 1430, 0, 7, 98},     // 14.90 %: (1490 - 1000) / 5
        {1490, 1430, 1, 7, 99},     // the subsidy at that rate is the odd neighbour
        {1650, 1590, 0, 7, 8},      // above 16 %: counted from 16.10 %
        {1650, 1590, 1, 7, 9},
        {1700, 1640, 0, 7, 18},     // 17.0 %, the top of the list
        {1600, 1540, 0, 7, 120},    // 16.0 % stays in the lower range
        {1495, 1430, 0, 7, 98},     // (1495 - 1000) / 5 = 99.0 is odd: a contribution makes it even
        {1492, 1430, 0, 7, 98},     // 98.4 to the nearest
        {1497, 1430, 1, 7, 99},     // 99.4 to 99
        {1487, 1430, 0, 7, 96},     // 97.4 to 97, odd, made even downwards
        {1490, 1430, 10, 7, 86},    // reduced rate 14.30 %
        {1490, 1430, 11, 7, 87},    // a reduced subsidy stays odd
        {1690, 1610, 10, 7, 0},     // a reduced rate above 16 % is counted from 16.10 % as well
        {1690, 1590, 10, 7, 118},   // ... but one at or below 16 % from 10 %, whatever the general rate
        {0, 0, 0, 42, 42},          // no rate that month: the code stays
        {0, 0, 1, 42, 43},          // ... and still takes the kind's parity
        {1490, 1430, 2, 7, 128},
        {1490, 1430, 3, 7, 123},
        {1490, 1430, 4, 7, 122},
        {1490, 1430, 5, 7, 126},
        {1490, 1430, 6, 7, 127},
        {1490, 1430, 7, 7, 124},
        {1490, 1430, 8, 7, 125},
        {1490, 1430, 9, 7, 129},
    };
    for (const auto& f : faelle) {
        saetzesetzen(f.allgemein, f.ermaessigt);
        Fallkopf[52] = static_cast<int16_t>(f.art);
        Fallkopf[37] = static_cast<int16_t>(f.alt);
        kvcodesetzen();
        EXPECT_EQ(Fallkopf[37], f.code) << f.allgemein << " Art " << f.art;
    }
}

TEST_F(Kvcode, SaetzeAusserhalbDerListeBleibenImCodebereich) {
    // 16.1 % to 16.9 % once fell beyond the list or onto the fixed codes 122 to 129; rates the
    // list cannot show are held at its ends.
    struct Fall { int64_t satz; int code; };
    constexpr Fall faelle[] = {
        {1610, 0}, {1620, 2}, {1660, 10}, {1690, 16}, {1750, 18}, {1602, 0},
        {1100, 20}, {1050, 20}, {950, 20}, {1000, 20},
    };
    for (const auto& f : faelle) {
        int code = kvratencode(hundertstel(f.satz));
        EXPECT_EQ(code, f.code) << f.satz;
        EXPECT_TRUE(code >= 0 && code <= 120) << f.satz;
    }
}

TEST_F(Kvcode, SatztabelleWirdNurGelesen) {
    saetzesetzen(950, 900);
    Fallkopf[52] = 0;
    kvcodesetzen();
    EXPECT_EQ(Fallkopf[37], 20);
    EXPECT_EQ(kvsatztabelle[0][2][5], hundertstel(950));
    EXPECT_EQ(kvsatztabelle[3][2][5], hundertstel(900));
}

TEST_F(Kvcode, KassenMitEigenemSatzBehaltenDenCode) {
    for (int kasse : {33, 35}) {
        Fallkopf[46] = static_cast<int16_t>(kasse);
        kvsatztabelle[0][2][kasse] = hundertstel(1490);
        Fallkopf[37] = 61;
        Fallkopf[52] = 1;
        kvcodesetzen();
        EXPECT_EQ(Fallkopf[37], 61) << kasse;
    }
    Fallkopf[46] = 34;  // fund 34 has table rates
    kvsatztabelle[0][2][34] = hundertstel(1550);
    Fallkopf[52] = 0;
    kvcodesetzen();
    EXPECT_EQ(Fallkopf[37], 110);
}

TEST_F(Kvcode, GeringfuegigeBeschaeftigung) {
    saetzesetzen(1490, 1430);
    Fallkopf[4] = 26;
    Fallkopf[52] = 0;
    struct Fall { int gruppe, stufe, familie, code; };
    constexpr Fall faelle[] = {
        {0, 0, 0, 122}, {0, 4, 0, 122}, {0, 2, 0, 98}, {0, 1, 1, 123}, {1, 0, 0, 123},
    };
    for (const auto& f : faelle) {
        Fallkopf[5] = static_cast<int16_t>(f.gruppe);
        Fallkopf[7] = static_cast<int16_t>(f.stufe);
        Fallkopf[8] = static_cast<int16_t>(f.familie);
        kvcodesetzen();
        EXPECT_EQ(Fallkopf[37], f.code) << f.gruppe << "/" << f.stufe << "/" << f.familie;
    }
}

TEST_F(Kvcode, SatzEinesCodes) {
    struct Fall { int code; int64_t zehntausendstel; };
    constexpr Fall faelle[] = {{98, 149000}, {99, 149000}, {8, 165000}, {0, 161000}, {19, 170000},
                               {20, 110000}, {120, 160000}, {121, 160000}};
    for (const auto& f : faelle) EXPECT_EQ(kvcodesatz(f.code).roh(), f.zehntausendstel) << f.code;
}

}  // namespace
}  // namespace soldara
