// A stat of every file in use at every round is most of what a month costs. On a local disk the
// system reports each change to a watched file (a write, a truncation, a new time or link count,
// so also a rename over it or its removal) and each move or removal of a folder above it; a file
// without a notice since its last comparison is unchanged and needs no stat. A notice only makes
// the comparison happen, which still decides by size, time and inode as before; the notice of this
// program's own write is read right after the write and makes none. Network and unknown file systems,
// whose changes by other machines the system does not report, and any file the system cannot
// watch, are compared by stat every round. A file is still compared by stat at least once a second
// of use, for a change the notices miss (a write through a shared memory mapping).

#include <fcntl.h>
#include <pthread.h>
#include <linux/io_uring.h>
#include <linux/magic.h>
#include <poll.h>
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
#include <climits>
#include <map>
#include <unordered_map>
#include <utility>

#include "common/dateischicht.h"
#include "common/satzdatei.h"

namespace soldara {

namespace dateischicht {

Aenderungsmelder& melder = *new Aenderungsmelder;

int64_t jetztnanos() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

}  // namespace dateischicht

using namespace dateischicht;

namespace {

constexpr int64_t hoechstenszwischenvergleichen = 1'000'000'000;  // nanoseconds of use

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

namespace dateischicht {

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

int dateibeobachten(int fd, const std::filesystem::path& pfad, uint64_t* letztemeldung, uint64_t* letzteandere) {
    if (melderfd() < 0 || !lokaldateisystem(fd) || !ordnerbeobachten(pfad)) return -1;
    const int w = ::inotify_add_watch(melder.fd, pfad.c_str(), IN_MODIFY | IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF);
    if (w < 0) return -1;
    *letztemeldung = *letzteandere = 0;  // what happened before the opening's fstat is known
    melder.meldungen[w] = {letztemeldung, letzteandere};
    return w;
}

void eigenesschreibenlesen(int watch) {
    melder.eigeneswatch = watch;
    meldungenlesen();
    melder.eigeneswatch = -1;
    melder.gelesenseitwecker = true;
}

}  // namespace dateischicht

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

}  // namespace soldara
