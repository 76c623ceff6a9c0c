#pragma once
// Changing a few records of several files as one step, at the cost of what changes rather than of
// the files' size. The records an operation writes are held in memory while it runs (Satzaufschub),
// so that its reads see them and nothing on disk changes. At its end the old bytes of every record
// about to change (file, place, length, the bytes) go into a journal beside the files, checked by
// a checksum over all of it; the journal is forced to disk with its folder before the first record
// is written in place; then the records are written, the files forced, and the journal removed:
// that removal is the moment the change takes effect, and its folder is forced after it, so that
// the change lasts once it is told. In a folder with a stamp of its state (ordnerstempel.h), which
// moves on forced beside the files, that last force is left out: a journal that came back after a
// power loss finds the folder past its change and takes nothing back, and any other operation
// forces the folder before it moves the stamp on. A start, a year switch or an area switch that
// finds a whole journal puts the old bytes back and removes it. A journal that is not whole was
// never relied on (no record is written before it is down under its name) and is removed without
// touching a file. One journal per folder at a time: the program holds the folder's lock, and
// operations do not run side by side.
//
// A file the operation writes that did not exist is created by the journal, not by its opening:
// while the operation runs it stands in memory. The journal names it as new, with the print of
// what it will hold; after the journal is down it is written whole beside its name, forced, and
// renamed into place, before the records of the other files are written in place. Taking the
// journal back removes it (only a file of that name holding exactly that), so that neither a crash
// nor a failure leaves a new file, empty or full, beside records as they were.
//
// A file the operation shortens (Satzdatei::kuerzen while held) is cut after its records are
// written; the journal keeps the old bytes of what is cut off, and taking it back gives the file its
// old length and those bytes again.
//
// Operations that change every record of their files keep the whole-file journal
// (ersetzungsjournal.h), which this one does not know: an operation on working versions says so
// (`arbeitsfassungenoffen`) and takes in a record operation begun inside it, and a journal this one
// leaves down while the program runs on is taken back before the folder's files change again
// (`ausstehendvormerken`).

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "common/satzdatei.h"
#include "storage/umzugsjournal.h"

namespace soldara {

// Runs `vorgang`, which changes records of files of the user folder through record files, with
// its writes held, and writes them in place through the journal of the user folder at its end. A
// failure or a crash at any point leaves every record as it was or every record changed; a failure
// throws, and the records are then all as they were. Inside another such operation, or inside one
// on working versions, `vorgang` joins it.
void satzvorgang(const std::function<void()>& vorgang);
// The same where the caller holds the files open (`dateien`, any of them may be closed or none):
// the journal reads their old bytes and writes them in place through those handles instead of
// opening them again.
void satzvorgang(const std::function<void()>& vorgang, std::span<Satzdatei* const> dateien);

// The same change as `satzvorgang` makes of records that move up within their files, under the
// same journal's name, but written forward and without holding the records in memory: the journal
// holds what moves, and the moved records pass through it in blocks that take turns in two
// compartments, each forced there before it is written in place. So a case deleted among tens of
// thousands writes the records behind it twice, each time over bytes that are already on the disk,
// and takes memory of one block. Once the journal is down the move counts as made: a failure after
// that is tried once more at once, and failing again the move is completed before the files are
// opened next, which the failure thrown says; a crash at any point leaves every record as it was
// or, after the next start, every record moved. The files exist; not inside another record
// operation or one on working versions (`satzumzugmoeglich`).
// `dateien`, where given, holds beside each change the file opened already by the caller, who
// planned the move through it (none: the file is opened here); the caller has settled an earlier
// operation's journal before opening them (`frueherensatzvorgangerledigen`).
void satzeumziehen(const std::vector<Satzumzug>& umzuege, std::span<Satzdatei* const> dateien = {});
// Settles what an earlier record operation left under the journal's name in the user folder, as
// `satzeumziehen` does first: the files a caller opens after it are those the move writes. True
// when a journal was carried out, which may have changed the files or removed one.
bool frueherensatzvorgangerledigen();
// As satzvorgang, for a small change made again and again (a month saved at each Enter): the
// journal is not removed at the end but its mark is wiped and forced, and it stays under its name,
// so that the next such change writes it in place. The folder is forced only when the journal's
// file is first made, and the change costs the journal, its records and the wipe. A journal so
// wiped is not whole and holds nothing: a start leaves it, and any record operation writes over it.
void wiederholtersatzvorgang(const std::function<void()>& vorgang);
// The same through the caller's open files, as `satzvorgang` above (two cases exchanged, a click the
// clerk makes again and again).
void wiederholtersatzvorgang(const std::function<void()>& vorgang, std::span<Satzdatei* const> dateien);

// Puts back the old bytes that a whole journal in `ordner` holds, or completes the move a whole
// journal of a move holds, and removes the journal. Called
// through `journalabschliessen` (journalabschluss.h) before any case file of the folder is opened.
void satzjournalzuruecknehmen(const std::filesystem::path& ordner);

}  // namespace soldara
