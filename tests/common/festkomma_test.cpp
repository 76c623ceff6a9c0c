/*
 * Checks fixed-point numbers held as int64_t counts of ten-thousandths, the integer division rules
 * beneath them, shares of amounts, conversions from double, and a decimal type made of mantissa
 * and scale. The first tests compare with literal tables. The later width tests compute the
 * expected value with rule templates fixed to 128 bits and compare it with the functions that may
 * take a shorter path. Their inputs sit on both sides of the width limits, where a wrong path
 * would show.
 */
#include "common/festkomma.h"

#include "common/anteil.h"
#include "common/dezimal.h"
#include "common/ganzzahlteilung.h"

#include <gtest/gtest.h>

#include <limits>

namespace soldara {
namespace {

// Takes the raw count, so fk(25000) is 2.5.
Festkomma fk(int64_t roh) { return Festkomma::ausroh(roh); }

struct Rundungsfall {
    int64_t roh;  // ten-thousandths
    int64_t gerade, halbauf, erstedezimale, abgeschnitten, abgerundet;
};

// Halves, just below and above a half, negatives, and whole values.
constexpr Rundungsfall rundungsfaelle[] = {
    {0, 0, 0, 0, 0, 0},
    {25000, 2, 3, 3, 2, 2},          //  2.5
    {35000, 4, 4, 4, 3, 3},          //  3.5
    {24999, 2, 2, 2, 2, 2},          //  2.4999
    {25001, 3, 3, 3, 2, 2},          //  2.5001
    {29999, 3, 3, 3, 2, 2},          //  2.9999
    {-25000, -2, -3, -3, -2, -3},    // -2.5
    {-35000, -4, -4, -4, -3, -4},    // -3.5
    {-24999, -2, -2, -2, -2, -3},    // -2.4999
    {-25001, -3, -3, -3, -2, -3},    // -2.5001
    {5000, 0, 1, 1, 0, 0},           //  0.5
    {-5000, 0, -1, -1, 0, -1},       // -0.5
    {1249967, 125, 125, 125, 124, 124},  // 124.9967: a levy just below the next cent
    {1249500, 125, 125, 125, 124, 124},  // 124.95: must not fall to 124
    {1244999, 124, 124, 124, 124, 124},
    {1000000, 100, 100, 100, 100, 100},
    {-1000000, -100, -100, -100, -100, -100},
};

TEST(Festkomma, RundungsregelnGanzzahlig) {
    for (const auto& f : rundungsfaelle) {
        Festkomma x = fk(f.roh);
        EXPECT_EQ(rundengerade(x), f.gerade) << f.roh;
        EXPECT_EQ(rundenhalbauf(x), f.halbauf) << f.roh;
        EXPECT_EQ(rundenerstedezimale(x), f.erstedezimale) << f.roh;
        EXPECT_EQ(abschneiden(x), f.abgeschnitten) << f.roh;
        EXPECT_EQ(abrunden(x), f.abgerundet) << f.roh;
    }
}

TEST(Festkomma, RundungAufDezimalen) {
    // Results stay in ten-thousandths whatever number of decimals is kept. For -12501 at two
    // decimals, -1.2501 rounds down to -1.26, hence -12600, while cutting off leaves -12500. Four
    // decimals must change nothing.
    struct Fall { int64_t roh; int dez; int64_t gerade, halbauf, abgeschnitten, abgerundet; };
    constexpr Fall faelle[] = {
        {12345, 3, 12340, 12350, 12340, 12340},   // 1.2345 -> 1.234 / 1.235
        {12355, 3, 12360, 12360, 12350, 12350},   // 1.2355 -> 1.236 (even 6)
        {-12345, 3, -12340, -12350, -12340, -12350},
        {12345, 2, 12300, 12300, 12300, 12300},
        {12500, 2, 12500, 12500, 12500, 12500},
        {-12501, 2, -12500, -12500, -12500, -12600},
        {12345, 4, 12345, 12345, 12345, 12345},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(rundengerade(fk(f.roh), f.dez).roh(), f.gerade) << f.roh << " " << f.dez;
        EXPECT_EQ(rundenhalbauf(fk(f.roh), f.dez).roh(), f.halbauf) << f.roh << " " << f.dez;
        EXPECT_EQ(abschneiden(fk(f.roh), f.dez).roh(), f.abgeschnitten) << f.roh << " " << f.dez;
        EXPECT_EQ(abrunden(fk(f.roh), f.dez).roh(), f.abgerundet) << f.roh << " " << f.dez;
    }
}

TEST(Festkomma, ArithmetikRundetDasExakteErgebnis) {
    // The digit separator stands where the decimal point would. Multiplying two raw values gives a
    // scale of 10^8, so one division by 10000 brings it back: 3 * 5000 = 15000, then 1.5, a tie
    // that goes to the even 2. A quotient scales the numerator up first: 3 * 10000 / 5000 = 6.
    struct Fall { int64_t a, b, produkt, quotient; };
    constexpr Fall faelle[] = {
        {30487'0000, 410, 1249'9670, 743585'3659},  // 30487 * 0.041 ; 30487 / 0.041
        {1'5000, 1'5000, 2'2500, 1'0000},
        {1, 5000, 0, 2},                                  // 0.0001*0.5 = 0.00005 -> 0 (even); 0.0001/0.5 = 0.0002
        {3, 5000, 2, 6},                                  // 0.00015 -> 0.0002 (even)
        {-3, 5000, -2, -6},
        {10'0000, 3'0000, 30'0000, 3'3333},
        {20'0000, 3'0000, 60'0000, 6'6667},
        {-20'0000, 3'0000, -60'0000, -6'6667},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ((fk(f.a) * fk(f.b)).roh(), f.produkt) << f.a << "*" << f.b;
        EXPECT_EQ((fk(f.a) / fk(f.b)).roh(), f.quotient) << f.a << "/" << f.b;
    }
    // Large amounts keep every digit: the product is formed in 128 bits.
    Festkomma grosz = Festkomma::ausganzzahl(2'000'000'000);
    EXPECT_EQ((grosz * Festkomma::ausdouble(1.5)).roh(), 3'000'000'000LL * 10000);
    // Division by zero yields zero instead of trapping, for a fixed-point divisor as well as an
    // integer one.
    EXPECT_EQ((Festkomma::ausganzzahl(7) / Festkomma{}).roh(), 0);
    EXPECT_EQ((Festkomma::ausganzzahl(7) / int64_t{0}).roh(), 0);
    // An integer divisor is not scaled: raw 70000 / 2 = 35000, which is 3.5.
    EXPECT_EQ((Festkomma::ausganzzahl(7) / int64_t{2}).roh(), 3'5000);
}

TEST(Festkomma, GleitkommaWandlungen) {
    // Each double is checked three ways: converted to four decimals, rounded to a whole number
    // with ties to even, and rounded half up.
    struct Fall { double x; int64_t festroh; int64_t ganz; int64_t halbauf; };
    const Fall faelle[] = {
        {0.5, 5000, 0, 1},
        {1.5, 15000, 2, 2},
        {2.5, 25000, 2, 3},
        {-2.5, -25000, -2, -3},
        {0.00005, 0, 0, 0},    // half of the last decimal -> even neighbour 0
        {124.9967, 1249967, 125, 125},
        {2.675, 26750, 3, 3},  // 2.67499999... as a double: four decimals first
        {0.1 * 3, 3000, 0, 0},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Festkomma::ausdouble(f.x).roh(), f.festroh) << f.x;
        EXPECT_EQ(rundengerade(f.x), f.ganz) << f.x;
        EXPECT_EQ(rundenhalbauf(f.x), f.halbauf) << f.x;
    }
    // Ties to even on both sides of zero, just off the ties, and where doubles are whole numbers.
    struct Ganz { double x; int64_t gerade; };
    // Adding 0.5 and cutting off would fail here: 0.49999999999999994 + 0.5 is already 1.0 as a
    // double. From 2^52 on doubles have no fraction, so the literal 4503599627370496.5 is stored
    // as a whole number. Values past the int64_t range, such as 9.3e18, must stop at its limits.
    const Ganz ganze[] = {{-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {-3.5, -4}, {-0.49999999999999994, 0}, {0.49999999999999994, 0},
                          {-1.0000000000000002, -1}, {4503599627370497.0, 4503599627370497}, {-4503599627370497.0, -4503599627370497},
                          {4503599627370496.5, 4503599627370496}, {-4503599627370495.5, -4503599627370496},
                          {9.1e18, 9100000000000000000}, {-9.1e18, -9100000000000000000}, {9.3e18, std::numeric_limits<int64_t>::max()},
                          {-9.3e18, std::numeric_limits<int64_t>::min()},
                          // Both sides of 2^51, where halves are rounded another way.
                          {2251799813685246.5, 2251799813685246}, {2251799813685247.5, 2251799813685248},
                          {-2251799813685247.5, -2251799813685248}, {2251799813685248.5, 2251799813685248},
                          {2251799813685249.5, 2251799813685250}, {-2251799813685249.5, -2251799813685250}};
    for (const auto& g : ganze) EXPECT_EQ(rundengerade(g.x), g.gerade) << g.x;
    // The narrowing conversions clamp to the limits of the target type instead of wrapping around.
    // In range they round with ties to even, so raw 15000, or 1.5, becomes 2.
    EXPECT_EQ(zuint32(3e12), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(zuint32(-3e12), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(zuint32(Festkomma::ausroh(12345)), 1);
    EXPECT_EQ(zuint32(Festkomma::ausroh(15000)), 2);
    EXPECT_EQ(zuint16(40000.0), 32767);
    EXPECT_EQ(festkommatext(Festkomma::ausroh(-123456)), "-12,3456");
    // The fraction is padded to four digits; without the zeros, raw 5 would read as 0,5.
    EXPECT_EQ(festkommatext(Festkomma::ausroh(5)), "0,0005");
}

// Values below 2^61 are divided in 64 bits, larger ones in 128: on both sides of that limit, and
// at the extremes of 64 bits, every rule gives what the 128-bit division gives.
TEST(Festkomma, TeilungGleichDiesseitsUndJenseitsDer64BitGrenze) {
    using teilung::int128;
    const int128 grenze = int128{1} << 61;
    // Numerators take both signs and the denominators below are all positive, so the sign of a
    // result comes from the numerator alone. The last entry is too large for 64 bits.
    const int128 zaehler[] = {0, 1, -1, 7, -7, 25000, -25000, 15000, -15000, grenze - 1, grenze, -(grenze - 1), -grenze,
                              grenze + 5, std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(),
                              int128{std::numeric_limits<int64_t>::max()} * 10000 + 5000};
    const int128 nenner[] = {1, 2, 3, 10, 10000, 7 * 10000, grenze - 1, grenze, grenze + 1};
    for (int128 z : zaehler) {
        for (int128 n : nenner) {
            // std::to_string has no overload for 128-bit integers, so the message goes through
            // long double and may show rounded digits; the comparisons stay exact.
            const auto text = std::to_string(static_cast<long double>(z)) + " / " + std::to_string(static_cast<long double>(n));
            EXPECT_TRUE(teilung::gerade(z, n) == teilung::regel::gerade<int128>(z, n)) << text;
            EXPECT_TRUE(teilung::halbauf(z, n) == teilung::regel::halbauf<int128>(z, n)) << text;
            EXPECT_TRUE(teilung::abschneiden(z, n) == teilung::regel::abschneiden<int128>(z, n)) << text;
            EXPECT_TRUE(teilung::abrunden(z, n) == teilung::regel::abrunden<int128>(z, n)) << text;
            EXPECT_TRUE(teilung::aufrunden(z, n) == teilung::regel::aufrunden<int128>(z, n)) << text;
        }
    }
    // Whole-number rounding of fixed point at the ends of its range.
    EXPECT_EQ(rundengerade(Festkomma::ausroh(std::numeric_limits<int64_t>::min())), std::numeric_limits<int64_t>::min() / 10000 - 1);
    // The maximum ends in 5807, a fraction of 0.5807, so the result is one above the truncated
    // quotient.
    EXPECT_EQ(rundengerade(Festkomma::ausroh(std::numeric_limits<int64_t>::max())), std::numeric_limits<int64_t>::max() / 10000 + 1);
    EXPECT_EQ(abrunden(Festkomma::ausroh(std::numeric_limits<int64_t>::min())), std::numeric_limits<int64_t>::min() / 10000 - 1);
}

// Products, quotients and shares take 64 bits where the values allow and 128 bits beyond: on both
// sides of every limit the result is the exact one, rounded by its rule.
TEST(Festkomma, ProduktQuotientUndAnteilGleichDiesseitsUndJenseitsDer64BitGrenze) {
    using teilung::int128;
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    constexpr int64_t min = std::numeric_limits<int64_t>::min();
    // 3037000499 is the largest integer whose square fits int64_t; the square of 3037000500 is
    // just too large. The pair puts products directly on either side of that limit.
    const int64_t werte[] = {0, 1, -1, 5000, -5000, 15000, -15000, 123456789, -987654321, int64_t{1} << 31, int64_t{3037000499},
                             int64_t{3037000500}, -int64_t{3037000500}, (int64_t{1} << 50) + 1, int64_t{1} << 61, max, min};
    for (int64_t a : werte) {
        for (int64_t b : werte) {
            const int128 produkt = int128{a} * b;
            // The exact product can exceed the result type even after division by 10000, as max *
            // max does, so the expected value is clamped too.
            EXPECT_EQ((Festkomma::ausroh(a) * Festkomma::ausroh(b)).roh(), teilung::saettigen(teilung::regel::gerade<int128>(produkt, 10000)))
                << a << " * " << b;
            // Shares are of amounts at rates: products far below the 128-bit limit.
            const bool anteilsgroesse = produkt > -(int128{1} << 100) && produkt < (int128{1} << 100);
            for (int64_t teiler : {1, 100, 200, 10000, 1000000, 1000001}) {
                if (!anteilsgroesse) break;
                // Both raw factors carry four decimals, so the product is divided by 10^8 as well
                // as by the divisor. For raw 15000 and 5000 with divisor 1, that is 75000000 /
                // 100000000 = 0.75, rounded to 1.
                EXPECT_EQ(anteilhalbauf(Festkomma::ausroh(a), Festkomma::ausroh(b), teiler),
                          teilung::saettigen(teilung::regel::halbauf<int128>(produkt, int128{teiler} * 100000000)))
                    << a << " * " << b << " / " << teiler;
            }
            if (b != 0) {
                // The reference rule gets a positive denominator, so a negative divisor passes its
                // sign to the numerator. Widening comes before negation because -min does not fit
                // 64 bits. For min / -1 this gives 2^63, which is clamped to max.
                const int128 n = b < 0 ? -int128{b} : int128{b};
                const int128 z = b < 0 ? -int128{a} : int128{a};
                EXPECT_EQ((Festkomma::ausroh(a) / b).roh(), teilung::saettigen(teilung::regel::gerade<int128>(z, n))) << a << " / " << b;
            }
        }
    }
}

// A product drops its trailing zeros in 64 bits when it fits there and in 128 bits otherwise:
// the same mantissa and scale either way.
TEST(Dezimal, ProduktStreichtNachgestellteNullenInJederBreite) {
    // Mantissas multiply and scales add, then zeros are dropped while the scale is above zero:
    // 2500 * 40 = 100000 at scale 3 becomes 100 at scale 0. The remaining zeros belong to the
    // whole number and stay. A zero product ends at scale 0.
    struct Fall { Dezimal a, b; int64_t mantisse; int skala; };
    const Fall faelle[] = {
        {Dezimal::aus(2500, 2), Dezimal::aus(40, 1), 100, 0},               // 25.00 * 4.0 = 100
        {Dezimal::aus(-125, 2), Dezimal::aus(8, 0), -10, 0},                // -1.25 * 8 = -10
        {Dezimal::aus(5, 1), Dezimal::aus(5, 1), 25, 2},                    // 0.25
        {Dezimal::aus(0, 4), Dezimal::aus(123, 3), 0, 0},
        // 10^18 * 10^2 passes 64 bits: 10^20 at scale 5 becomes 10^15 at scale 0.
        {Dezimal::aus(1'000'000'000'000'000'000, 3), Dezimal::aus(100, 2), 1'000'000'000'000'000, 0},
    };
    for (const auto& f : faelle) {
        const Dezimal p = f.a * f.b;
        EXPECT_TRUE(p.mantisse() == f.mantisse) << p.text();
        EXPECT_EQ(p.skala(), f.skala) << p.text();
    }
    // Far beyond 64 bits: 10^19 * 10^19 at scale 30 is 10^8 at scale 0.
    const Dezimal zehnhoch19 = Dezimal::aus(Dezimal::int128{10'000'000'000'000'000'000u}, 15);
    // The raw product 10^38 still fits a signed 128-bit integer, whose maximum is about 1.7 *
    // 10^38.
    const Dezimal p = zehnhoch19 * zehnhoch19;
    EXPECT_TRUE(p.mantisse() == 100'000'000) << p.text();
    EXPECT_EQ(p.skala(), 0);
}

}  // namespace
}  // namespace soldara
