#pragma once
// Replacing a set of files as one step. Every new version is written completely beside its file
// under a fresh name and forced to disk; the old files get a second name (a hard link) so that
// they can be put back; then a journal naming all pairs is put down, the new versions are renamed
// over the old files, and the journal is removed. A start after a crash finds the journal and
// completes the renames (the new versions are complete by then); without a journal the old files
// are untouched and leftover new versions are removed. A rename that fails while the program runs
// puts the old files back at once. So neither an interruption nor a failure ever leaves a mixture
// of old and new files, nor a file missing.
//
// This journal knows no other: what another operation left in the folder is run before a swap
// begins (`ausstehendesnachholen`), and a start settles every journal of the folder
// (journalabschluss.h).
//
// Operations that change records in place (creating a case, copying one between levels,
// recalculating all cases, the year roll-over) work on "working versions": copies of their files
// made before the first write, which `dateisuchen` hands out under the files' own names until the
// swap. Storage code then writes records as it always does, and the set becomes visible as a whole.
// An operation that writes the records of its files in order (recalculating all cases) takes
// working versions written in blocks instead: never copied, each written once, front to back, and
// a file none of whose bytes the operation changed not written at all and kept out of the swap.

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/satzdatei.h"

namespace soldara {

namespace fs = std::filesystem;

inline constexpr const char* journalname = "soldara11.jnl";
inline constexpr const char* neufassungsendung = ".neu";

class Ersetzungsjournal {
public:
    explicit Ersetzungsjournal(fs::path ordner);
    ~Ersetzungsjournal();
    Ersetzungsjournal(const Ersetzungsjournal&) = delete;
    Ersetzungsjournal& operator=(const Ersetzungsjournal&) = delete;

    // Opens a fresh, empty new version of `ziel` (a file of the folder) for writing records.
    Satzdatei& neuefassung(const fs::path& ziel, size_t satzlaenge);
    // A new version of `ziel` with the bytes `inhalt`.
    void inhaltvorbereiten(const fs::path& ziel, std::span<const std::byte> inhalt);
    // A new version of `ziel` with the bytes of `stuecke` one after another, each a whole number of
    // records of `satzlaenge` (a file put together from runs of another's records, not copied into
    // one buffer first). The pieces are only read, and only during the call. `alt`, where given, is
    // the whole file `ziel` as the caller read it to build the pieces: the journal takes the print of
    // the file it replaces from those bytes instead of reading the file again. The new version is
    // complete when the call returns: it is forced to the disk beside the caller's next files, and
    // vollziehen() only waits for that.
    void stueckevorbereiten(const fs::path& ziel, size_t satzlaenge, std::span<const std::span<const std::byte>> stuecke,
                            std::optional<std::span<const std::byte>> alt = std::nullopt);
    // The print of `ziel` as it is now (dateiabdruck), taken by the caller from the bytes it read
    // whole: the journal records it as what the file replaced was, instead of reading the file again.
    void ersetztabdruck(const fs::path& ziel, const Dateiabdruck& abdruck);
    // A new version of `ziel` that is a copy of the file `quelle`.
    void kopievorbereiten(const fs::path& ziel, const fs::path& quelle);
    // A new version of `ziel` that is the file `quelle` itself, moved beside `ziel` rather than
    // copied (a file written for this swap alone, which is gone from its place afterwards). On
    // another disk it is copied.
    void verschiebenvorbereiten(const fs::path& ziel, const fs::path& quelle);
    // Removes `ziel` with the swap (a file the new state does not hold).
    void entfernenvorbereiten(const fs::path& ziel);
    // A working version of `ziel`: a copy of it (empty when it is missing) that `dateisuchen`
    // returns for `ziel` until the swap or the end of this journal.
    void arbeitsfassung(const fs::path& ziel);
    // The same written once, front to back, in blocks of `blockbytes` (see Blockfassung) instead of
    // a copy written into: for an operation that writes the records of `ziel` in order, and reads
    // and writes it only through record files while it runs. When no write changed a byte of
    // `ziel`, vollziehen() leaves it as it is (the record files on it are closed by then).
    void blockfassung(const fs::path& ziel, size_t blockbytes);
    // Forces every new version to disk, writes the journal, renames them all into place.
    void vollziehen();

    const fs::path& ordner() const { return ordner_; }
    bool hatarbeitsfassung(const fs::path& ziel) const {
        return std::find(arbeitsfassungen_.begin(), arbeitsfassungen_.end(), ziel) != arbeitsfassungen_.end();
    }

private:
    // Registers a working version of `ziel`; `anlegen` makes its file.
    void arbeitsfassungbeginnen(const fs::path& ziel, const std::function<void(const fs::path& neu)>& anlegen);
    fs::path ordner_;
    std::vector<std::pair<fs::path, fs::path>> paare_;  // target, new version (none: removed)
    std::vector<fs::path> arbeitsfassungen_;            // targets whose new version is written in place
    std::vector<fs::path> verschoben_;                  // new versions moved here, not yet forced to disk
    std::deque<Satzdatei> dateien_;                     // stable references while more are added
    // New versions of `dateien_` complete when written, forced while the next ones are written.
    std::vector<std::pair<const Satzdatei*, Nebenhersicherung>> vorausgesichert_;
    std::vector<std::shared_ptr<Blockfassung>> bloecke_;  // working versions written in blocks
    std::vector<std::pair<fs::path, Dateiabdruck>> abdruecke_;  // prints of new versions written whole
    std::vector<std::pair<fs::path, Dateiabdruck>> altabdruecke_;  // prints of files replaced, by target
    bool journalgeschrieben_ = false;
    bool vollzogen_ = false;
};

// The working version that stands for `ziel` while an operation prepares its swap.
std::optional<fs::path> arbeitsfassungsuchen(const fs::path& ziel);
// The journal of an operation preparing a swap in working versions (they must not be tidied away).
Ersetzungsjournal* offenesarbeitsjournal();

// Whether an operation prepares a swap in working versions of files of `ordner`.
bool arbeitsfassungenin(const fs::path& ordner);

// Completes a swap the journal of `ordner` records, and removes new versions no journal names.
// The folder's files are opened only after every journal of it is settled (`journalabschliessen`,
// journalabschluss.h).
void ersetzungenabschliessen(const fs::path& ordner);

// Runs a step that follows a completed swap (removing the journal, saving the settings, opening
// the new files): the operation's data are in place whatever the step does, so its failure is
// reported as such, "done, only the tidying failed", never as a failed operation a user would
// repeat. False when the step failed; then the working state is set aside (`arbeitsstandverwerfen`)
// unless `arbeitsstandbetroffen` is false (a step that touches no working file nor the case in
// memory, as the journal's own removal).
bool nachdemtausch(const std::function<void()>& schritt, bool arbeitsstandbetroffen = true);

// For tests: called when the new versions are on disk but no journal yet (stage 1), and when the
// journal is on disk before the first rename (stage 2). A test throws from it to stand for a crash.
extern std::function<void(int stufe)> ersetzungsunterbrechung;

}  // namespace soldara
