#include "common/monatssatz.h"

#include "common/satzfelder.h"

namespace soldara {

Monatssatz monatssatz;

std::array<int32_t, 3> arbeitnehmerpauschalsteuern{};
Festkomma vorlageumlagesatz;

std::array<std::byte, monatssatzlaenge> monatssatzkodieren(const Monatssatz& satz) {
    return satzkodieren<monatssatzlaenge>(satz);
}

Monatssatz monatssatzdekodieren(std::span<const std::byte, monatssatzlaenge> puffer) {
    return satzdekodieren<monatssatzlaenge, Monatssatz>(puffer);
}

}  // namespace soldara
