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
    EXPECT_EQ(j->erreicht, (std::array<bool, 3>{true, false, false}));
    // Credited 3 years, 2 months, 1 day: a 31st reached by the days becomes the 30th.
    j = jubilaeenberechnen("10.05.1960", "01.08.1990", {3, 2, 1}, {66, 4});
    EXPECT_EQ(j->beginn, "30.05.1987");
    EXPECT_FALSE(jubilaeenberechnen("", "01.08.1990", {}, {66, 4}));
    EXPECT_EQ(jahreverschieben("29.02.1988", 25), "28.02.2013");
    EXPECT_EQ(jahreverschieben("29.02.1988", 12), "29.02.2000");
}

// § 51 Abs. 1 BBG retires at the end of the month in which the limit is reached; a year of life is
// completed at the end of the day before the birthday (§ 187 Abs. 2, § 188 Abs. 2 and 3 BGB). The
// jubilees count while in service: up to the day before retirement.
TEST(Dienstzeit, AltersgrenzeUndRuhestandNachDemGesetz) {
    struct Fall { const char* geburt; Rentenalter alter; const char* grenze; const char* ruhestand; };
    constexpr Fall faelle[] = {
        {"10.05.1960", {66, 4}, "09.09.2026", "01.10.2026"},
        {"01.10.1960", {66, 4}, "31.01.2027", "01.02.2027"},  // born on the 1st: a month earlier
        {"01.01.1947", {65, 1}, "31.01.2012", "01.02.2012"},
        {"31.08.1960", {66, 4}, "30.12.2026", "01.01.2027"},
        {"30.10.1960", {66, 4}, "28.02.2027", "01.03.2027"},  // February has no 29th: its last day
        {"29.02.1960", {65, 0}, "28.02.2025", "01.03.2025"},
    };
    for (const Fall& f : faelle) {
        auto j = jubilaeenberechnen(f.geburt, "01.08.1990", {}, f.alter);
        ASSERT_TRUE(j) << f.geburt;
        EXPECT_EQ(j->grenze, f.grenze) << f.geburt;
        EXPECT_EQ(j->ruhestand, f.ruhestand) << f.geburt;
    }
    struct Jubilaeum { const char* geburt; const char* zahlbeginn; bool erreicht; };
    constexpr Jubilaeum jubilaeen[] = {
        {"10.05.1960", "25.09.2001", true},   // 25.09.2026, in the month of retirement
        {"10.05.1960", "30.09.2001", true},   // the last day of service
        {"10.05.1960", "01.10.2001", false},  // the first day in retirement
        {"01.10.1960", "31.01.2002", true},
        {"01.10.1960", "15.02.2002", false},  // 15.02.2027: retired on 01.02.2027
    };
    for (const Jubilaeum& f : jubilaeen)
        EXPECT_EQ(jubilaeenberechnen(f.geburt, f.zahlbeginn, {}, {66, 4})->erreicht[0], f.erreicht) << f.geburt << " " << f.zahlbeginn;
}

struct Frist {
    Zeitraum zeit;  // the whole employment time, here also the current employment
    const char* stichtag;
    int zeile;
    const char* letztertag;
    const char* wirksam;
};

