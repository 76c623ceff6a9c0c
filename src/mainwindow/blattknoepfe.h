#pragma once
// The small buttons and boxes of the sheet besides amounts and options: special rules, laws,
// the soldier and East/West boxes, the step movement, the day proration switch, the window timer
// and the hints of the panels.

namespace soldara {

class Formular;

void blattknoepfesetzen(Formular& f);

void sonderregelklicken(int zeile);
void soldatklicken(bool an);
void westklicken(bool an);
void nichtkuerzenklicken();
// The two-second timer of the main window.
void fenstertakt();

}  // namespace soldara
