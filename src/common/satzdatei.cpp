// The record file: handles on files of fixed-length records, one stand per file shared by its
// handles, and the comparison with the disk through which a reader sees another program's change.
// The rest of the file layer declared in satzdatei.h lives beside it: the change notices that spare
// most comparisons (aenderungsmeldungen.cpp), new versions of whole files and the calls on whole
// files and folders (dateiersetzung.cpp), and the folder locks (dateisperren.cpp).

#include "common/satzdatei.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <cerrno>
#include <cstring>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

#include "common/dateischicht.h"

namespace soldara {

std::function<bool(Dateiaufruf, const std::filesystem::path&)> dateiaufrufpruefung;

namespace dateischicht {

std::string systemgrund() { return std::strerror(errno); }

mode_t privatmodus(mode_t alt) { return alt & 0700; }

void allesschreiben(int fd, const std::byte* daten, size_t laenge, off_t position, const std::filesystem::path& pfad) {
    while (laenge > 0) {
        ssize_t n = ::pwrite(fd, daten, laenge, position);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw Dateifehler("Die Datei " + pfad.string() + " kann nicht geschrieben werden (" + systemgrund() + ").");
        }
        daten += n;
        laenge -= static_cast<size_t>(n);
        position += n;
    }
}

off_t dateilaenge(int fd, const std::filesystem::path& pfad) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw Dateifehler("Die Datei " + pfad.string() + " kann nicht geprüft werden (" + systemgrund() + ").");
    return st.st_size;
}

uint64_t prueffrunde = 1;

std::map<std::pair<uint64_t, uint64_t>, Blockfassung*> blockfassungen;

std::pair<uint64_t, uint64_t> dateikennung(const struct stat& st) {
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

}  // namespace dateischicht

using namespace dateischicht;

namespace {

// Each write takes the next number; a file's stand is the number of its last write, so a stand
// names one version of one file in this process.
uint64_t letzterschreibvorgang = 0;
uint64_t dateiepoche = 0;

// Which file (device and inode) each shared stand belongs to: an open handle keeps its file, so
// comparing the name's file with this needs no fstat of the handle. Every stand is made in
// `schreibstandzu`, which sets its entry, so an address reused by a later stand is overwritten.
std::unordered_map<const void*, std::pair<dev_t, ino_t>> standdateien;

// The writes an open Satzaufschub holds, by file (device and inode), and the stands of those files,
// which move when the hold ends: what readers kept of the held records is then no longer true.
struct Haltung {
    std::map<std::pair<dev_t, ino_t>, Gehaltenedatei> dateien;
    std::vector<std::shared_ptr<void>> staende;
    // The stand-ins of files missing when opened, by name: an anonymous file in memory each, whose
    // device and inode give every handle on that name the same held writes, and which nothing on
    // the disk ever sees.
    std::map<std::string, int> platzhalter;
    uint64_t nummer = 0;
    Haltung() = default;
    Haltung(const Haltung&) = delete;
    Haltung& operator=(const Haltung&) = delete;
    ~Haltung() {
        for (const auto& [name, fd] : platzhalter) ::close(fd);
    }
};
Haltung* haltung = nullptr;
uint64_t letztehaltung = 0;

std::string platzhaltername(const std::filesystem::path& pfad) {
    std::error_code ec;
    const std::filesystem::path absolut = std::filesystem::absolute(pfad, ec);
    return (ec ? pfad : absolut).lexically_normal().string();
}

// A handle on the stand-in of `pfad` in the open hold (one made for it when `anlegen`); -1 with
// ENOENT when there is none.
int platzhalteroeffnen(const std::filesystem::path& pfad, bool anlegen) {
    const std::string name = platzhaltername(pfad);
    auto it = haltung->platzhalter.find(name);
    if (it == haltung->platzhalter.end()) {
        if (!anlegen) {
            errno = ENOENT;
            return -1;
        }
        const int fd = ::memfd_create("soldara-neu", MFD_CLOEXEC);
        if (fd < 0) return -1;
        it = haltung->platzhalter.emplace(name, fd).first;
    }
    return ::fcntl(it->second, F_DUPFD_CLOEXEC, 0);
}

// Lays the held writes over `ziel`, the bytes read from `position` on; past the held length (a
// file shortened while held) it reads zeros, as past the end of a file.
void ueberlagern(const Gehaltenedatei& h, size_t position, std::span<std::byte> ziel) {
    const size_t ende = position + ziel.size();
    if (h.laenge < ende) {
        const size_t ab = std::max(position, h.laenge) - position;
        std::memset(ziel.data() + ab, 0, ziel.size() - ab);
    }
    auto it = h.stuecke.lower_bound(position);
    if (it != h.stuecke.begin()) --it;
    for (; it != h.stuecke.end() && it->first < ende; ++it) {
        const size_t von = std::max(position, it->first);
        const size_t bis = std::min(ende, it->first + it->second.size());
        if (von < bis) std::memcpy(ziel.data() + (von - position), it->second.data() + (von - it->first), bis - von);
    }
}

// A held file that grows again over records it was shortened by holds zeros there, not the bytes
// the disk still has: the records up to `bis` that the disk holds get held zero records.
void gekuerztesnullen(Gehaltenedatei& h, size_t bis) {
    for (size_t p = h.laenge; p < std::min(bis, h.altlaenge); p += h.satzlaenge) h.stuecke[p].assign(h.satzlaenge, std::byte{0});
}

}  // namespace

Satzaufschub::Satzaufschub() {
    if (haltung) throw std::logic_error("Satzaufschub: schon einer offen");
    haltung = new Haltung;
    haltung->nummer = ++letztehaltung;
}

Satzaufschub::~Satzaufschub() { beenden(); }

bool Satzaufschub::offen() { return haltung != nullptr; }

void Satzaufschub::beenden() {
    if (!haltung) return;
    for (auto& stand : haltung->staende) static_cast<Satzdatei::Dateistand*>(stand.get())->schreiben = ++letzterschreibvorgang;
    delete haltung;
    haltung = nullptr;
}