// § 34 Abs. 1 TVöD/TV-L; the dates are those of the first end a notice given on the reference date
// still reaches.
TEST(Dienstzeit, KuendigungsfristenZumMonatsUndQuartalsende) {
    const Frist faelle[] = {
        {{0, 3, 0}, "14.04.2011", 7, "16.04.2011", "30.04.2011"},   // two weeks to a month's end
        {{0, 6, 0}, "14.04.2011", 7, "16.04.2011", "30.04.2011"},   // the sixth month itself
        {{0, 3, 0}, "20.04.2011", 7, "17.05.2011", "31.05.2011"},   // 16.04. has passed
        {{0, 6, 1}, "15.11.2011", 0, "30.11.2011", "31.12.2011"},   // one month to a month's end
        {{0, 9, 0}, "30.11.2011", 0, "30.11.2011", "31.12.2011"},   // the latest day itself
        {{0, 9, 0}, "15.01.2011", 0, "31.01.2011", "28.02.2011"},
        {{0, 9, 0}, "10.02.2012", 0, "29.02.2012", "31.03.2012"},
        {{1, 0, 0}, "15.01.2011", 0, "31.01.2011", "28.02.2011"},   // "bis zu einem Jahr"
        {{1, 0, 1}, "15.11.2011", 1, "19.11.2011", "31.12.2011"},   // six weeks to a quarter's end
        {{4, 0, 0}, "15.11.2011", 1, "19.11.2011", "31.12.2011"},
        {{3, 0, 0}, "15.02.2011", 1, "17.02.2011", "31.03.2011"},
        {{4, 0, 0}, "20.11.2011", 1, "18.02.2012", "31.03.2012"},
        {{5, 0, 0}, "15.11.2011", 2, "31.12.2011", "31.03.2012"},   // three months
        {{5, 0, 0}, "31.03.2011", 2, "31.03.2011", "30.06.2011"},
        {{8, 0, 0}, "15.05.2011", 3, "31.05.2011", "30.09.2011"},   // four months
        {{8, 0, 0}, "15.01.2012", 3, "29.02.2012", "30.06.2012"},   // February's last day in a leap year
        {{10, 0, 0}, "20.02.2011", 4, "30.04.2011", "30.09.2011"},  // five months
        {{14, 0, 0}, "20.02.2011", 5, "31.03.2011", "30.09.2011"},  // six months
    };
    for (const auto& f : faelle) {
        auto k = kuendigungsfristberechnen(f.zeit, f.zeit, f.stichtag, "20.06.1971", false);
        ASSERT_TRUE(k) << f.stichtag;
        EXPECT_EQ(k->zeile, f.zeile) << f.zeit.jahre << "/" << f.zeit.monate << "/" << f.zeit.tage << " " << f.stichtag;
        EXPECT_EQ(k->letztertag, f.letztertag) << f.zeit.jahre << "/" << f.zeit.monate << "/" << f.zeit.tage << " " << f.stichtag;
        EXPECT_EQ(k->wirksam, f.wirksam) << f.zeit.jahre << "/" << f.zeit.monate << "/" << f.zeit.tage << " " << f.stichtag;
    }
    // The first six months count from the start of the current employment, not with earlier times.
    EXPECT_EQ(kuendigungsfristberechnen({3, 2, 0}, {0, 2, 0}, "14.04.2011", "20.06.1971", false)->zeile, 7);
    EXPECT_EQ(kuendigungsfristberechnen({3, 8, 0}, {0, 8, 0}, "14.04.2011", "20.06.1971", false)->zeile, 1);
    // § 34 Abs. 2: "mehr als 15 Jahren", the completed 40th year, the West only.
    const Zeitraum zwanzig{20, 0, 0}, fuenfzehn{15, 0, 0}, mehr{15, 0, 1};
    EXPECT_EQ(kuendigungsfristberechnen(zwanzig, zwanzig, "19.06.2011", "20.06.1971", false)->zeile, 5);
    EXPECT_EQ(kuendigungsfristberechnen(zwanzig, zwanzig, "20.06.2011", "20.06.1971", false)->zeile, 6);
    EXPECT_EQ(kuendigungsfristberechnen(zwanzig, zwanzig, "20.06.2011", "20.06.1971", true)->zeile, 5);
    EXPECT_EQ(kuendigungsfristberechnen(fuenfzehn, fuenfzehn, "20.06.2011", "20.06.1961", false)->zeile, 5);
    EXPECT_EQ(kuendigungsfristberechnen(mehr, mehr, "20.06.2011", "20.06.1961", false)->zeile, 6);
    EXPECT_FALSE(kuendigungsfristberechnen({-1, 0, 0}, {-1, 0, 0}, "20.06.2011", "20.06.1971", false));
}

}  // namespace
}  // namespace soldara
