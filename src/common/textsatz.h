#pragma once
// The 35-character text records of the text catalogues and the link table, and "$" as the
// line break of stored texts.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/satzdatei.h"

namespace soldara {

inline constexpr size_t textsatzlaenge = 35;

// Record n with blanks trimmed on both sides, as every reader uses it.
std::string textsatzlesen(const Satzdatei& datei, size_t nummer);
// Stores the text left-aligned, cut to 35 characters or padded with blanks.
void textsatzschreiben(Satzdatei& datei, size_t nummer, std::string_view text);

// "$" in a stored text stands for a line break.
std::vector<std::string> zeilenzerlegen(std::string_view gespeichert);
std::string zeilenverbinden(const std::vector<std::string>& zeilen);

}  // namespace soldara
