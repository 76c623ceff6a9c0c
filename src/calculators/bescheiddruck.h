#pragma once
// The pieces the decision letters of the calculators share, on the printer in use: the letterhead
// (employer at column 8 with the letter date at 7000, the paying office below) and the address
// block (salutation, name, postal address and the service address beside them). The jubilee, the
// seniority, the pay-transfer and the structural-compensation letters all print with them, so
// they live beside the calculator families rather than in one of them.

#include <cstdint>
#include <string>
#include <string_view>

namespace soldara {

void bescheidkopfdrucken();
void bescheidanschriftdrucken(const std::string& name);
// Ends the document; a failed print shows its message.
void bescheidbeenden(const char* was);
// Print statements of the letters: text at a position in twips, text at a text column (both keep
// the line), and line ends.
void druckenbei(int32_t x, std::string_view text);
void druckenspalte(int spalte, std::string_view text);
void leerzeilen(int zeilen = 1);

}  // namespace soldara
