#pragma once
// How the program is put together: every hook between the libraries set in one place, and the
// first step once the window system runs.

namespace soldara {

// Connects every hook the libraries leave to each other: storage and the calculation, the
// deduction steps, the yearly parameters, the fund rates and step count, part-time retirement,
// the rules of the sheet rows.
// The program calls it once before the start; tests of whole months call it the same way.
void diensteregistrieren();

// Registers the windows of case storage and shows the start-up window, whose timer starts the
// program one second later.
void anwendungstarten();

}  // namespace soldara
