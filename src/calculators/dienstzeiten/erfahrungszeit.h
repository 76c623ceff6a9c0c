#pragma once
// The fictitious start of step 1 for a federal civil servant under the pay law of 2009: the first
// appointment brought forward by earlier periods, each counted at a percentage.

#include <array>
#include <optional>
#include <string>

#include "calculators/zeitraum.h"

namespace soldara {

struct Vorzeit {
    std::string von;       // "TT.MM.JJJJ" or empty
    std::string bis;
    int prozent = 100;     // 100 and more count the period fully
};

struct Erfahrungsergebnis {
    // Per period as counted; a period below 100 % holds its whole scaled length in days.
    std::array<Zeitraum, 6> abschnitte{};
    Zeitraum summe;                 // the six added unit by unit, not carried
    int vorverlegungsmonate = 0;    // any part of a month counts as a whole month
    std::string fiktivbeginn;       // the appointment moved back by those months
};

// Nothing without a valid appointment date.
std::optional<Erfahrungsergebnis> erfahrungszeitberechnen(const std::string& ernennung, const std::array<Vorzeit, 6>& zeiten);

// The date `monate` calendar months earlier (later for a negative count), the same day of the
// month or the target month's last day.
std::string monatezurueck(const std::string& datum, int monate);

}  // namespace soldara
