#pragma once
// The panel's own pages (backup, updates, pay-table overview, transfer list, case order, take-over,
// the allowance assistant) register their builders, refreshers and branches here; the panel's
// registration calls it.

namespace soldara {

void eigeneseitenregistrieren();

}  // namespace soldara
