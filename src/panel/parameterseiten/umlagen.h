#pragma once
// The windows and panel pages of the statutory deductions: the health-insurance and levy rates
// (`KV`), the levy overview (`Umlagekassen`), the marginal-job assistant (`SV`) and the pages of
// the supplementary pension and the month's deductions.

namespace soldara {

// Registers the windows by name and the pages with the panel (called once when the program is
// put together).
void umlagenregistrieren();

}  // namespace soldara
