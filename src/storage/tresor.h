#pragma once
// The backup safe: at every program end the case, companion and parameter files of the user
// folder are copied into "Backup1" (the newest of three generations). A generation counts only
// when it is complete; restoring one first keeps the current state as a safety copy and then
// swaps the generation's files in as one journaled step.

#include <filesystem>
#include <string>
#include <vector>

namespace soldara {

namespace fs = std::filesystem;

inline constexpr const char* generationsmarke = "soldara11.fertig";
inline constexpr const char* sicherheitskopie = "Sicherheitskopie";

// Source and target folder of `benutzerordnerkopieren`, set by its caller.
extern std::string quellordner;
extern std::string zielordner;

// The files of a folder that a backup copies: month and year files of 2004 to 2012, the companion
// files of those years and those without a year, the template case and the parameter files.
std::vector<fs::path> sicherungsdateien(const fs::path& ordner);
bool generationvollstaendig(const fs::path& generation);

// Copies the backup files from `quellordner` into `zielordner`, overwriting files of the same name.
void benutzerordnerkopieren();
// Rotates the generations and copies the user folder into a new "Backup1".
void tresoraktivieren();
// Finishes a rotation a crash interrupted (a complete new generation takes its place) or removes
// a new generation that was never completed.
void tresorabschliessen(const fs::path& ordner);
// Restores generation 1 to 3 into the user folder: afterwards its case and parameter files are
// exactly the generation's, and the state before is kept in "Sicherheitskopie"; false (after a message) when it is incomplete
// or a file operation failed. The caller restarts the program afterwards.
bool sicherungzurueckladen(int generation);

}  // namespace soldara
