#pragma once
// Church tax on flat-rate taxes of the case's Land.

#include "common/festkomma.h"

namespace soldara {

// Church-tax rate for flat-rate taxes of the case, percent.
extern Festkomma kirchensteuersatz;

// Sets kirchensteuersatz from the church-tax table of the case's Land.
void kirchensteuersatzsetzen();

}  // namespace soldara
