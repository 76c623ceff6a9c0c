#pragma once
// The printed salary calculation ("Gehaltsabrechnung") of the current case for the period on the
// main window, a month or the year, in three variants:
//   1 (`befehlscode` 16): gross pay, the employer-borne special rows and the employer's
//     contributions under "A U S S E R D E M :", each part with a "Summe";
//   2 (`befehlscode` 11): gross pay, deductions and payout;
//   3 (`befehlscode` 12): as 2, then the employer's total cost ("ARBEITGEBERAUFWAND:").
// It prints what the last calculation left in the working state and changes none of it: its
// basis lines, section sums, employer total and year sums are its own. The year view reads the
// twelve stored months of the case. One call is one document on `drucker()`.

#include <cstdint>
#include <string>

#include "platform/drucker.h"

namespace soldara {

// 1, 2 or 3: the variant's employer-cost part (2 none); the caller sets it with `befehlscode`.
extern int16_t ausdruckvariante;
// The print type chosen in the batch window, 0 to 15; 16 from start-up until one is chosen.
extern int16_t seriendruckart;

// Prints the document and ends it; the result tells whether it reached the printer or file.
Druckergebnis gehaltsberechnungdrucken();
// The same for a command of the main window: a failure is shown as a message box.
void gehaltsberechnungdruckenmelden();

// The three marks of a special row (k: 40 row 24, 41 row 47, 42 to 44 rows 42 to 44): "x" or "-"
// for its tax, social-insurance and supplementary-pension digits.
std::string sonderzeilenmarkenbilden(int k);

// The text the batch window's month label shows for the current period ("für den  Monat",
// the month's name or "JAHRESGEHALT", the year), whether or not the window is open.
std::string serienmonatstext();
// True when that label names the year: the payslip then titles the gross total by the year entry.
bool serienjahrgewaehlt();

}  // namespace soldara
