#pragma once
// Pay-step progression: the step of row 7 from the months since the date of row 1, by the rules of
// the case's pay scheme, Land and group, with the changes of step scheme of some employers.

#include <functional>

namespace soldara {

void stufenaufstiegberechnen();

// Whether the step of row 7 is the entry that takes the basic pay the clerk typed ("Grundgehalt lt.
// Eingabe" and its kin): no date and no progression moves a month off it. The option model of the
// sheet, which builds the step lists, answers it; the program registers its answer at start-up.
bool stufelauteingabe();
void stufelauteingabefragesetzen(std::function<bool()> frage);

}  // namespace soldara
