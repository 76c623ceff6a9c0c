#pragma once
// The month's supplementary-pension statement: 34 captions (some with the current rates) and the
// amounts beside them, from the results of the supplementary-pension step. The deductions page,
// its annex and the statement on the panel show these rows.

#include <array>
#include <cstdint>
#include <string>

namespace soldara {

inline constexpr int atvzeilenanzahl = 34;

// The captions of rows 0 to 33. Row 33 depends on the employee-share code (Fallkopf 41); a code
// it has no caption for leaves `bisherzeile33` standing.
std::array<std::string, atvzeilenanzahl> atvzeilentexte(const std::string& bisherzeile33);

// The amounts of rows 1 to 33 in cents (row 0 unused; row 25 is the heading of the employer's
// cost and has no amount).
std::array<int64_t, atvzeilenanzahl> atvzeilenbetraege();

// A rate as the statement writes it: the plain number in German form, no fixed decimals.
std::string satzalstext(double prozent);

}  // namespace soldara
