#pragma once
// The panel's registration: its window's hooks in the main window, the calculation and storage,
// and the registration of the panel's own pages with the page dispatcher (`seitenaufruf.h`,
// which comes with this header for the program's registration and its tests). It stands above
// the pages, so that the dispatcher below them knows none of them.

#include "panel/seitenaufruf.h"

namespace soldara {

// The panel's window and its hooks in the main window and the calculation; called by the one
// registration function of the program.
void tablettregistrieren();

}  // namespace soldara
