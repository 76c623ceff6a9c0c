#pragma once
// What the pages of the yearly parameters share beyond the panel's grid (`panel/seitengitter.h`):
// reading typed numbers of the grids' cells, the names of the Länder and the special-payment law.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/festkomma.h"
#include "panel/seitengitter.h"

namespace soldara {

// The number a typed text begins with: blanks, a sign, digits and at most one decimal point, the
// point being the only decimal sign; 0 when the text begins with no number.
// It stays apart from the sheet's reader, which refuses a whole text: the grids' '.' key asks it
// only for the number a half-typed cell begins with, and the stored rates were always read by it.
double zahlwert(std::string_view text);
// Replaces the first comma by a point, so that a German number reads with `zahlwert`.
std::string kommazupunkt(std::string_view text);
// A grid cell's typed text as a number by the sheet's rules, in 1/`skala`: no letters, no second
// decimal mark, no sign unless `negativ`, not more than `hoechst`. The grids' keys write a point or
// a comma for the decimal mark, so here each point is one: "1.2.3" is no number, not 1,2. A refused
// text is said with the sheet's message and nothing is returned; `format` shows the limit in it.
std::optional<int64_t> zellzahlannehmen(std::string text, int64_t skala, int64_t hoechst, bool negativ = false,
                                        std::string_view format = "");
// A percentage share typed into a grid cell (annual special payment, pay by employment): 0 to 101
// percent with four decimals kept. A text of more than seven characters is taken only when it
// begins with "100." (as 100); any other text too long for the four decimals is refused with a
// message, as every text `zellzahlannehmen` refuses.
std::optional<Festkomma> anteilzellenehmen(std::string_view text);

// The name of Land code 0..17 as the option list of sheet row 2 holds it, trimmed.
std::string landname(int land);

// The special-payment law of the case's Land (`Fallkopf` element 2).
void sonderzahlungsgesetzoeffnen();

}  // namespace soldara
