#pragma once
// Closing a program folder. Everything the program knows of a folder (the loaded case and month,
// the computed values, the settings, the yearly parameters, what a window or page holds) belongs
// to that folder only: the next folder, whether another user area, a restored backup or a new
// data path, must find the program as a fresh start leaves it. Each module forgets its own state;
// the modules above storage announce their reset here when they register.

namespace soldara {

// Adds a module's reset to those `ordnerschliessen` runs; announcing the same one again adds nothing.
void ordnerstandanmelden(void (*zuruecksetzen)());

// Closes every file of the folder and puts every per-folder state back to that of a fresh start.
// Where the program and the user area lie (`programmpfad`, `datenpfad`, `benutzernummer`,
// `benutzerordner`) and the hooks between the libraries stay.
void ordnerschliessen();

}  // namespace soldara
