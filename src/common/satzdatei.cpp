#include "common/satzdatei.h"

#include <fcntl.h>
#include <pthread.h>
#include <linux/io_uring.h>
#include <linux/magic.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <unordered_map>
#include <utility>

#include "common/dateisperren.h"

namespace soldara {

std::function<bool(Dateiaufruf, const std::filesystem::path&)> dateiaufrufpruefung;
std::function<int(int, int)> flockersatz;

namespace {

std::string systemgrund() { return std::strerror(errno); }

// The mode a file gets when this program writes it: the owner's bits of the mode it had, nobody
// else's. Pay and personnel data are private also where an older installation left them readable.
mode_t privatmodus(mode_t alt) { return alt & 0700; }

// The file open as `nach` in place of the file open as `von`: the owner's bits of its mode.
void modusuebertragen(int von, int nach) {
    struct stat st {};
    if (::fstat(von, &st) == 0) ::fchmod(nach, privatmodus(st.st_mode));
}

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

uint64_t prueffrunde = 1;

// Which file (device and inode) each shared stand belongs to: an open handle keeps its file, so
// comparing the name's file with this needs no fstat of the handle. Every stand is made in
// `schreibstandzu`, which sets its entry, so an address reused by a later stand is overwritten.
std::unordered_map<const void*, std::pair<dev_t, ino_t>> standdateien;

// The new versions written in blocks, by device and inode: a handle opened on one works through it.
std::map<std::pair<uint64_t, uint64_t>, Blockfassung*> blockfassungen;

std::pair<uint64_t, uint64_t> dateikennung(const struct stat& st) {
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

// --- Change notices ------------------------------------------------------------------------------
// A stat of every file in use at every round is most of what a month costs. On a local disk the
// system reports each change to a watched file (a write, a truncation, a new time or link count,
// so also a rename over it or its removal) and each move or removal of a folder above it; a file
// without a notice since its last comparison is unchanged and needs no stat. A notice only makes
// the comparison happen, which still decides by size, time and inode as before; the notice of this
// program's own write is read right after the write and makes none. Network and unknown file systems,
// whose changes by other machines the system does not report, and any file the system cannot
// watch, are compared by stat every round. A file is still compared by stat at least once a second
// of use, for a change the notices miss (a write through a shared memory mapping).
struct Aenderungsmelder {
    int fd = -1;
    bool versucht = false;
    uint64_t zaehler = 1;         // numbers the notices; a comparison remembers the last it took in
    uint64_t geleert = 0;         // the round the notices were last collected in
    uint64_t allegemeldet = 0;    // a notice for every file: a lost notice or a folder moved
    uint64_t ordnerverloren = 0;  // counts the folder watches given up (moved, removed)
    // While a reading takes in this program's own write: the watch of the file written.
    int eigeneswatch = -1;
    // The queue was read after the poll completed: the round need only arm the poll again.
    bool gelesenseitwecker = false;
    // File watch -> its stand's numbers of the last notice and of the last one not of a write alone.
    std::unordered_map<int, std::pair<uint64_t*, uint64_t*>> meldungen;
    std::map<std::string, int> ordner;            // folder above a watched file -> its watch
    // Folder of watched files -> 1 + `ordnerverloren` when the folders above it were watched.
    std::map<std::string, uint64_t> beobachteteordner;
};
// Never destroyed: files of other units close at the program's end and still ask it.
Aenderungsmelder& melder = *new Aenderungsmelder;

constexpr int64_t hoechstenszwischenvergleichen = 1'000'000'000;  // nanoseconds of use

int64_t jetztnanos() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

// Whether a notice is queued, asked without a system call: most rounds find none, and an empty
// read of the queue costs more than the rest of a month's comparisons. A poll of the queue, armed
// through an io_uring after each reading, puts a completion into memory this process shares with
// the kernel once the queue holds a notice. The kernel posts it before this thread runs on after
// the change (its own write returning, or the wait for the program that made it), so whatever was
// changed before a round is still seen in it. Where the system offers no io_uring, the queue is
// read at every round.
struct Meldungswecker {
    int fd = -1;
    unsigned* sqende = nullptr;
    unsigned sqmaske = 0;
    unsigned* sqfeld = nullptr;
    io_uring_sqe* sqe = nullptr;
    unsigned* cqkopf = nullptr;
    const unsigned* cqende = nullptr;
    std::vector<std::pair<void*, size_t>> abbildungen;
};
// Never destroyed, as the notices it tells of.
Meldungswecker& wecker = *new Meldungswecker;

// Gives the ring up: the queue is then read at every round.
void weckerabbauen() {
    for (auto [a, laenge] : wecker.abbildungen) ::munmap(a, laenge);
    wecker.abbildungen.clear();
    if (wecker.fd >= 0) ::close(wecker.fd);
    wecker.fd = -1;
}

bool weckereinrichten() {
    io_uring_params p{};
    const int fd = static_cast<int>(::syscall(__NR_io_uring_setup, 1, &p));
    if (fd < 0) return false;
    const size_t sqlaenge = p.sq_off.array + p.sq_entries * sizeof(unsigned);
    const size_t cqlaenge = p.cq_off.cqes + p.cq_entries * sizeof(io_uring_cqe);
    const bool einbereich = (p.features & IORING_FEAT_SINGLE_MMAP) != 0;
    wecker.fd = fd;
    auto abbilden = [&](size_t laenge, off_t wo) -> char* {
        void* a = ::mmap(nullptr, laenge, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd, wo);
        if (a == MAP_FAILED) return nullptr;
        wecker.abbildungen.emplace_back(a, laenge);
        return static_cast<char*>(a);
    };
    char* sq = abbilden(einbereich ? std::max(sqlaenge, cqlaenge) : sqlaenge, IORING_OFF_SQ_RING);
    char* cq = einbereich ? sq : abbilden(cqlaenge, IORING_OFF_CQ_RING);
    char* sqes = abbilden(p.sq_entries * sizeof(io_uring_sqe), IORING_OFF_SQES);
    if (!sq || !cq || !sqes) {
        weckerabbauen();
        return false;
    }
    wecker.sqende = reinterpret_cast<unsigned*>(sq + p.sq_off.tail);
    wecker.sqmaske = *reinterpret_cast<unsigned*>(sq + p.sq_off.ring_mask);
    wecker.sqfeld = reinterpret_cast<unsigned*>(sq + p.sq_off.array);
    wecker.sqe = reinterpret_cast<io_uring_sqe*>(sqes);
    wecker.cqkopf = reinterpret_cast<unsigned*>(cq + p.cq_off.head);
    wecker.cqende = reinterpret_cast<const unsigned*>(cq + p.cq_off.tail);
    return true;
}

// Arms the poll; one that finds a notice already queued completes at once. False when it could
// not be armed: the queue is then read at every round.
bool weckerstellen() {
    *wecker.sqe = io_uring_sqe{};
    wecker.sqe->opcode = IORING_OP_POLL_ADD;
    wecker.sqe->fd = melder.fd;
    wecker.sqe->poll32_events = POLLIN;
    const unsigned ende = *wecker.sqende;
    wecker.sqfeld[ende & wecker.sqmaske] = 0;
    std::atomic_ref<unsigned>(*wecker.sqende).store(ende + 1, std::memory_order_release);
    long n = 0;
    do {
        n = ::syscall(__NR_io_uring_enter, wecker.fd, 1, 0, 0, nullptr, 0);
    } while (n < 0 && errno == EINTR);
    if (n == 1) return true;
    weckerabbauen();
    return false;
}

// Whether the poll completed since it was armed; takes its completion in.
bool weckergeklingelt() {
    const unsigned ende = std::atomic_ref<const unsigned>(*wecker.cqende).load(std::memory_order_acquire);
    if (ende == *wecker.cqkopf) return false;
    std::atomic_ref<unsigned>(*wecker.cqkopf).store(ende, std::memory_order_release);
    return true;
}

int melderfd() {
    if (!melder.versucht) {
        melder.versucht = true;
        melder.fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (melder.fd >= 0 && weckereinrichten()) weckerstellen();
        // A child process shares the queue with its parent: what it read, the parent would miss.
        // So a child compares by stat, and leaves the queue and its poll to the parent.
        if (melder.fd >= 0) ::pthread_atfork(nullptr, nullptr, [] { melder.fd = wecker.fd = -1; });
    }
    return melder.fd;
}

// File systems of a local disk, whose every change passes this machine's kernel.
bool lokaldateisystem(int fd) {
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0) return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case EXT4_SUPER_MAGIC:  // also ext2 and ext3
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC:
    case RAMFS_MAGIC:
        return true;
    default:
        return false;
    }
}

// Watches the folders above `pfad` (as written and as resolved) for being moved or removed, a
// symbolic link among them too; false when one of them cannot be watched.
bool ordnerbeobachten(const std::filesystem::path& pfad) {
    // The files of one folder share the folders above it: looked up once until a watch is lost.
    uint64_t& erledigt = melder.beobachteteordner[pfad.parent_path().string()];
    if (erledigt == melder.ordnerverloren + 1) return true;
    std::vector<std::filesystem::path> ordner;
    for (auto o = pfad.parent_path(); !o.empty(); o = o.parent_path()) {
        ordner.push_back(o);
        if (o == o.root_path() || o == o.parent_path()) break;
    }
    std::error_code ec;
    const auto aufgeloest = std::filesystem::weakly_canonical(std::filesystem::absolute(pfad, ec), ec);
    if (ec) return false;
    for (auto o = aufgeloest.parent_path(); !o.empty(); o = o.parent_path()) {
        ordner.push_back(o);
        if (o == o.root_path() || o == o.parent_path()) break;
    }
    for (const auto& o : ordner) {
        if (melder.ordner.contains(o.string())) continue;
        const int w = ::inotify_add_watch(melder.fd, o.c_str(), IN_MOVE_SELF | IN_DELETE_SELF | IN_ATTRIB | IN_DONT_FOLLOW);
        if (w < 0) return false;
        melder.ordner[o.string()] = w;
    }
    erledigt = melder.ordnerverloren + 1;
    return true;
}

// The watch of the open file `fd` at `pfad`, or -1 when it is to be compared by stat every round.
int dateibeobachten(int fd, const std::filesystem::path& pfad, uint64_t* letztemeldung, uint64_t* letzteandere) {
    if (melderfd() < 0 || !lokaldateisystem(fd) || !ordnerbeobachten(pfad)) return -1;
    const int w = ::inotify_add_watch(melder.fd, pfad.c_str(), IN_MODIFY | IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF);
    if (w < 0) return -1;
    *letztemeldung = *letzteandere = 0;  // what happened before the opening's fstat is known
    melder.meldungen[w] = {letztemeldung, letzteandere};
    return w;
}

void meldungenlesen();

// Takes in the notices that arrived since the last round's collection: one read, none queued.
void meldungensammeln() {
    if (melder.fd < 0) return;
    if (wecker.fd >= 0) {
        if (!weckergeklingelt()) return;
        // Mostly the poll was completed by this program's own writes, whose notices were read
        // right after each write: arming it again then completes it at once only when a notice
        // came after that reading, and only then is the queue read.
        if (std::exchange(melder.gelesenseitwecker, false) && weckerstellen() && !weckergeklingelt()) return;
    }
    meldungenlesen();
    // Armed after the reading: a notice queued in between completes it at once.
    if (wecker.fd >= 0) weckerstellen();
}

// Reads the notice of this program's write to the file of watch `watch` right after the write.
// The queue merges a notice with the one queued last when they are alike, so a later write by
// another program would vanish into this one's notice if it were left queued; read at once, the
// queue is empty and that write queues a notice of its own. A notice of the file that is not the
// single write notice this reading finds (another program's, queued before) is taken as any other.
void eigenesschreibenlesen(int watch) {
    melder.eigeneswatch = watch;
    meldungenlesen();
    melder.eigeneswatch = -1;
    melder.gelesenseitwecker = true;
}

void meldungenlesen() {
    alignas(inotify_event) char puffer[16384];
    for (;;) {
        const ssize_t n = ::read(melder.fd, puffer, sizeof puffer);
        if (n <= 0) {
            // Nothing queued (EAGAIN); a failed read may have lost notices.
            if (n < 0 && errno != EAGAIN && errno != EINTR) melder.allegemeldet = ++melder.zaehler;
            return;
        }
        const uint64_t nummer = ++melder.zaehler;
        // This program's write: exactly one notice of its file, and that one of a write.
        const inotify_event* eigenes = nullptr;
        if (melder.eigeneswatch >= 0) {
            int gefunden = 0;
            for (ssize_t i = 0; i < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(puffer + i);
                if (e->wd == melder.eigeneswatch) {
                    eigenes = e->mask == IN_MODIFY ? e : nullptr;
                    ++gefunden;
                }
                i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
            if (gefunden != 1) eigenes = nullptr;
            melder.eigeneswatch = -1;
        }
        for (ssize_t i = 0; i < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(puffer + i);
            if (e == eigenes) {
                i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
                continue;
            }
            const auto ordner = std::find_if(melder.ordner.begin(), melder.ordner.end(),
                                             [&](const auto& o) { return o.second == e->wd; });
            if (e->mask & IN_Q_OVERFLOW) {
                melder.allegemeldet = nummer;
            } else if (ordner != melder.ordner.end()) {
                // A folder above the files changed: every file is compared again; one moved or
                // removed is watched afresh at its path by the files' next comparison.
                melder.allegemeldet = nummer;
                if (e->mask & (IN_MOVE_SELF | IN_DELETE_SELF | IN_IGNORED)) {
                    if (!(e->mask & IN_IGNORED)) ::inotify_rm_watch(melder.fd, e->wd);
                    melder.ordner.erase(ordner);
                    ++melder.ordnerverloren;
                }
            } else if (auto it = melder.meldungen.find(e->wd); it != melder.meldungen.end()) {
                // A watch the system dropped (its file gone) reports from now on.
                const uint64_t bis = (e->mask & IN_IGNORED) ? UINT64_MAX : nummer;
                *it->second.first = bis;
                if (e->mask != IN_MODIFY) *it->second.second = bis;
            }
            i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
        // A read that did not fill the buffer took everything queued.
        if (static_cast<size_t>(n) + sizeof(inotify_event) + NAME_MAX + 1 <= sizeof puffer) return;
    }
}

}  // namespace

Satzdatei::Dateistand::~Dateistand() {
    if (beobachtung >= 0 && melder.fd >= 0) {
        ::inotify_rm_watch(melder.fd, beobachtung);
        melder.meldungen.erase(beobachtung);
    }
}

bool Satzdatei::vergleichnoetig() const {
    const Dateistand& d = *schreibstand_;
    if (d.beobachtung < 0 || melder.fd < 0) return true;
    if (melder.geleert != prueffrunde) {
        melder.geleert = prueffrunde;
        meldungensammeln();
    }
    if (melder.allegemeldet > d.gemeldetbis || d.letztemeldung > d.gemeldetbis) return true;
    return jetztnanos() - d.verglichenum > hoechstenszwischenvergleichen;
}

bool Satzdatei::nurschreibengemeldet() const {
    const Dateistand& d = *schreibstand_;
    return d.beobachtung >= 0 && melder.fd >= 0 && melder.allegemeldet <= d.gemeldetbis &&
           d.letzteanderemeldung <= d.gemeldetbis && jetztnanos() - d.verglichenum <= hoechstenszwischenvergleichen;
}

void Satzdatei::verglichen() const {
    schreibstand_->gemeldetbis = melder.zaehler;
    schreibstand_->verglichenum = jetztnanos();
}

// One shared stand per file (device and inode), whichever handles have it open.
std::shared_ptr<Satzdatei::Dateistand> Satzdatei::schreibstandzu(const struct stat& st, int fd,
                                                                  const std::filesystem::path& pfad) {
    static std::map<std::pair<dev_t, ino_t>, std::weak_ptr<Dateistand>> staende;
    auto& eintrag = staende[{st.st_dev, st.st_ino}];
    if (auto vorhanden = eintrag.lock()) return vorhanden;
    auto neu = std::make_shared<Dateistand>();
    neu->schreiben = ++letzterschreibvorgang;
    neu->groesse = st.st_size;
    neu->geaendertsekunden = st.st_mtim.tv_sec;
    neu->geaendertnanos = st.st_mtim.tv_nsec;
    neu->ordnerstand = melder.ordnerverloren;
    neu->beobachtung = dateibeobachten(fd, pfad, &neu->letztemeldung, &neu->letzteanderemeldung);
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
        pfad_ = std::move(andere.pfad_);
        schreibstand_ = std::move(andere.schreibstand_);
        geprueft_ = andere.geprueft_;
        laenge_ = andere.laenge_;
        laengenstand_ = andere.laengenstand_;
        block_ = std::move(andere.block_);
    }
    return *this;
}

void Satzdatei::oeffnen(const std::filesystem::path& pfad, size_t satzlaenge) { oeffnen(pfad, satzlaenge, false); }

void Satzdatei::lesendoeffnen(const std::filesystem::path& pfad, size_t satzlaenge) { oeffnen(pfad, satzlaenge, true); }

void Satzdatei::oeffnen(const std::filesystem::path& pfad, size_t satzlaenge, bool nurlesen) {
    schliessen();
    if (satzlaenge == 0) throw Dateifehler("Satzlänge 0 für " + pfad.string());
    dateiaufruf(Dateiaufruf::oeffnen, pfad);
    int fd = nurlesen ? ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC)
                      : ::open(pfad.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, privatdateimodus);
    if (fd < 0 && nurlesen && errno == ENOENT) throw Dateifehler("Die Datei " + pfad.string() + " ist nicht vorhanden.");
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
    if (!nurlesen && (st.st_mode & 077) != 0 && st.st_uid == ::geteuid()) ::fchmod(fd, privatmodus(st.st_mode));
    const off_t laenge = st.st_size;
    if (static_cast<size_t>(laenge) % satzlaenge != 0) {
        ::close(fd);
        throw Dateifehler("Die Datei " + pfad.string() + " ist beschädigt: ihre Länge (" + std::to_string(laenge) +
                          " Bytes) ist kein Vielfaches der Satzlänge " + std::to_string(satzlaenge) + ".");
    }
    fd_ = fd;
    satzlaenge_ = satzlaenge;
    pfad_ = pfad;
    schreibstand_ = schreibstandzu(st, fd, pfad);
    geprueft_ = prueffrunde;
    laenge_ = static_cast<size_t>(laenge);
    laengenstand_ = stand();
    if (!blockfassungen.empty())
        if (auto b = blockfassungen.find(dateikennung(st)); b != blockfassungen.end()) block_ = b->second->shared_from_this();
}