std::vector<Gehaltenedatei> Satzaufschub::herausgeben() {
    std::vector<Gehaltenedatei> dateien;
    if (haltung) {
        // Every file the held writes go to is still the folder's own plain file with one name,
        // before the journal or a record is written: otherwise the hold ends with nothing written.
        for (const auto& [kennung, datei] : haltung->dateien) {
            if (datei.neu) continue;
            struct stat st {};
            if (::lstat(datei.pfad.c_str(), &st) != 0) continue;
            if (S_ISLNK(st.st_mode) || !S_ISREG(st.st_mode) || std::pair<dev_t, ino_t>{st.st_dev, st.st_ino} == kennung) {
                try {
                    verweispruefen(datei.pfad, st);
                } catch (...) {
                    beenden();
                    throw;
                }
            }
        }
        for (auto& [kennung, datei] : haltung->dateien) dateien.push_back(std::move(datei));
    }
    // Held by inode, given out by name: the journal lists its files, and a start names the first
    // that does not fit, in the same order on every disk.
    std::sort(dateien.begin(), dateien.end(), [](const Gehaltenedatei& a, const Gehaltenedatei& b) { return a.pfad < b.pfad; });
    beenden();
    return dateien;
}

Gehaltenedatei* Satzdatei::gehalten(bool anlegen) const {
    if (!haltung || fd_ < 0) return nullptr;
    const auto kennung = standdateien[schreibstand_.get()];
    if (auto it = haltung->dateien.find(kennung); it != haltung->dateien.end()) return &it->second;
    if (!anlegen) return nullptr;
    // The length this handle knows, while its stand is the one it was measured at: no fstat per file.
    const size_t laenge = laengenstand_ == stand() ? laenge_ : static_cast<size_t>(dateilaenge(fd_, pfad_));
    haltung->staende.push_back(schreibstand_);
    return &haltung->dateien.emplace(kennung, Gehaltenedatei{pfad_, satzlaenge_, laenge, laenge, {}, platzhalter()})
                .first->second;
}

void Satzdatei::eigenpruefen() const {
    platzhalteraufloesen(false);
    if (fd_ < 0 || nurlesen_ || platzhalter()) return;
    struct stat st {};
    if (::lstat(pfad_.c_str(), &st) != 0) return;
    // Another plain file under the name: replaced there, which the comparison with the disk takes up.
    if (S_ISREG(st.st_mode) && standdateien[schreibstand_.get()] != std::pair<dev_t, ino_t>{st.st_dev, st.st_ino}) return;
    verweispruefen(pfad_, st);
    schreibstand_->eigengeprueft = prueffrunde;
}

// Once a round before a write in place: a link or a second name made while the file was open.
void Satzdatei::eigenpruefenjerunde() const {
    if (schreibstand_ && schreibstand_->eigengeprueft != prueffrunde) eigenpruefen();
}

bool Satzdatei::platzhalter() const { return schreibstand_ && schreibstand_->platzhalter != 0; }

void Satzdatei::platzhalteraufloesen(bool schreibend) const {
    if (fd_ < 0 || !platzhalter() || (haltung && haltung->nummer == schreibstand_->platzhalter)) return;
    std::error_code ec;
    // Still missing after its hold: it reads as the empty file it is, and only a write, or a new
    // hold that would hold that write, takes it further (a handle for reading stays as it is).
    if ((!haltung || nurlesen_) && !schreibend && !std::filesystem::exists(pfad_, ec)) return;
    ::close(std::exchange(fd_, -1));
    schreibstand_.reset();
    block_.reset();
    binden();
}

// One shared stand per file (device and inode), whichever handles have it open.
std::shared_ptr<Satzdatei::Dateistand> Satzdatei::schreibstandzu(const struct stat& st, int fd,
                                                                  const std::filesystem::path& pfad, bool beobachten) {
    static std::map<std::pair<dev_t, ino_t>, std::weak_ptr<Dateistand>> staende;
    auto& eintrag = staende[{st.st_dev, st.st_ino}];
    if (auto vorhanden = eintrag.lock()) return vorhanden;
    auto neu = std::make_shared<Dateistand>();
    neu->schreiben = ++letzterschreibvorgang;
    neu->groesse = st.st_size;
    neu->geaendertsekunden = st.st_mtim.tv_sec;
    neu->geaendertnanos = st.st_mtim.tv_nsec;
    neu->ordnerstand = melder.ordnerverloren;
    neu->beobachtung = beobachten ? dateibeobachten(fd, pfad, &neu->letztemeldung, &neu->letzteanderemeldung) : -1;
    neu->gemeldetbis = melder.zaehler;
    neu->verglichenum = jetztnanos();
    eintrag = neu;
    standdateien[neu.get()] = {st.st_dev, st.st_ino};
    // Drop entries of files no longer open, so that the tables stay as small as the open files.
    if (staende.size() > 256) {
        std::erase_if(staende, [](const auto& e) { return e.second.expired(); });
        std::erase_if(standdateien, [](const auto& e) { return !staende.contains(e.second); });
    }
    return neu;
}

Satzdatei::~Satzdatei() { schliessen(); }

Satzdatei::Satzdatei(Satzdatei&& andere) noexcept
    : fd_(std::exchange(andere.fd_, -1)),
      satzlaenge_(andere.satzlaenge_),
      nurlesen_(andere.nurlesen_),
      beobachten_(andere.beobachten_),
      pfad_(std::move(andere.pfad_)),
      schreibstand_(std::move(andere.schreibstand_)),
      geprueft_(andere.geprueft_),
      laenge_(andere.laenge_),
      laengenstand_(andere.laengenstand_),
      block_(std::move(andere.block_)) {}

Satzdatei& Satzdatei::operator=(Satzdatei&& andere) noexcept {
    if (this != &andere) {
        schliessen();
        fd_ = std::exchange(andere.fd_, -1);
        satzlaenge_ = andere.satzlaenge_;
        nurlesen_ = andere.nurlesen_;
        beobachten_ = andere.beobachten_;
        pfad_ = std::move(andere.pfad_);
        schreibstand_ = std::move(andere.schreibstand_);
        geprueft_ = andere.geprueft_;
        laenge_ = andere.laenge_;
        laengenstand_ = andere.laengenstand_;
        block_ = std::move(andere.block_);
    }
    return *this;
}

void Satzdatei::oeffnen(const std::filesystem::path& pfad, size_t satzlaenge) {
    beobachten_ = true;
    oeffnen(pfad, satzlaenge, false);
}

void Satzdatei::kurzoeffnen(const std::filesystem::path& pfad, size_t satzlaenge) {
    beobachten_ = false;
    oeffnen(pfad, satzlaenge, false);
}

void Satzdatei::lesendoeffnen(const std::filesystem::path& pfad, size_t satzlaenge) {
    beobachten_ = true;
    oeffnen(pfad, satzlaenge, true);
}

void Satzdatei::oeffnen(const std::filesystem::path& pfad, size_t satzlaenge, bool nurlesen) {
    schliessen();
    if (satzlaenge == 0) throw Dateifehler("Satzlänge 0 für " + pfad.string());
    satzlaenge_ = satzlaenge;
    nurlesen_ = nurlesen;
    pfad_ = pfad;
    binden();
}

