#pragma once
// A journal a start finds that does not belong to the files beside it (another folder's, a folder's
// restored from a backup) or that holds what the program never writes (damaged, or made by hand) is
// carried out nowhere: it is set aside under a name no start reads as a journal, every file stays as
// it is, and the clerk is told which journal, the first file that does not fit and what to do. Both
// journals use it; it knows neither.

#include <filesystem>
#include <string>

namespace soldara {

// Renames `journalpfad` to "<name>.beiseite" (a free number behind it when that name is taken) in
// its folder, forces the folder and shows the message; the name it now has. `datei` is the first file
// the journal names that does not fit, `grund` why; `beschaedigt` when the journal holds what no
// operation writes.
std::filesystem::path journalbeiseitelegen(const std::filesystem::path& journalpfad, const std::string& datei,
                                           const std::string& grund, bool beschaedigt);

}  // namespace soldara
