#pragma once
// The year view of a case: the twelve stored months summed line by line, and the refusal of the
// net display without the deduction and payment lines when one of them changes the deductions.

#include <string>

namespace soldara {

// Loads the twelve months of case `fallnummer`, sums lines 7 to 24 and 26 to 50 into
// `Jahressummenspalte` (line 25 from December) and leaves December loaded with the totals in
// lines 7 to 51 and the year's health and care surcharges in `arbeitgeberanteile` 26 and 27;
// `Fallkopf` element 20 becomes 12 and `monatsnummer` 13.
void jahressummebilden();
// True while the sheet is drawn with the year's totals: the working state holds no month then,
// though `monatsnummer` still names December until the view is complete. Also true with
// `monatsnummer` 13.
bool jahressummeimblatt();

// What the year view shows in amount field `zeile`: the amount with "+", "-" or "±" for lines 7
// to 22 and 33 to 45, without a sign for 23 to 26, nothing for 27 to 32 and 46 to 51. Line 26
// split into the health and care surcharges (row 26 option 3) shows the health part, signed.
std::string jahreszeilentext(int zeile);
// An amount of cents as the year view shows it: "1.234,56" with "+", "-" or "±" after it.
std::string jahresbetragtext(int64_t cent);

// With row 45 on option 1 (net without lines 42 to 44) and a special rule on one of these lines:
// tells the user, puts the row back to option 0 and redraws the sheet.
void auszahlunghinweisen();

}  // namespace soldara
