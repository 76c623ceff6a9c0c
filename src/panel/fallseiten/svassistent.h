#pragma once
// The window `SV`: the assistant for persons with several jobs or with marginal and short-term
// jobs. The user describes the four jobs; after every entry the classification shows the proposed
// options of rows 33 and 37 to 40 per column, and a button under each column carries its proposal
// into the current case month.

#include "calc/svklassifikation.h"

namespace soldara {

class Formular;

void svassistentanmelden();
void svassistententwerfen(Formular& f);

// The window's working state while it is open.
extern Svzustand svzustand;
extern int svuebertragspalte;  // 0..3, 5 = none

// Carries column j (0..3) into the case month: rows 33, 35 to 40 and 26, saved and closed first,
// then each row applied and the month recalculated and carried forward.
void svuebertragen(int spalte);

}  // namespace soldara
