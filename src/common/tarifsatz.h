#pragma once
// One row of a pay table "Tarife/<year><month>.ttt": 27 signed 32-bit amounts in cents, 108 bytes,
// records numbered from 1. Area L (the Land or tariff area 0 to 17) owns records L * 660 + 1 to
// L * 660 + 660.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace soldara {

inline constexpr size_t tarifsatzlaenge = 108;
inline constexpr int tarifspalten = 27;
inline constexpr int tarifgebietsaetze = 660;

struct Tarifsatz {
    std::array<int32_t, tarifspalten> betraege{};
    bool operator==(const Tarifsatz&) const = default;
};

std::array<std::byte, tarifsatzlaenge> tarifsatzkodieren(const Tarifsatz& satz);
Tarifsatz tarifsatzdekodieren(std::span<const std::byte, tarifsatzlaenge> daten);

// Record `satznummer` of the open pay table of month index 0 (January) to 11. A table that is not
// open, a month index out of range, a record number below 1 or past the end read as zeros: the
// calculation then takes the amounts as 0 and the caller that shows the month reports the table.
Tarifsatz tarifsatzlesen(int monatsindex, int satznummer);

}  // namespace soldara
