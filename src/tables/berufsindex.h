#pragma once
// The occupation index: an alphabetical grid of occupations over the whole main window, opened
// by row icon 5 for the employee pay schemes that have a BAT catalogue (pay scheme in
// `zeilenwahl`). A click on an occupation with a chart opens the catalogue window there.

#include <string_view>

namespace soldara {

// Draws the variant of pay scheme `zeilenwahl` into the main window's `MSFlexGrid1` and
// captions `Tip`.
void berufsindexzeigen();
// The click on the grid's current cell (the close area is the main window's).
void berufsindexklickauswerten();

// The chart of an index cell for the Bund/Länder (`gemeinden` false) or the municipal group;
// 0 none.
int berufsindexschaubild(int zeile, int spalte, bool gemeinden);

}  // namespace soldara