void Satzdatei::binden() const {
    const std::filesystem::path& pfad = pfad_;
    dateiaufruf(Dateiaufruf::oeffnen, pfad);
    // While writes are held nothing is created: a missing file stands in memory until the journal
    // creates it with its records, so that no crash or failure before then leaves it empty behind.
    // Installed tables are only read, also through a link; a file to be written is the folder's own.
    int fd = nurlesen_ ? ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC)
                       : eigenedateioeffnen(pfad, O_RDWR | (haltung ? 0 : O_CREAT), privatdateimodus);
    uint64_t platzhalter = 0;
    if (fd < 0 && errno == ENOENT && haltung) {
        // Read only: the file the operation is creating, when it is one.
        fd = platzhalteroeffnen(pfad, !nurlesen_);
        platzhalter = haltung->nummer;
    }
    if (fd < 0 && nurlesen_ && errno == ENOENT) throw Dateifehler("Die Datei " + pfad.string() + " ist nicht vorhanden.");
    if (fd < 0)
        throw Dateifehler("Die Datei " + pfad.string() + " kann nicht geöffnet werden (" + systemgrund() + ").");
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const std::string grund = systemgrund();
        ::close(fd);
        throw Dateifehler("Die Datei " + pfad.string() + " kann nicht geprüft werden (" + grund + ").");
    }
    // A file opened to be written is the owner's alone from here on, also where an older
    // installation left it readable by others; changed before the file is watched, so that the
    // new mode is no change of the file for the comparisons.
    if (!nurlesen_ && !platzhalter && (st.st_mode & 077) != 0 && st.st_uid == ::geteuid())
        ::fchmod(fd, privatmodus(st.st_mode));
    const off_t laenge = st.st_size;
    if (static_cast<size_t>(laenge) % satzlaenge_ != 0) {
        ::close(fd);
        throw Dateifehler("Die Datei " + pfad.string() + " ist beschädigt: ihre Länge (" + std::to_string(laenge) +
                          " Bytes) ist kein Vielfaches der Satzlänge " + std::to_string(satzlaenge_) + ".");
    }
    fd_ = fd;
    schreibstand_ = schreibstandzu(st, fd, pfad, platzhalter == 0 && beobachten_);
    schreibstand_->platzhalter = platzhalter;
    geprueft_ = prueffrunde;
    laenge_ = static_cast<size_t>(laenge);
    laengenstand_ = stand();
    if (!blockfassungen.empty())
        if (auto b = blockfassungen.find(dateikennung(st)); b != blockfassungen.end()) block_ = b->second->shared_from_this();
}

void Satzdatei::schliessen() {
    if (fd_ >= 0) handleschliessen(fd_);
    fd_ = -1;
    schreibstand_.reset();
    block_.reset();
}

Satzstand Satzdatei::stand() const { return {schreibstand_ ? schreibstand_->schreiben : 0, dateiepoche}; }

void Satzdatei::festhalten(const struct stat& st) const {
    schreibstand_->groesse = st.st_size;
    schreibstand_->geaendertsekunden = st.st_mtim.tv_sec;
    schreibstand_->geaendertnanos = st.st_mtim.tv_nsec;
}

void Satzdatei::vorgefunden(const struct stat& st) const {
    const Dateistand& d = *schreibstand_;
    if (d.groesse == st.st_size && d.geaendertsekunden == st.st_mtim.tv_sec && d.geaendertnanos == st.st_mtim.tv_nsec)
        return;
    schreibstand_->schreiben = ++letzterschreibvorgang;
    festhalten(st);
}

void Satzdatei::abgleichen() const {
    platzhalteraufloesen(false);
    // A stand-in has nothing on the disk to compare with.
    if (fd_ < 0 || geprueft_ == prueffrunde || platzhalter()) return;
    geprueft_ = prueffrunde;
    if (!vergleichnoetig()) return;
    // The notices up to here are taken in by this comparison, unless it cannot finish: then the
    // file stays to be compared at every round, as without notices.
    const uint64_t gemeldet = melder.zaehler;
    struct stat aufplatte {};
    // Only writes reported (this program's own, mostly): a file replaced, moved or removed would
    // have been reported too, so the name still leads to the open file and its handle tells the rest.
    if (nurschreibengemeldet() && ::fstat(fd_, &aufplatte) == 0 && aufplatte.st_nlink > 0) {
        schreibstand_->gemeldetbis = gemeldet;
        vorgefunden(aufplatte);
        return;
    }
    // A file gone from its place is read where it is open; the operation that removed it says so.
    if (::stat(pfad_.c_str(), &aufplatte) != 0) return;
    if (standdateien[schreibstand_.get()] != std::pair<dev_t, ino_t>{aufplatte.st_dev, aufplatte.st_ino}) {
        // Replaced under its name by another program: the open handle reads the old file.
        // Opened as at first; a name that now leads to a link or a file of two names keeps the
        // handle on the file it had, and a write is refused (eigenpruefen).
        int fd = -1;
        try {
            fd = nurlesen_ ? ::open(pfad_.c_str(), O_RDONLY | O_CLOEXEC) : eigenedateioeffnen(pfad_, O_RDWR);
        } catch (const Verweisfehler&) {
        }
        if (fd < 0) return;
        if ((aufplatte.st_mode & 077) != 0 && aufplatte.st_uid == ::geteuid()) ::fchmod(fd, privatmodus(aufplatte.st_mode));
        handleschliessen(fd_);
        fd_ = fd;
        schreibstand_ = schreibstandzu(aufplatte, fd_, pfad_);
        schreibstand_->schreiben = ++letzterschreibvorgang;
        festhalten(aufplatte);
        return;
    }
    Dateistand& d = *schreibstand_;
    verglichen();
    d.gemeldetbis = gemeldet;
    if (d.beobachtung >= 0 && d.ordnerstand != melder.ordnerverloren) {
        d.ordnerstand = melder.ordnerverloren;
        if (!ordnerbeobachten(pfad_)) {  // compared at every round from now on
            ::inotify_rm_watch(melder.fd, d.beobachtung);
            melder.meldungen.erase(d.beobachtung);
            d.beobachtung = -1;
        }
    }
    vorgefunden(aufplatte);
}

void dateienneupruefen() { ++prueffrunde; }

size_t Satzdatei::satzanzahl() const {
    platzhalteraufloesen(false);
    if (fd_ < 0) return 0;
    if (const Gehaltenedatei* h = gehalten(false)) return h->laenge / satzlaenge_;
    if (laengenstand_ != stand()) {
        laenge_ = static_cast<size_t>(dateilaenge(fd_, pfad_));
        laengenstand_ = stand();
    }
    return laenge_ / satzlaenge_;
}

