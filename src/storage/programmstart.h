#pragma once
// Start-up: the splash window whose timer starts the program, and `programmstarten`, which builds
// the whole working state (registry, user folder, template case, settings, yearly parameters,
// working files) and shows the main window. It is also how a new data path, a restored backup or
// a new password takes effect.

#include <filesystem>
#include <string>

// `tarifefehlen`, which the start and the windows read, is kept where the pay tables are opened.
#include "storage/tarifstand.h"

namespace soldara {

// Set by the start of the process: the update search of every start is still to run once the
// main window is on the screen.
extern bool startupdateausstehend;

// Registers the start-up window and connects storage to the calculation. The main window is
// registered by its own module and shown through `speicherdienste.hauptfensterzeigen`.
void startfensteranmelden();
// Points storage's hooks for the calculation at the calculation itself.
void speicherdiensteverbinden();
// What `main` calls: registers the windows and shows the start-up window, whose timer starts.
void programmbeginnen();
void programmstarten();

// "Version 1.0" and the build's date, as the start-up window shows them.
std::string versionstext();

}  // namespace soldara
