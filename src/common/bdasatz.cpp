#include "common/bdasatz.h"

#include "common/satzfelder.h"

namespace soldara {

std::array<std::byte, bdasatzlaenge> bdasatzkodieren(const Bdasatz& satz) {
    return satzkodieren<bdasatzlaenge>(satz);
}

Bdasatz bdasatzdekodieren(std::span<const std::byte, bdasatzlaenge> puffer) {
    return satzdekodieren<bdasatzlaenge, Bdasatz>(puffer);
}

std::optional<Bdasatz> bdasatzauswerten(std::span<const std::byte, bdasatzlaenge> roh) {
    Bdasatz satz = bdasatzdekodieren(roh);
    // A record of zeros decodes to NUL characters, which count as blank like spaces.
    auto leer = [](const std::string& t) { return t.find_first_not_of(std::string(" \0", 2)) == std::string::npos; };
    if (leer(satz.bdadaten[0])) return std::nullopt;
    return satz;
}

}  // namespace soldara
