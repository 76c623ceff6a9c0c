#pragma once
// The supplementary pension of an employee's month: the levy-liable pay and its ceiling, the
// employer's levy and the 9 % additional levy, the split of the levy into a tax-free part, a part
// taxed at a flat rate by the employer and a rest taxed with the wage, the part liable to social
// insurance under the remuneration rules (reduced contribution of at most 100 euros, 2.5 % rule,
// allowance of 13.30 euros), the flat taxes, the restructuring money, the capital contributions
// and the employee's share (line 41).

#include <cstdint>

#include "common/festkomma.h"

namespace soldara {

// Working values of the step. The flat-tax limit keeps its value for a taxation model outside 0
// to 5, so that such a fund keeps the limit it had.
extern double svevsatz;            // share of the reduced-contribution pay that counts (0.025)
extern float zusatzumlagegrenze;   // threshold of the 9 % levy this month, cents
extern int32_t svevfreibetrag;     // allowance, cents
extern int32_t pauschalierungsgrenze;  // flat-tax limit this month, cents

// The step itself, run after the deduction bases and before wage tax and social insurance.
void zvkberechnen();
// The employee's share by the row-41 code, run after the social-insurance step.
void zvkanteilberechnen();
// Presets the levy rate and the employee's share of a case's own rates (row 25 option 0).
void zvkanteilvorgeben();

}  // namespace soldara
