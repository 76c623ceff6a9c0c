#pragma once
// The year overview window `Form3`: one case's year in a view chosen by `seitencode`, browsed
// case by case. The views read the case into their own copies; the main window's case, its
// record buffers and working columns stay as they are, and a month click brings the shown case
// and month onto the main window as choosing them there would.

#include <string>

namespace soldara {

// Registers the window for the row icons and the other openers.
void jahresuebersichtanmelden();

// Views the window builds; the others answer with the notice of a missing function.
bool jahresansichtgebaut(int seitencode);

// The month index (0 January to 11 December, 12 the year) a grid click in view `ansicht` on cell
// (`zeile`, `spalte`) opens, or -1 for a cell that opens nothing.
int monatsindexausklick(int ansicht, int zeile, int spalte);

}  // namespace soldara
