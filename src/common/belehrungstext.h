#pragma once
// The legal-remedy notice that ends a decision letter: one record of 1,400 Windows-1252
// characters, blank-filled, in "Belehrung.txt". Every user folder keeps its own copy; the
// template of the installed texts stands in for a copy that is missing or blank. A "$" in the
// text ends a printed line.
//
// Reading never creates or changes a file: only an explicit save writes the user copy, so a
// user's wording survives whatever it begins with.

#include <array>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace soldara {

inline constexpr size_t belehrungstextlaenge = 1400;

// The text cut or blank-filled to 1,400 characters, in Windows-1252.
std::array<std::byte, belehrungstextlaenge> belehrungstextkodieren(std::string_view text);
// The record as UTF-8, trailing blanks kept (NULs of a never-written record read as blanks).
std::string belehrungstextdekodieren(std::span<const std::byte, belehrungstextlaenge> roh);

// Record 1 of the user copy, or of the template when the copy is missing or blank; an empty text
// when neither holds one. Throws Dateifehler when a file exists but cannot be read.
std::string belehrungstextlesen(const std::filesystem::path& kopie, const std::filesystem::path& vorlage);
// Stores the text as the user copy's record 1, replacing the whole file through a temporary one.
// Throws Dateifehler.
void belehrungstextspeichern(const std::filesystem::path& kopie, std::string_view text);

}  // namespace soldara
