#pragma once
// Page 150: ordering the case names.

namespace soldara {

// Builds and shows page 150 (again after every deletion).
void namenordnenzeigen();
// Fills the twenty rows around the marked record, the scroll bar's value.
void fallzeilenfuellen();
void fallordnungregistrieren();

}  // namespace soldara
