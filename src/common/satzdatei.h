#pragma once
// Random-access files of fixed-length records, and the safe replacement of whole files.
//
// Records are numbered from 1. Opening creates a missing file (while record writes are held, see
// Satzaufschub, it stands in memory instead until the journal creates it); reading past the end
// gives a record of zeros; writing past the end first extends the file with zero records. A file whose
// length is not a whole number of records is damaged: opening it is refused with a message rather
// than padding the torn tail into a record that was never written.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

struct stat;

namespace soldara {

class Blockfassung;
class Nebenhersicherung;
class Satzaufschub;
struct Dateiabschluss;
struct Gehaltenedatei;

// What a record file holds at a moment, for callers that keep decoded records: equal stands mean
// that no handle of this process has written to the file, nor has any whole file been copied,
// replaced, renamed or deleted, since the stand was taken. Every write gives a new stand, and so
// does a change by another program once `abgleichen` has seen it.
struct Satzstand {
    uint64_t schreiben = 0;
    uint64_t epoche = 0;
    bool operator==(const Satzstand&) const = default;
};

// A failed file operation; what() is a German sentence for the user's message box.
class Dateifehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The new version of a whole file is in place under its name, and only forcing its folder to the
// disk afterwards failed: the file holds the new bytes now (a crash of the machine before its
// folder reaches the disk may still bring back the old one). A caller that tells the user what
// happened says that the file was written, and does not write it again.
class Nachersetzungsfehler : public Dateifehler {
public:
    using Dateifehler::Dateifehler;
};

// A file this program would write in place is not its folder's own plain file: the name is a
// symbolic link, the file has a second name elsewhere, or it is no plain file (a folder, a pipe).
// Nothing was written through it; what() names the file and tells the clerk what to mend.
class Verweisfehler : public Dateifehler {
public:
    using Dateifehler::Dateifehler;
};

// What a file holds, in short: its length and a 64-bit checksum of its bytes, so that a record of
// it can later tell whether a file found on disk is that file.
struct Dateiabdruck {
    uint64_t groesse = 0;
    uint64_t pruefsumme = 0;
    bool operator==(const Dateiabdruck&) const = default;
};

// The print of bytes taken in front to back, in pieces of any length: the print of a file of
// those bytes (dateiabdruck).
class Abdruckrechnung {
public:
    void hinzufuegen(std::span<const std::byte> daten);
    Dateiabdruck ergebnis() const;

private:
    static uint64_t wort(uint64_t summe, const std::byte* acht);
    uint64_t summe_ = 0xcbf29ce484222325ull;
    uint64_t groesse_ = 0;
    std::array<std::byte, 8> rest_{};  // the bytes of an unfinished word, and their number
    size_t restlaenge_ = 0;
};

class Satzdatei {
public:
    Satzdatei() = default;
    Satzdatei(const std::filesystem::path& pfad, size_t satzlaenge) { oeffnen(pfad, satzlaenge); }
    ~Satzdatei();
    Satzdatei(Satzdatei&& andere) noexcept;
    Satzdatei& operator=(Satzdatei&& andere) noexcept;
    Satzdatei(const Satzdatei&) = delete;
    Satzdatei& operator=(const Satzdatei&) = delete;

    void oeffnen(const std::filesystem::path& pfad, size_t satzlaenge);
    // Opens an existing file for reading only: a missing file is not created but refused with a
    // Dateifehler, and a write through this handle fails. For installed tables that no user
    // action may bring into being or change.
    void lesendoeffnen(const std::filesystem::path& pfad, size_t satzlaenge);
    // Opens as `oeffnen` for one operation only: the file is not watched for others' changes (a
    // handle that lives for one click would add and drop the watch for nothing); comparisons of a
    // file no watched handle has open take its stat instead.
    void kurzoeffnen(const std::filesystem::path& pfad, size_t satzlaenge);
    void schliessen();
    bool offen() const { return fd_ >= 0; }