void Satzdatei::schliessen() {
    if (fd_ >= 0) ::close(fd_);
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
    if (fd_ < 0 || geprueft_ == prueffrunde) return;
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
        const int fd = ::open(pfad_.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) return;
        if ((aufplatte.st_mode & 077) != 0 && aufplatte.st_uid == ::geteuid()) ::fchmod(fd, privatmodus(aufplatte.st_mode));
        ::close(fd_);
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

void Satzdatei::sichern() {
    if (fd_ < 0) return;
    if (block_ && block_->aktiv()) block_->abschliessen();
    if (dateiaufruf(Dateiaufruf::sichern, pfad_) && ::fsync(fd_) != 0)
        throw Dateifehler("Die Datei " + pfad_.string() + " kann nicht gesichert werden (" + systemgrund() + ").");
}

void Satzdatei::verlaengern(size_t saetze) {
    if (fd_ < 0) throw Dateifehler("Die Datei " + pfad_.string() + " ist nicht geöffnet.");
    const size_t laenge = saetze * satzlaenge_;
    if (satzanzahl() >= saetze) return;
    schreibstand_->schreiben = ++letzterschreibvorgang;
    if (block_ && block_->aktiv()) {
        block_->schreiben(laenge, {});
    } else {
        dateiaufruf(Dateiaufruf::schreiben, pfad_);
        if (::ftruncate(fd_, static_cast<off_t>(laenge)) != 0)
            throw Dateifehler("Die Datei " + pfad_.string() + " kann nicht geschrieben werden (" + systemgrund() + ").");
    }
    struct stat st {};
    if (::fstat(fd_, &st) == 0) festhalten(st);
    laenge_ = laenge;
    laengenstand_ = stand();
}

void Satzdatei::rueckschreibenanstossen() const {
#ifdef __linux__
    if (fd_ >= 0) ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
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
    fd_ = ::open(neu_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, privatdateimodus);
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
    inhaltlesen(geschrieben_ + gesetzt_, std::span(block_).subspan(gesetzt_, bis - gesetzt_));
    gesetzt_ = bis;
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
    // The file is whole: from here on every handle reads and writes it directly.
    abloesen();
    if (!druckfolgt_ || gedruckt_ != laenge_) return std::nullopt;
    return abdruck_.ergebnis();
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
    ordnersichern(ziel_.parent_path().empty() ? std::filesystem::path(".") : ziel_.parent_path());
}

void dateiersetzen(const std::filesystem::path& ziel, std::span<const std::byte> inhalt) {
    Dateiersetzung ersetzung(ziel);
    ersetzung.anhaengen(inhalt);
    ersetzung.uebernehmen();
}

void ordnersichern(const std::filesystem::path& ordner) {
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
    // The copy takes the source's mode: an older installation's 0644 would reach the backup too.
    privatmachen(ziel);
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

void modusuebernehmen(const std::filesystem::path& neu, const std::filesystem::path& alt) {
    struct stat st {};
    if (::stat(alt.c_str(), &st) == 0) ::chmod(neu.c_str(), privatmodus(st.st_mode));
}

void privatmachen(const std::filesystem::path& pfad) {
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) != 0 || (st.st_mode & 077) == 0 || st.st_uid != ::geteuid()) return;
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return;
    ::chmod(pfad.c_str(), privatmodus(st.st_mode));
}

