#pragma once
// The prints of the pay tables and the text catalogue: a section of the pay-table editor with the
// check sums of each row, and a range of catalogue records.

#include <functional>
#include <string>

namespace soldara {

// The section the pay-table editor shows, for its area and month: one column per row, one line
// per amount column, then the two check sums of each row.
void tarifabschnittdrucken();
// Records von..bis, each as its number, two blanks and its 35 characters.
void katalogdrucken(int von, int bis, const std::function<std::string(int)>& satz);

// Sets the print hooks of the editors.
void tarifdruckregistrieren();

}  // namespace soldara
