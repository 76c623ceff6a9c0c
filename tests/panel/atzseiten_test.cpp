// The employees' part-time-retirement top-up of the agreement, on the variant table's values.

#include <gtest/gtest.h>

#include <utility>

#include "calc/jahreswerte.h"
#include "common/arbeitsstand.h"
#include "panel/atzseiten.h"

namespace soldara {
namespace {

// The agreement's top-up at a new percentage, the cut for pay scheme 32 and the whole cents of the
// month's top-up: the digit after rounding to one decimal decides.
TEST(Tarifaufstockung, NeuerProzentsatzUndGanzeCent) {
    struct Fall { int schema, prozent; int64_t netto8, aufstockung7, netto9, erwartet34, erwartetmonat; };
    // Amounts in cents: variant 8's net (31, 8), the 20 % top-up (32, 7) and the part-time net
    // (31, 9) as the last run left them.
    constexpr Fall faelle[] = {
        {12, 83, 200000, 30000, 120000, 16000, 46000},   // 1660.00 - 300.00 - 1200.00
        {12, 70, 200000, 30000, 120000, 0, 30000},       // 1400.00 lies below: no top-up
        {32, 90, 200000, 30000, 180000, -10000, 20000},  // scheme 32: the payout stops at the net
    };
    for (const Fall& f : faelle) {
        Variantentabelle = {};
        Fallkopf[4] = static_cast<int16_t>(f.schema);
        atzaufstockungangestellte = f.prozent;
        variantenzelle(8, 31) = Festkomma::ausganzzahl(f.netto8);
        variantenzelle(7, 32) = Festkomma::ausganzzahl(f.aufstockung7);
        variantenzelle(9, 31) = Festkomma::ausganzzahl(f.netto9);
        variantenzelle(3, 31) = Festkomma::ausganzzahl(90000);
        tarifaufstockungneuberechnen();
        EXPECT_EQ(variantenzelle(8, 34), Festkomma::ausganzzahl(f.netto8 * f.prozent / 100)) << f.prozent;
        EXPECT_EQ(variantenzelle(9, 34), Festkomma::ausganzzahl(f.erwartet34)) << f.prozent;
        EXPECT_EQ(variantenzelle(3, 32), Festkomma::ausganzzahl(f.aufstockung7));
        EXPECT_EQ(variantenzelle(3, 34), variantenzelle(9, 34));
        EXPECT_EQ(variantenzelle(9, 35), variantenzelle(9, 31) + variantenzelle(7, 32) + variantenzelle(9, 34));
        EXPECT_EQ(variantenzelle(3, 35), Festkomma::ausganzzahl(90000 + f.aufstockung7 + f.erwartet34));
        EXPECT_EQ(variantenzelle(10, 10), Festkomma::ausganzzahl(f.erwartetmonat)) << f.prozent;
    }
    // The month's top-up: 12.46 cents become 13, 12.44 stay 12.
    for (auto [roh, cent] : {std::pair{124600, 13}, std::pair{124400, 12}, std::pair{125000, 13}}) {
        Variantentabelle = {};
        Fallkopf[4] = 12;
        atzaufstockungangestellte = 83;
        variantenzelle(7, 32) = Festkomma::ausroh(roh);
        tarifaufstockungneuberechnen();
        EXPECT_EQ(variantenzelle(10, 10), Festkomma::ausganzzahl(cent)) << roh;
    }
}

}  // namespace
}  // namespace soldara
