#pragma once
// What the calculation holds of one case month beyond the loaded record: put back to zero before
// a case month is loaded, and derived from the case's own records and the year's parameters right
// after it is loaded. So a month gives the same result whichever case was computed before it.

namespace soldara {

// Puts every per-case value of the calculation back to its state before the first calculation:
// the results and intermediate values of the steps, the fund values, the step count, the church
// tax of the case. The year's parameters (rate tables, ceilings, fund tables) and the change
// globals of an input handler stay.
void fallstandzuruecksetzen();

// After a case month is loaded: the special-rule digits from the case's codes, the fund values of
// row 25, the step count and the church-tax settings of the case's Land.
void fallmonatabgleichen();

// Points the hooks of the fund rates and the step count, which the carry-forward and the step
// progression call, at the calculation's own routines.
void fallstandregistrieren();

}  // namespace soldara
