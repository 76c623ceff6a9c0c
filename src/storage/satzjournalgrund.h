#pragma once
// What both forms of the record journal share (satzjournal.h): reading and writing a journal's
// bytes and its print, putting it down beside its name, removing or wiping it, settling one an
// earlier operation left, and the checks a journal found must pass before a start trusts it (the
// names it holds plain names of its own folder; a journal that does not fit is `Journalunpassend`).
// The undo form of a change of a few records (ruecknahmejournal.h) and the move form
// (umzugsjournal.h) stand on this; the recovery entry (satzjournal.cpp) settles either.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/satzdatei.h"

namespace soldara {
inline constexpr const char* satzjournalname = "soldara11.sjn";
}  // namespace soldara

namespace soldara::satzjournale {

namespace fs = std::filesystem;

// The recovery entry of the record journal (satzjournal.h), which knows both forms: handed down to
// the forms, which settle through it a journal an earlier operation left.
using Abschluss = void (*)(const fs::path& ordner);

// A journal found that was not written for the files beside it (another folder's, a restored
// folder's), or that holds what this program never writes (a damaged or made one): nothing of it is
// carried out, and it is set aside and named (journalablage.h). `datei` is the first file that does
// not fit (as the journal names it), `grund` a German clause saying why.
class Journalunpassend : public std::runtime_error {
public:
    Journalunpassend(std::string datei, std::string grund, bool beschaedigt)
        : std::runtime_error(datei + ": " + grund), datei_(std::move(datei)), grund_(std::move(grund)), beschaedigt_(beschaedigt) {}
    const std::string& datei() const { return datei_; }
    const std::string& grund() const { return grund_; }
    bool beschaedigt() const { return beschaedigt_; }

private:
    std::string datei_, grund_;
    bool beschaedigt_;
};

// The mark at a journal's start, of either form: wiped (zeros), the journal is not whole.
inline constexpr size_t kennungsbytes = 8;

void zahlanhaengen(std::vector<std::byte>& aus, uint64_t wert, int bytes);
// The print of all `aus` holds (its size and sum), appended to it: a journal's end, by which a
// start tells a whole one.
void abdruckanhaengen(std::vector<std::byte>& aus);
Dateiabdruck abdruckvon(std::span<const std::byte> bytes);

// The block in which old bytes are read back from a journal and compared with the files.
inline constexpr size_t rueckblock = size_t{4} << 20;

std::string systemgrund();
void journalbereichlesen(int fd, uint64_t stelle, std::span<std::byte> ziel, const fs::path& pfad);
void journalbereichschreiben(int fd, uint64_t stelle, std::span<const std::byte> inhalt, const fs::path& pfad);

// Reads the journal's numbers in the order they were written, from the file and through a small
// buffer; the old bytes it passes over. False once past `ende`.
class Leser {
public:
    Leser(int fd, uint64_t anfang, uint64_t ende, const fs::path& pfad) : fd_(fd), stelle_(anfang), ende_(ende), pfad_(pfad) {}
    bool zahl(uint64_t& wert, int bytes) {
        std::array<std::byte, 8> roh{};
        if (!holen(std::span(roh).first(static_cast<size_t>(bytes)))) return false;
        wert = 0;
        for (int i = 0; i < bytes; ++i) wert |= static_cast<uint64_t>(roh[static_cast<size_t>(i)]) << (8 * i);
        return true;
    }
    bool bytes(std::vector<std::byte>& ziel, uint64_t anzahl) {
        if (ende_ - stelle_ < anzahl) return false;
        ziel.resize(anzahl);
        return holen(ziel);
    }
    bool ueberspringen(uint64_t anzahl) {
        if (ende_ - stelle_ < anzahl) return false;
        stelle_ += anzahl;
        return true;
    }
    uint64_t stelle() const { return stelle_; }
    bool amende() const { return stelle_ == ende_; }

private:
    bool holen(std::span<std::byte> ziel);
    int fd_;
    uint64_t stelle_, ende_;
    const fs::path& pfad_;
    std::vector<std::byte> puffer_;
    uint64_t pufferanfang_ = 0;
};

// Whether the 16 bytes behind the `laenge` bytes from `anfang` on are their print: a journal, or a
// part of one, that was written whole. False when the file ends before them.
bool abdruckstimmt(int fd, uint64_t anfang, uint64_t laenge, const fs::path& pfad);

// What a failure says, for a message that adds to it.
std::string grundvon(const std::exception_ptr& fehler);

// A file of the folder is named by its plain name, so that a copy of the folder recovers itself.
std::string eintragsname(const fs::path& ordner, const fs::path& datei);
// The file of `ordner` a journal names, when the name is a plain file name (no folder part, no
// "..", not absolute, no NUL): the program writes no other, and a journal must never reach a file
// outside its folder. Else the journal is damaged (`Journalunpassend`).
fs::path genanntedatei(const fs::path& ordner, std::span<const std::byte> name);

// The length of `pfad` in bytes; none when it is missing.
std::optional<uint64_t> dateilaenge(const fs::path& pfad);
// Bytes of a file from `stelle` on, read without opening it as a record file (one cut off in the
// middle of a record is read too); past its end zeros.
void dateibereichlesen(int fd, uint64_t stelle, std::span<std::byte> ziel, const fs::path& pfad);

// One record a journal would write, as the file holds it, against what the operation found there
// (`alt`) and what it puts there (`neu`): whether it holds either whole, whether the two differ at
// all, whether any byte is neither, and where the bytes only the old or only the new state has lie.
struct Satzvergleich {
    static constexpr size_t keins = static_cast<size_t>(-1);
    bool wiealt = true, wieneu = true, verschieden = false, fremd = false;
    size_t altvon = keins, altbis = 0, neuvon = keins, neubis = 0;
    // A write cut off at one byte: every byte old or new, the new ones all before the old ones (a
    // write of the new bytes broken off) or all behind them (the old bytes going back broken off).
    // A record changed by other hands shares its bytes with both in no such order, or has bytes of
    // its own.
    bool einschnitt() const { return !fremd && (altvon == keins || neuvon == keins || neubis < altvon || altbis < neuvon); }
};
Satzvergleich satzvergleichen(std::span<const std::byte> jetzt, std::span<const std::byte> alt, std::span<const std::byte> neu);
// A record holding bytes of both states belongs to the journal only as a write cut off at one byte
// (`einschnitt`); anything else throws `Journalunpassend` naming record `nummer` of `datei` and the
// journal's `vorgang` ("Vorgangs", "Verschiebens").
void einschnittpruefen(const Satzvergleich& v, const std::string& datei, const std::string& nummer, const std::string& vorgang);

// Records of one length that follow each other in a file, as a journal keeps them in short: each
// record as its difference to the one before it (the first as it is), word by word, 8 bytes each,
// written as a bitmap of the words that are not zero and then those words. Neighbouring cases'
// records share most of their fields, so that most of the difference is zero. Written to `ziel`,
// at least `satzfolgegrenze` long; gives the length written.
size_t satzfolgeverdichten(std::span<const std::byte> saetze, size_t satzlaenge, std::span<std::byte> ziel);
// The most the short form of `bytes` of records can take.
size_t satzfolgegrenze(size_t bytes, size_t satzlaenge);
// The records back into `saetze` (their number and length known); false when `verdichtet` is not
// exactly such a short form of that many records (cut off, or bytes of something else).
bool satzfolgeentdichten(std::span<const std::byte> verdichtet, size_t satzlaenge, std::span<std::byte> saetze);

// A handle closed with it. The journal's stays open from its writing to its removal, so that its
// mark can still be wiped should its removal not reach the disk (`entfernungunbestaetigt`).
class Journalhandle {
public:
    Journalhandle() = default;
    explicit Journalhandle(int fd) : fd_(fd) {}
    ~Journalhandle();
    Journalhandle(Journalhandle&& andere) noexcept : fd_(std::exchange(andere.fd_, -1)) {}
    Journalhandle& operator=(Journalhandle&& andere) noexcept {
        std::swap(fd_, andere.fd_);
        return *this;
    }
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

// The journal of `journalpfad` opened for reading (`schreibend`: and writing) with its length;
// a failure to open it is thrown.
Journalhandle journaloeffnen(const fs::path& journalpfad, bool schreibend, uint64_t& groesse);

// `erzeugen` hands the content over piece by piece to the writer it is given.
using Ausgabe = std::function<void(std::span<const std::byte>)>;

// Writes the content whole beside `ziel` ("<name>.neu.XXXXXX", a leftover of a crash the next start
// removes like any other new version), forces it, and renames it into place, leaving the folder to
// the caller: under its name the file is never torn. The handle stays open on it.
Journalhandle danebenschreiben(const fs::path& ziel, const std::function<void(const Ausgabe&)>& erzeugen);
Journalhandle danebenschreiben(const fs::path& ziel, std::span<const std::byte> inhalt);

// Whether the journal's mark is wiped: the change it was written for lasts (`journalentwerten`),
// and it holds nothing to take back. Such a journal may stay in its folder for the next operation.
bool journalentwertet(const fs::path& journalpfad);
// Writes the journal over a wiped one under its name, whose name the folder already holds on the
// disk: no folder need be forced. In place, its mark last, over a journal whose wipe broke its
// print too: a write torn halfway never gives back the journal of an earlier change whole.
Journalhandle journalueberschreiben(const fs::path& journalpfad, const std::function<void(const Ausgabe&)>& erzeugen);
// Wipes the journal's mark and its print through its open handle and forces it: a journal that is
// not whole takes nothing back, so from here the change lasts. Without `sichern` the wipe is forced
// only with the folder's next forcing (mitordnersichern), or by the next journal written over it:
// only where the folder's stamp was forced past the change with its files, so that a journal a power
// loss brings back whole finds the folder past its change and changes nothing, as one whose removal
// did not reach the disk.
void journalentwerten(const fs::path& journalpfad, const Journalhandle& handle, bool sichern = true);
// Puts the journal down under its name and forces it with its folder before the first
// record is written.
Journalhandle journalschreiben(const fs::path& ordner, const fs::path& journalpfad, const std::function<void(const Ausgabe&)>& erzeugen);
// Removing the journal is the moment the change takes effect; its folder forced after it, the moment
// it lasts.
void journalentfernen(const fs::path& journalpfad);
// The disk did not confirm the journal's removal: its mark is wiped through the handle still open.
void entfernungunbestaetigt(const fs::path& journalpfad, const Journalhandle& handle, const std::string& grund);
// A journal left down while the program runs on is taken back before the folder's files change
// again, by whichever operation changes them next.
void liegengebliebenvormerken(const fs::path& ordner, Abschluss abschliessen);
// A journal still down from an earlier operation is settled first, never written over. True when
// the journal under the name is a wiped one, which a change made again and again may write over.
bool frueherenvorgangerledigen(const fs::path& ordner, const fs::path& journalpfad, Abschluss abschliessen);

}  // namespace soldara::satzjournale
