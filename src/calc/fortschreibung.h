#pragma once
// Recalculation after every change and the carry-forward of the change into the later months of
// the working year.

namespace soldara {

// Recalculates and redraws the loaded month; for January to November carries the change into the
// later months (when the user wants it) and writes the master record. Never while the
// net-to-gross sliders are open.
void monatneuberechnen();
// Carries the change described by `aenderungscode` into months `monatsnummer` + 1 to 12 of the
// case; the current month is loaded, recalculated and shown again at the end.
void aenderungfortschreiben();
// Overwrites the later months with the current month and recalculates them.
void folgemonateberechnen();
// Lines 2 and 3 (both columns) = the calendar days of the loaded month.
void monatstagesetzen();
// Days of month index 0 to 11 in `jahr`; 0 outside.
int kalendertage(int monatsindex, int jahr);

}  // namespace soldara
