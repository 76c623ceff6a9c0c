#pragma once
// What the parts of the file layer (satzdatei.cpp, aenderungsmeldungen.cpp, dateiersetzung.cpp,
// dateisperren.cpp) share among themselves, and nobody else uses: the callers go through
// satzdatei.h and dateisperren.h.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

struct stat;

namespace soldara {

class Blockfassung;

namespace dateischicht {

// The system's reason for the last failed call, for a Dateifehler's sentence.
std::string systemgrund();

// The mode a file gets when this program writes it: the owner's bits of the mode it had, nobody
// else's. Pay and personnel data are private also where an older installation left them readable.
mode_t privatmodus(mode_t alt);
// The modes of the files and folders the file layer creates, whatever the umask.
inline constexpr unsigned privatdateimodus = 0600;
inline constexpr unsigned privatordnermodus = 0700;

void allesschreiben(int fd, const std::byte* daten, size_t laenge, off_t position, const std::filesystem::path& pfad);
off_t dateilaenge(int fd, const std::filesystem::path& pfad);

// The round of comparisons with the disk (dateienneupruefen).
extern uint64_t prueffrunde;

// The new versions written in blocks, by device and inode: a handle opened on one works through it.
extern std::map<std::pair<uint64_t, uint64_t>, Blockfassung*> blockfassungen;

std::pair<uint64_t, uint64_t> dateikennung(const struct stat& st);

// A monotonic clock in nanoseconds, read cheaply (coarse).
int64_t jetztnanos();

// --- Change notices (aenderungsmeldungen.cpp) ----------------------------------------------------
// The system's notices of changes to the files in use and to the folders above them, which spare
// the stat of a file that none has come for since its last comparison.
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
extern Aenderungsmelder& melder;

// Watches the folders above `pfad` (as written and as resolved) for being moved or removed, a
// symbolic link among them too; false when one of them cannot be watched.
bool ordnerbeobachten(const std::filesystem::path& pfad);

// The watch of the open file `fd` at `pfad`, or -1 when it is to be compared by stat every round.
int dateibeobachten(int fd, const std::filesystem::path& pfad, uint64_t* letztemeldung, uint64_t* letzteandere);

// Reads the notice of this program's write to the file of watch `watch` right after the write.
// The queue merges a notice with the one queued last when they are alike, so a later write by
// another program would vanish into this one's notice if it were left queued; read at once, the
// queue is empty and that write queues a notice of its own. A notice of the file that is not the
// single write notice this reading finds (another program's, queued before) is taken as any other.
void eigenesschreibenlesen(int watch);

}  // namespace dateischicht
}  // namespace soldara
