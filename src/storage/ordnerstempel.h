#pragma once
// The stamp of a user folder's state: a file of its own beside the case files that every completed
// operation through a journal moves on, and that a backup saves and restores with the case files.
// A journal records the stamp it was written on and the one its operation leads to; a start carries
// a journal out only on the state it was written on (or, its operation complete, leaves it undone),
// and sets aside one that finds another state: put back after its operation completed and a later
// one, or lying beside a restored backup. Both journals use it; it knows neither.
//
// The stamp an operation leads to is taken from the stamp before it and the journal's content
// (SHA-256), so that the same operation on the same state always gives the same stamp, and another
// operation, on a restored backup say, never meets a later state's stamp by chance. A folder's first
// stamp is drawn at random when the start finds none. A folder without a stamp (one no start of this
// release opened) ties its journals to nothing, as before.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace soldara {

inline constexpr const char* ordnerstempelname = "soldara11.stempel";

using Ordnerstempel = std::array<std::byte, 16>;
// The bytes of the stamp's file: a mark, the stamp and a print of both, so that a write torn in
// it is told from a stamp.
inline constexpr size_t stempeldateibytes = 32;
std::array<std::byte, stempeldateibytes> stempelkodieren(const Ordnerstempel& stempel);

// What the folder's stamp file holds.
struct Stempelbefund {
    bool vorhanden = false;
    bool lesbar = false;  // false: cut, torn or damaged
    Ordnerstempel stempel{};
};
Stempelbefund stempellesen(const std::filesystem::path& ordner);
// The same of a file under another name (a new version of the stamp's file).
Stempelbefund stempeldateilesen(const std::filesystem::path& datei);

// The stamp a journal ties itself to, and the one its operation leads to; none in a folder without
// a stamp.
struct Stempelwechsel {
    std::optional<Ordnerstempel> vorher, nachher;
};
// The change an operation whose journal holds `inhalt` (apart from this change) makes, on a folder
// found as `befund`: none where the folder has no stamp file.
Stempelwechsel stempelwechsel(const Stempelbefund& befund, std::span<const std::byte> inhalt);

// Where a folder found as `befund` stands to a journal's change: on the state it was written on
// (`vorher`; a stamp torn by a crash while it was written too), on the state its operation
// completed (`nachher`), or on another (`fremd`).
enum class Stempellage { vorher, nachher, fremd };
Stempellage stempellage(const Stempelwechsel& wechsel, const Stempelbefund& befund);
// Why a journal of `fremd` does not belong to the folder, for the box that names it.
std::string stempelgrund();

// The change in a journal's binary head: a byte saying which are there, then both (zeros for none).
inline constexpr size_t stempelwechselbytes = 1 + 16 + 16;
void stempelwechselanhaengen(std::vector<std::byte>& aus, const Stempelwechsel& wechsel);
// False when the flag byte is not one this program writes.
bool stempelwechsellesen(std::span<const std::byte, stempelwechselbytes> roh, Stempelwechsel& wechsel);
// The same as text in the whole-file journal's head: 32 hexadecimal digits, "-" for none.
std::string stempeltext(const std::optional<Ordnerstempel>& stempel);
bool stempeltextlesen(const std::string& text, std::optional<Ordnerstempel>& stempel);

// Writes `stempel` over the folder's stamp file and forces it, as a recovery does that leaves the
// files at a state whose stamp the file does not hold.
void stempelschreiben(const std::filesystem::path& ordner, const Ordnerstempel& stempel);
// A folder whose stamp file is missing or unreadable gets a fresh one, forced with its folder: the
// start calls it once the folder's journals are settled.
void ordnerstempelanlegen(const std::filesystem::path& ordner);

}  // namespace soldara
