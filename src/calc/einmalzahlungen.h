#pragma once
// Lump sums fixed by the pay agreements and pay laws for particular years, months, Länder and
// groups: one-off payments (lines 17 and 19), the July holiday pay, the December payment of the
// September base, fixed annual amounts in line 18, the capital-forming benefit of line 10, and
// the count of months with pay that the special payments use.

#include <array>
#include <cstdint>

namespace soldara {

// The one-off payment that a civil servant's month pays on line 17 by the pay laws of its year,
// Land, pay scheme and group, in cents; 0 in every other month. It replaces the amount of line 17
// that line 18's entry would take, but not the one of the row's own entry "lt. Eingabe".
int32_t beamteneinmalzahlung(const std::array<int16_t, 56>& kopf, int jahr);

void vwlsetzen();
void urlaubsgeldsetzen();
void bezugsmonatezaehlen();
// The one-off rules of the driver (after the special payments).
void einmalzahlungensetzen();
// In September: the base of the December one-off payment into the master record.
void septemberbasisspeichern();

}  // namespace soldara
