#pragma once
// A share of an amount at a rate, evaluated exactly and rounded once.
//
// Contributions and levies are "amount x rate / divisor" (rate in percent: divisor 100, half a
// rate: 200, hundredths of a percent: 10000). Rounding the product to four decimals first and then
// to the cent can move a cent (x.xx4999 -> x.xx50 -> up); these functions keep the whole product
// and apply the named rule to the exact quotient.

#include <cstdint>

#include "common/festkomma.h"
#include "common/ganzzahlteilung.h"

namespace soldara {

// betrag x satz / teiler to a whole unit, a half away from zero on the exact value.
int64_t anteilhalbaufbreit(Festkomma betrag, Festkomma satz, int64_t teiler);
inline int64_t anteilhalbauf(Festkomma betrag, Festkomma satz, int64_t teiler) {
    // Inline in 64 bits for the contributions of a month: below 2^61 the rule's twice the product
    // plus the divisor stays within the range.
    constexpr int64_t grenze = int64_t{1} << 61;
    int64_t produkt;
    if (teiler > 0 && teiler <= 1000000 && !__builtin_mul_overflow(betrag.roh(), satz.roh(), &produkt) &&
        produkt > -grenze && produkt < grenze)
        return teilung::regel::halbauf<int64_t>(produkt, teiler * Festkomma::skala * Festkomma::skala);
    return anteilhalbaufbreit(betrag, satz, teiler);
}
// The same, a half to the even neighbour.
int64_t anteilgerade(Festkomma betrag, Festkomma satz, int64_t teiler);
// The same, cut toward zero.
int64_t anteilabschneiden(Festkomma betrag, Festkomma satz, int64_t teiler);
// betrag x satz / teiler held to the fourth decimal, a half to the even neighbour.
Festkomma anteil(Festkomma betrag, Festkomma satz, int64_t teiler);

}  // namespace soldara
