#include "common/einstellungssatz.h"

#include "common/satzfelder.h"

namespace soldara {

int fallzahlindex(int jahr) {
    if (jahr == 2006) return 9;
    if (jahr >= 2007 && jahr <= 2012) return jahr - 2007;
    return -1;
}

std::array<std::byte, einstellungssatzlaenge> einstellungssatzkodieren(const Einstellungssatz& satz) {
    return satzkodieren<einstellungssatzlaenge>(satz);
}

Einstellungssatz einstellungssatzdekodieren(std::span<const std::byte, einstellungssatzlaenge> puffer) {
    return satzdekodieren<einstellungssatzlaenge, Einstellungssatz>(puffer);
}

}  // namespace soldara
