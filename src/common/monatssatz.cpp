#include "common/monatssatz.h"

#include "common/satzfelder.h"

namespace soldara {

Monatssatz monatssatz;

std::string datumsfeld;
std::array<int32_t, 3> arbeitnehmerpauschalsteuern{};
int32_t zaehlkinderkennung = 0;
int16_t soldatenmerker = 0;
int16_t zvkanteilsteuerfrei = 0;
int32_t atzteilzeitprozent = 0;
Festkomma vorlageumlagesatz;

void monatssatzzuruecksetzen() {
    monatssatz = {};
    datumsfeld.clear();
    arbeitnehmerpauschalsteuern = {};
    zaehlkinderkennung = 0;
    soldatenmerker = 0;
    zvkanteilsteuerfrei = 0;
    atzteilzeitprozent = 0;
    vorlageumlagesatz = {};
}

std::array<std::byte, monatssatzlaenge> monatssatzkodieren(const Monatssatz& satz) {
    return satzkodieren<monatssatzlaenge>(satz);
}

Monatssatz monatssatzdekodieren(std::span<const std::byte, monatssatzlaenge> puffer) {
    return satzdekodieren<monatssatzlaenge, Monatssatz>(puffer);
}

void monatssatzalsgelesen(Monatssatz& ziel, const Monatssatz& satz, std::span<const std::byte, monatssatzlaenge> puffer) {
    alsgelesenuebernehmen(ziel, satz, puffer);
}

}  // namespace soldara
