#pragma once
// The option box drawn on the main window, and the option model's hooks into the main window.

namespace soldara {

// Builds the box of row `zeilenwahl` on `form1`'s `Kcombo`, `zgrid`, labels and link buttons.
void auswahlboxzeigen();

// Sets the main window's hooks into the option model (box, choice, list builders) and the option
// model's display hooks that reach the main window's controls. Call once with the main window.
void auswahlfensteranmelden();

}  // namespace soldara
