#pragma once
// Replacing a set of files as one step. Every new version is written completely beside its file
// under a fresh name and forced to disk; then a journal naming all pairs is put down, the new
// versions are renamed over the old files, and the journal is removed. A start after a crash
// finds the journal and completes the renames (the new versions are complete by then); without a
// journal the old files are untouched and leftover new versions are removed. So an interruption
// never leaves a mixture of old and new files, nor a file missing.

#include <filesystem>
#include <functional>
#include <string>
#include <deque>
#include <utility>
#include <vector>

#include "common/satzdatei.h"

namespace soldara {

namespace fs = std::filesystem;

inline constexpr const char* journalname = "soldara11.jnl";
inline constexpr const char* neufassungsendung = ".neu";

class Ersetzungsjournal {
public:
    explicit Ersetzungsjournal(fs::path ordner);
    ~Ersetzungsjournal();
    Ersetzungsjournal(const Ersetzungsjournal&) = delete;
    Ersetzungsjournal& operator=(const Ersetzungsjournal&) = delete;

    // Opens a fresh, empty new version of `ziel` (a file of the folder) for writing records.
    Satzdatei& neuefassung(const fs::path& ziel, size_t satzlaenge);
    // A new version of `ziel` that is a copy of the file `quelle`.
    void kopievorbereiten(const fs::path& ziel, const fs::path& quelle);
    // Forces every new version to disk, writes the journal, renames them all into place.
    void vollziehen();

private:
    fs::path ordner_;
    std::vector<std::pair<fs::path, fs::path>> paare_;  // target, new version
    std::deque<Satzdatei> dateien_;  // stable references while more are added
    bool journalgeschrieben_ = false;
    bool vollzogen_ = false;
};

// Completes a swap the journal of `ordner` records, and removes new versions no journal names.
// Called before any case file of the folder is opened.
void journalabschliessen(const fs::path& ordner);

// For tests: called when the new versions are on disk but no journal yet (stage 1), and when the
// journal is on disk before the first rename (stage 2). A test throws from it to stand for a crash.
extern std::function<void(int stufe)> ersetzungsunterbrechung;

}  // namespace soldara
