#pragma once
// The year roll-over (December of one year into January of the next, on all three levels) and
// the recalculation of every case of the working year and level.

#include <string>
#include <vector>

namespace soldara {

// Carries the cases of year `altesjahr` into the next year: all of them, or only the current case
// while `befehlscode` is 0.
// False when a file failure stopped it (after its message).
bool jahrfortschreiben(int altesjahr);
// The cases the roll-over of all cases carries out of year `jahr`: the records of its January
// (information level) but the blank spare behind the last case, where there is one.
int fortzuschreibendefaelle(int jahr);
void jahr2009fortschreiben();
void jahr2010fortschreiben();
void jahr2011fortschreiben();

// Recomputes months 1 to 12 of cases 1 to `fallanzahl` - 1 after asking.
void allefaelleneuberechnen();
// The one notice that names the cases computed without a pay-table row in some month (their
// basic pay is 0 there), for runs over many cases that tell it once at their end.
std::string tabellenlosefaelletext(const std::vector<int>& faelle);
// The health-insurance code rule of the recalculation (different from the monthly one).
void neuberechnungkvcodesetzen(int monat);
// One month of the recalculation of all cases: month `monatsnummer` of case `fallnummer` loaded
// and computed by the recalculation's rules (saved as the calculation saves).
void neuberechnungsmonatrechnen();

}  // namespace soldara
