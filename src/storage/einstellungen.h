#pragma once
// The user folder's settings record "soldara11.dim" and the working state it feeds, and the check
// at a folder's opening that sets damaged settings or a damaged template case aside.

#include <array>
#include <filesystem>
#include <string>

#include "common/einstellungssatz.h"
#include "storage/speicherdienste.h"

namespace soldara {

// The record buffer; its switches (internetsperre, realsperre, tresoraus, ...) are read in place.
extern Einstellungssatz einstellungssatz;

extern std::array<std::string, 3> briefkopf;  // employer, paying office, date of the letters
extern std::string schlusstext;               // closing text of the salary calculation, "$" = break
extern Fensterlage hauptfenstergeometrie;     // main window, twips
extern bool einstellungenneu;                 // the record was created by this start: no stored place yet
extern Fensterlage form2geometrie;
extern Fensterlage form3geometrie;
extern std::array<int, 2> geometriereserve;   // fields 524 and 526, kept and written back
extern int startbenutzer;                     // user folder to start with, 1 to 100

// Reads the record (creating it with its defaults when the file is empty) into the working state.
void einstellungenladen();
// Writes the working state into the record and the record to the file.
void einstellungenspeichern();
// Puts the working state into the record in memory as `einstellungenspeichern` does, without
// writing it: for an operation that writes it together with its own files.
const Einstellungssatz& einstellungssatzstellen();
// As `einstellungenspeichern`, forced to the disk: where the clerk stands after an operation that
// committed (a case created, deleted or moved, the year rolled over) must last with it, or a start
// after a power loss opens on another person under the old number.
void einstellungensichern();
// Keeps the printer in use (chosen in the printer set-up) in the record for the next start; a
// German message when it cannot be kept (too long for its field, or the file not written).
inline constexpr size_t druckerwahllaenge = 80;
std::string druckerwahlmerken();
// The record of a new folder.
Einstellungssatz einstellungsvorgaben();

// Sets the settings and the template case of the locked user folder `ordner` aside when they are
// damaged (torn, or settings holding values that cannot be), under a name of their own, and tells
// the user which; they are then made anew from the defaults. True when the settings were set aside.
bool beschaedigtevorgabenbeiseitelegen(const std::filesystem::path& ordner);

}  // namespace soldara
