#pragma once
// The two pages of the pay-seniority decision, printed from what the window `BDAform` shows:
// the letter (page 1) and the calculation of the postponement (page 2). They compute nothing.

namespace soldara {

// Page 1: letterhead, address, the decision, its reasons and the legal-remedy notice of the user
// folder (the template's while the user's copy is missing or blank).
void bdabescheiddrucken();
// Page 2, landscape: the exceeding time, the two frames' periods and the total postponement.
void bdaberechnungdrucken();

}  // namespace soldara
