#pragma once
// The program's first step once the window system runs: shows the start-up window.

namespace soldara {

// The start-up of the storage module (its start-up window, whose timer starts the program)
// belongs here; until it is built, a placeholder window shows that the program runs.
void anwendungstarten();

}  // namespace soldara