    const std::filesystem::path& pfad() const { return pfad_; }
    size_t satzlaenge() const { return satzlaenge_; }
    // Whole records in the file. Known from the opening and from the writes of this process, so
    // that asking costs no system call; a change by another program is seen from `abgleichen` on.
    size_t satzanzahl() const;
    Satzstand stand() const;
    // Compares the file on disk (size, modification time, inode) with the file as this program
    // last read or wrote it; a change gives a new stand, so that no kept record outlives it, and a
    // file replaced under its name is opened again. At most one stat per file and round (see
    // `dateienneupruefen`), and none for a file on a local disk that the system reports unchanged;
    // readers call it before they show or keep what they read.
    void abgleichen() const;

    void lesen(size_t nummer, std::span<std::byte> satz) const;
    std::vector<std::byte> lesen(size_t nummer) const;
    // Records `von` to `bis` (from 1) in one read; past the end they are zeros.
    std::vector<std::byte> bereichlesen(size_t von, size_t bis) const;
    // The same into `ziel`, a whole number of records from `von` on: a reader that reads block
    // after block keeps one buffer instead of a fresh one, zeroed and then overwritten, per block.
    void bereichlesen(size_t von, std::span<std::byte> ziel) const;
    void schreiben(size_t nummer, std::span<const std::byte> satz);
    // Records `von` on in one write: `saetze` holds a whole number of them.
    void bereichschreiben(size_t von, std::span<const std::byte> saetze);
    // Lengthens the file to `saetze` records when it is shorter; the records added read as zeros
    // until written. Lets an operation give a file its length before writing it front to back.
    void verlaengern(size_t saetze);
    // Shortens the file to `saetze` records when it is longer: a journal putting back a file that
    // an operation had lengthened, or an operation that removes a file's last records. While
    // writes are held the file is shortened in memory, and its journal cuts it on the disk.
    void kuerzen(size_t saetze);
    // Forces written records to the disk.
    void sichern();
    // The same on a kept thread while the caller goes on (`nebenhersichern` below).
    Nebenhersicherung nebenhersichern();
    // Throws a Verweisfehler when the name of this writable handle now leads to a symbolic link or
    // to something other than a plain file, or when the file open here has gained a second name:
    // an operation asks it of every file it is about to write before it writes a byte. A name that
    // is missing or leads to another plain file (replaced under its name) is left to `abgleichen`.
    void eigenpruefen() const;
    // Asks the system to begin writing the file's changed pages to the disk without waiting, so
    // that several files flushed one after another are written together (no durability: sichern).
    void rueckschreibenanstossen() const;

private:
    friend class Satzaufschub;
    friend void dateienabschliessen(std::span<const Dateiabschluss> dateien);
    void oeffnen(const std::filesystem::path& pfad, size_t satzlaenge, bool nurlesen);
    // Opens pfad_ on this handle: the file, or while writes are held the stand-in of a missing one.
    void binden() const;
    // A handle on the stand-in of a file missing during a hold that has ended is bound to the file
    // as that hold left it, created or still missing; a read leaves a missing one missing.
    void platzhalteraufloesen(bool schreibend) const;
    void eigenpruefenjerunde() const;
    // Readies the file for a force; false when nothing of it is on the disk to force.
    bool zumsichern();
    // Whether this handle stands for a missing file, and so nothing of it is on the disk.
    bool platzhalter() const;
    // What an open Satzaufschub holds for this file; with `anlegen` an entry is made for it.
    Gehaltenedatei* gehalten(bool anlegen) const;
    void pruefen(size_t nummer, size_t laenge) const;
    // Writes bytes from the start of record `nummer` on, once checked.
    void schreibenab(size_t nummer, std::span<const std::byte> bytes);
    // Bytes from the start of record `von` on; past the end they are zeros.
    void abschnittlesen(size_t von, std::span<std::byte> ziel) const;
    // The file as this process last read or wrote it, shared by all handles of one file.
    struct Dateistand {
        uint64_t schreiben = 0;  // the stand's number: the last write or the last change seen
        int64_t groesse = 0;
        int64_t geaendertsekunden = 0;
        int64_t geaendertnanos = 0;
        // The system's watch of the file (-1: none, compared by stat every round), and the number
        // of the last change notice the last comparison took in, and when that comparison was.
        int beobachtung = -1;
        uint64_t letztemeldung = 0;  // the number of the file's last notice
        uint64_t letzteanderemeldung = 0;  // of its last notice that was not of a write alone
        uint64_t gemeldetbis = 0;
        int64_t verglichenum = 0;
        uint64_t ordnerstand = 0;  // the folder watches lost when the folders above were watched
        // The hold whose stand-in of a missing file this is (0: a file on the disk).
        uint64_t platzhalter = 0;
        // The round in which the name was last found to lead to this plain file with one name.
        uint64_t eigengeprueft = 0;
        Dateistand() = default;
        Dateistand(const Dateistand&) = delete;
        Dateistand& operator=(const Dateistand&) = delete;
        ~Dateistand();
    };
    static std::shared_ptr<Dateistand> schreibstandzu(const struct stat& st, int fd, const std::filesystem::path& pfad,
                                                      bool beobachten = true);
    // Whether the file may have changed since its last comparison: told so by the system, never
    // watched, or not compared for a while.
    bool vergleichnoetig() const;
    // Whether the notices since the last comparison were all of writes to the file.
    bool nurschreibengemeldet() const;
    void verglichen() const;
    void festhalten(const struct stat& st) const;
    // The file as a comparison found it: another size or time than last seen gives a new stand.
    void vorgefunden(const struct stat& st) const;
    // Mutable for `abgleichen`: a file replaced under its name is opened again by a reader.
    mutable int fd_ = -1;
    size_t satzlaenge_ = 0;
    bool nurlesen_ = false;
    bool beobachten_ = true;
    std::filesystem::path pfad_;
    mutable std::shared_ptr<Dateistand> schreibstand_;
    mutable uint64_t geprueft_ = 0;  // the round of the last comparison with the disk
    // The file's length in bytes, valid while the stand is the one it was measured at.
    mutable size_t laenge_ = 0;
    mutable Satzstand laengenstand_{};
    // The new version written in blocks that this file is, while it is one (see Blockfassung).
    mutable std::shared_ptr<Blockfassung> block_;
};

// The end of an operation that has written several record files: the file cut to `saetze` records
// where it is longer (as Satzdatei::kuerzen does), and forced (as Satzdatei::sichern does).
struct Dateiabschluss {
    Satzdatei* datei = nullptr;
    std::optional<size_t> saetze;  // none: the length stays
    // Written from the file's first record on once every other file of the list is cut, and forced
    // beside them (this file is not cut): the mark that the operation's files are all written.
    // Not written when a cut failed.
    std::span<const std::byte> zuletzt{};
    // Written before the file is cut and forced, on the helper that forces it: each run's first
    // record (from 1) and its records. Not beside `zuletzt`.
    std::vector<std::pair<size_t, std::span<const std::byte>>> laeufe{};
    // Records moved up within the file before its runs are written, on the same helper: `saetze`
    // records from `von` on to `nach` (from 1, nach < von), read and written front to back. Not
    // beside `zuletzt`.
    struct Verschiebung {
        size_t nach = 0, von = 0, saetze = 0;
    };
    std::vector<Verschiebung> verschiebungen{};
};
// Cuts and forces the files side by side: a cut that gives blocks back and a flush each wait for
// the disk, and file after file those waits add up, where side by side the disk serves them
// together. Every file is cut and forced when this returns, or a failure is thrown, once the files
// that went side by side have all been tried. While the test seam `dateiaufrufpruefung` is set the files go one after
// another in the order given, each call asked first, so that a crash simulated at a call finds
// every call before it made and none after it.
void dateienabschliessen(std::span<const Dateiabschluss> dateien);

// Closes a handle. The last handle of a file that no name leads to any more (a file replaced whole)
// gives the file's pages and blocks back as it closes, at a cost that grows with the file: a large
// one is closed on a thread kept for that, off the clerk's way, as nothing can reach that file any
// more. While the test seam `dateiaufrufpruefung` is set every handle is closed here.
void handleschliessen(int fd) noexcept;
// Removes a file as `dateiloeschenversuchen` does; its space is given back as `handleschliessen` does.
void dateiloeschennebenher(const std::filesystem::path& pfad) noexcept;
// Lets the system take back the cached pages of a file read whole that is about to be replaced: its
// new version, written next, then takes the pages freed here instead of memory the system has not
// used for a while, which on some machines (virtual ones among them) costs more to write into than
// the disk write itself. Only advice, given on the thread of `handleschliessen`: clean pages go, the
// file and its bytes stay as they are.
void zwischenspeicherfreigeben(const std::filesystem::path& pfad) noexcept;

// Runs `hier` on this thread while the kept helpers that force files (`dateienabschliessen`) take
// the tasks `nebenbei` side by side; once `hier` is done this thread takes the tasks left. For work
// that only computes (a print taken from bytes in memory) beside a thread that writes: no thread is
// started for it. When the helpers are busy or cannot be had, and while the test seam
// `dateiaufrufpruefung` is set, everything runs here, `hier` first and the tasks in order. The first
// failure of any of them is thrown once all have ended.
void nebenherausfuehren(const std::function<void()>& hier, std::span<const std::function<void()>> nebenbei);

// A file forced to the disk on a kept thread while the caller goes on: an operation that needs the
// file on the disk only before a later step waits there (`abwarten`), and meanwhile the disk serves
// the force beside the operation's next writes and forces. While the test seam
// `dateiaufrufpruefung` is set, and where no thread can be had, the file is forced at once, here.
class Nebenhersicherung {
public:
    Nebenhersicherung() = default;  // nothing to wait for
    Nebenhersicherung(Nebenhersicherung&& andere) noexcept = default;
    Nebenhersicherung& operator=(Nebenhersicherung&& andere) noexcept;  // waits for the force it held
    Nebenhersicherung(const Nebenhersicherung&) = delete;
    Nebenhersicherung& operator=(const Nebenhersicherung&) = delete;
    // Waits as well: a failure no one asked for is dropped, as only an operation given up does so.
    ~Nebenhersicherung();
    // Waits until the file is forced; a failed force is thrown as a Dateifehler.
    void abwarten();
    struct Zustand;

private:
    friend Nebenhersicherung nebenhersichern(int fd, const std::filesystem::path& pfad, bool nurdaten);
    explicit Nebenhersicherung(std::shared_ptr<Zustand> zustand) : zustand_(std::move(zustand)) {}
    void vergessen() noexcept;
    std::shared_ptr<Zustand> zustand_;
};
// Forces the file open on `fd` (with `nurdaten` its bytes without its times, as fdatasync does) on a
// kept thread; the caller may close `fd` meanwhile. `pfad` names it in a failure.
Nebenhersicherung nebenhersichern(int fd, const std::filesystem::path& pfad, bool nurdaten);

// A new version of a record file written once, front to back, in blocks, instead of a copy of the
// old file that records are then written into: it begins as a file of the old file's length whose
// records are still read from the old file; the block of records behind the written part is kept
// in memory while records are written into it, and goes to the disk in one write once a record
// behind it is written. `abschliessen` writes the last block and the old file's records behind
// it. Every Satzdatei of this process opened on the new version reads and writes through it, so
// that none sees a record not yet written. The old file is only read.
//
// Until a write brings bytes that differ from the old file's (compared with them before it is taken),
// the new version holds nothing of its own and is read from the old file: an operation that changes
// none of a file's records leaves it `unveraendert`, and then need not write it at all. The first
// write that changes a byte copies the old bytes before it, and the version is written once from
// there as above.
class Blockfassung : public std::enable_shared_from_this<Blockfassung> {
public:
    // Made with std::make_shared only (handles share it). Creates `neu` afresh; `alt` may be missing (an empty old file). A block is `blockbytes` long.
    Blockfassung(const std::filesystem::path& neu, const std::filesystem::path& alt, size_t blockbytes);
    ~Blockfassung();
    Blockfassung(const Blockfassung&) = delete;
    Blockfassung& operator=(const Blockfassung&) = delete;

