#pragma once
// The civil servants' special payment month by month: from the case's twelve saved months and the
// employer's special-payment record, the relevant pay of each month, the percentages and fixed
// amounts granted on it, what falls due in each month, and the year sums. The table lives in
// `Variantentabelle`: cell (month 1..12, column 1..12), month 13 the year sums. Nothing is written
// to a file and the loaded month stays as it is.
//
// Columns: 1 pay without family allowance (cents), 2 its percentage, 3 its share, 4 family
// allowance (cents), 5 its percentage, 6 its share, 7 euros per child, 8 children, 9 children's share
// (cents), 10 other fixed amount (cents), 11 result of 3 + 6 + 9 + 10, 12 payment in the month.

#include "common/festkomma.h"

namespace soldara {

struct Sonderzahlungsmonatsangaben {
    int slot = 0;          // employer 0..17 (the Land list; 17 the Federation)
    bool teilzeit = false; // basis "bei Teilzeit": paid amounts, amounts reduced where the record says
    // Base of the 0.85 % December deduction that the last December calculation left, cents.
    Festkomma dezemberabzugsbasis;
};

// Base summation "bei Vollzeit": the flagged lines 7 to 16 times the paid share of the month's days.
void sonderzahlungsbezuegeanteiligsummieren(const Sonderzahlungsmonatsangaben& angaben);
// Base summation "bei Teilzeit": the flagged lines' paid amounts.
void sonderzahlungsbezuegesummieren(const Sonderzahlungsmonatsangaben& angaben);
// The month calculation on columns 1 and 4 as summed, then the finishing pass.
void sonderzahlungsmonateberechnen(const Sonderzahlungsmonatsangaben& angaben);
// Columns 3, 6, 9 and 11, the year sums, and December's deduction and per-child extras.
void sonderzahlungsmonateanzeigen(const Sonderzahlungsmonatsangaben& angaben);

// Both summations run the month calculation; this picks the one for the basis.
void sonderzahlungsmonatetabelle(const Sonderzahlungsmonatsangaben& angaben);

}  // namespace soldara
