#pragma once
// The jubilee and service-time calculation as plain functions: the creditable periods before the
// pay start, the current employment up to a reference date, the notice period they reach, the
// jubilee start with its 25-, 40- and 50-year dates and the retirement date. The window `JDA`
// reads its fields into a `Jdaeingabe`, computes and shows the `Jdaergebnis`; every change
// computes everything again, so a result never depends on the order of the user's entries.

#include <array>
#include <optional>
#include <string>

#include "calculators/dienstzeiten/dienstzeit.h"
#include "calculators/zeitraum.h"

namespace soldara {

inline constexpr int jdazeilen = 14;

struct Jdazeile {
    std::string von, bis;  // "TT.MM.JJJJ" or empty
    bool angerechnet = true;
};

struct Jdaeingabe {
    std::string geburtstag;   // Datum(0)
    std::string zahlbeginn;   // Datum(1): the day from which pay is due
    std::string stichtag;     // Datum(31): the end of the service time
    std::array<Jdazeile, jdazeilen> zeilen{};
    Rentenalter alter{55, 0};
    bool ost = false;         // East pay area: no protection from ordinary notice
};

struct Jdaergebnis {
    std::array<Zeitraum, jdazeilen> zeilen{};  // 0 for an incomplete, unticked or reversed row
    Zeitraum beschaeftigung{};                 // row 15: pay start to reference date
    Zeitraum vorzeiten{};                      // row 16: the creditable rows together
    Zeitraum gesamt{};                         // row 17: rows 16 and 15 together
    std::optional<Kuendigungsfrist> frist;     // none without a reference date or below 0 years
    std::optional<Jubilaeen> jubilaeen;        // none while the birthday or the pay start is missing
};

// Sums of 30-day periods: days above 29 carry into months, months above 11 into years;
// negative parts stay as they are.
Zeitraum zeitraumsummieren(Zeitraum a, Zeitraum b);

Jdaergebnis jdaberechnen(const Jdaeingabe& e);

// The checks of date field `index` (0 to 31) of the window as the user leaves it, in the order the
// clerk reads them: a period date before the birthday, one not before the pay start, one inside
// another ticked row's period, an end before its own start. The first failing check's message;
// the field is then emptied. Dates of an unticked row are not checked against anything.
std::optional<std::string> jdadatumpruefen(const Jdaeingabe& e, int index);

// The warning that birthday and pay start lie more than `alter.jahre` years of 365 days apart.
std::optional<std::string> jdaalterswarnung(const Jdaeingabe& e);

}  // namespace soldara