    const std::filesystem::path& pfad() const { return neu_; }
    // Writes what is still in memory or only in the old file: the new version is then complete
    // and an ordinary file. Not forced to the disk (sichern). When this call completes it and every
    // byte went to the disk once, front to back, it gives the new version's print, taken from the
    // bytes as they were written instead of reading the file again.
    std::optional<Dateiabdruck> abschliessen();
    // The print of the old file as this version was begun on it (none: there was none), once
    // `abschliessen` has completed the version: taken from the old bytes as they were read to build
    // it, and only the old bytes no write needed read for it, so that the file is not read again.
    std::optional<Dateiabdruck> altabdruck() const { return altabdruckergebnis_; }
    // Ends the link to the open handles without completing (an operation given up): handles still
    // open read the file as it is.
    void abloesen();
    // Whether no write has changed a byte of the old file so far (nor its length): the new version
    // is the old file. Once completed, a version is no longer unchanged.
    bool unveraendert() const { return aktiv_ && unberuehrt_; }

private:
    friend class Satzdatei;
    friend void dateienabschliessen(std::span<const Dateiabschluss> dateien);
    bool aktiv() const { return aktiv_; }
    // True when the read sent blocks to the disk, which a reader's handle then notes as its own
    // change: a read just past the held block moves it on.
    bool lesen(size_t position, std::span<std::byte> ziel);
    void inhaltlesen(size_t position, std::span<std::byte> ziel) const;
    // The held block goes to the disk, the old file's bytes up to `position` follow unchanged,
    // and an empty block begins there. True when anything went to the disk.
    bool blockbeginnen(size_t position);
    // True when the write reached the disk (a block written, the file extended), not only memory.
    bool schreiben(size_t position, std::span<const std::byte> daten);
    // Writes bytes to the new version on disk, and takes them into its print.
    void aufplatte(const std::byte* daten, size_t anzahl, size_t position);
    void blockfuellen(size_t bis);
    void blockschreiben();
    void altkopieren(size_t bis);
    // Whether the old file holds exactly `daten` at `position`.
    bool altgleich(size_t position, std::span<const std::byte> daten) const;

