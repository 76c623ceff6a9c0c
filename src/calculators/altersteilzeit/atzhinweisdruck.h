#pragma once
// The letter that goes with the printed salary sheet of an employee in part-time retirement: the
// employer's additional pension contributions, the reimbursement claims, and the progression
// proviso's estimate, from the month's computation as page 199 shows it.

namespace soldara {

// One portrait page from the variant table the month's computation left and the proviso's figures
// computed afresh; a failed print is told in a message box.
void atzhinweisdrucken();

// Hands the letter to page 199's "Hinweis drucken".
void atzhinweisregistrieren();

}  // namespace soldara
