#include "common/benutzersatz.h"

#include "common/satzfelder.h"

namespace soldara {

std::array<std::byte, benutzersatzlaenge> benutzersatzkodieren(const Benutzersatz& satz) {
    return satzkodieren<benutzersatzlaenge>(satz);
}

Benutzersatz benutzersatzdekodieren(std::span<const std::byte, benutzersatzlaenge> puffer) {
    return satzdekodieren<benutzersatzlaenge, Benutzersatz>(puffer);
}

}  // namespace soldara
