#pragma once
// The pay-table lookup: the case's row of the month's pay table, the allowance rows of lines 12
// to 14, and the gross lines 7, 8, 9, 11 and 52 formed from the row.

#include <array>
#include <cstdint>
#include <string>

// What the lookup finds missing is read beside it by everyone who calls it.
#include "calc/tabellenbefund.h"

namespace soldara {

// Section start of a pay scheme inside a Land area of 660 records; -1 for the schemes without a
// pay section (25 to 27) and for codes outside 0 to 37.
int tarifabschnittstart(int besoldungsart);
// Offset of the pay scheme's allowance section from the civil servants' section.
int zulagenabschnittversatz(int besoldungsart);

// Record number of the case's row in its month's table (after all adjustments); 0 when the pay
// scheme has no row or the lookup stops (pay scheme 11, group 19, before 2010).
int32_t tarifsatznummerermitteln();

void tarifabschnittsetzen();
// `tarifwerte` = `tarifsatzpuffer`, with the job-title reduction of option 4.
void tarifwerteuebernehmen();
// A row of a pay table as the case takes it: with the job-title reduction of option 4.
std::array<int32_t, 27> tarifzeileuebernehmen(const std::array<int32_t, 27>& zeile);
// The whole lookup of the loaded month: record, allowances, lines 7 to 9, 11, 52, multipliers
// and the factor of line 51.
void tarifwertelesen();

// Civil servants: whether the step now chosen in row 7 reads no amount from a row of the month's
// table that holds amounts (a step the group does not have there). False for the step by entry,
// without tables or without the case's row.
bool stufeohnetabellenbetrag();

}  // namespace soldara
