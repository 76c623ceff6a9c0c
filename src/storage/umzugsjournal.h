#pragma once
// The move form of the record journal (satzjournal.h, `satzeumziehen`): what a move of records up
// within their files is (each file's runs, the records it sets, its length before and after, records
// it leaves alone with their prints) and two compartments the moved records pass through. Written
// forward: a start completes a move it finds, once it is sure the journal belongs to the files.

#include <filesystem>

namespace soldara::satzjournale {

// Whether the journal at `journalpfad` is a move's (of either form).
bool istumzugsjournal(const std::filesystem::path& journalpfad);
// Completes the move a journal of the folder holds. False when the journal is not a move's whole
// head (nothing of the move was written then). A whole head that does not fit the files beside it,
// or names what no move writes, throws `Journalunpassend` (satzjournalgrund.h) before a byte is
// written.
bool umzugvollenden(const std::filesystem::path& ordner, const std::filesystem::path& journalpfad);

}  // namespace soldara::satzjournale
