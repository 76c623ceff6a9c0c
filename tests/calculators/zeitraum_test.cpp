/*
 * Checks the length between two dates in years, months and days, counted in 30-day months with
 * both ends included, along with the calendar helpers around it. A table fixes the month-end cases
 * by hand. A random run then compares datumsdifferenz with an independent day count from tagnummer
 * and converts the total back through zeitraumaustagen. The last test covers real calendar days,
 * shifted dates, birthdays and unreadable dates.
 */
#include "calculators/zeitraum.h"

#include <gtest/gtest.h>

#include <random>

namespace soldara {
namespace {

struct Fall {
  const char* von;
  const char* bis;
  Zeitraum erwartet;
};

// A start on the 28th of February keeps its day while an end there counts as the 30th, so the
// single day 28.02.2011 yields 30 - 28 + 1 = 3 days. With the end before the start only the years
// turn negative: -1 day is {-1, 11, 29}, as -360 + 330 + 29 = -1.
constexpr Fall faelle[] = {
    {"01.01.2000", "31.12.2000", {1, 0, 0}},   {"15.03.2000", "14.03.2001", {1, 0, 0}},
    {"01.03.2011", "31.03.2011", {0, 1, 0}},   {"01.02.2011", "28.02.2011", {0, 1, 0}},
    {"30.01.2011", "28.02.2011", {0, 1, 1}},   {"28.02.2011", "28.02.2011", {0, 0, 3}},
    {"29.02.1996", "29.02.1996", {0, 0, 2}},   {"29.02.1996", "29.06.1996", {0, 4, 1}},
    {"28.02.2011", "29.05.2011", {0, 3, 2}},   {"31.01.1996", "05.01.1997", {0, 11, 5}},
    {"31.12.1999", "30.12.2000", {1, 0, 0}},   {"15.03.2000", "10.03.2010", {9, 11, 26}},
    {"10.03.2010", "09.03.2010", {0, 0, 0}},   {"10.03.2010", "08.03.2010", {-1, 11, 29}},
    {"15.06.2010", "10.03.2010", {-1, 8, 26}}, {"01.02.2011", "15.03.2011", {0, 1, 15}},
    {"31.01.2011", "15.03.2011", {0, 1, 15}},  {"30.01.2011", "15.03.2011", {0, 1, 16}},
};

TEST(Zeitraum, DreissigTageMonateBeideEndenGezaehlt) {
  for (const auto& f : faelle) {
    Zeitraum z = datumsdifferenz(f.von, f.bis);
    EXPECT_EQ(z, f.erwartet) << f.von << " - " << f.bis << ": " << z.jahre << "/" << z.monate << "/" << z.tage;
  }
}

// Day number of a date in a calendar of twelve 30-day months, as a start (31st counts from the
// next month's first) or as an end (31st and the last of February count as the 30th).
int32_t tagnummer(Kalenderdatum d, bool alsende) {
  // Division by 4 is enough for the leap year because the sampled dates stay between 1929 and
  // 2021, and 2000 is a leap year.
  bool letzterfebruar = d.monat == 2 && d.tag == (d.jahr % 4 == 0 ? 29 : 28);
  if (d.tag == 31) {
    if (alsende) return 360 * d.jahr + 30 * d.monat + 30;
    // For December this gives month 13, which is the same number as 1 January of the next year.
    return 360 * d.jahr + 30 * (d.monat + 1) + 1;
  }
  if (alsende && letzterfebruar) return 360 * d.jahr + 30 * d.monat + 30;
  return 360 * d.jahr + 30 * d.monat + d.tag;
}

TEST(Zeitraum, GesamttageUeberStichprobenAbgerundet) {
  // The fixed seed makes every run draw the same pairs, so a failure can be repeated.
  std::mt19937 zufall(1930);
  std::uniform_int_distribution<int> tagverteilung(0, 33237);  // 01.01.1930 .. 31.12.2020
  for (int i = 0; i < 20000; ++i) {
    std::string von = datumverschieben("01.01.1930", tagverteilung(zufall));
    // Every fifth pair lies close together, where the month ends decide.
    std::string bis = i % 5 == 0 ? datumverschieben(von, tagverteilung(zufall) % 70 - 35)
                                 : datumverschieben("01.01.1930", tagverteilung(zufall));
    // Adding 1 counts both ends. Pairs may be reversed, so the total can be zero or negative.
    int32_t t = tagnummer(*kalenderdatumlesen(bis), true) - tagnummer(*kalenderdatumlesen(von), false) + 1;
    Zeitraum z = datumsdifferenz(von, bis);
    ASSERT_EQ(zeitraumtage(z), t) << von << " - " << bis;
    // These ranges leave one way to split a total, which is why the conversion back must give the
    // same value.
    ASSERT_GE(z.monate, 0);
    ASSERT_LE(z.monate, 11);
    ASSERT_GE(z.tage, 0);
    ASSERT_LE(z.tage, 29) << von << " - " << bis;
    ASSERT_EQ(zeitraumaustagen(t), z) << von << " - " << bis;
  }
}

TEST(Zeitraum, KalenderhilfenUndSchalttagsgeburtstag) {
  // Unlike the period above, kalendertage is a plain difference of real days, negative when
  // reversed and 0 for an empty date.
  EXPECT_EQ(kalendertage("15.03.1960", "15.03.1961"), 365);
  EXPECT_EQ(kalendertage("15.03.1961", "15.03.1960"), -365);
  EXPECT_EQ(kalendertage("", "15.03.1960"), 0);
  EXPECT_EQ(datumverschieben("01.03.2012", -1), "29.02.2012");
  EXPECT_EQ(datumverschieben("31.12.1999", 1), "01.01.2000");
  // The second argument is the age reached: 1960 + 21 = 1981 has no 29 February and moves to 1
  // March, while 2000 keeps the day.
  EXPECT_EQ(geburtstagimjahr("29.02.1960", 21), "01.03.1981");
  EXPECT_EQ(geburtstagimjahr("29.02.1960", 40), "29.02.2000");
  EXPECT_EQ(geburtstagimjahr("15.03.1960", 31), "15.03.1991");
  EXPECT_FALSE(kalenderdatumlesen("31.04.2000"));
  EXPECT_FALSE(kalenderdatumlesen("  .  .    "));
  EXPECT_EQ(zeitraumaustagen(-1), (Zeitraum{-1, 11, 29}));
}

}  // namespace
}  // namespace soldara
