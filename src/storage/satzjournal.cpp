#include "storage/satzjournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/satzdatei.h"
#include "storage/meldung.h"

namespace soldara {

namespace fs = std::filesystem;

namespace {

// The second form adds to each file whether the operation creates it, and then the print of what
// it creates; a journal of the first form (no file created) is still taken back.
constexpr char kennung[8] = {'S', 'O', 'L', 'S', 'J', 'N', 'L', '2'};
constexpr char kennungerste[8] = {'S', 'O', 'L', 'S', 'J', 'N', 'L', '1'};

// The old bytes of a piece read back from a journal on the disk stay there (`altstelle`, `altbytes`)
// and are read block by block as they go back: a journal of a case deleted among tens of thousands
// is as long as every record behind it.
struct Stueck {
    size_t position = 0;
    std::vector<std::byte> alt;
    std::vector<std::byte> neu;
    bool imjournal = false;
    uint64_t altstelle = 0;
    size_t altbytes = 0;
    size_t altlaenge() const { return imjournal ? altbytes : alt.size(); }
};

// A file the operation creates holds no old bytes: its one piece is the whole new file, and the
// journal keeps its print, by which taking it back removes that file and never another.
struct Journaldatei {
    fs::path pfad;
    size_t satzlaenge = 0;
    size_t altlaenge = 0;
    size_t neulaenge = 0;
    std::vector<Stueck> stuecke;
    bool neu = false;
    Dateiabdruck neuabdruck;
};

void zahlanhaengen(std::vector<std::byte>& aus, uint64_t wert, int bytes) {
    for (int i = 0; i < bytes; ++i) aus.push_back(static_cast<std::byte>((wert >> (8 * i)) & 0xff));
}

// The print of all `aus` holds (its size and sum), appended to it: a journal's end, by which a
// start tells a whole one.
void abdruckanhaengen(std::vector<std::byte>& aus) {
    Abdruckrechnung abdruck;
    abdruck.hinzufuegen(aus);
    const Dateiabdruck ergebnis = abdruck.ergebnis();
    zahlanhaengen(aus, ergebnis.groesse, 8);
    zahlanhaengen(aus, ergebnis.pruefsumme, 8);
}

// The block in which old bytes are read back from a journal and compared with the files.
constexpr size_t rueckblock = size_t{4} << 20;

std::string systemgrund();

void journalbereichlesen(int fd, uint64_t stelle, std::span<std::byte> ziel, const fs::path& pfad) {
    size_t gelesen = 0;
    while (gelesen < ziel.size()) {
        const ssize_t n = ::pread(fd, ziel.data() + gelesen, ziel.size() - gelesen, static_cast<off_t>(stelle + gelesen));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw Dateifehler("Das Journal " + pfad.string() + " kann nicht gelesen werden (" + systemgrund() + ").");
        gelesen += static_cast<size_t>(n);
    }
}

void journalbereichschreiben(int fd, uint64_t stelle, std::span<const std::byte> inhalt, const fs::path& pfad) {
    size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::pwrite(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben, static_cast<off_t>(stelle + geschrieben));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw Dateifehler("Die Datei " + pfad.string() + " kann nicht geschrieben werden (" + systemgrund() + ").");
        geschrieben += static_cast<size_t>(n);
    }
}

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
    bool holen(std::span<std::byte> ziel) {
        if (ende_ - stelle_ < ziel.size()) return false;
        if (stelle_ < pufferanfang_ || stelle_ + ziel.size() > pufferanfang_ + puffer_.size()) {
            puffer_.resize(static_cast<size_t>(std::min<uint64_t>(ende_ - stelle_, std::max<size_t>(ziel.size(), 1 << 16))));
            journalbereichlesen(fd_, stelle_, puffer_, pfad_);
            pufferanfang_ = stelle_;
        }
        std::memcpy(ziel.data(), puffer_.data() + (stelle_ - pufferanfang_), ziel.size());
        stelle_ += ziel.size();
        return true;
    }
    int fd_;
    uint64_t stelle_, ende_;
    const fs::path& pfad_;
    std::vector<std::byte> puffer_;
    uint64_t pufferanfang_ = 0;
};

// Whether the 16 bytes behind the `laenge` bytes from `anfang` on are their print: a journal, or a
// part of one, that was written whole. Read block by block, never held whole.
bool abdruckstimmt(int fd, uint64_t anfang, uint64_t laenge, const fs::path& pfad) {
    Abdruckrechnung abdruck;
    std::vector<std::byte> block;
    for (uint64_t stelle = 0; stelle < laenge; stelle += block.size()) {
        block.resize(static_cast<size_t>(std::min<uint64_t>(rueckblock, laenge - stelle)));
        journalbereichlesen(fd, anfang + stelle, block, pfad);
        abdruck.hinzufuegen(block);
    }
    const Dateiabdruck erwartet = abdruck.ergebnis();
    Leser schluss(fd, anfang + laenge, anfang + laenge + 16, pfad);
    uint64_t pruefgroesse = 0, pruefsumme = 0;
    return schluss.zahl(pruefgroesse, 8) && schluss.zahl(pruefsumme, 8) && pruefgroesse == erwartet.groesse &&
           pruefsumme == erwartet.pruefsumme;
}

