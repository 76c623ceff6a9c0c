/*
 * Checks how earlier periods move a start date back. Each period is measured in a calendar of
 * 30-day months and weighted by its percentage, and a month merely begun counts in full. The
 * rounding of the weighted days and the step back by months are also tested separately.
 */
#include "calculators/dienstzeiten/erfahrungszeit.h"

#include <gtest/gtest.h>

namespace soldara {
namespace {

// Fills the array from the front; the remaining entries stay default periods, which count nothing.
// The list may hold at most six, since the index is not checked.
std::array<Vorzeit, 6> zeiten(std::initializer_list<Vorzeit> liste) {
    std::array<Vorzeit, 6> a{};
    size_t i = 0;
    for (const auto& z : liste) a[i++] = z;
    return a;
}

struct Fall {
    const char* name;
    std::array<Vorzeit, 6> zeiten;
    int monate;
    const char* beginn;
};

// 99 % of a 360-day year is 356.4 days: eleven full months and a begun twelfth, hence 12.
TEST(Erfahrungszeit, VorverlegungUmAngefangeneMonate) {
    const Fall faelle[] = {
        {"ohne Zeiten", zeiten({}), 0, "01.10.2010"},
        {"zwei Jahre voll", zeiten({{"01.10.2006", "30.09.2008", 100}}), 24, "01.10.2008"},
        // 360 x 2 = 720 days at 50 %: exactly a year in the 30-day calendar.
        {"zwei Jahre zur Hälfte", zeiten({{"01.10.2006", "30.09.2008", 50}}), 12, "01.10.2009"},
        {"99 Prozent eines Jahres", zeiten({{"01.01.2007", "31.12.2007", 99}}), 12, "01.10.2009"},
        {"zweimal 20 Tage", zeiten({{"01.01.2007", "20.01.2007"}, {"01.03.2007", "20.03.2007"}}), 2, "01.08.2010"},
        {"150 Prozent zählt voll", zeiten({{"01.10.2006", "30.09.2008", 150}}), 24, "01.10.2008"},
        {"0 Prozent zählt nichts", zeiten({{"01.10.2006", "30.09.2008", 0}}), 0, "01.10.2010"},
        {"Zeile ohne Beginn", zeiten({{"", "30.09.2008"}}), 0, "01.10.2010"},
    };
    for (const auto& f : faelle) {
        auto r = erfahrungszeitberechnen("01.10.2010", f.zeiten);
        ASSERT_TRUE(r) << f.name;
        EXPECT_EQ(r->vorverlegungsmonate, f.monate) << f.name;
        EXPECT_EQ(r->fiktivbeginn, f.beginn) << f.name;
    }
    EXPECT_FALSE(erfahrungszeitberechnen("", zeiten({})));
}

TEST(Erfahrungszeit, AnteiligeTageHalbeZurGeradenZahl) {
    // One year (360 days) at 50 % gives 180; 1 year 5 days (365) gives 182.5 -> 182, at 30 % 109.5 -> 110.
    auto r = erfahrungszeitberechnen("01.10.2010", zeiten({{"01.01.2007", "05.01.2008", 50}, {"01.01.2007", "05.01.2008", 30}}));
    ASSERT_TRUE(r);
    // The share stays a plain number of days: 182, not 6 months 2 days.
    EXPECT_EQ(r->abschnitte[0], (Zeitraum{0, 0, 182}));
    EXPECT_EQ(r->abschnitte[1], (Zeitraum{0, 0, 110}));
}

// A day the target month lacks becomes its last day; a negative count moves forward.
TEST(Erfahrungszeit, MonateZurueck) {
    EXPECT_EQ(monatezurueck("31.03.2011", 1), "28.02.2011");
    EXPECT_EQ(monatezurueck("31.03.2012", 1), "29.02.2012");
    EXPECT_EQ(monatezurueck("15.01.2011", 13), "15.12.2009");
    EXPECT_EQ(monatezurueck("15.12.2009", -1), "15.01.2010");
}

}  // namespace
}  // namespace soldara
