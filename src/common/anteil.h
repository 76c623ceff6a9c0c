#pragma once
// A share of an amount at a rate, evaluated exactly and rounded once.
//
// Contributions and levies are "amount x rate / divisor" (rate in percent: divisor 100, half a
// rate: 200, hundredths of a percent: 10000). Rounding the product to four decimals first and then
// to the cent can move a cent (x.xx4999 -> x.xx50 -> up); these functions keep the whole product
// and apply the named rule to the exact quotient.

#include <cstdint>

#include "common/festkomma.h"

namespace soldara {

// betrag x satz / teiler to a whole unit, a half away from zero on the exact value.
int64_t anteilhalbauf(Festkomma betrag, Festkomma satz, int64_t teiler);
// The same, a half to the even neighbour.
int64_t anteilgerade(Festkomma betrag, Festkomma satz, int64_t teiler);
// The same, cut toward zero.
int64_t anteilabschneiden(Festkomma betrag, Festkomma satz, int64_t teiler);
// betrag x satz / teiler held to the fourth decimal, a half to the even neighbour.
Festkomma anteil(Festkomma betrag, Festkomma satz, int64_t teiler);

}  // namespace soldara
