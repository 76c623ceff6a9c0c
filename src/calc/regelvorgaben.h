#pragma once
// Factory values of the parameter groups the monthly calculation reads from the yearly settings:
// the special-rule codes of the deductions and payments list and of the benefits-in-kind list,
// the pension-allocation percentages per Land and the rates of the allowance assistants. Each
// overwrites its group for `arbeitsjahr` in memory; the caller saves the record.

namespace soldara {

void einbehaltregelnvorgeben();
void sachbezugregelnvorgeben();
void versorgungssaetzesetzen();
void zuschlagsvorgabeneinssetzen();
void zuschlagsvorgabenzweisetzen();

}  // namespace soldara
