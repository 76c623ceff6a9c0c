// The teaching-load factor from days, hours and minutes, and the weekly-hours row.

#include <gtest/gtest.h>

#include "calculators/zeilenhilfen/deputatfaktor.h"

namespace soldara {
namespace {

TEST(Deputatfaktor, Berechnung) {
    struct Fall {
        const char* was;
        Deputatfelder felder;  // days 1, 2; hours person 1, 2, full 1, 2; minutes likewise
        float faktor;
        int32_t zeile1;
    };
    // The factor weighs each period's share of full time by its days. First case: (10 x 20/40 + 20
    // x 30/40) / 30 = 20 / 30 = 0.6667. In the third the 15 days of period 2 still count in the
    // divisor: 15 x 0.5 / 30 = 0.25.
    const Fall faelle[] = {
        {"20 h then 30 h of 40 h, 10 and 20 days", {10, 20, 20, 30, 40, 40, 0, 0, 0, 0}, 0.6666667f, 6666667},
        {"19:15 of 38:30 for the whole month", {31, 0, 19, 19, 38, 38, 15, 15, 30, 30}, 0.5f, 5000000},
        {"no full time in period 2 contributes nothing", {15, 15, 20, 20, 40, 0, 0, 0, 0, 0}, 0.25f, 2500000},
        {"no days: factor 0", {0, 0, 20, 20, 40, 40, 0, 0, 0, 0}, 0.0f, 0},
    };
    for (const auto& f : faelle) {
        const Deputatergebnis e = deputatberechnen(f.felder);
        EXPECT_NEAR(e.faktor, f.faktor, 1e-6) << f.was;
        // The row value is formed from the computed factor, not from the table's, and carries it
        // times 10,000,000.
        EXPECT_EQ(deputatzeile1(e.faktor), f.zeile1) << f.was;
    }
    EXPECT_EQ(wochenarbeitszeitzeile(6, 0), -1);
    // The second argument can move the row: 15 gives 8 with 5 but 7 with 9.
    EXPECT_EQ(wochenarbeitszeitzeile(15, 5), 8);
    EXPECT_EQ(wochenarbeitszeitzeile(15, 9), 7);
    EXPECT_EQ(wochenarbeitszeitzeile(30, 0), 11);
}

}  // namespace
}  // namespace soldara
