#pragma once
// Another month of the current case read for the calculation into a record of its own: the
// shared month-record buffer and the working state of the loaded month stay as they are.

#include "calc/monatsstand.h"

namespace soldara {

// Month 1 to 12 of case `fallnummer` from the open month files; zeros for a month out of range,
// a closed file or a record past the end.
Monatsauszug monatsauszugladen(int monat);

}  // namespace soldara
