#pragma once
// The regulation button "§" of a sheet line: the law, ordinance, agreement clause or guideline
// that governs the line for the case (row 0: the export of the sheet).

#include <array>
#include <cstdint>

#include "web/linkwahl.h"

namespace soldara {

// What the choice reads of the case.
struct Vorschriftfall {
    std::array<int16_t, 56> fallkopf{};
    int jahr = 2011;
    int ost = 0;   // 1: East tariff area
    int west = 0;  // 1: the "West" box of a civil servant in an East Land
};

// The page of the regulation button of row `zeile` (1 to 53) by the general table, for a case
// that no Land of its own takes over.
Linkwahl vorschriftwaehlen(int zeile, const Vorschriftfall& fall);
// The page of the federal pay law for row `zeile` of a federal civil servant (Land 3).
Linkwahl bundesvorschriftwaehlen(int zeile, const Vorschriftfall& fall);
// The page of the pay law of the case's Land for row `zeile` (Länder 0, 1, 3, 14 and 16): the
// federal pages for Land 3, the state law portal with the paragraph's key for the others.
Linkwahl landesvorschriftwaehlen(int zeile, const Vorschriftfall& fall);
// Whether row `zeile` of the case goes to the pay law of its Land in place of the general table.
bool landesvorschriftzeile(int zeile, const Vorschriftfall& fall);

// Grade keys of the federal pay orders A, B, R and W for a group (link code "128"); an empty
// path for a group the order does not have.
Linkwahl gruppenschluesselasetzen(int gruppe);
Linkwahl gruppenschluesselbsetzen(int gruppe);
Linkwahl gruppenschluesselrsetzen(int gruppe);
Linkwahl gruppenschluesselwsetzen(int gruppe);
// The grade page of the social and educational services for a group.
Linkwahl sozialerziehungsschluesselsetzen(int gruppe);

// The regulation button of row `zeile` of the loaded case: chooses and opens its page; row 0
// starts the export of the sheet. `eintrag` 0 or more is taken as the row's entry in place of the
// case's own.
void vorschriftoeffnen(int zeile, int eintrag = -1);

}  // namespace soldara