// What a failure says, for a message that adds to it.
std::string grundvon(const std::exception_ptr& fehler) {
    try {
        std::rethrow_exception(fehler);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "Der Vorgang wurde abgebrochen.";
}

// A file of the folder is named relative to it, so that a copy of the folder recovers itself.
std::string journalname(const fs::path& ordner, const fs::path& datei) {
    if (datei.parent_path() == ordner) return datei.filename().string();
    return datei.string();
}

std::vector<std::byte> journalbilden(const fs::path& ordner, const std::vector<Journaldatei>& dateien) {
    std::vector<std::byte> aus;
    for (char c : kennung) aus.push_back(static_cast<std::byte>(c));
    zahlanhaengen(aus, dateien.size(), 4);
    for (const Journaldatei& d : dateien) {
        const std::string name = journalname(ordner, d.pfad);
        zahlanhaengen(aus, name.size(), 2);
        for (char c : name) aus.push_back(static_cast<std::byte>(c));
        zahlanhaengen(aus, d.neu ? 1 : 0, 1);
        zahlanhaengen(aus, d.satzlaenge, 4);
        zahlanhaengen(aus, d.altlaenge, 8);
        if (d.neu) {
            zahlanhaengen(aus, d.neuabdruck.groesse, 8);
            zahlanhaengen(aus, d.neuabdruck.pruefsumme, 8);
            zahlanhaengen(aus, 0, 4);
            continue;
        }
        zahlanhaengen(aus, d.stuecke.size(), 4);
        for (const Stueck& s : d.stuecke) {
            zahlanhaengen(aus, s.position, 8);
            zahlanhaengen(aus, s.alt.size(), 4);
            aus.insert(aus.end(), s.alt.begin(), s.alt.end());
        }
    }
    abdruckanhaengen(aus);
    return aus;
}

// The files and old bytes of a whole journal (the journal file `fd`, `groesse` bytes long); nothing
// when it is not whole. Its print is taken over it block by block, never holding it whole.
std::optional<std::vector<Journaldatei>> journallesen(const fs::path& ordner, int fd, uint64_t groesse, const fs::path& pfad) {
    if (groesse < sizeof(kennung) + 16) return std::nullopt;
    std::array<std::byte, sizeof(kennung)> kopf{};
    journalbereichlesen(fd, 0, kopf, pfad);
    const bool erste = std::memcmp(kopf.data(), kennungerste, sizeof(kennung)) == 0;
    if (!erste && std::memcmp(kopf.data(), kennung, sizeof(kennung)) != 0) return std::nullopt;
    const uint64_t inhalt = groesse - 16;
    if (!abdruckstimmt(fd, 0, inhalt, pfad)) return std::nullopt;
    Leser l(fd, sizeof(kennung), inhalt, pfad);
    std::vector<Journaldatei> dateien;
    uint64_t anzahl = 0;
    if (!l.zahl(anzahl, 4)) return std::nullopt;
    for (uint64_t i = 0; i < anzahl; ++i) {
        Journaldatei d;
        uint64_t namenslaenge = 0, neu = 0, satzlaenge = 0, altlaenge = 0, stuecke = 0;
        std::vector<std::byte> name;
        if (!l.zahl(namenslaenge, 2) || !l.bytes(name, namenslaenge) || (!erste && !l.zahl(neu, 1)) || neu > 1 ||
            !l.zahl(satzlaenge, 4) || !l.zahl(altlaenge, 8) || satzlaenge == 0)
            return std::nullopt;
        if (neu && (altlaenge != 0 || !l.zahl(d.neuabdruck.groesse, 8) || !l.zahl(d.neuabdruck.pruefsumme, 8)))
            return std::nullopt;
        if (!l.zahl(stuecke, 4) || (neu && stuecke != 0)) return std::nullopt;
        d.neu = neu != 0;
        const fs::path genannt(std::string(reinterpret_cast<const char*>(name.data()), name.size()));
        d.pfad = genannt.is_absolute() ? genannt : ordner / genannt;
        d.satzlaenge = satzlaenge;
        d.altlaenge = altlaenge;
        for (uint64_t k = 0; k < stuecke; ++k) {
            Stueck s;
            uint64_t position = 0, laenge = 0;
            if (!l.zahl(position, 8) || !l.zahl(laenge, 4) || position % satzlaenge != 0 || laenge % satzlaenge != 0)
                return std::nullopt;
            s.position = position;
            s.imjournal = true;
            s.altstelle = l.stelle();
            s.altbytes = laenge;
            if (!l.ueberspringen(laenge)) return std::nullopt;
            d.stuecke.push_back(std::move(s));
        }
        dateien.push_back(std::move(d));
    }
    if (!l.amende()) return std::nullopt;
    return dateien;
}

void stueckschreiben(Satzdatei& datei, size_t position, std::span<const std::byte> bytes) {
    const size_t laenge = datei.satzlaenge();
    for (size_t von = 0; von < bytes.size(); von += laenge) datei.schreiben((position + von) / laenge + 1, bytes.subspan(von, laenge));
}

// A write past a file's end that was cut off leaves it at no whole number of records, which a
// record file refuses to open: such a file is first cut back to its old length. True when it was.
bool zerrissenekuerzen(const fs::path& pfad, size_t satzlaenge, size_t laenge) {
    std::error_code ec;
    const auto groesse = fs::file_size(pfad, ec);
    if (ec || groesse % satzlaenge == 0 || groesse <= laenge) return false;
    dateiaufruf(Dateiaufruf::schreiben, pfad);
    if (::truncate(pfad.c_str(), static_cast<off_t>(laenge)) != 0)
        throw Dateifehler("Die Datei " + pfad.string() + " kann nicht geschrieben werden (" + std::strerror(errno) + ").");
    // Handles open on it knew the longer file.
    dateistaendeveralten();
    return true;
}

// Puts the old bytes back in place and forces the files: the state before the operation. Only a
// record that differs from its old bytes is written, so that a file whose write failed before it
// changed anything (a disk that refuses that file) does not stop the others going back.
//
// A file the operation created is removed, when it is there and is what the operation created: a
// file of that name that the operation did not write is left alone. Its folder is forced before
// the journal goes, so that no crash brings it back beside the old records.
void altezurueckschreiben(const std::vector<Journaldatei>& dateien, int journal = -1, const fs::path& journalpfad = {}) {
    std::set<fs::path> ordner;
    for (const Journaldatei& d : dateien) {
        if (!d.neu) continue;
        std::error_code ec;
        if (!fs::exists(d.pfad, ec) || dateiabdruck(d.pfad) != d.neuabdruck) continue;
        dateiloeschen(d.pfad);
        ordner.insert(d.pfad.parent_path());
    }
    for (const fs::path& o : ordner) ordnersichern(o);
    for (const Journaldatei& d : dateien) {
        if (d.neu) continue;
        bool geschrieben = zerrissenekuerzen(d.pfad, d.satzlaenge, d.altlaenge);
        Satzdatei datei(d.pfad, d.satzlaenge);
        if (datei.satzanzahl() * d.satzlaenge > d.altlaenge) {
            datei.kuerzen(d.altlaenge / d.satzlaenge);
            geschrieben = true;
        } else if (datei.satzanzahl() * d.satzlaenge < d.altlaenge) {
            // Shortened by the operation: its length comes back first, its records below (a cut-off
            // record of zeros then needs no write).
            datei.verlaengern(d.altlaenge / d.satzlaenge);
            geschrieben = true;
        }
        // Block by block, in whole records.
        const size_t block = std::max<size_t>(1, rueckblock / d.satzlaenge) * d.satzlaenge;
        std::vector<std::byte> alt, jetzt;
        for (const Stueck& s : d.stuecke) {
            if (s.position >= d.altlaenge) continue;  // past the old end: gone with the shortening
            for (size_t von = 0; von < s.altlaenge(); von += block) {
                const size_t laenge = std::min(block, s.altlaenge() - von);
                std::span<const std::byte> altteil;
                if (s.imjournal) {
                    alt.resize(laenge);
                    journalbereichlesen(journal, s.altstelle + von, alt, journalpfad);
                    altteil = alt;
                } else {
                    altteil = std::span(s.alt).subspan(von, laenge);
                }
                jetzt.resize(laenge);
                datei.bereichlesen((s.position + von) / d.satzlaenge + 1, jetzt);
                if (std::equal(jetzt.begin(), jetzt.end(), altteil.begin(), altteil.end())) continue;
                stueckschreiben(datei, s.position + von, altteil);
                geschrieben = true;
            }
        }
        if (geschrieben) datei.sichern();
    }
}

std::string systemgrund() { return std::strerror(errno); }

// A handle closed with it. The journal's stays open from its writing to its removal, so that its
// mark can still be wiped should its removal not reach the disk (`entfernungunbestaetigt`).
class Journalhandle {
public:
    Journalhandle() = default;
    explicit Journalhandle(int fd) : fd_(fd) {}
    ~Journalhandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    Journalhandle(Journalhandle&& andere) noexcept : fd_(std::exchange(andere.fd_, -1)) {}
    Journalhandle& operator=(Journalhandle&& andere) noexcept {
        std::swap(fd_, andere.fd_);
        return *this;
    }
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

// Writes `inhalt` whole beside `ziel` ("<name>.neu.XXXXXX", a leftover of a crash the next start
// removes like any other new version), forces it, and renames it into place, leaving the folder to
// the caller: under its name the file is never torn. The handle stays open on it.
// `erzeugen` hands the content over piece by piece to the writer it is given.
using Ausgabe = std::function<void(std::span<const std::byte>)>;

// How much of a file written in one go is left to the system before its writing to the disk is begun.
constexpr size_t anstossab = size_t{8} << 20;

// Only advice: the bytes are forced later all the same.
void rueckschreibenanstossen(int fd, size_t von, size_t laenge) {
#ifdef __linux__
    ::sync_file_range(fd, static_cast<off_t>(von), static_cast<off_t>(laenge), SYNC_FILE_RANGE_WRITE);
#else
    (void)fd, (void)von, (void)laenge;
#endif
}
Journalhandle danebenschreiben(const fs::path& ziel, const std::function<void(const Ausgabe&)>& erzeugen) {
    dateiaufruf(Dateiaufruf::oeffnen, ziel);
    std::string muster = ziel.string() + ".neu.XXXXXX";
    int fd = ::mkostemp(muster.data(), O_CLOEXEC);
    if (fd < 0) throw Dateifehler("Neben " + ziel.string() + " kann keine neue Datei angelegt werden (" + systemgrund() + ").");
    const fs::path neu = muster;
    try {
        dateiaufruf(Dateiaufruf::schreiben, neu);
        // A long journal is sent on its way to the disk piece by piece while the rest is made, so
        // that forcing it at the end waits for little more than its last piece.
        size_t gesamt = 0, angestossen = 0;
        erzeugen([&](std::span<const std::byte> inhalt) {
            size_t geschrieben = 0;
            while (geschrieben < inhalt.size()) {
                const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) throw Dateifehler("Die Datei " + neu.string() + " kann nicht geschrieben werden (" + systemgrund() + ").");
                geschrieben += static_cast<size_t>(n);
            }
            gesamt += inhalt.size();
            if (gesamt - angestossen >= anstossab) {
                rueckschreibenanstossen(fd, angestossen, gesamt - angestossen);
                angestossen = gesamt;
            }
        });
        if (dateiaufruf(Dateiaufruf::sichern, neu) && ::fsync(fd) != 0)
            throw Dateifehler("Die Datei " + neu.string() + " kann nicht gesichert werden (" + systemgrund() + ").");
        dateiaufruf(Dateiaufruf::umbenennen, ziel);
        if (::rename(neu.c_str(), ziel.c_str()) != 0)
            throw Dateifehler("Die Datei " + ziel.string() + " kann nicht angelegt werden (" + systemgrund() + ").");
    } catch (...) {
        ::close(fd);
        ::unlink(neu.c_str());
        throw;
    }
    return Journalhandle(fd);
}

Journalhandle danebenschreiben(const fs::path& ziel, std::span<const std::byte> inhalt) {
    return danebenschreiben(ziel, [inhalt](const Ausgabe& aus) { aus(inhalt); });
}

// Whether the journal's mark is wiped: the change it was written for lasts (`journalentwerten`),
// and it holds nothing to take back. Such a journal may stay in its folder for the next operation.
bool journalentwertet(const fs::path& journalpfad) {
    dateiaufruf(Dateiaufruf::lesen, journalpfad);
    const int fd = ::open(journalpfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::array<std::byte, sizeof(kennung)> kopf{};
    const ssize_t n = ::pread(fd, kopf.data(), kopf.size(), 0);
    ::close(fd);
    return n == static_cast<ssize_t>(kopf.size()) && kopf == std::array<std::byte, sizeof(kennung)>{};
}

// Writes the journal over a wiped one under its name, whose name the folder already holds on the
// disk: no folder need be forced. Cut to nothing first, so that a write torn halfway can never give
// back the journal of an earlier change whole (whose mark alone was wiped): what a crash leaves is
// the wiped journal, an empty or a torn one, or the new one whole.
Journalhandle journalueberschreiben(const fs::path& journalpfad, std::span<const std::byte> inhalt) {
    dateiaufruf(Dateiaufruf::oeffnen, journalpfad);
    Journalhandle handle(::open(journalpfad.c_str(), O_RDWR | O_TRUNC | O_CLOEXEC));
    if (handle.fd() < 0)
        throw Dateifehler("Die Datei " + journalpfad.string() + " kann nicht geöffnet werden (" + systemgrund() + ").");
    dateiaufruf(Dateiaufruf::schreiben, journalpfad);
    journalbereichschreiben(handle.fd(), 0, inhalt, journalpfad);
    if (dateiaufruf(Dateiaufruf::sichern, journalpfad) && ::fdatasync(handle.fd()) != 0)
        throw Dateifehler("Die Datei " + journalpfad.string() + " kann nicht gesichert werden (" + systemgrund() + ").");
    return handle;
}

// Wipes the journal's mark through its open handle and forces it: a journal that is not whole
// takes nothing back, so from here the change lasts.
void journalentwerten(const fs::path& journalpfad, const Journalhandle& handle) {
    dateiaufruf(Dateiaufruf::schreiben, journalpfad);
    const std::array<std::byte, sizeof(kennung)> leer{};
    if (::pwrite(handle.fd(), leer.data(), leer.size(), 0) != static_cast<ssize_t>(leer.size()))
        throw Dateifehler("Die Datei " + journalpfad.string() + " kann nicht geschrieben werden (" + systemgrund() + ").");
    if (dateiaufruf(Dateiaufruf::sichern, journalpfad) && ::fdatasync(handle.fd()) != 0)
        throw Dateifehler("Die Datei " + journalpfad.string() + " kann nicht gesichert werden (" + systemgrund() + ").");
}

// Puts the journal down under its name only once it is whole and on the disk, and forces its
// folder before the first record is written: a journal found is never torn, and never missing
// behind a write. No record file is replaced, so what readers keep stays valid.
Journalhandle journalschreiben(const fs::path& ordner, const fs::path& journalpfad, const std::function<void(const Ausgabe&)>& erzeugen) {
    Journalhandle handle = danebenschreiben(journalpfad, erzeugen);
    ordnersichern(ordner);
    return handle;
}

// The files the operation creates, each written whole beside its name and renamed into place, and
// then their folders forced once rather than once per file: a new case in a fresh folder creates the
// month and year files of two levels at once. Handles open on their names see them from now on.
void neuedateienanlegen(const std::vector<Journaldatei>& dateien) {
    std::set<fs::path> ordner;
    for (const Journaldatei& d : dateien) {
        if (!d.neu) continue;
        danebenschreiben(d.pfad, d.stuecke.front().neu);
        ordner.insert(d.pfad.parent_path());
    }
    if (ordner.empty()) return;
    dateistaendeveralten();
    for (const fs::path& o : ordner) ordnersichern(o);
}

// Removing the journal is the moment the change takes effect; its folder forced after it, the moment
// it lasts.
void journalentfernen(const fs::path& journalpfad) {
    dateiaufruf(Dateiaufruf::loeschen, journalpfad);
    if (::unlink(journalpfad.c_str()) != 0 && errno != ENOENT)
        throw Dateifehler("Die Datei " + journalpfad.string() + " kann nicht gelöscht werden (" + systemgrund() + ").");
}

// The records are in place and forced, and the journal is gone from the folder as the program sees
// it; only the disk did not confirm its removal, and after a power loss it may come back, whole, and
// take the change back at the next start. So its mark is wiped through the handle still open, and
// forced: a journal that comes back is then not whole and is removed without touching a file, and
// the change lasts. Should that fail too, the change stands all the same (memory and files hold it),
// and the clerk is told what a power loss would do.
void entfernungunbestaetigt(const fs::path& journalpfad, const Journalhandle& handle, const std::string& grund) {
    try {
        journalentwerten(journalpfad, handle);
    } catch (const std::exception& fehler) {
        meldungzeigen("Der Vorgang ist abgeschlossen, alle Daten sind gespeichert. Der Datenträger hat aber nicht "
                      "bestätigt, dass das Journal " + journalpfad.string() + " entfernt ist:\r" + grund + "\r" +
                      fehler.what() +
                      "\r\rFällt vorher der Strom aus, nimmt der nächste Start den Vorgang ganz zurück. Bitte "
                      "wiederholen Sie den Vorgang jetzt nicht. Prüfen Sie, ob der Datenträger voll oder "
                      "schreibgeschützt ist.",
                      "Vorgang abgeschlossen", Knoepfe::ok, Symbol::ausruf);
    }
}

// A journal left down while the program runs on is taken back before the folder's files change
// again, by whichever operation changes them next (a swap of whole files among them): until then a
// change made over it would be undone by it.
void liegengebliebenvormerken(const fs::path& ordner) {
    ausstehendvormerken(ordner, [ordner] { satzjournalzuruecknehmen(ordner); });
}

// A journal still down from an earlier operation is never written over: one that is not whole
// (its change done or never begun) is harmless and goes first; one still to be settled waits for
// the files to be opened again, and until then nothing is changed. True when the journal under the
// name is a wiped one, which a change made again and again may write over in place.
bool frueherenvorgangerledigen(const fs::path& ordner, const fs::path& journalpfad) {
    std::error_code ec;
    const bool vorhanden = fs::exists(journalpfad, ec);
    const bool entwertet = vorhanden && journalentwertet(journalpfad);
    if (vorhanden && !entwertet) {
        if (arbeitsstandverworfen())
            throw Dateifehler("Ein früherer Vorgang ist noch nicht abgeschlossen (" + journalpfad.string() +
                              "). Das geschieht, bevor die Dateien des Benutzerbereichs das nächste Mal geöffnet werden.");
        satzjournalzuruecknehmen(ordner);
    }
    return entwertet;
}

// The frame of a record operation once it knows what changes: a journal still down from an earlier
// one is settled, this one is put down (`erzeugen` gives its bytes), the records are written in
// place (`schreiben`), and the journal is removed with its folder forced. With `bleibend` the
// journal is not removed at the end but its mark wiped, and it stays under its name for the next
// change, which writes it again in place: a change the clerk makes at every Enter then forces the
// journal, its files and the journal again, and never the folder. A failure once the journal
// may be down puts the old bytes back (`zurueck`, else from the journal on the disk) and is thrown.
void journaliert(const fs::path& ordner, const std::function<void(const Ausgabe&)>& erzeugen,
                 const std::function<void()>& schreiben, const std::function<void()>& zurueck,
                 bool bleibend = false) {
    const fs::path journalpfad = ordner / satzjournalname;
    const bool entwertet = frueherenvorgangerledigen(ordner, journalpfad);
    Journalhandle handle;
    try {
        if (bleibend && entwertet) {
            std::vector<std::byte> inhalt;
            erzeugen([&inhalt](std::span<const std::byte> teil) { inhalt.insert(inhalt.end(), teil.begin(), teil.end()); });
            handle = journalueberschreiben(journalpfad, inhalt);
        } else {
            handle = journalschreiben(ordner, journalpfad, erzeugen);
        }
        schreiben();
        if (bleibend) {
            // A wipe that fails leaves the journal whole: it is then removed as any other.
            try {
                journalentwerten(journalpfad, handle);
            } catch (const Dateifehler&) {
                bleibend = false;
            }
        }
        if (!bleibend) journalentfernen(journalpfad);
    } catch (...) {
        // A journal left down would undo the change at the next start, after the user had gone on
        // with it: the old bytes go back now, and the operation has failed. Once they are back,
        // the journal holds what the files hold, and a journal that cannot be removed is harmless.
        const std::exception_ptr erster = std::current_exception();
        try {
            zurueck();
        } catch (...) {
            try {
                satzjournalzuruecknehmen(ordner);
            } catch (...) {
                const std::string grund = grundvon(erster);
                // The files hold part of the change until the journal is taken back when they
                // are opened again: nothing in memory may be stored over them, and no other record
                // operation may put its own journal over this one before then.
                arbeitsstandverwerfen();
                liegengebliebenvormerken(ordner);
                throw Dateifehler(grund +
                                  "\rDie alten Datensätze konnten noch nicht zurückgeschrieben werden; das geschieht, "
                                  "bevor die Dateien des Benutzerbereichs das nächste Mal geöffnet werden.");
            }
            std::rethrow_exception(erster);
        }
        try {
            journalentfernen(journalpfad);
        } catch (...) {
            liegengebliebenvormerken(ordner);
        }
        std::rethrow_exception(erster);
    }
    if (bleibend) return;
    // Forced with its folder, so that a commit once told lasts: a journal that came back after a
    // power loss would take it back at the next start.
    try {
        ordnersichern(ordner);
    } catch (const Dateifehler& fehler) {
        entfernungunbestaetigt(journalpfad, handle, fehler.what());
    }
}

void einschreiben(const fs::path& ordner, std::vector<Gehaltenedatei> gehalten, bool bleibend) {
    // The old bytes of every record that changes; a record written with the bytes it had is left alone.
    std::vector<Journaldatei> dateien;
    for (Gehaltenedatei& h : gehalten) {
        if (h.satzlaenge == 0) continue;
        if (h.neu) {
            if (h.laenge == 0) continue;
            // Nothing held on the disk: under the folder's lock no one else makes the file, and
            // one that appeared all the same is not written over by what was prepared without it.
            std::error_code ec;
            if (fs::exists(h.pfad, ec))
                throw Dateifehler("Die Datei " + h.pfad.string() +
                                  " ist angelegt worden, während der Vorgang lief; sie wurde nicht überschrieben.");
            std::vector<std::byte> inhalt(h.laenge);
            for (const auto& [position, neu] : h.stuecke) std::copy(neu.begin(), neu.end(), inhalt.begin() + static_cast<ptrdiff_t>(position));
            Abdruckrechnung abdruck;
            abdruck.hinzufuegen(inhalt);
            Journaldatei j{h.pfad, h.satzlaenge, 0, h.laenge, {}, true, abdruck.ergebnis()};
            j.stuecke.push_back({0, {}, std::move(inhalt)});
            dateien.push_back(std::move(j));
            continue;
        }
        Satzdatei datei(h.pfad, h.satzlaenge);
        Journaldatei j{h.pfad, h.satzlaenge, datei.satzanzahl() * h.satzlaenge, h.laenge, {}, false, {}};
        for (auto& [position, neu] : h.stuecke) {
            if (position % h.satzlaenge != 0 || neu.size() % h.satzlaenge != 0)
                throw std::logic_error("Satzjournal: Schreibvorgang quer zu den Sätzen von " + h.pfad.string());
            std::vector<std::byte> alt(neu.size());
            datei.bereichlesen(position / h.satzlaenge + 1, alt);
            if (alt == neu && position + neu.size() <= j.altlaenge) continue;
            j.stuecke.push_back({position, std::move(alt), std::move(neu)});
        }
        // A file the operation shortens keeps the old bytes of what it cuts off, as one piece that
        // writes nothing: taking it back lengthens the file and puts them there.
        if (j.neulaenge < j.altlaenge) {
            std::vector<std::byte> alt(j.altlaenge - j.neulaenge);
            datei.bereichlesen(j.neulaenge / h.satzlaenge + 1, alt);
            j.stuecke.push_back({j.neulaenge, std::move(alt), {}});
        }
        if (!j.stuecke.empty() || j.neulaenge != j.altlaenge) dateien.push_back(std::move(j));
    }
    if (dateien.empty()) return;

    journaliert(
        ordner,
        [&](const Ausgabe& aus) {
            const std::vector<std::byte> inhalt = journalbilden(ordner, dateien);
            aus(inhalt);
        },
        [&] {
            // A file the operation creates is never torn under its name, so that the print in the
            // journal tells it apart from any other file.
            neuedateienanlegen(dateien);
            for (const Journaldatei& d : dateien) {
                if (d.neu) continue;
                Satzdatei datei(d.pfad, d.satzlaenge);
                for (const Stueck& s : d.stuecke) stueckschreiben(datei, s.position, s.neu);
                if (d.neulaenge > d.altlaenge) datei.verlaengern(d.neulaenge / d.satzlaenge);
                if (d.neulaenge < d.altlaenge) datei.kuerzen(d.neulaenge / d.satzlaenge);
                datei.sichern();
            }
        },
        [&] { altezurueckschreiben(dateien); }, bleibend);
}

// A move (`satzeumziehen`) is written forward rather than taken back: an undo journal of a case
// deleted among tens of thousands would hold the old bytes of every record behind it, a new file as
// long as what moves, whose space the disk must first find. The journal of a move holds what the
// move is (each file's runs, the records it sets, its new length) and two compartments that the
// moved records pass through: a compartment of them is forced into the journal before its records
// are written in place, and the two take turns, each written over once the records it held are
// forced in place. So a crash in the middle of a compartment is mended from it, the records a later
// compartment reads are still untouched in their files, and the journal stays the size of two
// compartments however much moves. Once the journal is down under its name the move counts as made: a
// failure or a crash after that point completes it (at once, or before the files are opened next),
// and before it nothing has changed.
constexpr char umzugskennung[8] = {'S', 'O', 'L', 'S', 'J', 'N', 'U', '1'};
constexpr char fachkennung[8] = {'S', 'O', 'L', 'S', 'J', 'N', 'F', '1'};
// Pieces of runs in one compartment at most; each is named in its head with 20 bytes.
constexpr size_t fachstueckebis = 4096;
constexpr size_t fachkopfbytes = 8 + 8 + 4 + 20 * fachstueckebis + 16;
constexpr size_t seitenbytes = 4096;

// A run's records `von` on, `saetze` of them, on their way to `nach` in the move's file `datei`.
struct Fachstueck {
    size_t datei = 0, nach = 0, von = 0, saetze = 0;
};
using Fach = std::vector<Fachstueck>;

// The compartments a move passes through, in order: its runs, file by file, cut into pieces that
// fill one compartment after another. The same move always gives the same ones, so that a start
// goes on with the compartment after the last one a crash left whole.
std::vector<Fach> faecherplanen(const std::vector<Satzumzug>& umzuege, size_t fachbytes) {
    std::vector<Fach> plan;
    Fach fach;
    size_t belegt = 0;
    for (size_t i = 0; i < umzuege.size(); ++i) {
        const Satzumzug& u = umzuege[i];
        for (const Satzumzug::Lauf& l : u.laeufe)
            for (size_t k = 0; k < l.saetze;) {
                const size_t frei = (fachbytes - belegt) / u.satzlaenge;
                if (frei == 0 || fach.size() == fachstueckebis) {
                    plan.push_back(std::move(fach));
                    fach.clear();
                    belegt = 0;
                    continue;
                }
                const size_t n = std::min(frei, l.saetze - k);
                fach.push_back({i, l.nach + k, l.von + k, n});
                belegt += n * u.satzlaenge;
                k += n;
            }
    }
    if (!fach.empty()) plan.push_back(std::move(fach));
    return plan;
}

struct Umzugskopf {
    std::vector<Satzumzug> umzuege;
    std::vector<size_t> altsaetze;
    size_t fachbytes = 0;
    size_t laenge = 0;  // bytes of the journal's head, its print included
};

std::vector<std::byte> umzugskopfbilden(const fs::path& ordner, const Umzugskopf& kopf) {
    std::vector<std::byte> aus;
    for (char c : umzugskennung) aus.push_back(static_cast<std::byte>(c));
    zahlanhaengen(aus, kopf.fachbytes, 8);
    zahlanhaengen(aus, kopf.umzuege.size(), 4);
    for (size_t i = 0; i < kopf.umzuege.size(); ++i) {
        const Satzumzug& u = kopf.umzuege[i];
        const std::string name = journalname(ordner, u.pfad);
        zahlanhaengen(aus, name.size(), 2);
        for (char c : name) aus.push_back(static_cast<std::byte>(c));
        zahlanhaengen(aus, u.satzlaenge, 4);
        zahlanhaengen(aus, kopf.altsaetze[i], 8);
        zahlanhaengen(aus, u.neusaetze, 8);
        zahlanhaengen(aus, u.laeufe.size(), 4);
        for (const Satzumzug::Lauf& l : u.laeufe) {
            zahlanhaengen(aus, l.nach, 8);
            zahlanhaengen(aus, l.von, 8);
            zahlanhaengen(aus, l.saetze, 8);
        }
        zahlanhaengen(aus, u.saetze.size(), 4);
        for (const auto& [nummer, satz] : u.saetze) {
            zahlanhaengen(aus, nummer, 8);
            aus.insert(aus.end(), satz.begin(), satz.end());
        }
    }
    abdruckanhaengen(aus);
    return aus;
}

// The head of a move's journal, when it is whole and names a move this program can make.
std::optional<Umzugskopf> umzugskopflesen(const fs::path& ordner, int fd, uint64_t groesse, const fs::path& pfad) {
    Leser l(fd, 0, groesse, pfad);
    std::vector<std::byte> kennungbytes;
    if (!l.bytes(kennungbytes, sizeof(umzugskennung)) || std::memcmp(kennungbytes.data(), umzugskennung, sizeof(umzugskennung)) != 0)
        return std::nullopt;
    Umzugskopf kopf;
    uint64_t fachbytes = 0, anzahl = 0;
    if (!l.zahl(fachbytes, 8) || !l.zahl(anzahl, 4) || fachbytes < 4096 || fachbytes > (size_t{1} << 30)) return std::nullopt;
    kopf.fachbytes = fachbytes;
    for (uint64_t i = 0; i < anzahl; ++i) {
        Satzumzug u;
        uint64_t namenslaenge = 0, satzlaenge = 0, alt = 0, neu = 0, laeufe = 0, saetze = 0;
        std::vector<std::byte> name;
        if (!l.zahl(namenslaenge, 2) || !l.bytes(name, namenslaenge) || !l.zahl(satzlaenge, 4) || !l.zahl(alt, 8) ||
            !l.zahl(neu, 8) || !l.zahl(laeufe, 4) || satzlaenge == 0 || satzlaenge > fachbytes)
            return std::nullopt;
        const fs::path genannt(std::string(reinterpret_cast<const char*>(name.data()), name.size()));
        u.pfad = genannt.is_absolute() ? genannt : ordner / genannt;
        u.satzlaenge = satzlaenge;
        u.neusaetze = neu;
        for (uint64_t k = 0; k < laeufe; ++k) {
            uint64_t nach = 0, von = 0, zahl = 0;
            if (!l.zahl(nach, 8) || !l.zahl(von, 8) || !l.zahl(zahl, 8) || nach == 0 || von < nach || zahl > alt ||
                von > alt + 1 - zahl)
                return std::nullopt;
            u.laeufe.push_back({nach, von, zahl});
        }
        if (!l.zahl(saetze, 4)) return std::nullopt;
        for (uint64_t k = 0; k < saetze; ++k) {
            uint64_t nummer = 0;
            std::vector<std::byte> satz;
            if (!l.zahl(nummer, 8) || nummer == 0 || !l.bytes(satz, satzlaenge)) return std::nullopt;
            u.saetze[nummer] = std::move(satz);
        }
        kopf.umzuege.push_back(std::move(u));
        kopf.altsaetze.push_back(alt);
    }
    if (!abdruckstimmt(fd, 0, l.stelle(), pfad)) return std::nullopt;
    kopf.laenge = l.stelle() + 16;
    return kopf;
}

// The block in which a move reads, checks and writes its records: the memory it takes, however
// large its compartments.
constexpr size_t umzugsblock = size_t{1} << 20;

// A move under way: its files open, its compartments planned, and which file has been written
// since it was last forced.
struct Umzugslauf {
    const Umzugskopf& kopf;
    std::vector<Fach> plan;
    std::vector<Satzdatei> dateien;
    std::vector<bool> offen;
    // The last compartment with a piece of each file (none: npos): after it the file's records
    // are no longer read, and the records it sets and its new length can be written.
    std::vector<size_t> letztesfach;
    size_t fachanfang = 0, fachbereich = 0;  // where compartment 0 lies in the journal, and each one's room
    std::vector<std::byte> block;

    explicit Umzugslauf(const Umzugskopf& k) : kopf(k), plan(faecherplanen(k.umzuege, k.fachbytes)) {
        offen.assign(k.umzuege.size(), false);
        letztesfach.assign(k.umzuege.size(), std::string::npos);
        for (size_t j = 0; j < plan.size(); ++j)
            for (const Fachstueck& s : plan[j]) letztesfach[s.datei] = j;
        size_t blockbytes = 0;
        for (const Satzumzug& u : k.umzuege) blockbytes = std::max(blockbytes, blocksaetze(u.satzlaenge) * u.satzlaenge);
        block.resize(blockbytes);
        fachanfang = (k.laenge + seitenbytes - 1) / seitenbytes * seitenbytes;
        fachbereich = (k.fachbytes + fachkopfbytes + seitenbytes - 1) / seitenbytes * seitenbytes;
        dateien.reserve(k.umzuege.size());
        for (const Satzumzug& u : k.umzuege) {
            std::error_code ec;
            if (!fs::exists(u.pfad, ec))
                throw Dateifehler("Die Datei " + u.pfad.string() + " fehlt; das Verschieben der Personalfälle kann nicht abgeschlossen werden.");
            dateien.emplace_back(u.pfad, u.satzlaenge);
        }
    }
    // A block is a quarter of a compartment at most, so that small compartments pass in blocks too.
    size_t blocksaetze(size_t satzlaenge) const {
        return std::max<size_t>(1, std::min(umzugsblock, kopf.fachbytes / 4) / satzlaenge);
    }
    size_t satzlaenge(const Fachstueck& s) const { return kopf.umzuege[s.datei].satzlaenge; }
    size_t stueckbytes(const Fachstueck& s) const { return s.saetze * satzlaenge(s); }
    size_t stelle(size_t j) const { return fachanfang + (j % 2) * fachbereich; }
    // Each piece of a compartment block by block: `tun(piece, the block's first record in it, the
    // block, where the block's bytes lie among the compartment's records)`, the block sized to the
    // records it holds.
    template <class Tun>
    void bloecke(const Fach& fach, Tun&& tun) {
        size_t stelle = 0;
        for (const Fachstueck& s : fach) {
            const size_t laenge = satzlaenge(s), saetze = blocksaetze(laenge);
            for (size_t k = 0; k < s.saetze; k += saetze) {
                const auto teil = std::span(block).first(std::min(saetze, s.saetze - k) * laenge);
                tun(s, k, teil, stelle);
                stelle += teil.size();
            }
        }
    }
    void sichern(size_t i) {
        if (!offen[i]) return;
        dateien[i].sichern();
        offen[i] = false;
    }
};

std::vector<std::byte> fachkopf(const Fach& fach, size_t j) {
    std::vector<std::byte> kopf;
    for (char c : fachkennung) kopf.push_back(static_cast<std::byte>(c));
    zahlanhaengen(kopf, j, 8);
    zahlanhaengen(kopf, fach.size(), 4);
    for (const Fachstueck& s : fach) {
        zahlanhaengen(kopf, s.datei, 4);
        zahlanhaengen(kopf, s.nach, 8);
        zahlanhaengen(kopf, s.saetze, 8);
    }
    return kopf;
}

// Compartment `j` as it goes into the journal, handed to `aus` piece by piece, its records read
// from their files.
void fachfuellen(Umzugslauf& x, size_t j, const Ausgabe& aus) {
    Abdruckrechnung abdruck;
    const std::vector<std::byte> kopf = fachkopf(x.plan[j], j);
    abdruck.hinzufuegen(kopf);
    aus(kopf);
    x.bloecke(x.plan[j], [&](const Fachstueck& s, size_t k, std::span<std::byte> block, size_t) {
        x.dateien[s.datei].bereichlesen(s.von + k, block);
        abdruck.hinzufuegen(block);
        aus(block);
    });
    const Dateiabdruck ergebnis = abdruck.ergebnis();
    std::vector<std::byte> schluss;
    zahlanhaengen(schluss, ergebnis.groesse, 8);
    zahlanhaengen(schluss, ergebnis.pruefsumme, 8);
    aus(schluss);
}

// Each piece of a compartment written at its new place, block by block, each block's records
// read first (`lesen`): from their old place, which no earlier write of the move has reached,
// or from the compartment in the journal.
void fachschreiben(Umzugslauf& x, const Fach& fach,
                   const std::function<void(const Fachstueck&, size_t, std::span<std::byte>, size_t)>& lesen) {
    x.bloecke(fach, [&](const Fachstueck& s, size_t k, std::span<std::byte> block, size_t stelle) {
        lesen(s, k, block, stelle);
        x.dateien[s.datei].bereichschreiben(s.nach + k, block);
        x.offen[s.datei] = true;
    });
}

// The records file `i` sets and its new length: written from the journal's head, again and again
// alike, once the file's runs no longer read its records.
void dateiabschliessen(Umzugslauf& x, size_t i) {
    const Satzumzug& u = x.kopf.umzuege[i];
    Satzdatei& datei = x.dateien[i];
    for (const auto& [nummer, satz] : u.saetze) datei.schreiben(nummer, satz);
    if (u.neusaetze > x.kopf.altsaetze[i]) datei.verlaengern(u.neusaetze);
    if (u.neusaetze < x.kopf.altsaetze[i]) datei.kuerzen(u.neusaetze);
    x.offen[i] = true;
}

// Compartment `j` written into its room of the journal and forced there.
void fachablegen(Umzugslauf& x, size_t j, int fd, const fs::path& journalpfad) {
    dateiaufruf(Dateiaufruf::schreiben, journalpfad);
    size_t stelle = x.stelle(j);
    fachfuellen(x, j, [&](std::span<const std::byte> inhalt) {
        journalbereichschreiben(fd, stelle, inhalt, journalpfad);
        stelle += inhalt.size();
    });
    if (dateiaufruf(Dateiaufruf::sichern, journalpfad) && ::fdatasync(fd) != 0)
        throw Dateifehler("Die Datei " + journalpfad.string() + " kann nicht gesichert werden (" + systemgrund() + ").");
}

// Moves the records from compartment `ab` on (`abgelegt`: its compartment is in the journal
// already), and then writes what each file sets and its length, and forces every file. A
// compartment is written over only once the records it held are forced in place.
void faecherfuehren(Umzugslauf& x, int journal, const fs::path& journalpfad, size_t ab, bool abgelegt) {
    for (size_t j = ab; j < x.plan.size(); ++j) {
        if (j != ab || !abgelegt) {
            if (j >= 2)
                for (const Fachstueck& s : x.plan[j - 2]) x.sichern(s.datei);
            fachablegen(x, j, journal, journalpfad);
        }
        fachschreiben(x, x.plan[j], [&](const Fachstueck& s, size_t k, std::span<std::byte> block, size_t) {
            x.dateien[s.datei].bereichlesen(s.von + k, block);
        });
        for (size_t k = 0; k < x.plan[j].size(); ++k) {
            const size_t datei = x.plan[j][k].datei;
            const bool letztes = k + 1 == x.plan[j].size() || x.plan[j][k + 1].datei != datei;
            if (letztes && x.letztesfach[datei] == j) dateiabschliessen(x, datei);
        }
        // Sent on its way to the disk while the next compartment is read and forced.
        for (const Fachstueck& s : x.plan[j]) x.dateien[s.datei].rueckschreibenanstossen();
    }
    for (size_t i = 0; i < x.dateien.size(); ++i)
        if (x.letztesfach[i] == std::string::npos || x.letztesfach[i] < ab) dateiabschliessen(x, i);
    for (size_t i = 0; i < x.dateien.size(); ++i) x.sichern(i);
}

// The number of the compartment in room `bereich` of the journal, when it is whole and is the one
// the plan puts there; its print is taken block by block.
std::optional<size_t> fachlesen(Umzugslauf& x, int fd, uint64_t groesse, const fs::path& pfad, size_t bereich) {
    const uint64_t anfang = x.fachanfang + bereich * x.fachbereich;
    if (groesse < anfang + 8 + 8 + 4 + 16) return std::nullopt;
    Leser l(fd, anfang, std::min<uint64_t>(groesse, anfang + x.fachbereich), pfad);
    std::vector<std::byte> kennungbytes;
    uint64_t nummer = 0, stuecke = 0;
    if (!l.bytes(kennungbytes, sizeof(fachkennung)) || std::memcmp(kennungbytes.data(), fachkennung, sizeof(fachkennung)) != 0 ||
        !l.zahl(nummer, 8) || !l.zahl(stuecke, 4) || nummer >= x.plan.size() || nummer % 2 != bereich)
        return std::nullopt;
    const Fach& fach = x.plan[nummer];
    if (stuecke != fach.size()) return std::nullopt;
    for (const Fachstueck& s : fach) {
        uint64_t datei = 0, nach = 0, saetze = 0;
        if (!l.zahl(datei, 4) || !l.zahl(nach, 8) || !l.zahl(saetze, 8) || datei != s.datei || nach != s.nach || saetze != s.saetze)
            return std::nullopt;
    }
    uint64_t laenge = l.stelle() - anfang;
    for (const Fachstueck& s : fach) laenge += x.stueckbytes(s);
    if (anfang + laenge + 16 > groesse || !abdruckstimmt(fd, anfang, laenge, pfad)) return std::nullopt;
    return static_cast<size_t>(nummer);
}

// Completes the move a journal of the folder holds: the compartments it holds whole are written
// in place again (the last one and the one before, whose records may not all be on the disk), and
// the move goes on behind them. False when the journal is not a move's whole head: nothing of the
// move was written then.
bool umzugvollenden(const fs::path& ordner, const fs::path& journalpfad) {
    dateiaufruf(Dateiaufruf::oeffnen, journalpfad);
    const Journalhandle handle(::open(journalpfad.c_str(), O_RDWR | O_CLOEXEC));
    struct stat st {};
    if (handle.fd() < 0 || ::fstat(handle.fd(), &st) != 0)
        throw Dateifehler("Das Journal " + journalpfad.string() + " kann nicht gelesen werden (" + systemgrund() + ").");
    const auto groesse = static_cast<uint64_t>(st.st_size);
    const auto kopf = umzugskopflesen(ordner, handle.fd(), groesse, journalpfad);
    if (!kopf) return false;
    Umzugslauf x(*kopf);
    std::vector<size_t> ganz;
    for (size_t bereich = 0; bereich < 2; ++bereich)
        if (const auto j = fachlesen(x, handle.fd(), groesse, journalpfad, bereich)) ganz.push_back(*j);
    std::sort(ganz.begin(), ganz.end());
    for (size_t j : ganz) {
        // The compartment's records lie behind its head, piece after piece.
        const uint64_t saetze = x.stelle(j) + fachkopf(x.plan[j], j).size();
        fachschreiben(x, x.plan[j], [&](const Fachstueck&, size_t, std::span<std::byte> block, size_t stelle) {
            journalbereichlesen(handle.fd(), saetze + stelle, block, journalpfad);
        });
    }
    for (size_t i = 0; i < x.dateien.size(); ++i) x.sichern(i);
    faecherfuehren(x, handle.fd(), journalpfad, ganz.empty() ? 0 : ganz.back() + 1, false);
    return true;
}

bool istumzugsjournal(const fs::path& journalpfad) {
    dateiaufruf(Dateiaufruf::lesen, journalpfad);
    const int fd = ::open(journalpfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::array<char, sizeof(umzugskennung)> kopf{};
    const ssize_t n = ::pread(fd, kopf.data(), kopf.size(), 0);
    ::close(fd);
    return n == static_cast<ssize_t>(kopf.size()) && std::memcmp(kopf.data(), umzugskennung, kopf.size()) == 0;
}

}  // namespace

size_t umzugsfachbytes = size_t{32} << 20;

bool satzumzugmoeglich() { return !Satzaufschub::offen() && !arbeitsfassungenoffen(); }

void satzeumziehen(const std::vector<Satzumzug>& umzuege) {
    if (!satzumzugmoeglich()) throw std::logic_error("Satzumzug innerhalb eines anderen Vorgangs");
    const fs::path ordner = benutzerpfad();
    const fs::path journalpfad = ordner / satzjournalname;
    frueherenvorgangerledigen(ordner, journalpfad);
    Umzugskopf kopf;
    kopf.umzuege = umzuege;
    kopf.fachbytes = std::max(umzugsfachbytes, seitenbytes);
    for (const Satzumzug& u : umzuege) kopf.altsaetze.push_back(Satzdatei(u.pfad, u.satzlaenge).satzanzahl());
    const std::vector<std::byte> kopfbytes = umzugskopfbilden(ordner, kopf);
    kopf.laenge = kopfbytes.size();
    Journalhandle handle;
    bool unten = false;
    try {
        std::optional<Umzugslauf> x;
        x.emplace(kopf);
        // The first compartment goes down with the head: a small move forces its journal once.
        handle = danebenschreiben(journalpfad, [&](const Ausgabe& aus) {
            aus(kopfbytes);
            if (x->plan.empty()) return;
            aus(std::vector<std::byte>(x->fachanfang - kopfbytes.size()));
            fachfuellen(*x, 0, aus);
        });
        unten = true;
        ordnersichern(ordner);
        faecherfuehren(*x, handle.fd(), journalpfad, 0, !x->plan.empty());
        x.reset();
        journalentfernen(journalpfad);
    } catch (...) {
        if (!unten) throw;
        // The move is made from here: what failed is tried once more from the journal, as a start
        // would; failing again, it waits for the files to be opened next, and the records in memory
        // are not stored over the files until then.
        const std::string grund = grundvon(std::current_exception());
        handle = Journalhandle();
        try {
            satzjournalzuruecknehmen(ordner);
            return;
        } catch (const std::exception& zweiter) {
            arbeitsstandverwerfen();
            liegengebliebenvormerken(ordner);
            throw Vorgangfestgeschrieben(grund + "\r" + zweiter.what() +
                              "\rDer Vorgang ist festgeschrieben, aber noch nicht in allen Dateien ausgeführt; das geschieht, "
                              "bevor die Dateien des Benutzerbereichs das nächste Mal geöffnet werden. Bitte wiederholen Sie "
                              "den Vorgang nicht.");
        }
    }
    try {
        ordnersichern(ordner);
    } catch (const Dateifehler& fehler) {
        entfernungunbestaetigt(journalpfad, handle, fehler.what());
    }
}

namespace {

void satzvorgangfuehren(const std::function<void()>& vorgang, bool bleibend) {
    if (Satzaufschub::offen() || arbeitsfassungenoffen()) return vorgang();
    std::vector<Gehaltenedatei> gehalten;
    {
        Satzaufschub aufschub;
        vorgang();
        gehalten = aufschub.herausgeben();
    }
    einschreiben(benutzerpfad(), std::move(gehalten), bleibend);
}

}  // namespace

void satzvorgang(const std::function<void()>& vorgang) { satzvorgangfuehren(vorgang, false); }

void wiederholtersatzvorgang(const std::function<void()>& vorgang) { satzvorgangfuehren(vorgang, true); }

void satzjournalzuruecknehmen(const fs::path& ordner) {
    const fs::path journalpfad = ordner / satzjournalname;
    std::error_code ec;
    if (!fs::exists(journalpfad, ec)) {
        ausstehendvergessen(ordner);
        return;
    }
    if (istumzugsjournal(journalpfad)) {
        umzugvollenden(ordner, journalpfad);
    } else {
        dateiaufruf(Dateiaufruf::lesen, journalpfad);
        const Journalhandle ein(::open(journalpfad.c_str(), O_RDONLY | O_CLOEXEC));
        struct stat st {};
        if (ein.fd() < 0 || ::fstat(ein.fd(), &st) != 0)
            throw Dateifehler("Das Journal " + journalpfad.string() + " kann nicht gelesen werden (" + systemgrund() + ").");
        const auto dateien = journallesen(ordner, ein.fd(), static_cast<uint64_t>(st.st_size), journalpfad);
        if (dateien) altezurueckschreiben(*dateien, ein.fd(), journalpfad);
    }
    dateiloeschen(journalpfad);
    ordnersichern(ordner);
    ausstehendvergessen(ordner);
}

}  // namespace soldara
