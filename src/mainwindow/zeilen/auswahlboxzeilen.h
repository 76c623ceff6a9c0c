#pragma once
// The row settings of the option box (internal to the box's builder).

#include "mainwindow/zeilen/auswahlbox.h"

namespace soldara {

// Top, entries, hidden lines and texts of row `b.zeile`; may set `b.gezeigt` false.
void zeileneinstellen(Auswahlbox& b, int fensterhoehe, bool januartabelle);
// The pension bodies of the case's Land behind the link buttons of row 25.
void versorgungslinkssetzen(Auswahlbox& b);

// The entry loop: n entries of the row's list, numbered, the option `markiert` in the box colour.
void eintraegefuellen(Auswahlbox& b, int n, int markiert);
void eintraegefuellen(Auswahlbox& b, int n);  // marking `Fallkopf` element of the row
// Entries von..bis to `hoehe` twips (0 hides them).
void eintraegeverbergen(Auswahlbox& b, int von, int bis, int hoehe = 0);
// Twips of one entry: the window height divided, rounded to whole twips.
int rundezeilenhoehe(int fensterhoehe, int teiler);

}  // namespace soldara
