#pragma once
// Retirement age, jubilee dates and the notice dates of a collective agreement's employee: the
// date results of the jubilee and service-time window, as plain functions on dates.

#include <array>
#include <optional>
#include <string>

#include "calculators/dienstzeiten/zeitraum.h"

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
    std::array<bool, 3> erreicht{};      // reached before retirement; the month of retirement counts
    std::string ruhestand;               // the day the retirement age is reached
};

// Nothing while the birthday or the pay start is missing.
std::optional<Jubilaeen> jubilaeenberechnen(const std::string& geburtstag, const std::string& zahlbeginn,
                                            Zeitraum anrechenbar, Rentenalter alter);

// The notice period that the whole employment time reaches, and its two dates for a notice
// taking effect around the reference date.
struct Kuendigungsfrist {
    int zeile = -1;            // the notice line 0 to 6
    std::string letztertag;    // latest day to give notice
    std::string wirksam;       // day the notice takes effect
};

// End of the calendar quarter that holds `stichtag`, and the last day of the month `monate`
// months before that quarter's last month (29 February in leap years).
std::optional<Kuendigungsfrist> quartalsfrist(const std::string& stichtag, int monate);

// By the years of the employment time: one month to a month's end under a year, six weeks to a
// quarter's end up to five years, then three to six months to a quarter's end. From fifteen years
// and the completed 40th year of life ordinary notice ends (line 6), but not in the East pay area,
// where that protection does not exist. Nothing for negative years or a missing reference date.
std::optional<Kuendigungsfrist> kuendigungsfristberechnen(int jahre, const std::string& stichtag,
                                                         const std::string& geburtstag, bool ost);

}  // namespace soldara
