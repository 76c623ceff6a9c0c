#pragma once
// The buttons that start and steer the new-case wizard on the sheet, and the two buttons that
// open the pay-transition calculators.

namespace soldara {

class Formular;

void assistentknoepfeanlegen(Formular& f);
void assistentstarten();            // "Einen neuen Fall anlegen"
void assistentschrittklicken(int i);  // step button wiz(i), 2 to 13
// Escape in the wizard: the sheet back as the end button leaves it, the case the wizard took
// deleted again, and the case and month shown before the wizard shown again.
void assistentabbrechen();
void tvdklicken();
void ueberleitenklicken();

}  // namespace soldara
