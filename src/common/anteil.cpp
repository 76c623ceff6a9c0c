#include "common/anteil.h"

#include <limits>

namespace soldara {

namespace {

using int128 = __int128;

int64_t saettigen(int128 wert) {
    constexpr int128 max = std::numeric_limits<int64_t>::max();
    constexpr int128 min = std::numeric_limits<int64_t>::min();
    if (wert > max) return std::numeric_limits<int64_t>::max();
    if (wert < min) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(wert);
}

// Numerator and denominator of betrag x satz / teiler in whole units, the denominator positive.
// A divisor of zero gives a zero share: no rate, no amount.
struct Bruch { int128 zaehler; int128 nenner; };

Bruch bruchbilden(Festkomma betrag, Festkomma satz, int64_t teiler, int128 einheit) {
    int128 z = static_cast<int128>(betrag.roh()) * satz.roh();
    int128 n = static_cast<int128>(teiler) * Festkomma::skala * Festkomma::skala / einheit;
    if (n < 0) { z = -z; n = -n; }
    return {z, n};
}

int128 teilenhalbauf(Bruch b) {
    int128 betrag = b.zaehler < 0 ? -b.zaehler : b.zaehler;
    int128 q = (2 * betrag + b.nenner) / (2 * b.nenner);
    return b.zaehler < 0 ? -q : q;
}

int128 teilengerade(Bruch b) {
    int128 q = b.zaehler / b.nenner;
    int128 r = b.zaehler % b.nenner;
    if (r < 0) { r += b.nenner; q -= 1; }
    int128 doppelt = 2 * r;
    if (doppelt > b.nenner || (doppelt == b.nenner && q % 2 != 0)) q += 1;
    return q;
}

}  // namespace

int64_t anteilhalbauf(Festkomma betrag, Festkomma satz, int64_t teiler) {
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
    return saettigen(b.zaehler / b.nenner);
}

Festkomma anteil(Festkomma betrag, Festkomma satz, int64_t teiler) {
    if (teiler == 0) return Festkomma{};
    return Festkomma::ausroh(saettigen(teilengerade(bruchbilden(betrag, satz, teiler, Festkomma::skala))));
}

}  // namespace soldara
