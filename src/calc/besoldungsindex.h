#pragma once
// A civil servant's pay group across the civil servants' pay tables (`besoldungsindex`, 2 to 32):
// the row into the per-group tables of the special payment and the pension allocation.

namespace soldara {

// Pay schemes 0 to 7: `besoldungsindex` from pay scheme and group; any other combination leaves
// it unchanged.
void besoldungsindexsetzen();

// `stufenzahl` for the case's pay scheme, group, Land, month and year (through the option model
// of the step row; unchanged while none is registered).
void stufenzahlermitteln();

}  // namespace soldara
