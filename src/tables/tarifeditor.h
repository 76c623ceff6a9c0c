#pragma once
// The pay-table editor `Tarife`: one month's table of the working year, row by row; an amount
// confirmed with Enter is stored into that month and every later month at once. Its strips edit
// the month's comment lines and copy sections between areas, months and years; its print lists
// a section with check sums.

#include <array>
#include <functional>
#include <string>

namespace soldara {

// What the editor shows, for the print and the tests.
struct Tarifeditorstand {
    int monatsindex = 0;  // the month it was opened with, 0 = January
    int abschnitt = 0;
    int gebiet = 0;
    int zeile = 1;
    std::array<std::string, 31> zeilennamen;
};
const Tarifeditorstand& tarifeditorstand();

// Shows the row again from the tables, when the editor is open (the tables were read afresh).
void tarifeditorerneuern();

// Registers the window under "Tarife".
void tarifeditoranmelden();

// The print of the shown section with its check sums (set by the print library).
extern std::function<void()> tarifdruckhook;

}  // namespace soldara
