#pragma once
// The four comment lines of a monthly pay table, "Tarife/Kommentar.txt" below the data root:
// 300-byte records of four 75-character lines (Windows-1252, padded with blanks), one record per
// month from January 2006 on. The pay-table editor writes them; its title and the pay-table
// overview page read them.

#include <array>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

namespace soldara {

inline constexpr size_t tarifkommentarlaenge = 300;
inline constexpr size_t tarifkommentarbreite = 75;

struct Tarifkommentar {
    std::array<std::string, 4> zeilen;  // as stored, blanks kept
    bool operator==(const Tarifkommentar&) const = default;
};

std::array<std::byte, tarifkommentarlaenge> tarifkommentarkodieren(const Tarifkommentar& k);
Tarifkommentar tarifkommentardekodieren(std::span<const std::byte, tarifkommentarlaenge> daten);

// Record of a month (1 to 12): January 2006 is 1, January 2011 is 61, December 2012 is 84.
inline int tarifkommentarsatz(int jahr, int monat) { return (jahr - 2006) * 12 + monat; }

// The comment of a month as read from "<datenpfad>Tarife/Kommentar.txt"; a missing file or a
// record past its end reads as four empty lines.
Tarifkommentar tarifkommentarlesen(const std::filesystem::path& datei, int jahr, int monat);

}  // namespace soldara