void dateistaendeveralten() { ++dateiepoche; }

void Satzdatei::pruefen(size_t nummer, size_t laenge) const {
    if (fd_ < 0) throw Dateifehler("Die Datei " + pfad_.string() + " ist nicht geöffnet.");
    if (nummer == 0) throw Dateifehler("Ungültige Satznummer 0 in " + pfad_.string() + ".");
    if (laenge != satzlaenge_)
        throw Dateifehler("Satzlänge " + std::to_string(laenge) + " passt nicht zu " + pfad_.string() + ".");
}

void Satzdatei::abschnittlesen(size_t von, std::span<std::byte> ziel) const {
    if (fd_ < 0) throw Dateifehler("Die Datei " + pfad_.string() + " ist nicht geöffnet.");
    if (von == 0) throw Dateifehler("Ungültige Satznummer 0 in " + pfad_.string() + ".");
    platzhalteraufloesen(false);
    dateiaufruf(Dateiaufruf::lesen, pfad_);
    if (block_ && block_->aktiv()) {
        if (block_->lesen((von - 1) * satzlaenge_, ziel)) {
            // Blocks of the new version went to the disk; what it holds for a reader is unchanged.
            struct stat st {};
            if (::fstat(fd_, &st) == 0) festhalten(st);
        }
        return;
    }
    off_t position = static_cast<off_t>((von - 1) * satzlaenge_);
    size_t gelesen = 0;
    while (gelesen < ziel.size()) {
        ssize_t n = ::pread(fd_, ziel.data() + gelesen, ziel.size() - gelesen, position + static_cast<off_t>(gelesen));
        if (n < 0) {
            if (errno == EINTR) continue;
            throw Dateifehler("Die Datei " + pfad_.string() + " kann nicht gelesen werden (" + systemgrund() + ").");
        }
        if (n == 0) break;  // past the end
        gelesen += static_cast<size_t>(n);
    }
    std::memset(ziel.data() + gelesen, 0, ziel.size() - gelesen);
    if (const Gehaltenedatei* h = gehalten(false)) ueberlagern(*h, static_cast<size_t>(position), ziel);
}

void Satzdatei::lesen(size_t nummer, std::span<std::byte> satz) const {
    pruefen(nummer, satz.size());
    abschnittlesen(nummer, satz);
}

std::vector<std::byte> Satzdatei::lesen(size_t nummer) const {
    std::vector<std::byte> satz(satzlaenge_);
    lesen(nummer, satz);
    return satz;
}

std::vector<std::byte> Satzdatei::bereichlesen(size_t von, size_t bis) const {
    if (bis < von) return {};
    std::vector<std::byte> bereich((bis - von + 1) * satzlaenge_);
    abschnittlesen(von, bereich);
    return bereich;
}

void Satzdatei::bereichlesen(size_t von, std::span<std::byte> ziel) const {
    if (satzlaenge_ == 0 || ziel.size() % satzlaenge_ != 0)
        throw Dateifehler("Bereichslänge " + std::to_string(ziel.size()) + " passt nicht zu " + pfad_.string() + ".");
    abschnittlesen(von, ziel);
}

void Satzdatei::schreiben(size_t nummer, std::span<const std::byte> satz) {
    pruefen(nummer, satz.size());
    schreibenab(nummer, satz);
}

void Satzdatei::bereichschreiben(size_t von, std::span<const std::byte> saetze) {
    if (satzlaenge_ == 0 || saetze.empty() || saetze.size() % satzlaenge_ != 0)
        throw Dateifehler("Bereichslänge " + std::to_string(saetze.size()) + " passt nicht zu " + pfad_.string() + ".");
    pruefen(von, satzlaenge_);
    schreibenab(von, saetze);
}

void Satzdatei::schreibenab(size_t nummer, std::span<const std::byte> satz) {
    platzhalteraufloesen(true);
    const off_t position = static_cast<off_t>((nummer - 1) * satzlaenge_);
    const bool laengebekannt = laengenstand_ == stand();
    if (block_ && block_->aktiv()) {
        schreibstand_->schreiben = ++letzterschreibvorgang;
        // Into the block in memory: the file on disk, and so what a comparison finds, is unchanged.
        if (block_->schreiben(static_cast<size_t>(position), satz)) {
            struct stat st {};
            if (::fstat(fd_, &st) == 0) festhalten(st);
        }
        if (laengebekannt) {
            laenge_ = std::max(laenge_, static_cast<size_t>(position) + satz.size());
            laengenstand_ = stand();
        }
        return;
    }
    if (Gehaltenedatei* h = gehalten(true)) {
        // Held in memory: the disk is unchanged until a journal writes the records in place.
        schreibstand_->schreiben = ++letzterschreibvorgang;
        gekuerztesnullen(*h, static_cast<size_t>(position));
        h->stuecke[static_cast<size_t>(position)].assign(satz.begin(), satz.end());
        h->laenge = std::max(h->laenge, static_cast<size_t>(position) + satz.size());
        return;
    }
    eigenpruefenjerunde();
    dateiaufruf(Dateiaufruf::schreiben, pfad_);
    // The stand moves before the write: a write that fails half-way has changed the file too.
    schreibstand_->schreiben = ++letzterschreibvorgang;
    // A write past the end extends the file; the gap reads as zeros, which are the empty records.
    allesschreiben(fd_, satz.data(), satz.size(), position, pfad_);
    if (schreibstand_->beobachtung >= 0 && melder.fd >= 0) {
        // Watched: the write's own notice is read at once, and a write by another program from
        // here on gets a notice of its own. No stat: a time that was read makes the system give
        // the next write a time of its own, which costs that write an inode update. The time this
        // write left is not known, so a comparison by stat takes the file as changed.
        schreibstand_->geaendertnanos = -1;
        eigenesschreibenlesen(schreibstand_->beobachtung);
    } else {
        // The file as this write left it, so that the next comparison sees only others' changes.
        struct stat st {};
        if (::fstat(fd_, &st) == 0) festhalten(st);
    }
    if (laengebekannt) {
        laenge_ = std::max(laenge_, static_cast<size_t>(position) + satz.size());
        laengenstand_ = stand();
    }
}

