#pragma once
// Part-time retirement in the monthly calculation: the day factor of the phase, the employees'
// month and the civil servants' top-up. The monthly calculation calls them through its hooks for a
// case whose row 22 is 2, 3 or 7.

namespace soldara {

// Lines 2 and 3 of both columns so that the next calculation takes the paid share of the phase
// as its day factor: 100 % of the month, of which the part-time percentage is paid (civil
// servants of pay schemes 0 to 5) or half (all others).
void teilzeitfaktorensetzen();

// Employees: the month of part-time retirement into the variant table that the monthly
// calculation takes lines 33 to 41 and 34 from.
void atzberechnen();

// Civil servants: the top-up of the month into line 34, the amount that lifts the net pay of the
// phase to the Land's guaranteed share of the net at full time.
void aufstockungberechnen();

// Hands the three routines to the monthly calculation.
void altersteilzeitregistrieren();

}  // namespace soldara
