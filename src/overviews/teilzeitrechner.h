#pragma once
// View 45 of the year overview window: the print template and part-time calculator of the main
// window's case month. The table shows the month at full time, at the weekly hours typed into
// `effektiv` and for the days typed into `Bruch`, with the difference to full time and the pay
// per working hour; the month itself stays as the clerk left it.

#include "overviews/teilzeitvergleich.h"

namespace soldara {

// Builds the view on `Form3` for the loaded month and runs the first comparison.
void teilzeitrechneraufbauen();
// Enter in the hours field, or the field left: the hours are taken by the sheet's number rules
// (1 to 300 hours); hours above twice the full-time hours count as one hour. Enter reruns, leaving
// the field reruns when the hours changed.
void teilzeitstundenuebernehmen(bool verlassen = false);
// Enter in the days field, or the field left: the days are taken by the sheet's number rules
// (1 to 31), clamped to the month, 0 as the smallest fraction of a day; in part-time retirement
// the field shows 50 and nothing runs.
void teilzeitbruchuebernehmen(bool verlassen = false);

// The record and the last comparison of the view on screen.
const Teilzeitvergleichssatz& teilzeitvergleichssatz();
const Teilzeitvergleich& letzterteilzeitvergleich();

}  // namespace soldara
