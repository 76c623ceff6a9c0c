#pragma once
// The amounts of the percentage allowances of lines 12 to 14, computed right after the user chose
// an allowance on the allowance page and before the month is recalculated.

#include <array>
#include <cstdint>

namespace soldara {

// Filled by the allowance page when it opens: the amounts of codes 90 to 107 for civil servants
// (element = code - 90), and the mark of the federal areas under the new federal pay law (Land 3
// and 17 from July 2009), under which code 30 is a table amount.
extern std::array<int32_t, 18> zulagenseitenbetraege;
extern bool bundeszulagenrecht;
void zulagenprozentzuruecksetzen();

void zulagenprozentberechnen();

}  // namespace soldara
