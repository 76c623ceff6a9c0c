#pragma once
// Retirement age, jubilee dates and the notice dates of a collective agreement's employee: the
// date results of the jubilee and service-time window, as plain functions on dates.

#include <array>
#include <optional>
#include <string>

#include "calculators/zeitraum.h"

namespace soldara {

struct Rentenalter {
    int jahre = 65;
    int monate = 0;
    friend bool operator==(const Rentenalter&, const Rentenalter&) = default;
};

// The statutory retirement age of a birth year (federal civil servants' law and the pension
// insurance's transition rising to 67).
Rentenalter regelaltersgrenze(int geburtsjahr);

// `jahre` years later (earlier when negative); 29 February becomes 28 February in a common year.
std::string jahreverschieben(const std::string& datum, int jahre);
// Months from the month of `von` to the month of `bis`; the days do not count.
int monatsabstand(const std::string& von, const std::string& bis);

struct Jubilaeen {
    std::string beginn;                  // the pay start moved back by the creditable periods
    std::array<std::string, 3> tage;     // 25, 40 and 50 years after it
    std::array<bool, 3> erreicht{};      // reached while still in service: before `ruhestand`
    std::string grenze;                  // the day at whose end the age limit is reached
    std::string ruhestand;               // the first day in retirement
};

// The day at whose end someone born on `geburtstag` completes `alter`: a year of life is
// completed at the end of the day before the birthday (§ 187 Abs. 2 Satz 2, § 188 Abs. 2 BGB), and
// when the month that ends the period has no such day, at the end of its last day (§ 188 Abs. 3
// BGB). One born on the 1st of a month thus reaches it on the last day of the month before.
std::string altersgrenzeerreicht(const std::string& geburtstag, Rentenalter alter);
// The first day in retirement: the limit retires at the end of the month in which it is reached
// (§ 51 Abs. 1 BBG; for employees the same end of the month, § 33 Abs. 1 Buchst. a TVöD/TV-L).
std::string ruhestandsbeginn(const std::string& geburtstag, Rentenalter alter);

// Nothing while the birthday or the pay start is missing.
std::optional<Jubilaeen> jubilaeenberechnen(const std::string& geburtstag, const std::string& zahlbeginn,
                                            Zeitraum anrechenbar, Rentenalter alter);

// The notice period that the whole employment time reaches, and its two dates for a notice
// given on the reference date.
struct Kuendigungsfrist {
    int zeile = -1;            // the notice line 0 to 7 (7: the first six months)
    std::string letztertag;    // latest day to give notice
    std::string wirksam;       // day the notice takes effect
};
inline constexpr int probezeitzeile = 7;

// End of the calendar quarter that holds `stichtag`, and the last day of the month `monate`
// months before that quarter's last month (29 February in leap years).
std::optional<Kuendigungsfrist> quartalsfrist(const std::string& stichtag, int monate);

// § 34 TVöD/TV-L (versions of 2005/2006 to 2012). Up to the end of the sixth month of the current
// employment (`arbeitsverhaeltnis`, both ends counted) two weeks to a month's end (line 7); then by
// the whole employment time: "bis zu einem Jahr" (one year exactly included) one month to a month's
// end, "von mehr als einem Jahr" six weeks, from 5, 8, 10 and 12 years three to six months to a
// quarter's end. After "mehr als 15 Jahren" and with the completed 40th year ordinary notice ends
// (line 6, without dates), but not in the East pay area, where that protection does not exist. The dates are
// those of the first end that a notice given on the reference date still reaches: when the latest
// day for the end of the current month or quarter has passed, the next end. Nothing for a
// negative time or a missing reference date.
std::optional<Kuendigungsfrist> kuendigungsfristberechnen(Zeitraum beschaeftigungszeit, Zeitraum arbeitsverhaeltnis,
                                                         const std::string& stichtag, const std::string& geburtstag,
                                                         bool ost);

}  // namespace soldara
