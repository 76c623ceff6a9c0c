#pragma once
// The windows and panel pages of the statutory deductions: the health-insurance and levy rates
// (`KV`), the levy overview (`Umlagekassen`) and the pages of the supplementary pension and the
// month's deductions. The marginal-job assistant (`SV`) works on the case and is registered with
// the case pages.

namespace soldara {

// Registers the windows by name and the pages with the panel (called once when the program is
// put together).
void umlagenregistrieren();

}  // namespace soldara
