#pragma once
// The one-off payments of the civil servants' pay laws, by year, Land, pay scheme and group: what
// the month pays on line 17 and what decides whether the row's entries take a typed amount there.

#include <array>
#include <cstdint>

namespace soldara {

// The one-off payment that a civil servant's month pays on line 17 by the pay laws of its year,
// Land, pay scheme and group, in cents; 0 in every other month. It replaces the amount of line 17
// that line 18's entry would take, but not the one of the row's own entry "lt. Eingabe".
int32_t beamteneinmalzahlung(const std::array<int16_t, 56>& kopf, int jahr);

}  // namespace soldara