namespace {

// The helpers that force files side by side, started once and kept: starting seven threads for every
// operation cost the click that ends it more than writing its records. A helper takes part in a round
// when the caller opens one and waits for the next; the caller works in the round as well and returns
// once every helper is back. A process made by fork has none of its parent's threads: it starts its
// own, and leaves the parent's (whose lock one of them may hold) untouched.
class Helferkreis {
public:
    // Runs `arbeit` on this thread and on `helfer` helpers at once; false when the helpers are busy
    // with another round or cannot be started, and nothing ran.
    static bool ausfuehren(size_t helfer, const std::function<void()>& arbeit) {
        static std::mutex anlegen;
        static Helferkreis* kreis = nullptr;
        static pid_t prozess = 0;
        const std::lock_guard angelegt(anlegen);
        if (!kreis || prozess != ::getpid()) {
            kreis = new Helferkreis;  // the parent's, in a forked process, is left alone
            prozess = ::getpid();
        }
        return kreis->runde(helfer, arbeit);
    }

private:
    bool runde(size_t helfer, const std::function<void()>& arbeit) {
        std::unique_lock sperre(sperre_, std::try_to_lock);
        if (!sperre.owns_lock() || belegt_) return false;
        try {
            while (gestartet_ < helfer) {
                std::thread(&Helferkreis::warten, this).detach();
                ++gestartet_;
            }
        } catch (const std::system_error&) {
            if (gestartet_ == 0) return false;
        }
        // Each helper in its loop before the round: one still being set up by the system when the
        // round ends (the others took its share) may hold a lock of the allocator, which a process
        // forked then would keep locked for ever.
        fertig_.wait(sperre, [this] { return bereit_ == gestartet_; });
        belegt_ = true;
        auftrag_ = &arbeit;
        offen_ = laufend_ = std::min(helfer, gestartet_);
        sperre.unlock();
        neu_.notify_all();
        arbeit();
        sperre.lock();
        fertig_.wait(sperre, [this] { return laufend_ == 0; });
        auftrag_ = nullptr;
        belegt_ = false;
        return true;
    }
    void warten() {
        std::unique_lock sperre(sperre_);
        ++bereit_;
        fertig_.notify_all();
        for (;;) {
            neu_.wait(sperre, [this] { return offen_ > 0; });
            --offen_;
            const std::function<void()>* arbeit = auftrag_;
            sperre.unlock();
            (*arbeit)();
            sperre.lock();
            if (--laufend_ == 0) fertig_.notify_all();
        }
    }
    std::mutex sperre_;
    std::condition_variable neu_, fertig_;
    const std::function<void()>* auftrag_ = nullptr;
    size_t gestartet_ = 0, bereit_ = 0, offen_ = 0, laufend_ = 0;
    bool belegt_ = false;
};

}  // namespace

namespace {

// The threads that do what may wait for the disk off the caller's way: close the last handles of
// files no name leads to any more, let the system take back the cached pages of files about to be
// replaced, and force files while an operation goes on (`nebenhersichern`). Started as work comes
// and kept, as the helpers are (a forked process starts its own); more than one, so that a force
// the caller waits for does not queue behind another's.
class Nebenfaeden {
public:
    // False when no thread or memory can be had: the caller does it itself.
    static bool anstellen(std::function<void()> auftrag) noexcept {
        // Never destroyed, as the threads: a file closed by a handle that outlives main still comes here.
        static std::mutex* const anlegen = new std::mutex;
        static Nebenfaeden* faeden = nullptr;
        static pid_t prozess = 0;
        try {
            const std::lock_guard angelegt(*anlegen);
            if (!faeden || prozess != ::getpid()) {
                faeden = new Nebenfaeden;  // never deleted: a thread may still close at the program's end
                prozess = ::getpid();
            }
            return faeden->einreihen(std::move(auftrag));
        } catch (...) {
            return false;
        }
    }

private:
    static constexpr size_t faedenbis = 4;
    bool einreihen(std::function<void()> auftrag) {
        std::unique_lock sperre(sperre_);
        if (gestartet_ < faedenbis && wartend_ == 0) {
            try {
                std::thread(&Nebenfaeden::warten, this).detach();
                ++gestartet_;
                // As the helpers are: set up before the caller goes on, so that a fork finds none halfway.
                bereit_.wait(sperre, [this] { return wartend_ + laufend_ == gestartet_; });
            } catch (const std::system_error&) {
                if (gestartet_ == 0) return false;
            }
        }
        auftraege_.push_back(std::move(auftrag));
        neu_.notify_one();
        return true;
    }
    void warten() {
        std::unique_lock sperre(sperre_);
        for (;;) {
            ++wartend_;
            bereit_.notify_all();
            neu_.wait(sperre, [this] { return !auftraege_.empty(); });
            --wartend_;
            ++laufend_;
            const std::function<void()> auftrag = std::move(auftraege_.front());
            auftraege_.pop_front();
            sperre.unlock();
            auftrag();
            sperre.lock();
            --laufend_;
        }
    }
    std::mutex sperre_;
    std::condition_variable neu_, bereit_;
    std::deque<std::function<void()>> auftraege_;
    size_t gestartet_ = 0, wartend_ = 0, laufend_ = 0;
};

void freigeben(int fd, bool verwerfen) noexcept {
#ifdef __linux__
    if (verwerfen) ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
#else
    (void)verwerfen;
#endif
    ::close(fd);
}

// Below this a file's pages and blocks are given back quicker than the thread is woken.
constexpr off_t freigabeab = off_t{64} << 10;

}  // namespace

void handleschliessen(int fd) noexcept {
    if (fd < 0) return;
    struct stat st {};
    if (!dateiaufrufpruefung && ::fstat(fd, &st) == 0 && st.st_nlink == 0 && S_ISREG(st.st_mode) && st.st_size >= freigabeab &&
        Nebenfaeden::anstellen([fd] { freigeben(fd, false); }))
        return;
    ::close(fd);
}

void zwischenspeicherfreigeben(const std::filesystem::path& pfad) noexcept {
#ifdef __linux__
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    if (!dateiaufrufpruefung && Nebenfaeden::anstellen([fd] { freigeben(fd, true); })) return;
    freigeben(fd, true);
#else
    (void)pfad;
#endif
}

void dateiloeschennebenher(const std::filesystem::path& pfad) noexcept {
    // A handle held across the removal, so that the name goes at once and the file's space with
    // the handle. Opened only to be closed: no link followed, nothing read.
    const int fd = dateiaufrufpruefung ? -1 : ::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    dateiloeschenversuchen(pfad);
    handleschliessen(fd);
}

// A force beside the caller: the copy of the handle it forces, and once done, what failed.
struct Nebenhersicherung::Zustand {
    std::mutex sperre;
    std::condition_variable fertig;
    bool erledigt = false;
    std::string fehler;
};

