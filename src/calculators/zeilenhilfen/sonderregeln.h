#pragma once
// The special-rules window: how the amount of a benefit-in-kind row (24, 47) or a
// deduction/payment row (42 to 44) acts on the bases, for one case or as the year's general rule
// of a list entry.

#include <cstdint>

#include "calc/regelcode.h"

namespace soldara {

// What a click is judged by: `modus` is the sheet row (24, 47, 42, 43, 44) or 40 (general rules
// of benefits in kind) or 41 (general rules of deductions and payments); `betrag` the row's
// amount in cents (case mode); `eintrag` the row's list entry (case mode) or the chosen entry of
// the general list.
struct Regelumfeld {
    int modus = 0;
    int32_t betrag = 0;
    int eintrag = 0;
};

// The click on option `wert` of digit `ziffer` (1 to 6): the value is brought into line with the
// kind of entry and the sign of the amount, then stored; some choices clear another digit (a flat
// tax and a tax effect exclude each other).
void regelklickanwenden(Regelziffern& ziffern, int ziffer, int wert, const Regelumfeld& umfeld);

// Opens the window for row `zeilenwahl` of the loaded case, or for the general rules of the
// working year (`zeilenwahl` 40 or 41).
void sonderregelnzeigen(bool allgemein);

// The window and the main window's hook.
void sonderregelnregistrieren();

}  // namespace soldara
