/*
 * Converts the yearly settings record to and from its fixed-length bytes through the shared record
 * codec, which gets the length as template argument.
 */
#include "common/jahresvorgaben.h"

#include "common/satzfelder.h"

namespace soldara {

std::array<std::byte, jahresvorgabenlaenge> jahresvorgabenkodieren(const Jahresvorgaben& satz) {
    return satzkodieren<jahresvorgabenlaenge>(satz);
}

Jahresvorgaben jahresvorgabendekodieren(std::span<const std::byte, jahresvorgabenlaenge> daten) {
    return satzdekodieren<jahresvorgabenlaenge, Jahresvorgaben>(daten);
}

}  // namespace soldara
