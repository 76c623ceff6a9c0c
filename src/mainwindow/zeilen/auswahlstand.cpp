/*
 * Defines the option model's shared globals and resets them; a start value changed here must
 * change in the reset too.
 */
#include "mainwindow/zeilen/auswahlstand.h"

namespace soldara {

int ostgebiet = 0;
int textanfang = 0;
int textende = 0;
std::string atvvorsatz;
std::array<std::string, 3> ebenenbeschriftungen;
std::array<std::string, 13> monatsnamen;
double zwischenwert1 = 0;
double zwischenwert2 = 0;
// Not 0: at 0, saving a caption with Enter brings up the wizard's step button.
int assistentschritt = 100;
int soldatenwahl = 0;
bool kinderfensterbestaetigt = false;
Auswahlanzeige auswahlanzeige;

void auswahlstandzuruecksetzen() {
    ostgebiet = textanfang = textende = 0;
    atvvorsatz.clear();
    ebenenbeschriftungen = {};
    // Empties the names but keeps 13 slots, so indexes 0 to 12 stay valid.
    monatsnamen = {};
    zwischenwert1 = zwischenwert2 = 0;
    assistentschritt = 100;
    soldatenwahl = 0;
    kinderfensterbestaetigt = false;
}

}  // namespace soldara
