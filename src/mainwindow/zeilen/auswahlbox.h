#pragma once
// The option box of a sheet row as a plain value: where its grid starts, the numbered entries with
// their colours and hidden lines, the help and note texts and the link buttons, built from
// `Fallkopf`, the working year and month and the row's option list. `auswahlboxzeigen` draws it on
// the main window; tests read the value without a window.

#include "mainwindow/zeilen/auswahlboxinhalt.h"

namespace soldara {

// The box of row `zeile` for a main window `fensterhoehe` twips high. `januartabelle`: whether the
// January pay table of the working year exists (row 4 colours by it).
Auswahlbox auswahlboxbilden(int zeile, int fensterhoehe, bool januartabelle = true);

// Whether "Tarife/<year>1.ttt" exists below the user folder's data path.
bool januartabellevorhanden();

}  // namespace soldara
