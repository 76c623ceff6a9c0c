#pragma once
// The explanation of an option button in the footer line while the pointer is over it.

#include <optional>
#include <string>

namespace soldara {

// The explanation of row k for the case's settings: nothing where the row has none of its own
// (the explanation built last is shown again), "" where the row shows only its number.
std::optional<std::string> optionsfelderklaerung(int zeile);
// The whole footer text for row k: the prefix with the line number and the explanation.
std::string zeilenerklaerungtext(int zeile);
// Writes it into the footer, bold caption, and the right-click pointer of row 3.
void zeilenerklaerungzeigen(int zeile);

// The explanation last built (the program's shared scratch text for it).
extern std::string zwischentext;

}  // namespace soldara