    std::filesystem::path neu_;
    int fd_ = -1;
    int altfd_ = -1;
    size_t altlaenge_ = 0;
    size_t laenge_ = 0;         // the new version's length, which the file on disk has throughout
    size_t geschrieben_ = 0;    // bytes from the start that are on disk in their new form
    size_t blockbytes_ = 0;
    // The bytes from geschrieben_ on, while a block is held (`gehalten_`): set up to `gesetzt_`,
    // the old file's behind that. Allocated once and reused by every block; no block needs
    // zeroing, as no byte is read from it before it is set (blockfuellen).
    std::vector<std::byte> block_;
    bool gehalten_ = false;
    size_t gesetzt_ = 0;
    bool aktiv_ = true;
    // No write has changed a byte yet: nothing is on disk or held, every read goes to the old file.
    bool unberuehrt_ = true;
    std::pair<uint64_t, uint64_t> kennung_{};
    // The print of the bytes from the start up to `gedruckt_`, while every write so far continued
    // there (a write elsewhere ends it: the print is then read from the file).
    Abdruckrechnung abdruck_;
    size_t gedruckt_ = 0;
    bool druckfolgt_ = true;
    // Written blocks not yet handed to the system's write-back (see blockschreiben).
    size_t angestossen_ = 0;
    // The old file's print from its start up to `altgedruckt_`, taken from its bytes as they are
    // read (a block filled, old bytes copied); bytes a write made unneeded are read for it alone.
    Abdruckrechnung altabdruckrechnung_;
    size_t altgedruckt_ = 0;
    std::optional<Dateiabdruck> altabdruckergebnis_;
    // Takes the old file's bytes `alt` at `position` (zeros past its end) into its print, after the
    // ones before them not read so far.
    void altdrucken(size_t position, std::span<const std::byte> alt);
    // Reads the old bytes up to `bis` not yet in the print, and takes them in.
    void altnachholen(size_t bis);
};

// Record writes held back in memory. While one is open, every record write of this process goes
// to memory instead of the disk, and every read, record count and lengthening of that file sees
// it: an operation that changes a few records of several files prepares them all before a byte on
// disk changes, and a journal of the records' old bytes then writes them in place as one step (see
// storage/satzjournal.h). Closed without `herausgeben`, the writes are dropped and the files are as
// they were. A file flush while held does nothing (nothing of it is on the disk yet), and a whole
// file must not be replaced, renamed, copied or removed while one is open.
//
// A file opened for writing that does not exist is not created while writes are held: it stands
// in memory, one stand-in per name that every handle opened on that name shares, so that a crash
// or a failure before the journal leaves no empty new file behind; the journal creates it with
// its records (`neu`). Once the hold has ended, a handle on a stand-in is bound to the file at its
// next use.
struct Gehaltenedatei {
    std::filesystem::path pfad;
    size_t satzlaenge = 0;
    size_t altlaenge = 0;  // bytes on the disk when the first write was held
    size_t laenge = 0;     // bytes with the held writes
    std::map<size_t, std::vector<std::byte>> stuecke;  // position -> the bytes last written there
    bool neu = false;      // the file did not exist: it is to be created
};

class Satzaufschub {
public:
    Satzaufschub();
    ~Satzaufschub();
    Satzaufschub(const Satzaufschub&) = delete;
    Satzaufschub& operator=(const Satzaufschub&) = delete;
    // Ends the hold and hands out what it held, file by file: reads go to the disk again.
    std::vector<Gehaltenedatei> herausgeben();
    static bool offen();

private:
    void beenden();
};

// Marks every stand as outdated: a whole file was copied over, replaced, renamed or deleted.
void dateistaendeveralten();
// Begins a new round: each open file is compared with the disk again at its next `abgleichen`.
// Called at each user event and at each month shown or saved, so that a file another program
// changed is read afresh, at the cost of one stat per file in use.
void dateienneupruefen();

// A new version of a whole file, written beside the old one and put in its place by rename, so
// that an interruption at any moment leaves either the old or the new file, never a mixture.
// Without uebernehmen() the destructor removes the new version and the old file stays whole.
class Dateiersetzung {
public:
    explicit Dateiersetzung(std::filesystem::path ziel);
    ~Dateiersetzung();
    Dateiersetzung(const Dateiersetzung&) = delete;
    Dateiersetzung& operator=(const Dateiersetzung&) = delete;

