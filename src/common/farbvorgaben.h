#pragma once
// The colour presets of the main window per working year: seventeen area colours (Windows colour
// references, red + 256 green + 65536 blue) and the border style of the area panels (0 to 3), in
// the order of `Farbtabelle`.

#include <array>
#include <cstdint>
#include <optional>

namespace soldara {

inline constexpr int farbvorgabeerstesjahr = 2008;
inline constexpr int farbvorgabeletztesjahr = 2012;

using Farbwerte = std::array<int32_t, 18>;

// The entries the year's own preset sets; an empty entry is left as it was (2010 keeps the
// backgrounds of the left half). Years outside 2008 to 2012 set nothing.
std::array<std::optional<int32_t>, 18> farbvorgabeeintraege(int jahr);

// Puts the year's preset over `tabelle`, leaving the entries the preset does not touch.
void farbvorgabeanwenden(int jahr, Farbwerte& tabelle);

// The whole table a year gets when the yearly records are created, the years in order from 2008:
// 2010 takes the left-half backgrounds of 2009's preset. A year outside the range gets 2011's.
Farbwerte farbvorgabe(int jahr);

}  // namespace soldara
