#pragma once
// The handling of pool fields that several pages use alike (date fields, decimal fields, the
// drive list) and the routine of the birth-date field. The pool's handlers run it for an event
// only when the open page registered no branch of its own for that field and event.

#include "panel/seitenzweige.h"

namespace soldara {

class Steuerelement;

void gemeinsamerzweig(Steuerelement& feld, Poolereignis art, int& taste, int umschalt);

// The age-relief option of sheet row 31 from the birth year in `Datumsfeld`(0), applied as if
// chosen on the sheet; the focus then moves to `Datumsfeld`(1).
void geburtsjahrgangsetzen();

}  // namespace soldara
