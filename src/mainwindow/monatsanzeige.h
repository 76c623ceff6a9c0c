#pragma once
// Bringing a case month onto the main window: loading, the case's own texts in the option lists,
// the option buttons, the recalculation and the sheet with its marker columns; the month tabs
// and the year view.

#include <string>

namespace soldara {

// Shows month `Fallkopf`[20] + 1 of case `fallnummer` (12: the year view).
void monatanzeigen();
// The same month loaded and computed as `monatanzeigen` leaves it for a print, with the sheet
// left as it stands: the batch print computes the cases it does not show.
void monatungezeigtrechnen();
// `Eingabespalte` lines 0 to 14 and 19 to 45 from `Rechenspalte`.
void eingabenabgleichen();
// The social-insurance and supplementary-pension columns for the case's pay scheme.
void svspaltezeigen();
// What `svspaltezeigen` sets in the working state and the option lists.
void svspalteabgleichen();
// Selects month tab `monatsreiterwahl` and shows its month or the year view.
void monatwaehlen();
// Draws the tabs and sets the month state.
void monatsreitermarkieren();
// Year, level and month marks of the selectors.
void markierungenanzeigen();

}  // namespace soldara
