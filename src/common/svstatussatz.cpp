#include "common/svstatussatz.h"

#include <algorithm>

#include "common/satzfelder.h"

namespace soldara {

std::array<std::byte, svstatussatzlaenge> svstatussatzkodieren(const Svstatussatz& satz) {
    return satzkodieren<svstatussatzlaenge>(satz);
}

Svstatussatz svstatussatzdekodieren(std::span<const std::byte, svstatussatzlaenge> puffer) {
    return satzdekodieren<svstatussatzlaenge, Svstatussatz>(puffer);
}

std::optional<Svstatussatz> svstatussatzauswerten(std::span<const std::byte> roh, bool jenseitsdesendes) {
    if (jenseitsdesendes || roh.size() != svstatussatzlaenge) return std::nullopt;
    if (std::all_of(roh.begin(), roh.end(), [](std::byte b) { return b == std::byte{0}; })) return std::nullopt;
    return svstatussatzdekodieren(roh.first<svstatussatzlaenge>());
}

}  // namespace soldara
