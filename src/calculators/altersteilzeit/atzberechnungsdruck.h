#pragma once
// The print of page 199: the employee's part-time-retirement month as the sheet shows it.

namespace soldara {

// One landscape page from the texts of page 199's grid and the case's settings; a failed print
// is told in a message box.
void atzberechnungdrucken();

}  // namespace soldara