    // The new version's temporary path (a fresh file in the target's folder).
    const std::filesystem::path& neuerpfad() const { return neu_; }
    void anhaengen(std::span<const std::byte> daten);
    // Writes record `nummer` (from 1) of `satzlaenge` bytes, extending with zero records.
    void satzschreiben(size_t nummer, std::span<const std::byte> satz);
    // Flushes the new version to disk and renames it over the target. A failure after the rename
    // (forcing the folder to the disk) is a Nachersetzungsfehler: the new version is in place.
    void uebernehmen();

private:
    std::filesystem::path ziel_;
    std::filesystem::path neu_;
    int fd_ = -1;
    bool uebernommen_ = false;
};

// Replaces `ziel` by `inhalt` through Dateiersetzung.
void dateiersetzen(const std::filesystem::path& ziel, std::span<const std::byte> inhalt);

// Forces a folder's entries (a rename, link or removal) to disk; throws a Dateifehler when it cannot.
// Files given to `mitordnersichern` in that folder are forced first.
void ordnersichern(const std::filesystem::path& ordner);
// The writes just made to `datei` (a journal's wipe) need reach the disk only before its folder's
// next forcing, as an unforced removal does: they are forced there, by ordnersichern, and not before.
// A file gone or replaced by then is passed over.
void mitordnersichern(const std::filesystem::path& datei);

// --- Whole files and folders -------------------------------------------------------------------
// Storage touches the disk only through this file layer, each call failing with a Dateifehler.

// The one road by which a file is opened to be written in place. A write through a symbolic link
// or through a second name (a hard link) would change a file outside the folder, one another
// program or user has under its own name; so the name is opened without following a link
// (O_NOFOLLOW), and the file must be a plain file with one name. Otherwise nothing is opened and a
// Verweisfehler tells the clerk which file it is and what to mend. `flags` as for open(2)
// (O_RDWR or O_WRONLY, O_CREAT, O_EXCL, O_TRUNC); O_TRUNC cuts the file only once it has been
// found to be the folder's own. A file created gets `modus`. Any other failure gives -1 with
// errno set (a missing file without O_CREAT: ENOENT), for the caller's own message.
int eigenedateioeffnen(const std::filesystem::path& pfad, int flags, unsigned modus = 0600);
// The second name a swap of whole files gives the old version of each file it replaces, beside it
// in the same folder, until the swap's journal is done: the one second name a file written in
// place may have, as it is the program's own and leads to no file elsewhere.
inline constexpr const char* altfassungsendung = ".alt";
// The Verweisfehler for `pfad` as lstat found it, when it is not a plain file with one name.
void verweispruefen(const std::filesystem::path& pfad, const struct stat& st);

void dateiumbenennen(const std::filesystem::path& von, const std::filesystem::path& nach);
// Removes a file; a missing file is no error.
void dateiloeschen(const std::filesystem::path& pfad);
// Clean-up that may fail without harm (a leftover is removed at the next start): never throws.
void dateiloeschenversuchen(const std::filesystem::path& pfad) noexcept;
void ordnerloeschenversuchen(const std::filesystem::path& ordner) noexcept;
// Copies `quelle` over `ziel` (created or overwritten in place) and forces the copy to disk.
void dateikopieren(const std::filesystem::path& quelle, const std::filesystem::path& ziel);
// The same copy left to the system's cache: only for a working version that is forced to disk
// anyway before it takes effect, so that its bytes need not go to the disk twice. Returns the
// print of the bytes copied, taken on the way.
Dateiabdruck dateikopierenungesichert(const std::filesystem::path& quelle, const std::filesystem::path& ziel);
void ordneranlegen(const std::filesystem::path& ordner);
Dateiabdruck dateiabdruck(const std::filesystem::path& pfad);
// Removes a folder with everything in it; a missing folder is no error.
void ordnerloeschen(const std::filesystem::path& ordner);

// --- One program per folder -------------------------------------------------------------------
// A second program working in the same folder would delete the working versions of a running
// swap at its start, or write into files the first one has already replaced. So a program works
// in a folder only while it holds the folder's advisory lock: an open lock file with an exclusive
// flock. The system drops the lock with the process, so a lock file left by a program that ended
// (or crashed) is simply taken over.

inline constexpr const char* sperrdateiname = "soldara11.lck";

// Another program holds the folder; what() names it in German for the user.
class Ordnerbelegt : public Dateifehler {
public:
    using Dateifehler::Dateifehler;
};

// Takes the lock of `ordner` (an existing folder) for this process, creating its lock file, and
// then lets go of the folder locked before. Does nothing when this process holds the folder
// already. Throws Ordnerbelegt, and keeps the lock it held, when another program holds it.
void ordnersperren(const std::filesystem::path& ordner);
// Whether this process holds the lock of `ordner`.
bool ordnergesperrt(const std::filesystem::path& ordner);

// --- The seam of every file call ---------------------------------------------------------------
// Each call above and each call of Satzdatei and Dateiersetzung that reaches the disk first asks
// `dateiaufrufpruefung`. Unset, that is one test of an empty function. Tests set it to let one
// chosen call fail as a full disk would, or to end the process at a chosen call as a crash would;
// a test that simulates its crashes may answer false for a flush, which then skips the wait for
// the disk (a simulated crash loses nothing the disk has not yet written).
enum class Dateiaufruf { oeffnen, lesen, schreiben, sichern, ordnersichern, umbenennen, loeschen, kopieren, ordneranlegen };
extern std::function<bool(Dateiaufruf, const std::filesystem::path&)> dateiaufrufpruefung;
inline bool dateiaufruf(Dateiaufruf art, const std::filesystem::path& pfad) {
    return !dateiaufrufpruefung || dateiaufrufpruefung(art, pfad);
}

}  // namespace soldara