namespace {

// The lock this process holds. A forked child inherits the descriptor, but the lock belongs to
// the process that took it; the child must take its own.
struct Ordnersperre {
    int fd = -1;
    pid_t prozess = 0;
    dev_t geraet = 0;
    ino_t knoten = 0;
};
Ordnersperre sperre;

int sperrflock(int fd, int art) { return flockersatz ? flockersatz(fd, art) : ::flock(fd, art); }

std::filesystem::path sperrefehlt;  // the first folder met without locks
bool sperrefehltgemeldet = false;

bool ordnerkennung(const std::filesystem::path& ordner, struct stat& st) { return ::stat(ordner.c_str(), &st) == 0; }

}  // namespace

bool ordnergesperrt(const std::filesystem::path& ordner) {
    struct stat st {};
    return sperre.fd >= 0 && sperre.prozess == ::getpid() && ordnerkennung(ordner, st) && st.st_dev == sperre.geraet &&
           st.st_ino == sperre.knoten;
}

void ordnersperren(const std::filesystem::path& ordner) {
    if (ordnergesperrt(ordner)) return;
    struct stat st {};
    if (!ordnerkennung(ordner, st))
        throw Dateifehler("Der Ordner " + ordner.string() + " kann nicht geprüft werden (" + systemgrund() + ").");
    const std::filesystem::path datei = ordner / sperrdateiname;
    dateiaufruf(Dateiaufruf::oeffnen, datei);
    const int fd = ::open(datei.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, privatdateimodus);
    if (fd < 0)
        throw Dateifehler("Die Sperrdatei " + datei.string() + " kann nicht angelegt werden (" + systemgrund() + ").");
    while (sperrflock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int fehler = errno;
        // A file system without advisory locks (some network shares) cannot tell: work as before
        // rather than refuse every start there, and say so. The descriptor stays this process's.
        if (fehler == ENOLCK || fehler == EOPNOTSUPP) {
            if (sperrefehlt.empty()) sperrefehlt = ordner;
            break;
        }
        ::close(fd);
        if (fehler == EWOULDBLOCK)
            throw Ordnerbelegt("Soldara arbeitet bereits mit dem Ordner " + ordner.string() +
                               " (an diesem oder an einem anderen Arbeitsplatz). Zwei Programme im selben Ordner "
                               "würden sich gegenseitig Personalfälle überschreiben.");
        errno = fehler;
        throw Dateifehler("Der Ordner " + ordner.string() + " kann nicht gesperrt werden (" + systemgrund() + ").");
    }
    // Closing, never unlocking: a forked child may share the old descriptor, and an unlock would
    // take the lock from under it too.
    if (sperre.fd >= 0) ::close(sperre.fd);
    sperre = {fd, ::getpid(), st.st_dev, st.st_ino};
}