namespace {

std::string sicherungsfehler(const std::filesystem::path& pfad) {
    return "Die Datei " + pfad.string() + " kann nicht gesichert werden (" + systemgrund() + ").";
}

int erzwingen(int fd, bool nurdaten) { return nurdaten ? ::fdatasync(fd) : ::fsync(fd); }

}  // namespace

Nebenhersicherung nebenhersichern(int fd, const std::filesystem::path& pfad, bool nurdaten) {
    auto hier = [&] {
        if (dateiaufruf(Dateiaufruf::sichern, pfad) && erzwingen(fd, nurdaten) != 0) throw Dateifehler(sicherungsfehler(pfad));
        return Nebenhersicherung();
    };
    if (dateiaufrufpruefung) return hier();
    // A copy of the handle, so that the caller may close or open its file again meanwhile.
    const int kopie = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (kopie < 0) return hier();
    std::shared_ptr<Nebenhersicherung::Zustand> zustand;
    try {
        zustand = std::make_shared<Nebenhersicherung::Zustand>();
    } catch (const std::bad_alloc&) {
        ::close(kopie);
        return hier();
    }
    // The path is copied into the task: the caller's may be gone before the force fails.
    auto auftrag = [zustand, kopie, nurdaten, pfad = std::filesystem::path(pfad)] {
        std::string fehler;
        if (erzwingen(kopie, nurdaten) != 0) fehler = sicherungsfehler(pfad);
        ::close(kopie);
        const std::lock_guard gesperrt(zustand->sperre);
        zustand->fehler = std::move(fehler);
        zustand->erledigt = true;
        zustand->fertig.notify_all();
    };
    if (!Nebenfaeden::anstellen(std::move(auftrag))) {
        ::close(kopie);
        return hier();
    }
    return Nebenhersicherung(std::move(zustand));
}

void Nebenhersicherung::abwarten() {
    if (!zustand_) return;
    const std::shared_ptr<Zustand> z = std::move(zustand_);
    std::unique_lock sperre(z->sperre);
    z->fertig.wait(sperre, [&] { return z->erledigt; });
    if (!z->fehler.empty()) throw Dateifehler(z->fehler);
}

Nebenhersicherung& Nebenhersicherung::operator=(Nebenhersicherung&& andere) noexcept {
    if (this != &andere) {
        vergessen();
        zustand_ = std::move(andere.zustand_);
    }
    return *this;
}

Nebenhersicherung::~Nebenhersicherung() { vergessen(); }

void Nebenhersicherung::vergessen() noexcept {
    try {
        abwarten();
    } catch (...) {
        // Waited for only as the operation is given up: its own failure is the one told.
    }
}

bool Satzdatei::zumsichern() {
    platzhalteraufloesen(false);
    if (fd_ < 0 || gehalten(false) || platzhalter()) return false;
    if (block_ && block_->aktiv()) block_->abschliessen();
    return true;
}

Nebenhersicherung Satzdatei::nebenhersichern() { return zumsichern() ? soldara::nebenhersichern(fd_, pfad_, false) : Nebenhersicherung(); }

void Satzdatei::sichern() {
    if (zumsichern() && dateiaufruf(Dateiaufruf::sichern, pfad_) && ::fsync(fd_) != 0) throw Dateifehler(sicherungsfehler(pfad_));
}

void nebenherausfuehren(const std::function<void()>& hier, std::span<const std::function<void()>> nebenbei) {
    std::exception_ptr fehler;
    std::mutex fehlersperre;
    auto ausfuehren = [&](const std::function<void()>& aufgabe) {
        try {
            aufgabe();
        } catch (...) {
            const std::lock_guard gemerkt(fehlersperre);
            if (!fehler) fehler = std::current_exception();
        }
    };
    std::atomic<size_t> naechste{0};
    const std::thread::id rufer = std::this_thread::get_id();
    auto arbeiten = [&] {
        if (std::this_thread::get_id() == rufer) ausfuehren(hier);
        for (size_t i; (i = naechste.fetch_add(1)) < nebenbei.size();) ausfuehren(nebenbei[i]);
    };
    if (nebenbei.empty() || dateiaufrufpruefung || !Helferkreis::ausfuehren(std::min<size_t>(nebenbei.size(), 7), arbeiten)) {
        ausfuehren(hier);
        for (const auto& aufgabe : nebenbei) ausfuehren(aufgabe);
    }
    if (fehler) std::rethrow_exception(fehler);
}

namespace {

// The block in which records moved within a file pass through memory.
constexpr size_t verschiebeblock = size_t{1} << 20;

// Calls `aufruf` (a pread or pwrite at an offset) until all `laenge` bytes at `stelle` are done, as
// a helper does it: no exception, the error of the call that failed, else 0 (a file ending early: EIO).
template <class Zeiger, class Aufruf>
int ganzuebertragen(Zeiger daten, size_t laenge, off_t stelle, Aufruf aufruf) {
    for (size_t fertig = 0; fertig < laenge;) {
        const ssize_t n = aufruf(daten + fertig, laenge - fertig, stelle + static_cast<off_t>(fertig));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 && errno != 0 ? errno : EIO;
        fertig += static_cast<size_t>(n);
    }
    return 0;
}
int ganzlesen(int fd, std::span<std::byte> bytes, off_t stelle) {
    return ganzuebertragen(bytes.data(), bytes.size(), stelle, [fd](std::byte* p, size_t n, off_t o) { return ::pread(fd, p, n, o); });
}
int ganzschreiben(int fd, std::span<const std::byte> bytes, off_t stelle) {
    return ganzuebertragen(bytes.data(), bytes.size(), stelle, [fd](const std::byte* p, size_t n, off_t o) { return ::pwrite(fd, p, n, o); });
}

// Records moved up within a file, block by block, front to back: a block is read before the write
// ahead of it can reach it. `block(nach, von, puffer)` moves the records that fill `puffer` from
// record `von` to record `nach` (from 1); the first error it gives ends the move and is returned.
template <class Block>
int bloeckeverschieben(size_t satzlaenge, const std::vector<Dateiabschluss::Verschiebung>& verschiebungen, Block block) {
    std::vector<std::byte> puffer;
    const size_t saetze = std::max<size_t>(1, verschiebeblock / satzlaenge);
    for (const Dateiabschluss::Verschiebung& v : verschiebungen)
        for (size_t k = 0; k < v.saetze; k += saetze) {
            puffer.resize(std::min(saetze, v.saetze - k) * satzlaenge);
            if (const int fehler = block(v.nach + k, v.von + k, std::span(puffer))) return fehler;
        }
    return 0;
}

// The same on the file open on `fd`, as a helper does it: the error of the first call that failed, else 0.
int verschieben(int fd, size_t satzlaenge, const std::vector<Dateiabschluss::Verschiebung>& verschiebungen) {
    return bloeckeverschieben(satzlaenge, verschiebungen, [&](size_t nach, size_t von, std::span<std::byte> puffer) {
        if (const int fehler = ganzlesen(fd, puffer, static_cast<off_t>((von - 1) * satzlaenge))) return fehler;
        return ganzschreiben(fd, puffer, static_cast<off_t>((nach - 1) * satzlaenge));
    });
}

}  // namespace

