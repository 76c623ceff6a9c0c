/*
 * Works out amount times rate over divisor as one exact 128-bit fraction and rounds it once.
 * bruchbilden builds the fraction, each public function picks the rounding, and saettigen brings
 * the quotient back to 64 bits.
 */
#include "common/anteil.h"

#include "common/ganzzahlteilung.h"

namespace soldara {

namespace {

using teilung::int128;
using teilung::saettigen;

// Numerator and denominator of betrag x satz / teiler in whole units, the denominator positive.
// A divisor of zero gives a zero share: no rate, no amount.
struct Bruch { int128 zaehler; int128 nenner; };

// Both raw values carry the factor skala, so the denominator carries it twice; with skala as
// einheit one factor stays in the result, which is then a raw Festkomma. Callers must turn away a
// zero divisor first.
Bruch bruchbilden(Festkomma betrag, Festkomma satz, int64_t teiler, int128 einheit) {
    int128 z = static_cast<int128>(betrag.roh()) * satz.roh();
    int128 n = static_cast<int128>(teiler) * Festkomma::skala * Festkomma::skala / einheit;
    if (n < 0) { z = -z; n = -n; }
    return {z, n};
}

int128 teilenhalbauf(Bruch b) { return teilung::halbauf(b.zaehler, b.nenner); }
int128 teilengerade(Bruch b) { return teilung::gerade(b.zaehler, b.nenner); }

}  // namespace

int64_t anteilhalbaufbreit(Festkomma betrag, Festkomma satz, int64_t teiler) {
    if (teiler == 0) return 0;
    return saettigen(teilenhalbauf(bruchbilden(betrag, satz, teiler, 1)));
}

int64_t anteilgerade(Festkomma betrag, Festkomma satz, int64_t teiler) {
    if (teiler == 0) return 0;
    return saettigen(teilengerade(bruchbilden(betrag, satz, teiler, 1)));
}

int64_t anteilabschneiden(Festkomma betrag, Festkomma satz, int64_t teiler) {
    if (teiler == 0) return 0;
    Bruch b = bruchbilden(betrag, satz, teiler, 1);
    // Integer division cuts toward zero, so -7 over 2 gives -3.
    return saettigen(b.zaehler / b.nenner);
}

Festkomma anteil(Festkomma betrag, Festkomma satz, int64_t teiler) {
    if (teiler == 0) return Festkomma{};
    return Festkomma::ausroh(saettigen(teilengerade(bruchbilden(betrag, satz, teiler, Festkomma::skala))));
}

}  // namespace soldara
