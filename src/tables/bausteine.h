#pragma once
// The text modules of the BAT pay-group catalogue and their arrangement per pay group: one module
// file and one index file per catalogue (Bund and Länder, municipalities, nursing), opened by the
// catalogue window and changed by the two small editors.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "common/satzdatei.h"

namespace soldara {

inline constexpr size_t bausteinsatzlaenge = 121;
inline constexpr size_t bausteinindexlaenge = 52;
inline constexpr size_t bausteintextbreite = 100;

struct Bausteinsatz {
    int16_t satznummer = 0;
    int16_t formart = 0;         // 0 Merkmal, 1 Heraushebung, 2 Bewährung, 3 Zulage, 4 Sonstiges
    int16_t schriftgroesse = 0;  // 0 large, 1 small
    std::array<std::string, 5> vorspann;  // 3 characters each, as stored
    std::string bausteintext;             // 100 characters, as stored
    bool operator==(const Bausteinsatz&) const = default;
};

struct Bausteinindex {
    std::array<int16_t, 8> links{};
    std::array<int16_t, 9> mitte{};
    std::array<int16_t, 9> rechts{};
    bool operator==(const Bausteinindex&) const = default;
};

std::array<std::byte, bausteinsatzlaenge> bausteinsatzkodieren(const Bausteinsatz& s);
Bausteinsatz bausteinsatzdekodieren(std::span<const std::byte, bausteinsatzlaenge> d);
std::array<std::byte, bausteinindexlaenge> bausteinindexkodieren(const Bausteinindex& s);
Bausteinindex bausteinindexdekodieren(std::span<const std::byte, bausteinindexlaenge> d);

// The catalogues: 0 Bund and Länder, 1 municipalities, 2 nursing.
enum class Batkatalog { bundlaender = 0, gemeinden = 1, pflege = 2 };
// The catalogue of a pay scheme (10, 11, 28, 29; 12, 14, 15, 30; 13, 16, 17, 31 and all others
// nursing).
Batkatalog batkatalogzuschema(int besoldungsart);

// The module and index files of the catalogue open in the catalogue window.
extern Satzdatei bausteindatei;
extern Satzdatei bausteinindexdatei;
// Opens the pair of a catalogue below `datenpfad`; missing files are created empty.
void bausteindateienoeffnen(Batkatalog katalog);
void bausteindateienschliessen();

// Record n (from 1); a record past the end reads as an empty module or arrangement. A number
// below 1 is refused with Dateifehler.
Bausteinsatz bausteinlesen(int n);
void bausteinschreiben(int n, Bausteinsatz s);
Bausteinindex bausteinindexlesen(int n);
void bausteinindexschreiben(int n, const Bausteinindex& s);

}  // namespace soldara
