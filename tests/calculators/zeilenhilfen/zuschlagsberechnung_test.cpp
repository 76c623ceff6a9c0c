// The allowance arithmetic line by line: caps of the tax-free rate, the basic pay of the
// holiday lines, the rounding of the amount lines and the civil servants' columns.

#include "calculators/zeilenhilfen/zuschlagsberechnung.h"

#include <gtest/gtest.h>

namespace soldara {
namespace {

struct Fall {
    const char* name;
    int zeile;
    int64_t stunden, satz, stundensatz;  // hours x 1000, percent x 100 or cents, cents
    bool pflichtig;
    int schema;
    std::array<int64_t, 3> spalten;  // ten-thousandths of a cent
    std::array<int64_t, 3> summen;   // cents
};

constexpr int64_t C = 10000;

TEST(Zuschlagsberechnung, Zeilen) {
    const Fall faelle[] = {
        {"above the cap, employee", 5, 10000, 2500, 3000, false, 12, {0, 6250 * C, 1250 * C}, {0, 6250, 1250}},
        {"above the cap, civil servant", 5, 10000, 2500, 3000, false, 0, {0, 7500 * C, 0}, {0, 7500, 0}},
        {"scheme 7 counts as employee", 5, 10000, 2500, 3000, false, 7, {0, 6250 * C, 1250 * C}, {0, 6250, 1250}},
        {"rate exactly at the cap", 5, 10000, 2500, 2500, false, 12, {0, 6250 * C, 0}, {0, 6250, 0}},
        {"holiday line with basic pay", 6, 8000, 13500, 2000, true, 12, {16000 * C, 5600 * C, 0}, {16000, 5600, 0}},
        {"holiday line above the cap", 6, 8000, 13500, 3000, true, 12, {24000 * C, 8 * 875 * C, 8 * 175 * C}, {24000, 7000, 1400}},
        {"taxed percentage, no cap", 1, 10000, 3000, 2600, true, 12, {7800 * C, 0, 0}, {7800, 0, 0}},
        {"amount line ending in 50", 14, 1500, 833, 0, true, 12, {1250 * C, 0, 0}, {1250, 0, 0}},
        {"amount line below 50", 14, 1500, 832, 0, true, 12, {1248 * C, 0, 0}, {1248, 0, 0}},
        {"free amount keeps fractions", 17, 1234, 63, 0, false, 12, {0, 777420, 0}, {0, 77, 0}},
        {"holiday line marked free", 6, 8000, 13500, 2000, false, 12, {0, 8 * 2700 * C, 0}, {0, 21600, 0}},
    };
    for (const Fall& f : faelle) {
        Zuschlagseingabe e;
        e.stunden[size_t(f.zeile)] = f.stunden;
        e.saetze[size_t(f.zeile)] = f.satz;
        e.pflichtig[size_t(f.zeile)] = f.pflichtig;
        e.stundensatz = f.stundensatz;
        e.schema = f.schema;
        const Zuschlagsergebnis r = zuschlaegeberechnen(e);
        EXPECT_EQ(r.spalten[size_t(f.zeile)], f.spalten) << f.name;
        EXPECT_EQ(r.summen, f.summen) << f.name;
    }
}

// Nothing entered gives nothing, and fractions of a cent are dropped once, in the total.
TEST(Zuschlagsberechnung, LeerUndSummen) {
    Zuschlagseingabe e;
    e.stundensatz = 2000;
    for (int i = 0; i < zuschlagszeilen; ++i) e.saetze[size_t(i)] = betragszeile(i) ? 64 : 2500;
    EXPECT_EQ(zuschlaegeberechnen(e).summen, (std::array<int64_t, 3>{0, 0, 0}));
    e.stunden[17] = e.stunden[18] = 1234;
    e.saetze[17] = e.saetze[18] = 63;
    EXPECT_EQ(zuschlaegeberechnen(e).summen[1], 155) << "77.742 + 77.742 cents";
}

TEST(Zuschlagsberechnung, Tarifstundensatz) {
    // 3,000.00 a month at 38.5 hours: 3000 / 38.5 / 4.348 = 17.9214 euros.
    EXPECT_EQ(tarifstundensatz(300000, 3850000), 1792);
    EXPECT_EQ(tarifstundensatz(300000, 0), 0);
    EXPECT_EQ(tarifstundensatz(0, 3850000), 0);
}

}  // namespace
}  // namespace soldara
