#pragma once
// Page 150: ordering the case names.

namespace soldara {

// Builds and shows page 150 (again after every deletion).
void namenordnenzeigen();
// Fills the twenty rows around the marked record, the scroll bar's value.
void fallzeilenfuellen();
void fallordnungregistrieren();

// After the cases were renumbered (moved, deleted, sorted): case `neu` becomes the current case
// and its month is read afresh. The working state held the month of the case that had the old
// number; left there, the next save would write it over whichever case has that number now.
void aktuellenfallzeigen(int neu);

}  // namespace soldara