void ordnerloeschen(const std::filesystem::path& ordner) {
    dateistaendeveralten();
    dateiaufruf(Dateiaufruf::loeschen, ordner);
    std::error_code ec;
    std::filesystem::remove_all(ordner, ec);
    if (ec) throw Dateifehler("Der Ordner " + ordner.string() + " kann nicht entfernt werden (" + ec.message() + ").");
}

std::optional<std::filesystem::path> ohnesperrezumelden() {
    if (sperrefehlt.empty() || sperrefehltgemeldet) return std::nullopt;
    sperrefehltgemeldet = true;
    return sperrefehlt;
}

// --- Ordnerriegel ------------------------------------------------------------------------------

std::function<void(const std::filesystem::path&)> ordnerriegelwartet;
std::function<bool(const std::filesystem::path&)> ordnerriegelweiterwarten;

namespace {

// The holds of this process by folder (device and inode): the lock file's descriptor and how many
// holds share it. A second flock of the same file by this process would wait for itself.
struct Riegelhalt {
    int fd = -1;
    int anzahl = 0;
};
std::map<std::pair<uint64_t, uint64_t>, Riegelhalt> riegelhalte;

// Takes an exclusive flock of `fd` without waiting; false while another holds it. True also where
// the file system has no locks (noted for the user's message).
bool riegelversuchen(int fd, const std::filesystem::path& datei) {
    for (;;) {
        if (sperrflock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) return false;
        if (errno == ENOLCK || errno == EOPNOTSUPP) {
            if (sperrefehlt.empty()) sperrefehlt = datei.parent_path();
            return true;
        }
        throw Dateifehler("Die Sperrdatei " + datei.string() + " kann nicht gesperrt werden (" + systemgrund() + ").");
    }
}

}  // namespace

