#pragma once
// The stamp of a user folder's state: a file of its own beside the case files that every completed
// operation through a journal moves on, and that a backup saves and restores with the case files.
// A journal records the stamp it was written on and the one its operation leads to. The stamp is a
// hint, never the proof: a start first compares the records a journal would write with what the
// operation found there and what it puts there, sets aside a journal whose files hold a third state,
// and completes one whose files it caught in the middle whatever became of the stamp. Only where the
// files show none or all of the operation (a journal put back after it completed, or beside a backup
// restored, looks the same) does the stamp decide (`journalentscheiden`). Both journals use it; it
// knows neither.
//
// The stamp an operation leads to is taken from the stamp before it and the journal's content
// (SHA-256), so that the same operation on the same state always gives the same stamp, and another
// operation, on a restored backup say, never meets a later state's stamp by chance. A folder's first
// stamp is drawn at random when the start finds none, and so is a fresh one for a stamp found
// damaged. A folder without a stamp (one no start of this release opened) ties its journals to
// nothing, as before.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace soldara {

inline constexpr const char* ordnerstempelname = "soldara11.stempel";

using Ordnerstempel = std::array<std::byte, 16>;
// The stamp's file holds two slots of `stempeldateibytes` each, one after the other: a mark, a
// sequence number, the stamp and a print of all three. A change writes the slot that does not hold
// the newest stamp, in place, and leaves the other as it is, so that a crash at any call leaves the
// old stamp or the new one whole; the newer whole slot counts. A file of one slot (a new version a
// swap writes, or the one slot of an earlier release's file) is whole as well. A stamp file none of
// whose slots is whole was damaged after it was written, and is told as such: a crash never gives it.
inline constexpr size_t stempeldateibytes = 32;
inline constexpr size_t stempelslots = 2;
// The file of one slot holding `stempel`, as a swap writes it whole.
std::array<std::byte, stempeldateibytes> stempelkodieren(const Ordnerstempel& stempel);

// What the folder's stamp file holds.
struct Stempelbefund {
    bool vorhanden = false;  // something lies under the stamp's name (a file, a link, a folder)
    bool lesbar = false;     // a plain file with a whole slot: false when cut, torn, damaged, a link or a folder
    // A plain file of this folder alone (one name), its owner may write: the stamp is written in
    // place only then, else replaced by a fresh file.
    bool eigen = false;
    Ordnerstempel stempel{};
    uint32_t folge = 0;                                             // the sequence of the newest whole slot
    std::array<std::byte, stempelslots * stempeldateibytes> slots{};  // the slots as read
    size_t gueltigerslot = 0;                                        // which slot holds the stamp
};
Stempelbefund stempellesen(const std::filesystem::path& ordner);
// The same of a file under another name (a new version of the stamp's file).
Stempelbefund stempeldateilesen(const std::filesystem::path& datei);
// Both slots as they go in place over a stamp found as `befund` to hold `stempel`: the slot with the
// stamp found stays as it is, the other takes the new one with the next sequence number.
std::array<std::byte, stempelslots * stempeldateibytes> stempelfortschreiben(const Stempelbefund& befund,
                                                                            const Ordnerstempel& stempel);

// The stamp a journal ties itself to, and the one its operation leads to; none in a folder without
// a stamp.
struct Stempelwechsel {
    std::optional<Ordnerstempel> vorher, nachher;
};
// The change an operation whose journal holds `inhalt` (apart from this change) makes, on a folder
// found as `befund`: none where the folder has no stamp file.
Stempelwechsel stempelwechsel(const Stempelbefund& befund, std::span<const std::byte> inhalt);

// Where a folder found as `befund` stands to a journal's change, by its stamp alone: on the state it
// was written on (`vorher`), on the state its operation completed (`nachher`), or on another
// (`fremd`). Only for journals of an earlier release, which hold too little of their records to be
// checked against the files; that release wrote its stamp in place and a crash could tear it, so an
// unreadable stamp counts as the state such a journal was written on.
enum class Stempellage { vorher, nachher, fremd };
Stempellage stempellage(const Stempelwechsel& wechsel, const Stempelbefund& befund);
// Why a journal of `fremd` does not belong to the folder, for the box that names it.
std::string stempelgrund();

// What the files beside a journal hold of its operation, record by record: nothing of it (every
// record it writes holds what the operation found there), all of it, or part of it (some records
// old and some new, or a record torn between both). A record in a third state makes the journal
// unfit before this is asked.
enum class Dateilage { vorher, waehrend, nachher };
// What a start does with a journal that fits its files as `lage`. The files decide, the stamp only
// where they cannot: files caught in the middle are completed (or taken back) whatever became of
// the stamp; files untouched by the operation are worked on only where the stamp says they are the
// state the journal was written on (a journal put back beside a backup restored finds the same
// files); files that hold the operation whole take nothing, and the journal goes where the stamp
// says this operation was the last, and is set aside where a later one followed or the stamp is
// lost.
enum class Journalentscheid { ausfuehren, erledigt, beiseite };
Journalentscheid journalentscheiden(Dateilage lage, const Stempelwechsel& wechsel, const Stempelbefund& befund);
// Why a journal whose files fit it was set aside all the same.
std::string stempelgrund(Dateilage lage);

// The change in a journal's binary head: a byte saying which are there, then both (zeros for none).
inline constexpr size_t stempelwechselbytes = 1 + 16 + 16;
void stempelwechselanhaengen(std::vector<std::byte>& aus, const Stempelwechsel& wechsel);
// False when the flag byte is not one this program writes.
bool stempelwechsellesen(std::span<const std::byte, stempelwechselbytes> roh, Stempelwechsel& wechsel);
// The same as text in the whole-file journal's head: 32 hexadecimal digits, "-" for none.
std::string stempeltext(const std::optional<Ordnerstempel>& stempel);
bool stempeltextlesen(const std::string& text, std::optional<Ordnerstempel>& stempel);

// Writes `stempel` into the folder's stamp file and forces it: in place into its free slot where it
// is the folder's own plain file, else (a link, a folder, read-only, another name, damaged, missing)
// as a fresh file renamed into place with its folder forced. Where even that cannot be done (a
// folder with files in it under the stamp's name) the Dateifehler says what to mend.
void stempelschreiben(const std::filesystem::path& ordner, const Ordnerstempel& stempel);
// The stamp as an operation finds it before it writes its journal: where something lies under the
// stamp's name that cannot be written in place (a link, a folder, read-only, damaged), a fresh file
// takes its place first, holding the stamp it held where it could be read. Nothing where the folder
// has no stamp at all. The Dateifehler of `stempelschreiben` before anything is written.
Stempelbefund stempelbereitstellen(const std::filesystem::path& ordner);
// A folder whose stamp file is missing, unreadable or not its own plain file gets a fresh one,
// forced with its folder: the start calls it once the folder's journals are settled.
void ordnerstempelanlegen(const std::filesystem::path& ordner);

}  // namespace soldara
