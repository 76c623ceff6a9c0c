#pragma once
// The pay-seniority window `BDAform`: birthday, appointment, entry grade and creditable periods
// give the start of the pay seniority, which it hands to the case as the date of sheet line 1.

namespace soldara {

// Registers the window and fills the main window's hook that opens it.
void dienstalterregistrieren();
// Shows the window for the current case (loading it when it is not loaded) and recomputes it.
void dienstalterzeigen();

}  // namespace soldara
