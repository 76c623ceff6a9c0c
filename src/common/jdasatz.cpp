/*
 * Turns the jubilee and service-time record into its fixed-length bytes and back, using the shared
 * record codec.
 */
#include "common/jdasatz.h"

#include "common/satzfelder.h"

namespace soldara {

std::array<std::byte, jdasatzlaenge> jdasatzkodieren(const Jdasatz& satz) {
    return satzkodieren<jdasatzlaenge>(satz);
}

Jdasatz jdasatzdekodieren(std::span<const std::byte, jdasatzlaenge> puffer) {
    return satzdekodieren<jdasatzlaenge, Jdasatz>(puffer);
}

}  // namespace soldara
