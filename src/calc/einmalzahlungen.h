#pragma once
// Lump sums fixed by the pay agreements and pay laws for particular years, months, Länder and
// groups: one-off payments (lines 17 and 19), the July holiday pay, the December payment of the
// September base, fixed annual amounts in line 18, the capital-forming benefit of line 10, and
// the count of months with pay that the special payments use.

#include <array>
#include <cstdint>

namespace soldara {

void vwlsetzen();
void urlaubsgeldsetzen();
void bezugsmonatezaehlen();
// The one-off rules of the driver (after the special payments).
void einmalzahlungensetzen();
// In September: the base of the December one-off payment into the master record.
void septemberbasisspeichern();

}  // namespace soldara