void dateienabschliessen(std::span<const Dateiabschluss> dateien) {
    auto einzeln = [](const Dateiabschluss& a) {
        bloeckeverschieben(a.datei->satzlaenge(), a.verschiebungen, [&](size_t nach, size_t von, std::span<std::byte> puffer) {
            a.datei->bereichlesen(von, puffer);
            a.datei->bereichschreiben(nach, puffer);
            return 0;
        });
        for (const auto& [von, saetze] : a.laeufe) a.datei->bereichschreiben(von, saetze);
        if (!a.zuletzt.empty()) a.datei->bereichschreiben(1, a.zuletzt);
        else if (a.saetze) a.datei->kuerzen(*a.saetze);
        a.datei->sichern();
    };
    if (dateiaufrufpruefung || dateien.size() < 2) {
        // The marks after every other file, in the order given.
        for (const Dateiabschluss& a : dateien)
            if (a.zuletzt.empty()) einzeln(a);
        for (const Dateiabschluss& a : dateien)
            if (!a.zuletzt.empty()) einzeln(a);
        return;
    }
    // What each file needs, told here; the calls that wait for the disk are made side by side.
    struct Auftrag {
        Satzdatei* datei = nullptr;
        off_t laenge = -1;  // cut to it; -1: not cut
        std::span<const std::byte> marke{};
        const std::vector<std::pair<size_t, std::span<const std::byte>>>* laeufe = nullptr;
        const std::vector<Dateiabschluss::Verschiebung>* verschiebungen = nullptr;
        bool laengebekannt = false;  // the handle's length held before the runs were written
        int schnittfehler = 0, sicherfehler = 0;
        bool markeuebergangen = false;
        bool geschrieben() const { return laeufe || verschiebungen; }
        bool vormarke() const { return laenge >= 0 || geschrieben(); }
    };
    std::vector<Auftrag> auftraege, marken;
    auftraege.reserve(dateien.size());
    for (const Dateiabschluss& a : dateien) {
        Satzdatei& d = *a.datei;
        if (!a.zuletzt.empty() && (!a.laeufe.empty() || !a.verschiebungen.empty()))
            throw std::logic_error("Dateiabschluss: Sätze und Marke in " + d.pfad_.string());
        d.platzhalteraufloesen(a.saetze.has_value() || !a.zuletzt.empty() || !a.laeufe.empty() || !a.verschiebungen.empty());
        // Held writes, a stand-in and a new version in blocks are cut and forced as their own calls do it.
        if (d.fd_ < 0 || d.gehalten(false) || d.platzhalter() || (d.block_ && d.block_->aktiv())) {
            if (!a.zuletzt.empty()) throw Dateifehler("Die Datei " + d.pfad_.string() + " kann nicht geschrieben werden.");
            einzeln(a);
            continue;
        }
        Auftrag x{&d};
        if (!a.zuletzt.empty()) {
            d.schreibstand_->schreiben = ++letzterschreibvorgang;
            x.marke = a.zuletzt;
            marken.push_back(x);
            continue;
        }
        if (!a.verschiebungen.empty()) {
            for (const Dateiabschluss::Verschiebung& v : a.verschiebungen) {
                if (v.saetze == 0 || v.nach == 0 || v.nach >= v.von)
                    throw std::logic_error("Dateiabschluss: Verschiebung passt nicht zu " + d.pfad_.string());
                // Shortened meanwhile by another program: nothing of the file is written.
                if (v.von - 1 + v.saetze > d.satzanzahl())
                    throw Dateifehler("Die Datei " + d.pfad_.string() + " ist kürzer als erwartet und kann nicht geschrieben werden.");
                dateiaufruf(Dateiaufruf::lesen, d.pfad_);
                dateiaufruf(Dateiaufruf::schreiben, d.pfad_);
            }
            x.verschiebungen = &a.verschiebungen;
        }
        if (!a.laeufe.empty() || !a.verschiebungen.empty()) {
            for (const auto& [von, saetze] : a.laeufe) {
                if (saetze.empty() || saetze.size() % d.satzlaenge_ != 0)
                    throw Dateifehler("Bereichslänge " + std::to_string(saetze.size()) + " passt nicht zu " + d.pfad_.string() + ".");
                d.pruefen(von, d.satzlaenge_);
                dateiaufruf(Dateiaufruf::schreiben, d.pfad_);
            }
            x.laeufe = &a.laeufe;
            x.laengebekannt = d.laengenstand_ == d.stand();
            // The stand moves before the writes: one that fails half-way has changed the file too.
            d.schreibstand_->schreiben = ++letzterschreibvorgang;
        }
        if (a.saetze && static_cast<size_t>(dateilaenge(d.fd_, d.pfad_)) > *a.saetze * d.satzlaenge_) {
            // The stand moves before the cut: one that fails half-way has changed the file too.
            d.schreibstand_->schreiben = ++letzterschreibvorgang;
            x.laenge = static_cast<off_t>(*a.saetze * d.satzlaenge_);
        }
        auftraege.push_back(x);
    }
    // The marks last in the queue: a mark waits for every write and cut, all of which have been
    // taken up by then, so that no helper waits on one that no one serves.
    size_t offeneschnitte = 0;
    for (const Auftrag& x : auftraege) offeneschnitte += x.vormarke() ? 1 : 0;
    bool schnittfehlt = false;
    std::mutex schnittsperre;
    std::condition_variable schnittefertig;
    auftraege.insert(auftraege.end(), marken.begin(), marken.end());
    std::atomic<size_t> naechster{0};
    auto arbeiten = [&] {
        for (size_t i; (i = naechster.fetch_add(1)) < auftraege.size();) {
            Auftrag& x = auftraege[i];
            const int fd = x.datei->fd_;
            if (!x.marke.empty()) {
                std::unique_lock warten(schnittsperre);
                schnittefertig.wait(warten, [&] { return offeneschnitte == 0; });
                if (schnittfehlt) {
                    x.markeuebergangen = true;
                    continue;
                }
                warten.unlock();
                if ((x.schnittfehler = ganzschreiben(fd, x.marke, 0)) != 0) continue;
            } else if (x.vormarke()) {
                int fehler = 0;
                if (x.verschiebungen) fehler = verschieben(fd, x.datei->satzlaenge_, *x.verschiebungen);
                for (size_t k = 0; x.laeufe && k < x.laeufe->size() && fehler == 0; ++k) {
                    const auto& [von, saetze] = (*x.laeufe)[k];
                    fehler = ganzschreiben(fd, saetze, static_cast<off_t>((von - 1) * x.datei->satzlaenge_));
                }
                int ergebnis = 0;
                while (fehler == 0 && x.laenge >= 0 && (ergebnis = ::ftruncate(fd, x.laenge)) != 0 && errno == EINTR) {
                }
                if (fehler == 0 && ergebnis != 0) fehler = errno;
                {
                    const std::lock_guard gemeldet(schnittsperre);
                    --offeneschnitte;
                    schnittfehlt = schnittfehlt || fehler != 0;
                }
                schnittefertig.notify_all();
                if (fehler != 0) {
                    x.schnittfehler = fehler;
                    continue;
                }
            }
            if (::fsync(fd) != 0) x.sicherfehler = errno;
        }
    };
    const size_t helferzahl = std::min<size_t>(auftraege.size(), 8) - 1;
    if (!Helferkreis::ausfuehren(helferzahl, arbeiten)) {
        std::vector<std::thread> helfer;
        try {
            for (size_t k = 0; k < helferzahl; ++k) helfer.emplace_back(arbeiten);
        } catch (const std::system_error&) {
            // Fewer helpers: the others' files are served here.
        }
        arbeiten();
        for (std::thread& h : helfer) h.join();
    }
    // Every handle whose file was written or cut follows its new length before the first failure is
    // told: the files after it in the list were served as well, and what takes the operation back
    // reads and writes them through these handles. The writes' notices, where the file is watched,
    // are read as others' are, and a comparison then finds the file as this stat left it.
    for (const Auftrag& x : auftraege) {
        if (!x.geschrieben() || x.schnittfehler != 0) continue;
        Satzdatei& d = *x.datei;
        struct stat st {};
        // A file also cut follows its stat below.
        if (x.laenge < 0 && ::fstat(d.fd_, &st) == 0) d.festhalten(st);
        if (!x.laengebekannt) continue;
        // Records moved up leave the length as it was.
        if (x.laeufe)
            for (const auto& [von, saetze] : *x.laeufe) d.laenge_ = std::max(d.laenge_, (von - 1) * d.satzlaenge_ + saetze.size());
        d.laengenstand_ = d.stand();
    }
    for (const Auftrag& x : auftraege) {
        if (x.laenge < 0 || x.schnittfehler != 0) continue;
        Satzdatei& d = *x.datei;
        struct stat st {};
        if (::fstat(d.fd_, &st) == 0) d.festhalten(st);
        d.laenge_ = static_cast<size_t>(x.laenge);
        d.laengenstand_ = d.stand();
    }
    // A mark written follows its file's new stand as well.
    for (const Auftrag& x : auftraege) {
        if (x.marke.empty() || x.markeuebergangen || x.schnittfehler != 0) continue;
        struct stat st {};
        if (::fstat(x.datei->fd_, &st) == 0) x.datei->festhalten(st);
    }
    for (const Auftrag& x : auftraege) {
        const Satzdatei& d = *x.datei;
        if (x.schnittfehler != 0) {
            errno = x.schnittfehler;
            throw Dateifehler("Die Datei " + d.pfad_.string() + " kann nicht geschrieben werden (" + systemgrund() + ").");
        }
        if (x.sicherfehler != 0) {
            errno = x.sicherfehler;
            throw Dateifehler("Die Datei " + d.pfad_.string() + " kann nicht gesichert werden (" + systemgrund() + ").");
        }
    }
}

