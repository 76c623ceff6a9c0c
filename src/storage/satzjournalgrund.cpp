#include "storage/satzjournalgrund.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "storage/meldung.h"

namespace soldara::satzjournale {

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

namespace {

// Word `k` of a record, the bytes past its end read as zeros.
uint64_t satzwort(const std::byte* satz, size_t k, size_t satzlaenge) {
    uint64_t wort = 0;
    std::memcpy(&wort, satz + 8 * k, std::min<size_t>(8, satzlaenge - 8 * k));
    return wort;
}

}  // namespace

size_t satzfolgegrenze(size_t bytes, size_t satzlaenge) {
    const size_t woerter = (satzlaenge + 7) / 8;
    return bytes / satzlaenge * ((woerter + 7) / 8 + 8 * woerter);
}

size_t satzfolgeverdichten(std::span<const std::byte> saetze, size_t satzlaenge, std::span<std::byte> ziel) {
    const size_t woerter = (satzlaenge + 7) / 8, karte = (woerter + 7) / 8, ganze = satzlaenge / 8;
    const size_t anzahl = saetze.size() / satzlaenge;
    if (ziel.size() < satzfolgegrenze(saetze.size(), satzlaenge)) throw std::logic_error("satzfolgeverdichten: Ziel zu klein");
    std::byte* o = ziel.data();
    // The first record against zeros, each other against the one before it.
    const std::vector<std::byte> null(satzlaenge);
    const std::byte* vorher = null.data();
    // Every word is stored, and the place moves on past it only where it is not zero; its bit is
    // kept in a register until the bitmap's byte is whole. The place is a local whose address is
    // never taken: the bytes stored through it cannot be it, and it stays in a register.
    // Word `t` of a group of eight, `w`, stored at `o`: the place behind it, and its bit in `karten`.
    const auto ablegen = [](std::byte* o, uint64_t w, size_t t, unsigned& karten) {
        std::memcpy(o, &w, 8);
        const unsigned da = w != 0 ? 1u : 0u;
        karten |= da << t;
        return o + 8 * da;
    };
    for (size_t r = 0; r < anzahl; ++r) {
        const std::byte* satz = saetze.data() + r * satzlaenge;
        std::byte* bits = o;
        o += karte;
        for (size_t k = 0; k < woerter; k += 8) {
            unsigned karten = 0;
            if (k + 8 <= ganze) {
                // Eight whole words: loaded as they lie.
                for (size_t t = 0; t < 8; ++t) {
                    uint64_t jetzt, davor;
                    std::memcpy(&jetzt, satz + 8 * (k + t), 8);
                    std::memcpy(&davor, vorher + 8 * (k + t), 8);
                    o = ablegen(o, jetzt ^ davor, t, karten);
                }
            } else {
                for (size_t t = 0; t < std::min<size_t>(8, woerter - k); ++t)
                    o = ablegen(o, satzwort(satz, k + t, satzlaenge) ^ satzwort(vorher, k + t, satzlaenge), t, karten);
            }
            bits[k / 8] = static_cast<std::byte>(karten);
        }
        vorher = satz;
    }
    return static_cast<size_t>(o - ziel.data());
}

bool satzfolgeentdichten(std::span<const std::byte> verdichtet, size_t satzlaenge, std::span<std::byte> saetze) {
    if (satzlaenge == 0 || saetze.size() % satzlaenge != 0) return false;
    const size_t woerter = (satzlaenge + 7) / 8, karte = (woerter + 7) / 8, ganze = satzlaenge / 8;
    const std::byte* e = verdichtet.data();
    const std::byte* const ende = e + verdichtet.size();
    const std::byte* vorher = nullptr;
    for (size_t r = 0; r < saetze.size() / satzlaenge; ++r) {
        std::byte* satz = saetze.data() + r * satzlaenge;
        if (static_cast<size_t>(ende - e) < karte) return false;
        const std::byte* bits = e;
        e += karte;
        // Bits past the record's last word belong to no word: set, they are no short form.
        if (woerter % 8 != 0 && (std::to_integer<unsigned>(bits[karte - 1]) >> (woerter % 8)) != 0) return false;
        for (size_t k = 0; k < woerter; ++k) {
            uint64_t wort = 0;
            if ((std::to_integer<unsigned>(bits[k / 8]) >> (k % 8)) & 1u) {
                if (ende - e < 8) return false;
                std::memcpy(&wort, e, 8);
                e += 8;
                if (wort == 0) return false;
            }
            if (vorher) wort ^= satzwort(vorher, k, satzlaenge);
            if (k < ganze) {
                std::memcpy(satz + 8 * k, &wort, 8);
            } else {
                const size_t rest = satzlaenge - 8 * k;
                // The bytes past the record's end are zero on both sides of a difference.
                if (rest < 8 && (wort >> (8 * rest)) != 0) return false;
                std::memcpy(satz + 8 * k, &wort, rest);
            }
        }
        vorher = satz;
    }
    return e == ende;
}

Satzvergleich satzvergleichen(std::span<const std::byte> jetzt, std::span<const std::byte> alt, std::span<const std::byte> neu) {
    Satzvergleich v;
    for (size_t b = 0; b < jetzt.size(); ++b) {
        const bool a = jetzt[b] == alt[b], w = jetzt[b] == neu[b];
        v.wiealt = v.wiealt && a;
        v.wieneu = v.wieneu && w;
        v.verschieden = v.verschieden || alt[b] != neu[b];
        v.fremd = v.fremd || (!a && !w);
        if (a && !w) {
            v.altvon = std::min(v.altvon, b);
            v.altbis = b;
        } else if (w && !a) {
            v.neuvon = std::min(v.neuvon, b);
            v.neubis = b;
        }
    }
    return v;
}

void einschnittpruefen(const Satzvergleich& v, const std::string& datei, const std::string& nummer, const std::string& vorgang) {
    if (v.einschnitt()) return;
    throw Journalunpassend(datei,
                           "Datensatz " + nummer +
                               (v.fremd ? " enthält weder den alten noch den neuen Inhalt des " + vorgang
                                        : " hält teils den alten, teils den neuen Inhalt des " + vorgang + ", nicht so, wie ein abgebrochenes Schreiben ihn lässt"),
                           false);
}

bool Leser::holen(std::span<std::byte> ziel) {
    // A reader begun behind its end (a part that lies past a cut journal) has nothing to give.
    if (stelle_ > ende_ || ende_ - stelle_ < ziel.size()) return false;
    if (stelle_ < pufferanfang_ || stelle_ + ziel.size() > pufferanfang_ + puffer_.size()) {
        puffer_.resize(static_cast<size_t>(std::min<uint64_t>(ende_ - stelle_, std::max<size_t>(ziel.size(), 1 << 16))));
        journalbereichlesen(fd_, stelle_, puffer_, pfad_);
        pufferanfang_ = stelle_;
    }
    // Nothing to take (a name of no characters): an empty span may hold no pointer at all.
    if (!ziel.empty()) std::memcpy(ziel.data(), puffer_.data() + (stelle_ - pufferanfang_), ziel.size());
    stelle_ += ziel.size();
    return true;
}

// Whether the 16 bytes behind the `laenge` bytes from `anfang` on are their print: a journal, or a
// part of one, that was written whole. Read block by block, never held whole.
bool abdruckstimmt(int fd, uint64_t anfang, uint64_t laenge, const fs::path& pfad) {
    // A journal cut inside its print is not whole, as one cut before it: never read past its end.
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw Dateifehler("Das Journal " + pfad.string() + " kann nicht gelesen werden (" + systemgrund() + ").");
    const auto groesse = static_cast<uint64_t>(st.st_size);
    if (anfang > groesse || laenge > groesse - anfang || groesse - anfang - laenge < 16) return false;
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

std::string eintragsname(const fs::path& ordner, const fs::path& datei) {
    if (datei.parent_path() == ordner) return datei.filename().string();
    return datei.string();
}

fs::path genanntedatei(const fs::path& ordner, std::span<const std::byte> name) {
    const std::string text(reinterpret_cast<const char*>(name.data()), name.size());
    const fs::path genannt(text);
    if (text.empty() || text == "." || text == ".." || text.find('\0') != std::string::npos || text.find('/') != std::string::npos ||
        genannt != genannt.filename())
        throw Journalunpassend(text, "dieser Name ist kein Dateiname des eigenen Ordners", true);
    return ordner / genannt;
}

Dateiabdruck abdruckvon(std::span<const std::byte> bytes) {
    Abdruckrechnung abdruck;
    abdruck.hinzufuegen(bytes);
    return abdruck.ergebnis();
}

std::optional<uint64_t> dateilaenge(const fs::path& pfad) {
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(st.st_size);
}

void dateibereichlesen(int fd, uint64_t stelle, std::span<std::byte> ziel, const fs::path& pfad) {
    size_t gelesen = 0;
    while (gelesen < ziel.size()) {
        const ssize_t n = ::pread(fd, ziel.data() + gelesen, ziel.size() - gelesen, static_cast<off_t>(stelle + gelesen));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw Dateifehler("Die Datei " + pfad.string() + " kann nicht gelesen werden (" + systemgrund() + ").");
        if (n == 0) {
            std::fill(ziel.begin() + static_cast<ptrdiff_t>(gelesen), ziel.end(), std::byte{0});
            return;
        }
        gelesen += static_cast<size_t>(n);
    }
}

std::string systemgrund() { return std::strerror(errno); }

Journalhandle::~Journalhandle() {
    if (fd_ >= 0) ::close(fd_);
}

Journalhandle journaloeffnen(const fs::path& journalpfad, bool schreibend, uint64_t& groesse) {
    dateiaufruf(schreibend ? Dateiaufruf::oeffnen : Dateiaufruf::lesen, journalpfad);
    Journalhandle handle(schreibend ? eigenedateioeffnen(journalpfad, O_RDWR) : ::open(journalpfad.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (handle.fd() < 0 || ::fstat(handle.fd(), &st) != 0)
        throw Dateifehler("Das Journal " + journalpfad.string() + " kann nicht gelesen werden (" + systemgrund() + ").");
    groesse = static_cast<uint64_t>(st.st_size);
    return handle;
}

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
// and it holds nothing to take back. Such a journal may stay in its folder for the next operation,
// which writes over it in place: only a plain file of this folder's own, never one linked from
// elsewhere, whose other name that would change too.
bool journalentwertet(const fs::path& journalpfad) {
    dateiaufruf(Dateiaufruf::lesen, journalpfad);
    const int fd = ::open(journalpfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat st {};
    std::array<std::byte, kennungsbytes> kopf{};
    const bool eigen = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
    const ssize_t n = eigen ? ::pread(fd, kopf.data(), kopf.size(), 0) : -1;
    ::close(fd);
    return n == static_cast<ssize_t>(kopf.size()) && kopf == std::array<std::byte, kennungsbytes>{};
}

namespace {

// The length of the open file `fd`.
uint64_t offenelaenge(int fd, const fs::path& pfad) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw Dateifehler("Die Datei " + pfad.string() + " kann nicht geprüft werden (" + systemgrund() + ").");
    return static_cast<uint64_t>(st.st_size);
}

}  // namespace

// Writes the journal over a wiped one under its name, whose name the folder's disk already holds:
// no folder need be forced, and the file keeps its room on the disk (the same click made again
// writes a journal of the same length, which then costs no new room). The mark goes last: until it
// is written the file is not whole, so that a crash leaves the wiped journal, a torn one or the new
// one whole; the wipe broke the earlier journal's print as well, so that no write torn halfway
// gives that one back whole.
Journalhandle journalueberschreiben(const fs::path& journalpfad, const std::function<void(const Ausgabe&)>& erzeugen) {
    dateiaufruf(Dateiaufruf::oeffnen, journalpfad);
    Journalhandle handle(eigenedateioeffnen(journalpfad, O_RDWR));
    if (handle.fd() < 0)
        throw Dateifehler("Die Datei " + journalpfad.string() + " kann nicht geöffnet werden (" + systemgrund() + ").");
    dateiaufruf(Dateiaufruf::schreiben, journalpfad);
    std::array<std::byte, kennungsbytes> kennung{};
    size_t gehalten = 0;
    uint64_t stelle = 0;
    erzeugen([&](std::span<const std::byte> teil) {
        const size_t zurueck = std::min(teil.size(), kennungsbytes - gehalten);
        std::copy_n(teil.begin(), zurueck, kennung.begin() + static_cast<ptrdiff_t>(gehalten));
        gehalten += zurueck;
        stelle += zurueck;
        teil = teil.subspan(zurueck);
        if (!teil.empty()) journalbereichschreiben(handle.fd(), stelle, teil, journalpfad);
        stelle += teil.size();
    });
    // A longer journal before leaves its end behind the new one's print: cut off.
    if (offenelaenge(handle.fd(), journalpfad) != stelle && ::ftruncate(handle.fd(), static_cast<off_t>(stelle)) != 0)
        throw Dateifehler("Die Datei " + journalpfad.string() + " kann nicht geschrieben werden (" + systemgrund() + ").");
    journalbereichschreiben(handle.fd(), 0, std::span(kennung).first(gehalten), journalpfad);
    if (dateiaufruf(Dateiaufruf::sichern, journalpfad) && ::fdatasync(handle.fd()) != 0)
        throw Dateifehler("Die Datei " + journalpfad.string() + " kann nicht gesichert werden (" + systemgrund() + ").");
    return handle;
}

// Wipes the journal's mark through its open handle and forces it: a journal that is not whole
// takes nothing back, so from here the change lasts. Its print at the end goes too, so that a
// journal written over this one in place, torn, never gives this one back whole.
void journalentwerten(const fs::path& journalpfad, const Journalhandle& handle, bool sichern) {
    dateiaufruf(Dateiaufruf::schreiben, journalpfad);
    const std::array<std::byte, kennungsbytes + 16> leer{};
    if (::pwrite(handle.fd(), leer.data(), kennungsbytes, 0) != static_cast<ssize_t>(kennungsbytes))
        throw Dateifehler("Die Datei " + journalpfad.string() + " kann nicht geschrieben werden (" + systemgrund() + ").");
    if (const uint64_t laenge = offenelaenge(handle.fd(), journalpfad); laenge >= leer.size() &&
        ::pwrite(handle.fd(), leer.data(), 16, static_cast<off_t>(laenge - 16)) != 16)
        throw Dateifehler("Die Datei " + journalpfad.string() + " kann nicht geschrieben werden (" + systemgrund() + ").");
    if (!sichern) {
        // Every other operation forces the folder before it moves the stamp on: the wipe with it.
        mitordnersichern(journalpfad);
        return;
    }
    if (dateiaufruf(Dateiaufruf::sichern, journalpfad) && ::fdatasync(handle.fd()) != 0)
        throw Dateifehler("Die Datei " + journalpfad.string() + " kann nicht gesichert werden (" + systemgrund() + ").");
}

// Puts the journal down under its name and forces it with its folder before the first record is
// written: a journal found whole is never missing behind a write. No record file is replaced, so
// what readers keep stays valid.
Journalhandle journalschreiben(const fs::path& ordner, const fs::path& journalpfad, const std::function<void(const Ausgabe&)>& erzeugen) {
    Journalhandle handle = danebenschreiben(journalpfad, erzeugen);
    ordnersichern(ordner);
    return handle;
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
void liegengebliebenvormerken(const fs::path& ordner, Abschluss abschliessen) {
    ausstehendvormerken(ordner, [ordner, abschliessen] { abschliessen(ordner); });
}

// A journal still down from an earlier operation is never written over: one that is not whole
// (its change done or never begun) is harmless and goes first; one still to be settled waits for
// the files to be opened again, and until then nothing is changed. True when the journal under the
// name is a wiped one, which a change made again and again may write over in place.
bool frueherenvorgangerledigen(const fs::path& ordner, const fs::path& journalpfad, Abschluss abschliessen) {
    std::error_code ec;
    const bool vorhanden = fs::exists(journalpfad, ec);
    const bool entwertet = vorhanden && journalentwertet(journalpfad);
    if (vorhanden && !entwertet) {
        if (arbeitsstandverworfen())
            throw Dateifehler("Ein früherer Vorgang ist noch nicht abgeschlossen (" + journalpfad.string() +
                              "). Das geschieht, bevor die Dateien des Benutzerbereichs das nächste Mal geöffnet werden.");
        abschliessen(ordner);
    }
    return entwertet;
}

}  // namespace soldara::satzjournale
