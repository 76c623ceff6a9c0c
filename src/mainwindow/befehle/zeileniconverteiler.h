#pragma once
// The row icons of the sheet: `extra`(n) and every other caller that wants the icon of row n set
// `befehlscode` to n; the command depends on the case month (pay scheme, Land, year, month or
// year view): a panel page, a calculator or overview window, a web page, the reset of the case,
// the net-to-gross mode, or a message why nothing can be done. It computes nothing itself.

namespace soldara {

class Formular;

void zeileniconauswerten();

// The link code of the pay table in force for pay scheme `schema` ("nnn" where the scheme has no
// page of its own).
const char* tabellenlinkcode(int schema);

// The close and take-over buttons of the net-to-gross panel also bring back the icons and tools
// the mode hid.
void nettobruttoknoepfesetzen(Formular& f);

}  // namespace soldara
