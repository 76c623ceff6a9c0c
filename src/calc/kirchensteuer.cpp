#include "calc/kirchensteuer.h"

namespace soldara {

Festkomma kirchensteuersatz;

// The church-tax settings of the Länder come with the wage-tax step; until they are there the rate
// stays as it was set.
void kirchensteuersatzsetzen() {}

}  // namespace soldara
