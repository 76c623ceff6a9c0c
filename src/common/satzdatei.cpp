#include "common/satzdatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <utility>

namespace soldara {

std::function<bool(Dateiaufruf, const std::filesystem::path&)> dateiaufrufpruefung;

namespace {

std::string systemgrund() { return std::strerror(errno); }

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

// Each write takes the next number; a file's stand is the number of its last write, so a stand
// names one version of one file in this process.
uint64_t letzterschreibvorgang = 0;
uint64_t dateiepoche = 0;

// One shared stand per file (device and inode), whichever handles have it open.
std::shared_ptr<uint64_t> schreibstandzu(const struct stat& st) {
    static std::map<std::pair<dev_t, ino_t>, std::weak_ptr<uint64_t>> staende;
    auto& eintrag = staende[{st.st_dev, st.st_ino}];
    if (auto vorhanden = eintrag.lock()) return vorhanden;
    auto neu = std::make_shared<uint64_t>(++letzterschreibvorgang);
    eintrag = neu;
    // Drop entries of files no longer open, so that the table stays as small as the open files.
    if (staende.size() > 256)
        std::erase_if(staende, [](const auto& e) { return e.second.expired(); });
    return neu;
}


}  // namespace

Satzdatei::~Satzdatei() { schliessen(); }

Satzdatei::Satzdatei(Satzdatei&& andere) noexcept
    : fd_(std::exchange(andere.fd_, -1)),
      satzlaenge_(andere.satzlaenge_),
      pfad_(std::move(andere.pfad_)),
      schreibstand_(std::move(andere.schreibstand_)),
      laenge_(andere.laenge_),
      laengenstand_(andere.laengenstand_) {}

Satzdatei& Satzdatei::operator=(Satzdatei&& andere) noexcept {
    if (this != &andere) {
        schliessen();
        fd_ = std::exchange(andere.fd_, -1);
        satzlaenge_ = andere.satzlaenge_;
        pfad_ = std::move(andere.pfad_);
        schreibstand_ = std::move(andere.schreibstand_);
        laenge_ = andere.laenge_;
        laengenstand_ = andere.laengenstand_;
    }
    return *this;
}

void Satzdatei::oeffnen(const std::filesystem::path& pfad, size_t satzlaenge) {
    schliessen();
    if (satzlaenge == 0) throw Dateifehler("Satzlänge 0 für " + pfad.string());
    dateiaufruf(Dateiaufruf::oeffnen, pfad);
    int fd = ::open(pfad.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        throw Dateifehler("Die Datei " + pfad.string() + " kann nicht geöffnet werden (" + systemgrund() + ").");
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const std::string grund = systemgrund();
        ::close(fd);
        throw Dateifehler("Die Datei " + pfad.string() + " kann nicht geprüft werden (" + grund + ").");
    }
    const off_t laenge = st.st_size;
    if (static_cast<size_t>(laenge) % satzlaenge != 0) {
        ::close(fd);
        throw Dateifehler("Die Datei " + pfad.string() + " ist beschädigt: ihre Länge (" + std::to_string(laenge) +
                          " Bytes) ist kein Vielfaches der Satzlänge " + std::to_string(satzlaenge) + ".");
    }
    fd_ = fd;
    satzlaenge_ = satzlaenge;
    pfad_ = pfad;
    schreibstand_ = schreibstandzu(st);
    laenge_ = static_cast<size_t>(laenge);
    laengenstand_ = stand();
}

void Satzdatei::schliessen() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    schreibstand_.reset();
}

Satzstand Satzdatei::stand() const { return {schreibstand_ ? *schreibstand_ : 0, dateiepoche}; }

