#pragma once
// The handlers of the sheet's controls and of the selectors: each reads its control, calls a
// plain routine below and lets the sheet redraw.

namespace soldara {

class Formular;

void blattereignissesetzen(Formular& f);

// Selectors.
void jahresknopfklicken(int i);
void monatsreiterklicken(int i);
void ebenenknopfklicken(int i);
// The case-number field reported a new text.
void fallnummerfeldgeaendert();

// Option buttons and the option grid.
void optionsknopfklicken(int k);
void auswahlgridklicken();

// Marker columns: lst, soz, zvk, Wei, tei (the yes/no columns), bru and lei.
void markerspalteklicken(const char* spalte, int n);
void atzspalteklicken(int n);
void leistungsspalteklicken(int n);

// Closes the option box (hides `Kcombo`).
void auswahlboxschliessen();

}  // namespace soldara
