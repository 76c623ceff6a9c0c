#pragma once
// The one gross-to-net run of the loaded case month, and the pieces of it that other modules
// call on their own.

#include <cstdint>

namespace soldara {

// Computes the loaded month from its entries, coded settings and the month's pay table into the
// working column and the result arrays, and saves month and master record (not while the
// net-to-gross sliders are open). Reports nothing to the user.
void monatberechnen();

// The part-time factor (line 1 / line 0) and the day factor (line 3 / line 2), each at most 2;
// a working time or a month of 0 is read as 38.5 hours and 30 days.
void faktorenbilden();

// Line 34 by the child-benefit row.
int32_t kindergeldzeile();

}  // namespace soldara
