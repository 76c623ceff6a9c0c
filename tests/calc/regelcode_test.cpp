/*
 * Checks that six-digit rule codes convert from text to digits and back, first with the plain
 * conversions on tables of cases. The last test does the same through the shared slots:
 * sonderregelnzerlegen fills sonderregelziffern from sonderregelcodes, so it has to run before a
 * digit is read or a slot's text is rebuilt.
 */
#include "calc/regelcode.h"

#include <gtest/gtest.h>

#include "calc/monatsstand.h"

namespace soldara {
namespace {

TEST(Regelcode, Zerlegen) {
    struct Fall { const char* code; Regelziffern ziffern; };
    const Fall faelle[] = {
        {"000000", {0, 0, 0, 0, 0, 0}},
        {"020001", {0, 2, 0, 0, 0, 1}},
        {"101030", {1, 0, 1, 0, 3, 0}},
        {"1x2 -9", {1, 0, 2, 0, 0, 9}},  // no digit counts 0
        {"12", {1, 2, 0, 0, 0, 0}},      // short stored text: the rest is 0
        {"", {0, 0, 0, 0, 0, 0}},
        {"1234567", {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& f : faelle) EXPECT_EQ(regelcodezerlegen(f.code), f.ziffern) << f.code;
}

TEST(Regelcode, Bilden) {
    struct Fall { Regelziffern ziffern; const char* code; };
    const Fall faelle[] = {
        {{0, 0, 0, 0, 0, 0}, "000000"},
        {{1, 0, 1, 0, 3, 0}, "101030"},
        {{0, -2, -1, 0, 0, 1}, "021001"},  // absolute values keep the code six digits long
        {{0, 12, 0, 0, 0, 1}, "000001"},   // no single digit: never a seventh character
    };
    for (const auto& f : faelle) EXPECT_EQ(regelcodebilden(f.ziffern), f.code) << f.code;
}

TEST(Regelcode, SlotsUeberDieZiffertafel) {
    sonderregelcodes = {"100000", "020001", "000000", "011030", "7"};
    sonderregelnzerlegen();
    EXPECT_EQ(sonderregelziffer(1, 2), 2);
    EXPECT_EQ(sonderregelziffer(1, 6), 1);
    EXPECT_EQ(sonderregelziffer(3, 5), 3);
    EXPECT_EQ(sonderregelziffer(4, 1), 7);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(sonderregelslotbilden(slot), sonderregelcodes[static_cast<size_t>(slot)]) << slot;
    // The short "7" comes back padded to six digits, so the loop above stops before slot 4.
    EXPECT_EQ(sonderregelslotbilden(4), "700000");
    sonderregelslotzerlegen(2, "222222");
    // Digits lie by position, five slots to each: 5 * 4 + 2 is the fifth digit of slot 2.
    EXPECT_EQ(sonderregelziffern[5 * 4 + 2], 2);
    sonderregelziffern = {};
    sonderregelcodes = {};
}

}  // namespace
}  // namespace soldara
