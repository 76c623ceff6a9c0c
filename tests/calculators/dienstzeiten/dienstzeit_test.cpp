#include "calculators/dienstzeiten/dienstzeit.h"

#include <gtest/gtest.h>

namespace soldara {
namespace {

TEST(Dienstzeit, RegelaltersgrenzeNachGeburtsjahr) {
    const std::pair<int, Rentenalter> faelle[] = {{1940, {65, 0}}, {1946, {65, 0}},  {1947, {65, 1}}, {1957, {65, 11}},
                                                  {1958, {66, 0}}, {1959, {66, 2}},  {1960, {66, 4}}, {1963, {66, 10}},
                                                  {1964, {67, 0}}, {1980, {67, 0}}};
    for (auto [jahr, alter] : faelle) EXPECT_EQ(regelaltersgrenze(jahr), alter) << jahr;
}

TEST(Dienstzeit, JubilaeenUndRuhestand) {
    auto j = jubilaeenberechnen("10.05.1960", "01.08.1990", {}, {66, 4});
    ASSERT_TRUE(j);
    EXPECT_EQ(j->beginn, "01.08.1990");
    EXPECT_EQ(j->tage, (std::array<std::string, 3>{"01.08.2015", "01.08.2030", "01.08.2040"}));
    EXPECT_EQ(j->ruhestand, "10.09.2026");
    EXPECT_EQ(j->erreicht, (std::array<bool, 3>{true, false, false}));
    // Credited 3 years, 2 months, 1 day: a 31st reached by the days becomes the 30th.
    j = jubilaeenberechnen("10.05.1960", "01.08.1990", {3, 2, 1}, {66, 4});
    EXPECT_EQ(j->beginn, "30.05.1987");
    // A jubilee in the very month of retirement is reached, one a month later is not.
    j = jubilaeenberechnen("10.05.1960", "25.09.2001", {}, {66, 4});
    EXPECT_EQ(j->tage[0], "25.09.2026");
    EXPECT_TRUE(j->erreicht[0]);
    j = jubilaeenberechnen("10.05.1960", "01.10.2001", {}, {66, 4});
    EXPECT_FALSE(j->erreicht[0]);
    EXPECT_FALSE(jubilaeenberechnen("", "01.08.1990", {}, {66, 4}));
    EXPECT_EQ(jahreverschieben("29.02.1988", 25), "28.02.2013");
    EXPECT_EQ(jahreverschieben("29.02.1988", 12), "29.02.2000");
}

struct Frist {
    int jahre;
    const char* stichtag;
    int zeile;
    const char* letztertag;
    const char* wirksam;
};

TEST(Dienstzeit, KuendigungsfristenZumMonatsUndQuartalsende) {
    const Frist faelle[] = {
        {0, "15.11.2011", 0, "31.10.2011", "30.11.2011"},   // one month to a month's end
        {0, "15.01.2011", 0, "31.12.2010", "31.01.2011"},
        {0, "10.03.2012", 0, "29.02.2012", "31.03.2012"},
        {4, "15.11.2011", 1, "19.11.2011", "31.12.2011"},   // six weeks to a quarter's end
        {3, "15.02.2011", 1, "17.02.2011", "31.03.2011"},
        {5, "15.11.2011", 2, "30.09.2011", "31.12.2011"},   // three months
        {8, "15.05.2011", 3, "28.02.2011", "30.06.2011"},   // four months
        {8, "15.05.2012", 3, "29.02.2012", "30.06.2012"},   // February's last day in a leap year
        {10, "20.02.2011", 4, "31.10.2010", "31.03.2011"},  // five months
        {14, "20.02.2011", 5, "30.09.2010", "31.03.2011"},  // six months
    };
    for (const auto& f : faelle) {
        auto k = kuendigungsfristberechnen(f.jahre, f.stichtag, "20.06.1971", false);
        ASSERT_TRUE(k) << f.stichtag;
        EXPECT_EQ(k->zeile, f.zeile) << f.jahre << " " << f.stichtag;
        EXPECT_EQ(k->letztertag, f.letztertag) << f.jahre << " " << f.stichtag;
        EXPECT_EQ(k->wirksam, f.wirksam) << f.jahre << " " << f.stichtag;
    }
    // Fifteen years: ordinary notice ends with the completed 40th year, in the West only.
    EXPECT_EQ(kuendigungsfristberechnen(20, "19.06.2011", "20.06.1971", false)->zeile, 5);
    EXPECT_EQ(kuendigungsfristberechnen(20, "20.06.2011", "20.06.1971", false)->zeile, 6);
    EXPECT_EQ(kuendigungsfristberechnen(20, "20.06.2011", "20.06.1971", true)->zeile, 5);
    EXPECT_FALSE(kuendigungsfristberechnen(-1, "20.06.2011", "20.06.1971", false));
}

}  // namespace
}  // namespace soldara
