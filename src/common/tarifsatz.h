#pragma once
// One row of a pay table "Tarife/<year><month>.ttt": 27 signed 32-bit amounts in cents, 108 bytes,
// records numbered from 1. Area L (the Land or tariff area 0 to 17) owns records L * 660 + 1 to
// L * 660 + 660.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/satzdatei.h"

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

// No pay table holds an amount of a million euros or more a month; a larger value comes from a
// damaged or foreign file, and sums of such values would overflow the sheet's 32-bit cents.
inline constexpr int32_t tarifbetraghoechstwert = 100'000'000;  // cents

// True when every amount of the record lies within the limit.
bool tarifsatzglaubhaft(const Tarifsatz& satz);
// The first record (from 1) of an open pay table that is not credible, or 0.
size_t tarifdateipruefen(const Satzdatei& datei);
// What reading a whole open pay table finds: its first record that is not credible (0 when none),
// and whether every amount it holds is 0 (a table of no records too).
struct Tarifdateibefund {
    size_t unglaubhaftersatz = 0;
    bool allesnull = true;
};
Tarifdateibefund tarifdateibefund(const Satzdatei& datei);

// Record `satznummer` of the open pay table of month index 0 (January) to 11. A table that is not
// open, a month index out of range, a record number below 1 or past the end read as zeros: the
// calculation then takes the amounts as 0 and the caller that shows the month reports the table.
// An amount beyond the limit reads as 0 (the opening of the tables reports the file).
Tarifsatz tarifsatzlesen(int monatsindex, int satznummer);

}  // namespace soldara
