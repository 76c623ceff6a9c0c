#pragma once
// The new-case wizard: a step counter (`assistentschritt`) and a table of steps that leads the
// user from option box to option box through lines 2 to 12 of a new case.

namespace soldara {

// The step after a choice has been applied (from the common tail of `auswahlanwenden`).
void assistentweiterfuehren();
// The step's box closed by a click beside it: the clerk has nothing to choose in that row, and
// the wizard goes on with the row as it stands.
void assistentohneauswahlweiter();
// Step 12 reached: the wizard is off again.
void assistentbeenden();
// Hides the option buttons of rows 2 to 11 and the date field; from step 1 shows the step strip.
void assistentknoepfezeigen();
// The closing notice of the wizard.
void neufallhilfebeenden();

}  // namespace soldara
