#pragma once
// The handlers of the sheet's controls and of the selectors: each reads its control, calls a
// plain routine below and lets the sheet redraw.

#include <cstdint>
#include <string>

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
// A mouse button pressed on option button k: the right one opens the caption editor where the
// row's caption is free.
void optionsknopfgedrueckt(int k, int knopf);
// A right click on entry `zeile` of the option box renames from inside the box.
void auswahlgridrechtsklick(int zeile);

// Marker columns: lst, soz, zvk, Wei, tei (the yes/no columns), bru and lei.
void markerspalteklicken(const char* spalte, int n);
void atzspalteklicken(int n);
void leistungsspalteklicken(int n);
// The performance-pay marker of line n (line 8: the East/West switch) into the stored months from
// the current one to December, each read and written as a record of its own.
void leistungsmerkerfortschreiben(int n, int16_t wert);

// Closes the option box (hides `Kcombo`).
void auswahlboxschliessen();

// The status-line explanation of a year button, month tab, level or copy button (empty: none).
std::string selektortipp(const std::string& name, int index);
void selektortippssetzen(Formular& f);

}  // namespace soldara
