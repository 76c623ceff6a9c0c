#pragma once
// Applying the option just chosen for sheet row `zeilenwahl` (its index already stands in
// `Fallkopf`): the row's immediate rule (notices, dependent rows, the look of its amount cell, its
// change rule), then the common tail: the change code, the step progression, the captions, the
// recalculation with the carry-forward, and the new-case wizard's next row.

namespace soldara {

void auswahlanwenden();

// The counting-children window closed without confirming: row 8 gets back the option the month
// had before, and the option box goes away.
void kinderfensterabbrechen();

}  // namespace soldara
