#pragma once
// The print of page 199: the employee's part-time-retirement month as the sheet shows it.

#include <array>

namespace soldara {

// The month names the part-time-retirement prints put into their titles.
inline constexpr std::array<const char*, 12> atzmonatsnamen = {"Januar", "Februar", "März",      "April",
                                                               "Mai",    "Juni",    "Juli",      "August",
                                                               "September", "Oktober", "November", "Dezember"};

// One landscape page from the texts of page 199's grid and the case's settings; a failed print
// is told in a message box.
void atzberechnungdrucken();

}  // namespace soldara
