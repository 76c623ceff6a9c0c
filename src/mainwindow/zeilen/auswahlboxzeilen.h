#pragma once
// The row settings of the option box (internal to the box's builder).

#include "mainwindow/zeilen/auswahlboxinhalt.h"

namespace soldara {

// Top, entries, hidden lines and texts of row `b.zeile`; may set `b.gezeigt` false.
void zeileneinstellen(Auswahlbox& b, int fensterhoehe, bool januartabelle);
// The pension bodies of the case's Land behind the link buttons of row 25.
void versorgungslinkssetzen(Auswahlbox& b);

}  // namespace soldara
