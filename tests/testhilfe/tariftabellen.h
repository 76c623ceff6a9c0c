#pragma once
// Fixture pay tables: a few records written through the record codec into "Tarife/" of a
// temporary data root and opened into `tarifdateien`, as case storage opens them.

#include <filesystem>
#include <map>
#include <string>

#include "common/arbeitsdateien.h"
#include "common/tarifsatz.h"

namespace soldara::test {

// Record number (from 1) to row.
using Tarifinhalt = std::map<int, Tarifsatz>;

inline std::filesystem::path tarifpfad(const std::filesystem::path& datenwurzel, int jahr, int monat) {
    return datenwurzel / "Tarife" / (std::to_string(jahr) + std::to_string(monat) + ".ttt");
}

// Writes the table of month `monat` (1 to 12) of `jahr`.
inline void tariftabelleschreiben(const std::filesystem::path& datenwurzel, int jahr, int monat,
                                  const Tarifinhalt& inhalt) {
    std::filesystem::create_directories(datenwurzel / "Tarife");
    Satzdatei datei(tarifpfad(datenwurzel, jahr, monat), tarifsatzlaenge);
    for (const auto& [nummer, satz] : inhalt) {
        auto daten = tarifsatzkodieren(satz);
        datei.schreiben(static_cast<size_t>(nummer), daten);
    }
}

// The same rows in every month of the year.
inline void jahrestabellenschreiben(const std::filesystem::path& datenwurzel, int jahr, const Tarifinhalt& inhalt) {
    for (int monat = 1; monat <= 12; ++monat) tariftabelleschreiben(datenwurzel, jahr, monat, inhalt);
}

// Opens the tables of `jahr` that exist into `tarifdateien`; the others stay closed.
inline void tarifdateienoeffnen(const std::filesystem::path& datenwurzel, int jahr) {
    for (int monat = 1; monat <= 12; ++monat) {
        auto& datei = tarifdateien[static_cast<size_t>(monat - 1)];
        datei.schliessen();
        auto pfad = tarifpfad(datenwurzel, jahr, monat);
        if (std::filesystem::exists(pfad)) datei.oeffnen(pfad, tarifsatzlaenge);
    }
}

inline void tarifdateienschliessen() {
    for (auto& datei : tarifdateien) datei.schliessen();
}

}  // namespace soldara::test
