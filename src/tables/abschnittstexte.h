#pragma once
// The names of a section's rows and the captions of its columns in the pay-table editor: mostly
// records of the working year's text catalogue, some fixed texts, and for the allowance sections
// texts chosen by area, year and month.

#include <array>
#include <functional>
#include <string>

namespace soldara {

struct Abschnittslage {
    int abschnitt = 0;         // 0 to 44
    int gewaehltesgebiet = 0;  // the area chosen in the editor
    int fallgebiet = 0;        // the case's area (`Fallkopf` element 2)
    int jahr = 2011;           // the working year
    int monatsindex = 0;       // the month of the table, 0 = January
};

// Text n of the catalogue: trimmed for names, as stored (35 characters) for allowance captions.
using Katalogtext = std::function<std::string(int satz)>;
// Entry i of the pay-group list of sheet row 5 (the A grades of area 5 after 2008), trimmed.
using Gruppeneintrag = std::function<std::string(int eintrag)>;

struct Abschnittstexte {
    std::array<std::string, 31> zeilennamen;     // by row - 1; empty where nothing names a row
    std::array<std::string, 27> beschriftungen;  // by column
};

// Names and captions when section `lage.abschnitt` is chosen. `getrimmt` reads a catalogue text
// trimmed, `roh` as stored.
Abschnittstexte abschnittstexte(const Abschnittslage& lage, const Katalogtext& getrimmt, const Katalogtext& roh,
                                const Gruppeneintrag& gruppe);

// Allowance captions 0 to 18 of row `zeile` (1 to 6) of an allowance section (11, 39 to 44).
std::array<std::string, 19> zulagentexte(const Abschnittslage& lage, int zeile, const Katalogtext& roh);

bool zulagenabschnitt(int abschnitt);

}  // namespace soldara
