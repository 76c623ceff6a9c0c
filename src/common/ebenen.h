#pragma once

#include <string>

#include "common/arbeitsstand.h"

namespace soldara {

// A level's name as the window and its messages show it; empty for no level.
inline std::string ebenenname(int ebene) {
    constexpr const char* namen[3] = {"INFO", "PLAN", "REAL"};
    return ebene >= ebeneinfo && ebene <= ebenereal ? namen[ebene] : "";
}

}  // namespace soldara
