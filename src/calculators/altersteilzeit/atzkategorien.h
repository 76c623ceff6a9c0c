#pragma once
// The table of part-time-retirement categories on the main window: which kinds of pay each letter
// of the `bru` column stands for and which top-up bases it counts towards.

namespace soldara {

// Builds the table in `MSFlexGrid1` over the sheet's right half while `SSPanel6` is hidden; an open
// table is left as it is. Showing and hiding the panel is the main window's.
void kategorientabellezeigen();

}  // namespace soldara
