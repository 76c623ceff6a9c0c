#pragma once
// Page 49: the pay tables of the working year and their comments.

#include <array>
#include <string>

namespace soldara {

void tarifuebersichtseitezeigen();
// The four comment lines of the table of `jahr`, month 1 to 12, trimmed; blanks when none.
std::array<std::string, 4> tarifkommentarlesen(int jahr, int monat);
void tarifuebersichtregistrieren();

}  // namespace soldara
