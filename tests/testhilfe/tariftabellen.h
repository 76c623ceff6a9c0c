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

// The bytes of a table of `saetze` records whose amounts are all credible; `kennung` tells tables
// apart (an archive's member, a table on disk).
inline std::string tabellenbytes(int saetze, int32_t kennung) {
    std::string inhalt;
    for (int n = 1; n <= saetze; ++n) {
        Tarifsatz satz;
        for (auto& betrag : satz.betraege) betrag = kennung + n;
        const auto daten = tarifsatzkodieren(satz);
        inhalt.append(reinterpret_cast<const char*>(daten.data()), daten.size());
    }
    return inhalt;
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
