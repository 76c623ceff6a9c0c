#pragma once
// Number texts of the formatted fields (German form: thousands point, decimal comma) and the
// file patterns of the file lists.

#include <string>
#include <string_view>

namespace soldara {

// Formats by a display pattern: "###,##0.00" (thousands groups, at least
// one integer digit, two decimals), "0.000", "0". The pattern's "," and "." are placeholders;
// the output uses "." between thousands and "," before the decimals. Halves round away from
// zero. An empty pattern shows the value with as many decimals as it has (up to 10).
std::string zahlformatieren(double wert, std::string_view format);

// A single-precision value as the fields show it: decimal comma, at most seven significant
// digits, no thousands points (0, 25,56, 5,833333).
std::string einfachgenautext(float wert);

// Reads a number as typed in a German field: points between thousands are ignored, a comma or a
// point before the decimals; a sign in front; anything after the number ends it. Empty or no
// number reads as 0.
double zahllesen(std::string_view text);

// "*.ttt", "G2011?.*": "*" any run of characters, "?" one character; "*.*" matches every
// name. Case is ignored: names of the data files come in any case.
bool musterpasst(std::string_view name, std::string_view muster);

}  // namespace soldara
