#pragma once
// Settling the journals of a folder before its files are opened: the one way a start, a year switch
// and an area switch recover from an operation cut off by a crash. The two journals lie side by
// side below it and know neither each other nor the case files: the record journal
// (satzjournal.h) puts back the old bytes of a change of a few records, and the whole-file journal
// (ersetzungsjournal.h) completes a swap of whole files.

#include <filesystem>

namespace soldara {

// Puts back the old bytes a whole record journal of `ordner` holds, then completes a swap its
// whole-file journal records and removes new versions no journal names. Nothing while an operation
// prepares a swap in working versions of the folder (they are no leftovers). Called before any case
// file of the folder is opened.
void journalabschliessen(const std::filesystem::path& ordner);

}  // namespace soldara
