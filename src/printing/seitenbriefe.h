#pragma once
// Prints of panel pages as they stand: the annual tax adjustment annex (page 130), the annual
// special-payment letter (page 118), the bank transfer list (page 38) and the performance-pay list
// (page 273). They compute nothing and write nothing: every figure is the page's text. The
// seniority notice of the seniority calculator looks its pay amounts up into copies.

#include <string>

namespace soldara {

// Page 130 as the one-page annex to December's salary calculation, "hier: Lohnsteuer-
// Jahresausgleich"; the figures as page 130 computed them (its grid), portrait.
void jahresausgleichanlagedrucken();
// Page 118 as a letter to the employee: address block, the page's table with the base months
// bold and underlined, its notes; portrait.
void jahressonderzahlungdrucken();
// Page 38's list, page by page ("Seite n" past y 15,000), rows with "0,00" left out, the
// signatures at the end; portrait.
void ueberweisungslistedrucken();
// Page 273's table in landscape, a line per grid row, labels cut to 38 characters.
void stufenleistungsentgeltdrucken();

// The seniority notice of the current case for the seniority date `dienstalter` ("TT.MM.JJJJ"):
// the steps with their start dates and basic pay from the month's pay table, the allowances, the
// special-payment rule and the memos. An empty or invalid date prints nothing and says so. The
// month's calculation state (`Rechenspalte`, `tarifwerte`, the chosen step) stays as it was.
void besoldungsmitteilungdrucken(const std::string& dienstalter);

// Sets the panel's print hooks of the page prints above.
void seitenbriefregistrieren();

}  // namespace soldara
