#pragma once
// Civil servants' pension allocation: the employer's levy to a pension fund or reserve in line 31,
// in place of the supplementary-pension levy of employees.

namespace soldara {

void versorgungsumlageberechnen();
// Kind 4: the Land percentage of July's pay at the final step of the pay group.
void versorgungsaufwandberechnen();

}  // namespace soldara
