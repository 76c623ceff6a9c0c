#pragma once
// The order of the text catalogue as its editor pages through it: the 51 categories with their
// record ranges, the category a record belongs to, the heading shown above a record, the search,
// and what a stored text must be.

#include <optional>
#include <string>
#include <string_view>

#include "common/satzdatei.h"

namespace soldara {

inline constexpr int katalogkategorien = 51;
inline constexpr int katalogletztersatz = 8000;
// The search stops before the per-year texts of the program itself.
inline constexpr int katalogsuchende = 6999;

struct Katalogbereich {
    int von, bis;
};
// Records of category i; category 49 takes the 18 records of Land `land`.
Katalogbereich katalogbereich(int kategorie, int land);
// Caption of category i: 0 to 37 the pay-scheme names (catalogue records 5271 to 5308), which
// the caller reads; empty here for those.
std::string_view kategoriebeschriftung(int kategorie);
// The category a record belongs to (first matching range).
int katalogkategorie(int satz);
// The record whose text is the heading of record n.
int katalogueberschrift(int satz);

// The first record from `von` to 6999 whose trimmed text holds the trimmed word (exact case).
std::optional<int> katalogsuchen(const Satzdatei& katalog, std::string_view wort, int von);

// Why a text cannot be stored, or nothing: longer than 35 characters, or a character that
// Windows-1252 lacks.
std::optional<std::string> katalogtextpruefen(std::string_view text);

}  // namespace soldara
