#pragma once
// The printed civil servant's top-up sheet: page 200 of the panel on one portrait page, under the
// employer's letterhead, with the extra tax the top-up brings at the annual assessment.

#include <array>

namespace soldara {

// The month names the part-time-retirement prints put into their titles.
inline constexpr std::array<const char*, 12> atzmonatsnamen = {"Januar", "Februar", "März",      "April",
                                                               "Mai",    "Juni",    "Juli",      "August",
                                                               "September", "Oktober", "November", "Dezember"};

// Prints the sheet as page 200 shows it; a failed job shows its message and is not reported
// printed. Expects page 200 built and shown.
void aufstockungdrucken();

// Hands the print to the page's "Drucken" button.
void aufstockungsdruckregistrieren();

}  // namespace soldara
