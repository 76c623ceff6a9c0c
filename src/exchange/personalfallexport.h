#pragma once
// Page 149: every case's twelve stored months as semicolon-separated lines for another personnel
// system, one line per case and month with 43 fields, read from the stored records (nothing is
// recalculated). The file appears whole under its name or not at all.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "overviews/uebersichtsdaten.h"

namespace soldara {

// "PKO_TT-MM-JJ_hh-mm-ss.txt".
std::string personalfalldateiname(int tag, int monat, int jahr, int stunde, int minute, int sekunde);

// Amount form: thousands points, decimal comma, two decimals ("1.234,56", "-0,05", "0,00").
std::string exportbetrag(int64_t cent);
// Plain number form: decimal comma, no thousands points, only the decimals needed ("1234,5").
std::string exportzahl(int64_t cent);
// Field 26: the health-insurance rate text of code `code` (empty beyond 0 to 129).
std::string kvsatzfeld(int code);

// The 43 fields of month `monat` (1 to 12) of a case, as the file writes them (fields with a
// ";", a quote, CR or LF quoted).
std::array<std::string, 43> personalfallfelder(const Uebersichtsdaten& d, int monat, int jahr);

// Writes the cases `von` to `fallanzahl` - 1 into `ordner`/`name`; returns the cases written.
// Throws Dateifehler; the file is then not there (an older one of the name stays as it was).
int personalfaelleschreiben(const std::filesystem::path& ordner, const std::string& name, int von);

// The layout grid of pages 148 and 149, hidden, placed and emptied for `zeilen` rows (3 fixed).
class Gitter;
Gitter& austauschgittervorbereiten(int zeilen);

// The page builder and the panel hooks of page 149.
void personalfallexportanmelden();

}  // namespace soldara
