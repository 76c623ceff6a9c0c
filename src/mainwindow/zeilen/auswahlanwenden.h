#pragma once
// Applying the option just chosen for sheet row `zeilenwahl` (its index already stands in
// `Fallkopf`): the row's immediate rule (notices, dependent rows, the look of its amount cell, its
// change rule), then the common tail: the change code, the step progression, the captions, the
// recalculation with the carry-forward, and the new-case wizard's next row.

#include <cstdint>
#include <string>
#include <vector>

namespace soldara {

void auswahlanwenden();

// Whether the clerk's click in the option box of row `zeile` chose the entry already set there:
// `vorher` is what `Fallkopf` held before the click put the entry in. Such a choice changes
// nothing (no rule, no carry, no record written), so the caller stops. The wizard's step and the
// spare record still take it: there the rules set a new case up, and nothing typed is at stake.
// Row 8's counting children reopen their window, the way to change them.
bool auswahlschongesetzt(int zeile, int16_t vorher);
// The same test on any record: the entry already set, chosen again, outside the wizard's step
// and row 8's counting children. On the last record the caller still appends the spare.
bool gleicheauswahl(int zeile, int16_t vorher);

// The months of `monate` (indices 0 to 11, ascending) as a question names them: "im März", "von
// März bis Dezember", "im März und von Mai bis Dezember".
std::string monatsspanne(const std::vector<int>& monate);

// The counting-children window closed without confirming: row 8 gets back the option the month
// had before, and the option box goes away.
void kinderfensterabbrechen();

}  // namespace soldara
