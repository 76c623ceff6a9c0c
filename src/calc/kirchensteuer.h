#pragma once
// The church-tax settings of the current case, taken from the yearly settings per Land
// (`kirchensteuerlaender`, `kirchensteuerschalter`): the regular rate option of row 36, the rate
// on flat-rate taxes and the monthly minimum church tax.

#include <array>
#include <cstdint>

namespace soldara {

// Monthly minimum church tax in cents: [0] tax classes 1 to 4, [1] classes 5 and 6.
extern std::array<int16_t, 2> mindestkirchensteuer;

// Row 36 to 8 % or 9 % by the case's Land, unless the row holds an entry, no church tax or a
// reduced rate.
void kirchensteuerartsetzen();
// `kirchensteuersatz` (jahreswerte.h) for flat-rate taxes, shown on the main window, then the
// minimum.
void kirchensteuersatzsetzen();
void mindestkirchensteuersetzen();

}  // namespace soldara