Ordnerriegel::Ordnerriegel(const std::filesystem::path& ordner) {
    struct stat st {};
    if (::stat(ordner.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
    kennung_ = dateikennung(st);
    if (auto halt = riegelhalte.find(kennung_); halt != riegelhalte.end()) {
        ++halt->second.anzahl;
        gehalten_ = true;
        return;
    }
    const std::filesystem::path datei = ordner / sperrdateiname;
    dateiaufruf(Dateiaufruf::oeffnen, datei);
    int fd = ::open(datei.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, privatdateimodus);
    // A folder this program may only read (tables installed for all): the lock file of those who
    // may change it is taken for reading, and without one nobody here changes the folder.
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
    }
    if (fd < 0)
        throw Dateifehler("Die Sperrdatei " + datei.string() + " kann nicht angelegt werden (" + systemgrund() + ").");
    try {
        bool gemeldet = false;
        int64_t ende = jetztnanos() + int64_t{riegelwartezeit} * 1'000'000'000;
        while (!riegelversuchen(fd, datei)) {
            if (!gemeldet && ordnerriegelwartet) ordnerriegelwartet(ordner);
            gemeldet = true;
            if (jetztnanos() > ende) {
                // The other program may be installing many tables: the clerk decides whether to
                // wait on, and giving up ends only this change, not the program.
                if (!ordnerriegelweiterwarten || !ordnerriegelweiterwarten(ordner))
                    throw Riegelbelegt("Ein anderes Soldara-Programm ändert gerade den Ordner " + ordner.string() +
                                       " und war damit nach " + std::to_string(riegelwartezeit) +
                                       " Sekunden noch nicht fertig. Der Vorgang wurde abgebrochen; es wurde nichts "
                                       "verändert. Bitte versuchen Sie es gleich noch einmal.");
                ende = jetztnanos() + int64_t{riegelwartezeit} * 1'000'000'000;
                continue;
            }
            ::usleep(20'000);
        }
    } catch (...) {
        ::close(fd);
        throw;
    }
    riegelhalte[kennung_] = {fd, 1};
    gehalten_ = true;
}

Ordnerriegel::~Ordnerriegel() {
    if (!gehalten_) return;
    auto halt = riegelhalte.find(kennung_);
    if (halt == riegelhalte.end() || --halt->second.anzahl > 0) return;
    // Closing drops the lock; the file stays for the next hold.
    ::close(halt->second.fd);
    riegelhalte.erase(halt);
}

// --- Laufordner --------------------------------------------------------------------------------

namespace {

// Locks a folder of a run (by an open descriptor of the folder itself); false while another holds it.
int laufordnerfassen(const std::filesystem::path& ordner) {
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool laufname(const std::string& name, const std::string& stamm) {
    return name.size() == stamm.size() + 7 && name.compare(0, stamm.size(), stamm) == 0 && name[stamm.size()] == '.';
}

}  // namespace

Laufordner::Laufordner(const std::filesystem::path& elter, const std::string& stamm) {
    // Made and locked as one step under a lock of the parent folder itself, which every program's
    // clean-up below holds too: none of them meets this folder made but not yet locked and takes it
    // for a leftover. Held only for these few calls, and on the folder, so that no lock file stays.
    const int elterfd = ::open(elter.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (elterfd >= 0)
        while (::flock(elterfd, LOCK_EX) != 0 && errno == EINTR) {
        }
    struct Elterhalt {
        int fd;
        ~Elterhalt() {
            if (fd >= 0) ::close(fd);
        }
    } elterhalt{elterfd};
    std::error_code ec;
    // Leftovers of runs no program holds any more.
    for (const auto& eintrag : std::filesystem::directory_iterator(elter, ec)) {
        const std::string name = eintrag.path().filename().string();
        if (!laufname(name, stamm) || !eintrag.is_directory(ec)) continue;
        const int fd = laufordnerfassen(eintrag.path());
        if (fd < 0) continue;
        std::filesystem::remove_all(eintrag.path(), ec);
        ::close(fd);
    }
    dateiaufruf(Dateiaufruf::ordneranlegen, elter / stamm);
    std::string muster = (elter / (stamm + ".XXXXXX")).string();
    if (!::mkdtemp(muster.data()))
        throw Dateifehler("Neben " + elter.string() + " kann kein Arbeitsordner angelegt werden (" + systemgrund() + ").");
    pfad_ = muster;
    // Where folders cannot be locked this run's folder is unguarded, but still its own.
    fd_ = laufordnerfassen(pfad_);
}

Laufordner::~Laufordner() {
    std::error_code ec;
    std::filesystem::remove_all(pfad_, ec);
    if (fd_ >= 0) ::close(fd_);
}

void ersetzungsresteentfernen(const std::filesystem::path& ordner, const std::function<bool(const std::string&)>& passt) {
    std::error_code ec;
    std::vector<std::filesystem::path> reste;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner, ec)) {
        const std::string name = eintrag.path().filename().string();
        const auto stelle = name.rfind(".neu.");
        if (stelle == std::string::npos || stelle == 0 || name.size() - stelle != 11) continue;
        if (eintrag.is_regular_file(ec) && passt(name.substr(0, stelle))) reste.push_back(eintrag.path());
    }
    for (const auto& rest : reste) {
        const int fd = ::open(rest.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        // Held by the program that writes it (Dateiersetzung): not a leftover.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) dateiloeschenversuchen(rest);
        ::close(fd);
    }
}

}  // namespace soldara
