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
// The limit of a job of marginal pay (§ 8 Abs. 1 Nr. 1 SGB IV: 400.00 a month up to 2012), cents.
int64_t geringfuegigkeitsgrenzecent();
// The month's regular pay as its last calculation formed it (the gross, one-time payments left
// out), cents: what decides whether a job is of marginal pay.
int64_t regelmaessigesentgelt();

// Line 34 by the child-benefit row.
int32_t kindergeldzeile();

}  // namespace soldara
