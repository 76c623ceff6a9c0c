#pragma once
// The undo form of the record journal (satzjournal.h): the old bytes of every record a change of a
// few records writes, the bytes it writes, each file's length before and after it and one record it
// leaves alone, forced before the first write in place and removed after the last. `satzvorgang`
// and `wiederholtersatzvorgang` write it; the recovery entry takes one found back through here.

#include <filesystem>

namespace soldara::satzjournale {

// Puts back the old bytes a whole undo journal at `journalpfad` holds, once it is sure that the
// journal belongs to the files beside it; a journal that is not whole is left for the caller to
// remove. One that is whole but does not fit, or names what no operation writes, throws
// `Journalunpassend` (satzjournalgrund.h) before a byte is written.
void ruecknahmejournalzuruecknehmen(const std::filesystem::path& ordner, const std::filesystem::path& journalpfad);

}  // namespace soldara::satzjournale
