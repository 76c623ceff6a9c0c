#pragma once
// Private files and the locks between programs, beside the file layer (common/satzdatei.h), which
// implements them.
//
// Pay and personnel data are private: files and folders the file layer creates are the owner's
// alone, whatever the umask (files 0600, folders 0700). A file opened to be written or put in
// another's place keeps the owner's bits of its mode and loses those of group and others, which an
// older installation may have left.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "common/satzdatei.h"

namespace soldara {

// Gives `neu` the owner's bits of the mode of `alt` (a new version that takes its place); nothing
// when `alt` is missing.
void modusuebernehmen(const std::filesystem::path& neu, const std::filesystem::path& alt);
// Takes the bits of group and others from a file or folder of this user that has them (what an
// older installation left readable); anything else is left as it is. Never throws.
void privatmachen(const std::filesystem::path& pfad);
// The same for a folder and everything in it, subfolders too; links are not followed.
void ordnerprivatmachen(const std::filesystem::path& ordner);

// A folder whose lock could not be taken because its file system offers no advisory locks (some
// network shares): the program works there without it, and says so once. Given the first time it
// is asked after such a folder was met, then nothing: the caller shows its message.
std::optional<std::filesystem::path> ohnesperrezumelden();
// For tests: stands in for flock(2) of the folder locks (a file system without locks answers ENOLCK).
extern std::function<int(int fd, int art)> flockersatz;

// --- A switch of the folder ---------------------------------------------------------------------
// Takes the lock of `ordner` as `ordnersperren` does, but holds the lock of the folder the program
// worked in until the switch is done: a switch that fails goes back to that folder without another
// program having taken it in between. Nothing changes when `ordner` is held already.
class Sperrwechsel {
public:
    explicit Sperrwechsel(const std::filesystem::path& ordner);
    // Without behalten(): lets go of the new lock; the one held before is this program's again.
    ~Sperrwechsel();
    Sperrwechsel(const Sperrwechsel&) = delete;
    Sperrwechsel& operator=(const Sperrwechsel&) = delete;
    // The switch is done: lets go of the folder worked in before.
    void behalten();

private:
    int altfd_ = -1;
    int altprozess_ = 0;
    uint64_t altgeraet_ = 0, altknoten_ = 0;
    bool gewechselt_ = false;
};

// --- A folder shared by the programs of several user areas --------------------------------------
// The pay tables are shared by every user area of a data path, so by programs that each hold only
// their own user folder. A change to such a folder (an archive install, a download, the pay-table
// editor's save) and the recovery of its journal run only while the change holds the folder's
// lock: another program waits for it, rather than taking a swap in progress for leftovers. Held
// for the change alone; nested holds within one process share one lock.
class Ordnerriegel {
public:
    // Waits for another program's hold for up to `riegelwartezeit`, then asks
    // `ordnerriegelweiterwarten` whether to wait as long again, and throws Riegelbelegt when not.
    // A missing folder has nothing to guard: nothing is taken.
    explicit Ordnerriegel(const std::filesystem::path& ordner);
    ~Ordnerriegel();
    Ordnerriegel(const Ordnerriegel&) = delete;
    Ordnerriegel& operator=(const Ordnerriegel&) = delete;

private:
    std::pair<uint64_t, uint64_t> kennung_{};
    bool gehalten_ = false;
};
inline int riegelwartezeit = 30;  // seconds; tests shorten it
// For tests: called once when a hold has to wait for another program's.
extern std::function<void(const std::filesystem::path&)> ordnerriegelwartet;
// Asked when a hold has waited `riegelwartezeit` for another program's: true to wait as long
// again. The program asks the clerk; unset, the hold gives up.
extern std::function<bool(const std::filesystem::path&)> ordnerriegelweiterwarten;
// Another program holds a shared folder (the pay tables) and the change that waited for it was
// given up; nothing was changed. Not Ordnerbelegt: the program's own folder is not held by
// another, and the program goes on.
class Riegelbelegt : public Dateifehler {
public:
    using Dateifehler::Dateifehler;
};

// A folder of one run beside shared data ("<stamm>.XXXXXX" in `elter`), locked while it exists, so
// that two runs never share one and a run's clean-up never takes another's. Leftovers of runs that
// ended without removing theirs (a crash) are removed when a new one is made; the destructor
// removes this one.
class Laufordner {
public:
    Laufordner(const std::filesystem::path& elter, const std::string& stamm);
    ~Laufordner();
    Laufordner(const Laufordner&) = delete;
    Laufordner& operator=(const Laufordner&) = delete;
    const std::filesystem::path& pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
    int fd_ = -1;
};

// Removes the temporary files of replacements in `ordner` ("<name>.neu.XXXXXX") that a run which
// ended early left behind, for the targets `passt` accepts; a file another program is still
// writing stays. Failures are no error (the leftover stays for the next time).
void ersetzungsresteentfernen(const std::filesystem::path& ordner, const std::function<bool(const std::string& ziel)>& passt);

}  // namespace soldara
