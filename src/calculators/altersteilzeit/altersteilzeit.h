#pragma once
// Part-time retirement in the monthly calculation: the day factor of the phase, the employees'
// month and the civil servants' top-up. The monthly calculation calls them through its hooks for a
// case whose row 22 is 2, 3 or 7.

#include "common/festkomma.h"

namespace soldara {

// Lines 2 and 3 of both columns so that the next calculation takes the paid share of the phase
// as its day factor: 100 % of the month, of which the part-time percentage is paid (civil
// servants of pay schemes 0 to 5) or half (all others).
void teilzeitfaktorensetzen();

// Employees: the month of part-time retirement into the variant table that the monthly
// calculation takes lines 33 to 41 and 34 from: the comparison runs at full time, in the phase
// and for the bases and minimum nets of both top-up rules, the top-up, and the employer's
// additional pension contribution with the reimbursement claims.
void atzberechnen();

// The gross lines 7 to 19 split by their categories into the comparison columns 1 to 9 of the
// variant table, rows 0 to 12, with their sums in row 13.
void atzanteileverteilen();

// Civil servants: the top-up of the month into line 34, the amount that lifts the net pay of the
// phase to the Land's guaranteed share of the net at full time.
void aufstockungberechnen();

// The progression proviso on the top-ups of the month as computed: the wage tax, surcharge and
// church tax that the tax-free top-ups add at the annual assessment, per month, into column 10 of
// the variant table (euros, rows 9 to 28). Runs the wage-tax flow once for the month.
void progressionberechnen();

// To a whole cent (an amount in cents with four decimals): a half rounds up for positive
// amounts; negative ones lose their fraction.
Festkomma ganzcentrunden(Festkomma cent);

// Hands the three routines to the monthly calculation.
void altersteilzeitregistrieren();

}  // namespace soldara