size_t Satzdatei::satzanzahl() const {
    if (fd_ < 0) return 0;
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
    dateiaufruf(Dateiaufruf::lesen, pfad_);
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

void Satzdatei::schreiben(size_t nummer, std::span<const std::byte> satz) {
    pruefen(nummer, satz.size());
    dateiaufruf(Dateiaufruf::schreiben, pfad_);
    const off_t position = static_cast<off_t>((nummer - 1) * satzlaenge_);
    const bool laengebekannt = laengenstand_ == stand();
    // The stand moves before the write: a write that fails half-way has changed the file too.
    *schreibstand_ = ++letzterschreibvorgang;
    // A write past the end extends the file; the gap reads as zeros, which are the empty records.
    allesschreiben(fd_, satz.data(), satz.size(), position, pfad_);
    if (laengebekannt) {
        laenge_ = std::max(laenge_, static_cast<size_t>(position) + satz.size());
        laengenstand_ = stand();
    }
}

void Satzdatei::sichern() {
    if (fd_ < 0) return;
    if (dateiaufruf(Dateiaufruf::sichern, pfad_) && ::fsync(fd_) != 0)
        throw Dateifehler("Die Datei " + pfad_.string() + " kann nicht gesichert werden (" + systemgrund() + ").");
}

// --- Dateiersetzung --------------------------------------------------------------------------

Dateiersetzung::Dateiersetzung(std::filesystem::path ziel) : ziel_(std::move(ziel)) {
    dateiaufruf(Dateiaufruf::oeffnen, ziel_);
    std::string muster = ziel_.string() + ".neu.XXXXXX";
    std::vector<char> puffer(muster.begin(), muster.end());
    puffer.push_back('\0');
    fd_ = ::mkostemp(puffer.data(), O_CLOEXEC);
    if (fd_ < 0)
        throw Dateifehler("Neben " + ziel_.string() + " kann keine neue Datei angelegt werden (" + systemgrund() + ").");
    ::fchmod(fd_, 0644);
    neu_ = puffer.data();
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
    ordnersichern(ziel_.parent_path().empty() ? std::filesystem::path(".") : ziel_.parent_path());
}

void dateiersetzen(const std::filesystem::path& ziel, std::span<const std::byte> inhalt) {
    Dateiersetzung ersetzung(ziel);
    ersetzung.anhaengen(inhalt);
    ersetzung.uebernehmen();
}

void ordnersichern(const std::filesystem::path& ordner) {
    // Best effort, and no step of its own: a test may only skip the wait.
    try {
        if (!dateiaufruf(Dateiaufruf::ordnersichern, ordner)) return;
    } catch (...) {
    }
    int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the rename itself has happened; syncing the folder is best effort
    ::fsync(fd);
    ::close(fd);
}

void dateiumbenennen(const std::filesystem::path& von, const std::filesystem::path& nach) {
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

void dateikopierenungesichert(const std::filesystem::path& quelle, const std::filesystem::path& ziel) {
    dateistaendeveralten();
    dateiaufruf(Dateiaufruf::kopieren, ziel);
    std::error_code ec;
    std::filesystem::copy_file(quelle, ziel, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) throw Dateifehler("Die Datei " + quelle.string() + " kann nicht nach " + ziel.string() + " kopiert werden (" + ec.message() + ").");
}

void dateikopieren(const std::filesystem::path& quelle, const std::filesystem::path& ziel) {
    dateikopierenungesichert(quelle, ziel);
    if (!dateiaufruf(Dateiaufruf::sichern, ziel)) return;
    int fd = ::open(ziel.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw Dateifehler("Die Kopie " + ziel.string() + " kann nicht geöffnet werden (" + systemgrund() + ").");
    int ergebnis = ::fsync(fd);
    ::close(fd);
    if (ergebnis != 0) throw Dateifehler("Die Kopie " + ziel.string() + " kann nicht gesichert werden (" + systemgrund() + ").");
}

void ordneranlegen(const std::filesystem::path& ordner) {
    dateiaufruf(Dateiaufruf::ordneranlegen, ordner);
    std::error_code ec;
    std::filesystem::create_directories(ordner, ec);
    if (ec) throw Dateifehler("Der Ordner " + ordner.string() + " kann nicht angelegt werden (" + ec.message() + ").");
}

void ordnerloeschen(const std::filesystem::path& ordner) {
    dateistaendeveralten();
    dateiaufruf(Dateiaufruf::loeschen, ordner);
    std::error_code ec;
    std::filesystem::remove_all(ordner, ec);
    if (ec) throw Dateifehler("Der Ordner " + ordner.string() + " kann nicht entfernt werden (" + ec.message() + ").");
}

}  // namespace soldara
