#pragma once
// The program's first step once the window system runs: shows the start-up window.

namespace soldara {

// Registers the windows of case storage and shows the start-up window, whose timer starts the
// program one second later.
void anwendungstarten();

}  // namespace soldara
