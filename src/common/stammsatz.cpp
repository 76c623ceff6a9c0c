#include "common/stammsatz.h"

#include "common/satzfelder.h"

namespace soldara {

Stammsatz stammsatz;

void stammsatzzuruecksetzen() { stammsatz = {}; }

int beschriftungsindex(int zeile) {
    constexpr int zeilen[] = {12, 13, 14, 19, 6, 42, 43, 44};
    for (int i = 0; i < 8; ++i)
        if (zeilen[i] == zeile) return i;
    return -1;
}

std::array<std::byte, stammsatzlaenge> stammsatzkodieren(const Stammsatz& satz) {
    return satzkodieren<stammsatzlaenge>(satz);
}

Stammsatz stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge> puffer) {
    return satzdekodieren<stammsatzlaenge, Stammsatz>(puffer);
}

void stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge> puffer, Stammsatz& ziel) {
    satzdekodieren<stammsatzlaenge>(puffer, ziel);
}

void stammsatzalsgelesen(Stammsatz& ziel, const Stammsatz& satz, std::span<const std::byte, stammsatzlaenge> puffer) {
    alsgelesenuebernehmen(ziel, satz, puffer);
}

namespace {
bool aufschubaktiv = false;
bool aufschubausstehend = false;
}  // namespace

Stammsatzaufschub::Stammsatzaufschub() : vorher_(aufschubaktiv) { aufschubaktiv = true; }

Stammsatzaufschub::~Stammsatzaufschub() {
    // Left by an exception: nothing is written on the way out, and a later hold starts clean.
    if (!beendet_) {
        aufschubaktiv = vorher_;
        if (!vorher_) aufschubausstehend = false;
    }
}

bool Stammsatzaufschub::beenden() {
    if (beendet_) return false;
    beendet_ = true;
    aufschubaktiv = vorher_;
    if (vorher_) return false;
    const bool ausstehend = aufschubausstehend;
    aufschubausstehend = false;
    return ausstehend;
}

bool Stammsatzaufschub::aktiv() { return aufschubaktiv; }
void Stammsatzaufschub::vormerken() { aufschubausstehend = true; }
void Stammsatzaufschub::geschrieben() { aufschubausstehend = false; }

}  // namespace soldara
