// Number texts of the formatted fields and file patterns.

#include <gtest/gtest.h>

#include "platform/zahlformat.h"

namespace soldara {
namespace {

// Each row runs a double through a pattern and compares the whole text. "0" forces a digit and "#"
// drops an empty one, so 0.5 under "#.##" gives ",5". Halves go up (0.005 gives "0,01"), and
// -0.004, which rounds to zero, loses its minus.
TEST(Zahlformat, FormatierenNachMuster) {
    struct Fall {
        double wert;
        const char* format;
        const char* text;
    };
    // 999999999999.99 at two places is 99,999,999,999,999 units, just under 10^14, while 1e12 is
    // exactly 10^14. The double nearest to -1e12 - 0.005 lies slightly beyond the half cent, hence
    // ",01".
    const Fall faelle[] = {
        {1234.56, "###,##0.00", "1.234,56"}, {-12.5, "###,##0.00", "-12,50"},  {0, "###,##0.00", "0,00"},
        {1234567.891, "###,##0.00", "1.234.567,89"}, {0.005, "0.00", "0,01"}, {-0.004, "0.00", "0,00"},
        {0.915, "0.000", "0,915"},           {12, "0", "12"},                  {2.5, "", "2,5"},
        {0.5, "#.##", ",5"},
        // Either side of 10^14 units of the last place, where the digits stop coming from an integer.
        {999999999999.99, "###,##0.00", "999.999.999.999,99"}, {1e12, "###,##0.00", "1.000.000.000.000,00"},
        {-1e12 - 0.005, "0.00", "-1000000000000,01"}, {123456789012.345, "0.000", "123456789012,345"},
        {0.00000125, "0.000000", "0,000001"}, {98765.4321, "#.####", "98765,4321"},
    };
    for (const auto& f : faelle) EXPECT_EQ(zahlformatieren(f.wert, f.format), f.text) << f.wert << " " << f.format;
}

// A point groups thousands when a decimal comma follows, but is itself the decimal mark in "12.5".
// Text after the number is ignored, and unreadable text gives 0 like an empty field.
TEST(Zahlformat, LesenDeutscherEingaben) {
    EXPECT_DOUBLE_EQ(zahllesen("21,5"), 21.5);
    EXPECT_DOUBLE_EQ(zahllesen("1.234,56"), 1234.56);
    EXPECT_DOUBLE_EQ(zahllesen("-12,34"), -12.34);
    EXPECT_DOUBLE_EQ(zahllesen("12.5"), 12.5);
    EXPECT_DOUBLE_EQ(zahllesen(""), 0);
    EXPECT_DOUBLE_EQ(zahllesen("--5"), 0);
    EXPECT_DOUBLE_EQ(zahllesen("250 Std"), 250);
}

// Letter case does not count, "?" stands for the R in "G2011R", and "*.*" accepts even a name
// without a point.
TEST(Zahlformat, Dateimuster) {
    EXPECT_TRUE(musterpasst("201101.ttt", "*.ttt"));
    EXPECT_TRUE(musterpasst("201101.TTT", "*.ttt"));
    EXPECT_FALSE(musterpasst("201101.ttx", "*.ttt"));
    EXPECT_TRUE(musterpasst("G2011R.13", "G2011?.*"));
    EXPECT_TRUE(musterpasst("irgendwas", "*.*"));
}

}  // namespace
}  // namespace soldara
