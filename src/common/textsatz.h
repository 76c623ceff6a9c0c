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

// A year's text catalogue holds the texts 1 to 8000; every reader addresses them by number.
inline constexpr size_t textkatalogsaetze = 8000;

// Refuses, with a Dateifehler naming the file, an opened text catalogue that neither the install
// nor the program's own writes can have left: nothing but zero bytes, a text holding a control
// character (a file of other bytes), or fewer than its 8000 texts, all written (a copy cut short).
// An empty catalogue, as the program creates a missing one, is no catalogue yet and passes, and
// so does one the program extended from there (texts never written are zero bytes).
void textkatalogpruefen(const Satzdatei& katalog);

// Record n with blanks trimmed on both sides, as every reader uses it.
std::string textsatzlesen(const Satzdatei& datei, size_t nummer);
// Records `von` to `bis` trimmed, as textsatzlesen gives each, read in one go and kept while the
// file's stand holds: a list built from a block of the catalogue for every case of a batch reads
// the block once, and a record written since (the text editor's save, another program's change)
// is read afresh. The reference holds until the next call for the same block.
const std::vector<std::string>& textbereichlesen(const Satzdatei& datei, size_t von, size_t bis);
// Stores the text left-aligned, cut to 35 characters or padded with blanks.
void textsatzschreiben(Satzdatei& datei, size_t nummer, std::string_view text);

// "$" in a stored text stands for a line break.
std::vector<std::string> zeilenzerlegen(std::string_view gespeichert);
std::string zeilenverbinden(const std::vector<std::string>& zeilen);

}  // namespace soldara
