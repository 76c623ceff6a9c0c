#pragma once
// Part-time and day proration of the gross lines 7 to 19: `teilzeitbetraege` at the part-time
// factor, `monatsbetraege` as due in the month, and the gross lines 20, 21 and 22.

#include "common/festkomma.h"

namespace soldara {

void zeitanteilebilden();

// Proration rounding by the first decimal, 0 to 4 down, 5 to 9 up.
Festkomma erstedezimalerunden(Festkomma x);
// Carried rounding of the elements [von, bis] of an amount array: the dropped fractions of each
// line are carried to the next so that the rounded sum stays close to the exact one. The first
// decimal of the exact value decides (a rounded tenth would cut .95 to .99 and lose a cent).
void uebertragrunden(Festkomma* betraege, int anzahl);

}  // namespace soldara
