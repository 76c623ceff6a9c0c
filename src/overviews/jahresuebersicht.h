#pragma once
// The year overview window `Form3`: one case's year in a view chosen by `seitencode`, browsed
// case by case. The views read the case into their own copies; the main window's case, its
// record buffers and working columns stay as they are, and a month click brings the shown case
// and month onto the main window as choosing them there would.

#include <cstdint>
#include <string>

namespace soldara {

// 1: the next click into the window's grid does nothing (the annual totals window sets it before
// its own click could reach the year overview it opens); every grid click and every load clear it.
extern int16_t klicksperre;

// Registers the window for the row icons and the other openers.
void jahresuebersichtanmelden();

// Views the window builds; the others answer with the notice of a missing function.
bool jahresansichtgebaut(int seitencode);

// The month index (0 January to 11 December, 12 the year) a grid click in view `ansicht` on cell
// (`zeile`, `spalte`) opens, or -1 for a cell that opens nothing.
int monatsindexausklick(int ansicht, int zeile, int spalte);

// For the export of views 40 and 41: puts middle part A or B of the shown case into the grid,
// whatever the button reads; and which part the button names as shown.
void jahresmittelteilsetzen(bool teila);
bool jahresteilagezeigt();

}  // namespace soldara
