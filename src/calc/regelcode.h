#pragma once
// The special-rule code of one special sheet row: six decimal characters, position 1 first,
// "000000" for no rule. On disk it is a six-byte text; the calculation reads its digits.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace soldara {

// Digits 1 to 6 of a code at elements 0 to 5.
using Regelziffern = std::array<int16_t, 6>;

// A character that is no decimal digit, and a missing one, counts as 0.
Regelziffern regelcodezerlegen(std::string_view code);
// Each digit by its absolute value; a value that is no single digit gives "0", so the code
// stays six characters long.
std::string regelcodebilden(const Regelziffern& ziffern);

// Between `sonderregelcodes` and the digit table `sonderregelziffern`, one slot or all five.
void sonderregelslotzerlegen(int slot, std::string_view code);
std::string sonderregelslotbilden(int slot);
void sonderregelnzerlegen();

}  // namespace soldara
