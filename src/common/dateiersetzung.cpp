// New versions of whole files, and the calls on whole files and folders through which storage
// alone touches the disk. A record file an operation rewrites is written once, front to back, in
// blocks (Blockfassung); any other file is written beside the old one and renamed over it
// (Dateiersetzung), so that an interruption leaves either the old or the new file, never a mixture.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "common/dateischicht.h"
#include "common/dateisperren.h"
#include "common/satzdatei.h"

namespace soldara {

using namespace dateischicht;

namespace {

// The file open as `nach` in place of the file open as `von`: the owner's bits of its mode.
void modusuebertragen(int von, int nach) {
    struct stat st {};
    if (::fstat(von, &st) == 0) ::fchmod(nach, privatmodus(st.st_mode));
}

// What a name that is no plain file leads to, for the clerk.
std::string dateiart(mode_t modus) {
    if (S_ISDIR(modus)) return "ein Ordner";
    if (S_ISFIFO(modus)) return "eine Pipe";
    if (S_ISSOCK(modus)) return "ein Socket";
    if (S_ISCHR(modus) || S_ISBLK(modus)) return "eine Gerätedatei";
    return "keine gewöhnliche Datei";
}

// Whether the second name of the file `st` is the one a swap of whole files keeps beside it.
bool eigenerzweitname(const std::filesystem::path& pfad, const struct stat& st) {
    struct stat alt {};
    return ::lstat((pfad.string() + altfassungsendung).c_str(), &alt) == 0 && alt.st_dev == st.st_dev && alt.st_ino == st.st_ino;
}

}  // namespace

// --- Files written in place ------------------------------------------------------------------

void verweispruefen(const std::filesystem::path& pfad, const struct stat& st) {
    const std::filesystem::path ordner = pfad.parent_path().empty() ? std::filesystem::path(".") : pfad.parent_path();
    if (S_ISLNK(st.st_mode))
        throw Verweisfehler("Die Datei " + pfad.string() +
                            " ist eine Verknüpfung auf eine andere Datei. Soldara schreibt nicht durch Verknüpfungen, "
                            "damit keine Datei außerhalb des Ordners verändert wird. Bitte ersetzen Sie die Verknüpfung "
                            "durch eine Kopie der Datei selbst im Ordner " + ordner.string() +
                            " und wiederholen Sie den Vorgang. Es wurde nichts in sie geschrieben.");
    if (!S_ISREG(st.st_mode))
        throw Verweisfehler("Unter dem Namen " + pfad.string() + " steht " + dateiart(st.st_mode) +
                            " statt einer gewöhnlichen Datei. Bitte entfernen Sie sie oder benennen Sie sie um "
                            "und wiederholen Sie den Vorgang. Es wurde nichts in sie geschrieben.");
    if (st.st_nlink != 1 && !(st.st_nlink == 2 && eigenerzweitname(pfad, st)))
        throw Verweisfehler("Die Datei " + pfad.string() + " hat noch einen zweiten Namen (sie ist " +
                            std::to_string(st.st_nlink) +
                            "-fach verknüpft): was Soldara in sie schriebe, änderte auch die Datei unter dem anderen "
                            "Namen. Bitte ersetzen Sie sie durch eine eigene Kopie im Ordner " + ordner.string() +
                            " (kopieren, das Original löschen, die Kopie umbenennen) und wiederholen Sie den Vorgang. "
                            "Es wurde nichts in sie geschrieben.");
}

int eigenedateioeffnen(const std::filesystem::path& pfad, int flags, unsigned modus) {
    // Never blocking: a pipe under the name would hold the open until someone writes to it. A
    // plain file ignores the flag.
    const int fd = ::open(pfad.c_str(), (flags & ~O_TRUNC) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(modus));
    if (fd < 0) {
        // A link refused by O_NOFOLLOW (ELOOP), a folder opened for writing (EISDIR), a pipe
        // without a reader or a socket (ENXIO): told as what they are.
        const int grund = errno;
        struct stat st {};
        if ((grund == ELOOP || grund == EISDIR || grund == ENXIO || grund == EOPNOTSUPP) && ::lstat(pfad.c_str(), &st) == 0)
            verweispruefen(pfad, st);
        errno = grund;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int grund = errno;
        ::close(fd);
        errno = grund;
        return -1;
    }
    try {
        verweispruefen(pfad, st);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if ((flags & O_TRUNC) && st.st_size != 0 && ::ftruncate(fd, 0) != 0) {
        const int grund = errno;
        ::close(fd);
        errno = grund;
        return -1;
    }
    return fd;
}

// --- Blockfassung ----------------------------------------------------------------------------

Blockfassung::Blockfassung(const std::filesystem::path& neu, const std::filesystem::path& alt, size_t blockbytes)
    : neu_(neu), blockbytes_(std::max<size_t>(blockbytes, 1)) {
    dateiaufruf(Dateiaufruf::lesen, alt);
    altfd_ = ::open(alt.c_str(), O_RDONLY | O_CLOEXEC);
    if (altfd_ < 0 && errno != ENOENT)
        throw Dateifehler("Die Datei " + alt.string() + " kann nicht gelesen werden (" + systemgrund() + ").");
    if (altfd_ >= 0) altlaenge_ = static_cast<size_t>(dateilaenge(altfd_, alt));
    dateiaufruf(Dateiaufruf::oeffnen, neu_);
    // A new file of its own: whatever stands under the name (a leftover is removed before) is
    // never opened, a link least of all.
    try {
        fd_ = eigenedateioeffnen(neu_, O_RDWR | O_CREAT | O_EXCL, privatdateimodus);
    } catch (...) {
        if (altfd_ >= 0) ::close(altfd_);
        throw;
    }
    if (fd_ < 0) {
        const std::string grund = systemgrund();
        if (altfd_ >= 0) ::close(altfd_);
        throw Dateifehler("Die Datei " + neu_.string() + " kann nicht angelegt werden (" + grund + ").");
    }
    // The new version takes the old file's place: it keeps the mode the user gave that file.
    if (altfd_ >= 0) modusuebertragen(altfd_, fd_);
    laenge_ = altlaenge_;
    try {
        // Of the old file's length from the start, so that whoever asks for the length by the
        // name finds it; the bytes not yet written are a hole that costs no disk.
        if (laenge_ > 0) {
            dateiaufruf(Dateiaufruf::schreiben, neu_);
            if (::ftruncate(fd_, static_cast<off_t>(laenge_)) != 0)
                throw Dateifehler("Die Datei " + neu_.string() + " kann nicht geschrieben werden (" + systemgrund() + ").");
        }
        struct stat st {};
        if (::fstat(fd_, &st) != 0)
            throw Dateifehler("Die Datei " + neu_.string() + " kann nicht geprüft werden (" + systemgrund() + ").");
        kennung_ = dateikennung(st);
    } catch (...) {
        ::close(fd_);
        if (altfd_ >= 0) ::close(altfd_);
        throw;
    }
    blockfassungen[kennung_] = this;
}

Blockfassung::~Blockfassung() {
    abloesen();
    if (fd_ >= 0) ::close(fd_);
    if (altfd_ >= 0) ::close(altfd_);
}

void Blockfassung::abloesen() {
    if (auto b = blockfassungen.find(kennung_); b != blockfassungen.end() && b->second == this) blockfassungen.erase(b);
    aktiv_ = false;
    gehalten_ = false;
    gesetzt_ = 0;
    block_.clear();
    block_.shrink_to_fit();
}

bool Blockfassung::lesen(size_t position, std::span<std::byte> ziel) {
    // Only a read that continues where the held block ends moves it on: recalculating all cases
    // reads each file front to back, a block at a time. A read further ahead leaves it in place.
    // The next block is then read from the old file once, whole: the records later written into
    // it need no second read, and it goes to the disk from memory in one write.
    const size_t ende = geschrieben_ + (gehalten_ ? block_.size() : 0);
    bool platte = false;
    if (!unberuehrt_ && !ziel.empty() && position >= ende && position - ende < blockbytes_ && position < laenge_) {
        platte = blockbeginnen(position);
        blockfuellen(std::min(blockbytes_, laenge_ - geschrieben_));
    }
    inhaltlesen(position, ziel);
    return platte;
}

bool Blockfassung::blockbeginnen(size_t position) {
    bool platte = false;
    if (gehalten_) {
        blockschreiben();
        platte = true;
    }
    if (position > geschrieben_) {
        altkopieren(position);
        platte = true;
    }
    block_.resize(blockbytes_);
    gehalten_ = true;
    gesetzt_ = 0;
    return platte;
}

void Blockfassung::inhaltlesen(size_t position, std::span<std::byte> ziel) const {
    size_t fertig = 0;
    auto altlesen = [&](int fd, size_t laenge, size_t von, size_t anzahl) {
        // Past `laenge` the bytes are zeros.
        size_t gelesen = 0;
        while (gelesen < anzahl && von + gelesen < laenge) {
            const size_t wunsch = std::min(anzahl - gelesen, laenge - von - gelesen);
            ssize_t n = ::pread(fd, ziel.data() + fertig + gelesen, wunsch, static_cast<off_t>(von + gelesen));
            if (n < 0) {
                if (errno == EINTR) continue;
                throw Dateifehler("Die Datei " + neu_.string() + " kann nicht gelesen werden (" + systemgrund() + ").");
            }
            if (n == 0) break;
            gelesen += static_cast<size_t>(n);
        }
        std::memset(ziel.data() + fertig + gelesen, 0, anzahl - gelesen);
    };
    while (fertig < ziel.size()) {
        const size_t p = position + fertig;
        const size_t rest = ziel.size() - fertig;
        size_t anzahl;
        if (p < geschrieben_) {
            anzahl = std::min(rest, geschrieben_ - p);
            altlesen(fd_, laenge_, p, anzahl);
        } else if (p < geschrieben_ + gesetzt_) {
            anzahl = std::min(rest, geschrieben_ + gesetzt_ - p);
            std::memcpy(ziel.data() + fertig, block_.data() + (p - geschrieben_), anzahl);
        } else {
            anzahl = rest;
            // Not written yet, in the block or behind it: the old file's bytes, and zeros where it
            // is shorter than the new one.
            if (altfd_ >= 0) altlesen(altfd_, altlaenge_, p, anzahl);
            else std::memset(ziel.data() + fertig, 0, anzahl);
        }
        fertig += anzahl;
    }
}

void Blockfassung::aufplatte(const std::byte* daten, size_t anzahl, size_t position) {
    dateiaufruf(Dateiaufruf::schreiben, neu_);
    allesschreiben(fd_, daten, anzahl, static_cast<off_t>(position), neu_);
    if (druckfolgt_ && position == gedruckt_) {
        abdruck_.hinzufuegen(std::span(daten, anzahl));
        gedruckt_ += anzahl;
    } else {
        druckfolgt_ = false;
    }
}

// The old file's bytes (zeros past its end) into the held block up to `bis`, where no record was
// written yet. A block is filled only as far as its records are not all written anew, which
// recalculating all cases does for every month record: their old bytes are then never read twice.
void Blockfassung::blockfuellen(size_t bis) {
    if (bis <= gesetzt_) return;
    const auto teil = std::span(block_).subspan(gesetzt_, bis - gesetzt_);
    inhaltlesen(geschrieben_ + gesetzt_, teil);
    altdrucken(geschrieben_ + gesetzt_, teil);
    gesetzt_ = bis;
}

void Blockfassung::altnachholen(size_t bis) {
    bis = std::min(bis, altlaenge_);
    if (altfd_ < 0 || altgedruckt_ >= bis) return;
    std::vector<std::byte> puffer(std::min<size_t>(bis - altgedruckt_, size_t{1} << 20));
    while (altgedruckt_ < bis) {
        const size_t wunsch = std::min(puffer.size(), bis - altgedruckt_);
        const ssize_t n = ::pread(altfd_, puffer.data(), wunsch, static_cast<off_t>(altgedruckt_));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            throw Dateifehler("Die Datei " + neu_.string() + " kann nicht gelesen werden (" +
                              (n < 0 ? systemgrund() : std::string("sie ist kürzer geworden")) + ").");
        altabdruckrechnung_.hinzufuegen(std::span(puffer.data(), static_cast<size_t>(n)));
        altgedruckt_ += static_cast<size_t>(n);
    }
}

void Blockfassung::altdrucken(size_t position, std::span<const std::byte> alt) {
    if (altfd_ < 0) return;
    altnachholen(position);
    const size_t ende = std::min(position + alt.size(), altlaenge_);
    if (ende <= altgedruckt_ || position > altgedruckt_) return;
    altabdruckrechnung_.hinzufuegen(alt.subspan(altgedruckt_ - position, ende - altgedruckt_));
    altgedruckt_ = ende;
}

void Blockfassung::blockschreiben() {
    if (!gehalten_) return;
    const size_t anzahl = geschrieben_ < laenge_ ? std::min(block_.size(), laenge_ - geschrieben_) : 0;
    if (anzahl > 0) {
        blockfuellen(anzahl);
        aufplatte(block_.data(), anzahl, geschrieben_);
#ifdef __linux__
        // Written to the disk while the next blocks are computed, so that the flush at the end
        // waits for less; a quarter megabyte at a time: pieces large enough for the disk, and a
        // file of a thousand cases (under a megabyte) is under way before its flush too.
        constexpr size_t anstossbytes = size_t{1} << 18;
        if (geschrieben_ + anzahl - angestossen_ >= anstossbytes) {
            ::sync_file_range(fd_, static_cast<off_t>(angestossen_), static_cast<off_t>(geschrieben_ + anzahl - angestossen_),
                              SYNC_FILE_RANGE_WRITE);
            angestossen_ = geschrieben_ + anzahl;
        }
#endif
    }
    geschrieben_ += block_.size();
    gehalten_ = false;
    gesetzt_ = 0;
}

// The old file's bytes from geschrieben_ up to `bis` into the new version unchanged.
void Blockfassung::altkopieren(size_t bis) {
    std::vector<std::byte> puffer;
    while (geschrieben_ < bis) {
        const size_t anzahl = std::min<size_t>(bis - geschrieben_, size_t{1} << 20);
        puffer.resize(anzahl);
        inhaltlesen(geschrieben_, puffer);
        altdrucken(geschrieben_, puffer);
        aufplatte(puffer.data(), anzahl, geschrieben_);
        geschrieben_ += anzahl;
    }
}

bool Blockfassung::altgleich(size_t position, std::span<const std::byte> daten) const {
    if (position + daten.size() > altlaenge_) return false;
    if (daten.empty()) return true;
    std::vector<std::byte> alt(daten.size());
    inhaltlesen(position, alt);
    return std::memcmp(alt.data(), daten.data(), daten.size()) == 0;
}

bool Blockfassung::schreiben(size_t position, std::span<const std::byte> daten) {
    // Bytes the old file holds already leave an untouched version untouched; the first that differ
    // begin its writing (the old bytes before them are copied when their block begins).
    if (unberuehrt_) {
        if (altgleich(position, daten)) return false;
        unberuehrt_ = false;
    }
    bool platte = false;
    const size_t ende = position + daten.size();
    if (ende > laenge_) {
        // Longer than the old file: the length on disk follows at once, as for a plain write.
        dateiaufruf(Dateiaufruf::schreiben, neu_);
        if (::ftruncate(fd_, static_cast<off_t>(ende)) != 0)
            throw Dateifehler("Die Datei " + neu_.string() + " kann nicht geschrieben werden (" + systemgrund() + ").");
        laenge_ = ende;
        platte = true;
    }
    size_t fertig = 0;
    while (fertig < daten.size()) {
        const size_t p = position + fertig;
        const auto teil = daten.subspan(fertig);
        if (p < geschrieben_) {
            // Behind the blocks written: in place.
            const size_t anzahl = std::min(teil.size(), geschrieben_ - p);
            aufplatte(teil.data(), anzahl, p);
            fertig += anzahl;
            platte = true;
            continue;
        }
        if (!gehalten_ || p >= geschrieben_ + block_.size()) {
            // A record behind the block: the next block begins here.
            if (blockbeginnen(p)) platte = true;
        }
        const size_t versatz = p - geschrieben_;
        const size_t anzahl = std::min(teil.size(), block_.size() - versatz);
        blockfuellen(versatz);
        std::memcpy(block_.data() + versatz, teil.data(), anzahl);
        gesetzt_ = std::max(gesetzt_, versatz + anzahl);
        fertig += anzahl;
    }
    return platte;
}

std::optional<Dateiabdruck> Blockfassung::abschliessen() {
    if (!aktiv_) return std::nullopt;
    blockschreiben();
    if (geschrieben_ < laenge_) altkopieren(laenge_);
    if (altfd_ >= 0) {
        altnachholen(altlaenge_);
        altabdruckergebnis_ = altabdruckrechnung_.ergebnis();
    }
    // The file is whole: from here on every handle reads and writes it directly.
    abloesen();
    if (!druckfolgt_ || gedruckt_ != laenge_) return std::nullopt;
    return abdruck_.ergebnis();
}

// --- Dateiersetzung --------------------------------------------------------------------------

Dateiersetzung::Dateiersetzung(std::filesystem::path ziel) : ziel_(std::move(ziel)) {
    // Held record writes would be written in place after this file had been replaced.
    if (Satzaufschub::offen()) throw std::logic_error("Dateiersetzung bei gehaltenen Satzschreibvorgängen");
    dateiaufruf(Dateiaufruf::oeffnen, ziel_);
    std::string muster = ziel_.string() + ".neu.XXXXXX";
    std::vector<char> puffer(muster.begin(), muster.end());
    puffer.push_back('\0');
    // Created afresh (mkostemp adds O_CREAT | O_EXCL), never through a link under the name.
    fd_ = ::mkostemp(puffer.data(), O_CLOEXEC | O_NOFOLLOW);
    if (fd_ < 0)
        throw Dateifehler("Neben " + ziel_.string() + " kann keine neue Datei angelegt werden (" + systemgrund() + ").");
    neu_ = puffer.data();
    // Held while the new version is written: a clean-up of leftovers (ersetzungsresteentfernen)
    // leaves the file of a program still writing it alone.
    ::flock(fd_, LOCK_EX | LOCK_NB);
    // mkostemp makes the file private (0600); one that replaces a file keeps the owner's bits of
    // that file's mode, and no others' (an older installation's 0644 becomes 0600).
    struct stat alt {};
    if (::stat(ziel_.c_str(), &alt) == 0) ::fchmod(fd_, privatmodus(alt.st_mode));
}

Dateiersetzung::~Dateiersetzung() {
    if (fd_ >= 0) ::close(fd_);
    if (!uebernommen_) dateiloeschenversuchen(neu_);
}

void Dateiersetzung::anhaengen(std::span<const std::byte> daten) {
    if (fd_ < 0 || uebernommen_) throw Dateifehler("Die neue Fassung von " + ziel_.string() + " ist schon abgeschlossen.");
    dateiaufruf(Dateiaufruf::schreiben, neu_);
    off_t ende = dateilaenge(fd_, neu_);
    allesschreiben(fd_, daten.data(), daten.size(), ende, neu_);
}

void Dateiersetzung::satzschreiben(size_t nummer, std::span<const std::byte> satz) {
    if (fd_ < 0 || uebernommen_) throw Dateifehler("Die neue Fassung von " + ziel_.string() + " ist schon abgeschlossen.");
    if (nummer == 0) throw Dateifehler("Ungültige Satznummer 0 für " + ziel_.string() + ".");
    dateiaufruf(Dateiaufruf::schreiben, neu_);
    // Past the end the file grows; the gap reads as zero records.
    const off_t position = static_cast<off_t>((nummer - 1) * satz.size());
    allesschreiben(fd_, satz.data(), satz.size(), position, neu_);
}

void Dateiersetzung::uebernehmen() {
    dateistaendeveralten();
    if (fd_ < 0 || uebernommen_) throw Dateifehler("Die neue Fassung von " + ziel_.string() + " ist schon abgeschlossen.");
    if (dateiaufruf(Dateiaufruf::sichern, neu_) && ::fsync(fd_) != 0)
        throw Dateifehler("Die Datei " + neu_.string() + " kann nicht gesichert werden (" + systemgrund() + ").");
    ::close(fd_);
    fd_ = -1;
    dateiaufruf(Dateiaufruf::umbenennen, ziel_);
    if (::rename(neu_.c_str(), ziel_.c_str()) != 0)
        throw Dateifehler("Die Datei " + ziel_.string() + " kann nicht ersetzt werden (" + systemgrund() + ").");
    uebernommen_ = true;
    try {
        ordnersichern(ziel_.parent_path().empty() ? std::filesystem::path(".") : ziel_.parent_path());
    } catch (const Dateifehler& fehler) {
        throw Nachersetzungsfehler(fehler.what());
    }
}

void dateiersetzen(const std::filesystem::path& ziel, std::span<const std::byte> inhalt) {
    Dateiersetzung ersetzung(ziel);
    ersetzung.anhaengen(inhalt);
    ersetzung.uebernehmen();
}

namespace {
// Files whose last writes wait for their folder's next forcing (mitordnersichern), by folder.
std::map<std::filesystem::path, std::vector<std::filesystem::path>> ordnerwartend;
// A folder's key there however it is spelled ("a/b", "a/b/", "a/./b").
std::filesystem::path ordnerschluessel(const std::filesystem::path& ordner) { return (ordner / "").lexically_normal(); }
}  // namespace

void mitordnersichern(const std::filesystem::path& datei) {
    auto& wartend = ordnerwartend[ordnerschluessel(datei.parent_path())];
    if (std::find(wartend.begin(), wartend.end(), datei) == wartend.end()) wartend.push_back(datei);
}

void ordnersichern(const std::filesystem::path& ordner) {
    if (auto wartend = ordnerwartend.find(ordnerschluessel(ordner)); wartend != ordnerwartend.end()) {
        for (const std::filesystem::path& datei : wartend->second) {
            if (!dateiaufruf(Dateiaufruf::sichern, datei)) continue;
            const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            if (fd < 0) continue;
            const int ergebnis = ::fdatasync(fd);
            ::close(fd);
            if (ergebnis != 0)
                throw Dateifehler("Die Datei " + datei.string() + " kann nicht gesichert werden (" + systemgrund() + ").");
        }
        ordnerwartend.erase(wartend);
    }
    // A rename, link or removal is durable only once its folder is on the disk: the journal that
    // relies on the new versions' names must not be written before, nor the first rename made
    // before the journal's own name is down. So a failure here stops the operation like any other.
    if (!dateiaufruf(Dateiaufruf::ordnersichern, ordner)) return;
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw Dateifehler("Der Ordner " + ordner.string() + " kann nicht gesichert werden (" + systemgrund() + ").");
    const int ergebnis = ::fsync(fd);
    const int grund = errno;
    ::close(fd);
    // A file system that cannot flush folders at all (EINVAL) writes their entries synchronously.
    if (ergebnis != 0 && grund != EINVAL) {
        errno = grund;
        throw Dateifehler("Der Ordner " + ordner.string() + " kann nicht gesichert werden (" + systemgrund() + ").");
    }
}

void dateiumbenennen(const std::filesystem::path& von, const std::filesystem::path& nach) {
    if (Satzaufschub::offen()) throw std::logic_error("Umbenennen bei gehaltenen Satzschreibvorgängen");
    dateistaendeveralten();
    dateiaufruf(Dateiaufruf::umbenennen, nach);
    if (::rename(von.c_str(), nach.c_str()) != 0)
        throw Dateifehler("Die Datei " + von.string() + " kann nicht in " + nach.filename().string() + " umbenannt werden (" +
                          systemgrund() + ").");
}

void dateiloeschen(const std::filesystem::path& pfad) {
    dateistaendeveralten();
    dateiaufruf(Dateiaufruf::loeschen, pfad);
    if (::unlink(pfad.c_str()) != 0 && errno != ENOENT)
        throw Dateifehler("Die Datei " + pfad.string() + " kann nicht gelöscht werden (" + systemgrund() + ").");
}

void dateiloeschenversuchen(const std::filesystem::path& pfad) noexcept {
    try {
        dateiloeschen(pfad);
    } catch (...) {
    }
}

void ordnerloeschenversuchen(const std::filesystem::path& ordner) noexcept {
    try {
        ordnerloeschen(ordner);
    } catch (...) {
    }
}

namespace {

// Copies `quelle` over `ziel`, the target opened as a file written in place: a link or a second
// name under the target's name is refused before a byte is written. With `sichern` the copy is
// forced to the disk through the same handle. Returns the print of the bytes copied.
Dateiabdruck kopieren(const std::filesystem::path& quelle, const std::filesystem::path& ziel, bool sichern) {
    dateistaendeveralten();
    dateiaufruf(Dateiaufruf::kopieren, ziel);
    const auto fehler = [&](const std::string& grund) {
        return Dateifehler("Die Datei " + quelle.string() + " kann nicht nach " + ziel.string() + " kopiert werden (" + grund + ").");
    };
    const int ein = ::open(quelle.c_str(), O_RDONLY | O_CLOEXEC);
    if (ein < 0) throw fehler(systemgrund());
    int aus = -1;
    try {
        aus = eigenedateioeffnen(ziel, O_WRONLY | O_CREAT | O_TRUNC, privatdateimodus);
    } catch (...) {
        ::close(ein);
        throw;
    }
    const auto schliessen = [&] {
        ::close(ein);
        ::close(aus);
    };
    if (aus < 0) {
        const std::string grund = systemgrund();
        ::close(ein);
        throw fehler(grund);
    }
    std::vector<std::byte> puffer(1 << 16);
    Abdruckrechnung abdruck;
    for (;;) {
        const ssize_t n = ::read(ein, puffer.data(), puffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const std::string grund = systemgrund();
            schliessen();
            throw fehler(grund);
        }
        if (n == 0) break;
        abdruck.hinzufuegen(std::span(puffer.data(), static_cast<size_t>(n)));
        size_t geschrieben = 0;
        while (geschrieben < static_cast<size_t>(n)) {
            const ssize_t m = ::write(aus, puffer.data() + geschrieben, static_cast<size_t>(n) - geschrieben);
            if (m < 0 && errno == EINTR) continue;
            if (m < 0) {
                const std::string grund = systemgrund();
                schliessen();
                throw fehler(grund);
            }
            geschrieben += static_cast<size_t>(m);
        }
    }
    // A target that was there keeps the owner's bits of its mode and no others' (an older
    // installation's 0644 would reach the backup too); a new one is private from the start.
    if (struct stat st {}; ::fstat(aus, &st) == 0 && (st.st_mode & 077) != 0 && st.st_uid == ::geteuid())
        ::fchmod(aus, privatmodus(st.st_mode));
    if (sichern && dateiaufruf(Dateiaufruf::sichern, ziel) && ::fsync(aus) != 0) {
        const std::string grund = systemgrund();
        schliessen();
        throw Dateifehler("Die Kopie " + ziel.string() + " kann nicht gesichert werden (" + grund + ").");
    }
    schliessen();
    return abdruck.ergebnis();
}

}  // namespace

Dateiabdruck dateikopierenungesichert(const std::filesystem::path& quelle, const std::filesystem::path& ziel) {
    return kopieren(quelle, ziel, false);
}

void dateikopieren(const std::filesystem::path& quelle, const std::filesystem::path& ziel) { kopieren(quelle, ziel, true); }

namespace {
constexpr uint64_t abdruckfaktor = 0x100000001b3ull;
}

uint64_t Abdruckrechnung::wort(uint64_t summe, const std::byte* acht) {
    uint64_t w = 0;
    std::memcpy(&w, acht, 8);
    summe = (summe ^ w) * abdruckfaktor;
    return summe ^ (summe >> 29);
}

// Eight bytes a step, the tail padded with zeros; the length is part of the print.
void Abdruckrechnung::hinzufuegen(std::span<const std::byte> daten) {
    groesse_ += daten.size();
    size_t i = 0;
    if (restlaenge_ > 0) {
        i = std::min(daten.size(), rest_.size() - restlaenge_);
        std::memcpy(rest_.data() + restlaenge_, daten.data(), i);
        restlaenge_ += i;
        if (restlaenge_ < rest_.size()) return;
        summe_ = wort(summe_, rest_.data());
        restlaenge_ = 0;
    }
    // In a local: the data may be any bytes, this object's own too, so a member would be stored
    // back at every step.
    if (i + 8 <= daten.size()) {
        // The same steps as `wort`, regrouped: the product is carried instead of the mixed sum, so
        // that the next word is taken in beside the shift rather than after it, and a step waits on
        // one operation less (the xors commute; the result is the same to the bit).
        uint64_t w = 0;
        std::memcpy(&w, daten.data() + i, 8);
        uint64_t produkt = (summe_ ^ w) * abdruckfaktor;
        for (i += 8; i + 8 <= daten.size(); i += 8) {
            std::memcpy(&w, daten.data() + i, 8);
            produkt = ((produkt ^ w) ^ (produkt >> 29)) * abdruckfaktor;
        }
        summe_ = produkt ^ (produkt >> 29);
    }
    restlaenge_ = daten.size() - i;
    std::memcpy(rest_.data(), daten.data() + i, restlaenge_);
}

Dateiabdruck Abdruckrechnung::ergebnis() const {
    if (restlaenge_ == 0) return {groesse_, summe_};
    std::array<std::byte, 8> letztes{};
    std::memcpy(letztes.data(), rest_.data(), restlaenge_);
    return {groesse_, wort(summe_, letztes.data())};
}

Dateiabdruck dateiabdruck(const std::filesystem::path& pfad) {
    dateiaufruf(Dateiaufruf::lesen, pfad);
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw Dateifehler("Die Datei " + pfad.string() + " kann nicht gelesen werden (" + systemgrund() + ").");
    Abdruckrechnung abdruck;
    std::vector<std::byte> puffer(1 << 16);
    for (;;) {
        const ssize_t n = ::read(fd, puffer.data(), puffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string grund = systemgrund();
            ::close(fd);
            throw Dateifehler("Die Datei " + pfad.string() + " kann nicht gelesen werden (" + grund + ").");
        }
        if (n == 0) break;
        abdruck.hinzufuegen(std::span(puffer.data(), static_cast<size_t>(n)));
    }
    ::close(fd);
    return abdruck.ergebnis();
}

void ordneranlegen(const std::filesystem::path& ordner) {
    dateiaufruf(Dateiaufruf::ordneranlegen, ordner);
    // Each missing folder from the top down, made private whatever the umask: the folders hold
    // pay and personnel data.
    std::vector<std::filesystem::path> fehlend;
    std::error_code ec;
    for (std::filesystem::path p = ordner.lexically_normal(); !p.empty() && !std::filesystem::exists(p, ec);
         p = p.parent_path()) {
        if (!p.has_relative_path() || p == p.parent_path()) break;
        if (p.filename().empty()) continue;  // "a/b/" names "a/b"
        fehlend.push_back(p);
    }
    for (auto it = fehlend.rbegin(); it != fehlend.rend(); ++it) {
        if (::mkdir(it->c_str(), privatordnermodus) == 0)
            ::chmod(it->c_str(), privatordnermodus);  // the umask may have taken the owner's bits
        else if (errno != EEXIST)
            throw Dateifehler("Der Ordner " + ordner.string() + " kann nicht angelegt werden (" + systemgrund() + ").");
    }
    if (!std::filesystem::is_directory(ordner, ec))
        throw Dateifehler("Der Ordner " + ordner.string() + " kann nicht angelegt werden (" +
                          (ec ? ec.message() : std::string("kein Ordner")) + ").");
}

void ordnerloeschen(const std::filesystem::path& ordner) {
    dateistaendeveralten();
    dateiaufruf(Dateiaufruf::loeschen, ordner);
    std::error_code ec;
    std::filesystem::remove_all(ordner, ec);
    if (ec) throw Dateifehler("Der Ordner " + ordner.string() + " kann nicht entfernt werden (" + ec.message() + ").");
}

}  // namespace soldara
