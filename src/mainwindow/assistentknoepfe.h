#pragma once
// The buttons that start and steer the new-case wizard on the sheet, and the two buttons that
// open the pay-transition calculators.

namespace soldara {

class Formular;

void assistentknoepfeanlegen(Formular& f);
void assistentstarten();            // "Einen neuen Fall anlegen"
void assistentschrittklicken(int i);  // step button wiz(i), 2 to 13
void tvdklicken();
void ueberleitenklicken();

}  // namespace soldara
