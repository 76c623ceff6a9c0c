#pragma once
// The prints of the annual totals window: the month table, the annual case list and the
// performance-pay list. They lay their lines out in character columns of Courier New 8 (names in
// Arial) and read the case lists from the window's grid as it shows them: row 16 the grand total,
// rows 21 on the case rows, the cost-centre headers ("." in "Nr." after the first) and the "Summe"
// rows of the groups.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/drucker.h"
#include "platform/fenster.h"

namespace soldara {

// What the window tells its prints.
struct Summendruckstand {
    int jahr = 0;
    std::string ebene;        // caption of the working level's button, "R E A L" ...
    int einzelwahl = -1;      // the single cost-centre entry shown, -1 for all
    std::string einzelname;   // its text in the list
    bool seitenwechsel = false;
    bool leistungsentgelt = false;
    // Told the rows still to go while a case list prints.
    std::function<void(int)> fortschritt;
};

// A cell as the case lists print it: the last 12 characters of nine blanks and the text; a
// longer text keeps every character and starts further left. Returns the start column.
int zellspalte(int spalte, const std::string& text);
// The combined column of benefits and levies: both cells read back as amounts (a text without a
// decimal comma counts 0) and added, printed without thousands points or trailing zeros;
// empty when both cells are.
std::string gemeinkostentext(const std::string& sachbezuege, const std::string& sonstiges);

// The annual case list from the grid, with the grand total unless one entry is shown; ends the
// document and returns the job's result.
Druckergebnis jahresgehaelterdrucken(const Gitter& gitter, const Summendruckstand& stand);
// The performance-pay list from the grid, in the orientation the printer has.
Druckergebnis leistungsentgeltedrucken(const Gitter& gitter, const Summendruckstand& stand);
// The month table: `gezeigt` the month values as the window shows them (single or running
// totals), `einzeln` the single months that make the "SUMME" line; columns as the window's.
Druckergebnis monatsgehaelterdrucken(const std::array<std::array<int64_t, 16>, 12>& gezeigt,
                                     const std::array<std::array<int64_t, 16>, 12>& einzeln, bool akkumuliert,
                                     const Summendruckstand& stand);

}  // namespace soldara
