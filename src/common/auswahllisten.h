#pragma once
// The option lists of the sheet rows: for every row the texts of its options (35 characters),
// entry k belonging to option index k. The option model of the main window builds most of them;
// the calculation fills the rows whose options it decodes itself (8, 9, 12 to 14).

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace soldara {

inline constexpr int auswahlzeilen = 56;
extern std::array<std::vector<std::string>, auswahlzeilen> auswahllisten;

// Sets entry `eintrag` of row `zeile`, growing the list as needed; rows or entries out of range
// are ignored.
void auswahleintragsetzen(int zeile, int eintrag, std::string_view text);
// Entry `eintrag` of row `zeile`, empty when the list has none.
std::string auswahleintrag(int zeile, int eintrag);

}  // namespace soldara