void Satzdatei::verlaengern(size_t saetze) {
    platzhalteraufloesen(true);
    if (fd_ < 0) throw Dateifehler("Die Datei " + pfad_.string() + " ist nicht geöffnet.");
    const size_t laenge = saetze * satzlaenge_;
    if (satzanzahl() >= saetze) return;
    schreibstand_->schreiben = ++letzterschreibvorgang;
    if (block_ && block_->aktiv()) {
        block_->schreiben(laenge, {});
    } else if (Gehaltenedatei* h = gehalten(true)) {
        gekuerztesnullen(*h, laenge);
        h->laenge = std::max(h->laenge, laenge);
        return;
    } else {
        eigenpruefenjerunde();
        dateiaufruf(Dateiaufruf::schreiben, pfad_);
        if (::ftruncate(fd_, static_cast<off_t>(laenge)) != 0)
            throw Dateifehler("Die Datei " + pfad_.string() + " kann nicht geschrieben werden (" + systemgrund() + ").");
    }
    struct stat st {};
    if (::fstat(fd_, &st) == 0) festhalten(st);
    laenge_ = laenge;
    laengenstand_ = stand();
}

void Satzdatei::kuerzen(size_t saetze) {
    platzhalteraufloesen(true);
    if (fd_ < 0) throw Dateifehler("Die Datei " + pfad_.string() + " ist nicht geöffnet.");
    const size_t laenge = saetze * satzlaenge_;
    if (Gehaltenedatei* h = gehalten(true)) {
        // Held: the records past the new end are dropped from memory, and the journal shortens
        // the file with the old bytes of what it cuts off.
        if (h->laenge <= laenge) return;
        schreibstand_->schreiben = ++letzterschreibvorgang;
        h->stuecke.erase(h->stuecke.lower_bound(laenge), h->stuecke.end());
        if (!h->stuecke.empty()) {
            auto& [stelle, bytes] = *h->stuecke.rbegin();
            if (stelle + bytes.size() > laenge) bytes.resize(laenge - stelle);
        }
        h->laenge = laenge;
        return;
    }
    if (static_cast<size_t>(dateilaenge(fd_, pfad_)) <= laenge) return;
    eigenpruefenjerunde();
    schreibstand_->schreiben = ++letzterschreibvorgang;
    dateiaufruf(Dateiaufruf::schreiben, pfad_);
    if (::ftruncate(fd_, static_cast<off_t>(laenge)) != 0)
        throw Dateifehler("Die Datei " + pfad_.string() + " kann nicht geschrieben werden (" + systemgrund() + ").");
    struct stat st {};
    if (::fstat(fd_, &st) == 0) festhalten(st);
    laenge_ = laenge;
    laengenstand_ = stand();
}

void Satzdatei::rueckschreibenanstossen() const {
#ifdef __linux__
    if (fd_ >= 0 && !platzhalter()) ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

}  // namespace soldara
