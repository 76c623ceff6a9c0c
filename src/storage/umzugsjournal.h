#pragma once
// The move form of the record journal (satzjournal.h, `satzeumziehen`): what a move of records up
// within their files is (each file's runs, the records it sets, its length before and after, records
// it leaves alone with their prints, the folder's stamp before and after) and two compartments the
// moved records pass through. Written forward: a start completes a move it finds, once it is sure
// the journal belongs to the files and to their state.

#include <cstddef>
#include <filesystem>
#include <map>
#include <span>
#include <vector>

#include "common/satzdatei.h"
#include "storage/satzjournalgrund.h"

namespace soldara {

// One file's change for `satzeumziehen`: runs of records each taking the old bytes of records of
// the same file at their own place or behind it (a case deleted: the cases behind it move up),
// single records set outright, and the file's new length in records.
struct Satzumzug {
    struct Lauf {
        size_t nach = 0, von = 0, saetze = 0;  // records, from 1; von >= nach
    };
    std::filesystem::path pfad;
    size_t satzlaenge = 0;
    std::vector<Lauf> laeufe;                          // ascending, apart from each other and the records set
    std::map<size_t, std::vector<std::byte>> saetze;  // record -> its new bytes
    size_t neusaetze = 0;
};

// What `satzeumziehen` throws when the move is made but not yet in every file: it is completed
// before the folder's files are opened next, and whatever the operation goes on with stands.
class Vorgangfestgeschrieben : public Dateifehler {
public:
    using Dateifehler::Dateifehler;
};
// Whether a move may run now: not inside another record operation or one on working versions.
bool satzumzugmoeglich();
// The bytes of moved records one compartment of a move's journal holds: the memory a move takes, and
// how often it forces its files (tests make it small, so that a small move passes many).
extern size_t umzugsfachbytes;
// Whether a move keeps the records of its compartments in short in its journal: always in the
// program; tests clear it to write a journal as the earlier release did, and let a start complete it.
extern bool umzugskurzform;

namespace satzjournale {

// Whether the journal at `journalpfad` is a move's (of either form).
bool istumzugsjournal(const std::filesystem::path& journalpfad);
// Completes the move a journal of the folder holds. False when the journal is not a move's whole
// head (nothing of the move was written then). A whole head whose records do not fit the files
// beside it (a record the start would write holding neither what the move found there nor what it
// puts there, records moved already that are not those it moved), or whose files show none or all
// of the move beside a stamp of another state, or that names what no move writes, throws
// `Journalunpassend` (satzjournalgrund.h) before a byte is written. A move the files hold whole is
// complete: nothing is written.
bool umzugvollenden(const std::filesystem::path& ordner, const std::filesystem::path& journalpfad);
// `satzeumziehen` (satzjournal.h): `abschliessen` settles a journal an earlier operation left.
void umzugschreiben(const std::vector<Satzumzug>& umzuege, std::span<Satzdatei* const> dateien, Abschluss abschliessen);

}  // namespace satzjournale
}  // namespace soldara
