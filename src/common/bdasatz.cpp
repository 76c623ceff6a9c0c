#include "common/bdasatz.h"

#include "common/satzfelder.h"
#include "common/satzkodierung.h"

namespace soldara {

std::array<std::byte, bdasatzlaenge> bdasatzkodieren(const Bdasatz& satz) {
    return satzkodieren<bdasatzlaenge>(satz);
}

Bdasatz bdasatzdekodieren(std::span<const std::byte, bdasatzlaenge> puffer) {
    return satzdekodieren<bdasatzlaenge, Bdasatz>(puffer);
}

std::optional<Bdasatz> bdasatzauswerten(std::span<const std::byte, bdasatzlaenge> roh) {
    Bdasatz satz = bdasatzdekodieren(roh);
    // A record of zeros past the end of the file decodes to NULs, which count as blank.
    if (trimmen(satz.bdadaten[0]).empty()) return std::nullopt;
    return satz;
}

}  // namespace soldara
