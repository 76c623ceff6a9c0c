#pragma once
// Whether an operation on one case wrote only that case's records, in place: every file keeps its
// inode (none replaced by a new version or copied over), every record of another case keeps its
// bytes, and nothing is renamed into place but what the operation names.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/satzdatei.h"
#include "storage/falldateien.h"
#include "testhilfe/tempordner.h"

namespace soldara::test {

class Saetzeamort {
public:
    // Takes the files as they are now and watches the file calls from here on. A file given with
    // record length 0 (the settings, one record for all cases) is checked for its inode alone.
    explicit Saetzeamort(const std::vector<Falldatei>& dateien) {
        for (const Falldatei& d : dateien) {
            struct stat st {};
            if (::stat(d.pfad.c_str(), &st) != 0) {
                ADD_FAILURE() << d.pfad << " fehlt";
                continue;
            }
            vorher_[d.pfad] = {st.st_ino, dateiinhalt(d.pfad), d.satzlaenge};
        }
        dateiaufrufpruefung = [this](Dateiaufruf art, const std::filesystem::path& pfad) {
            if (art == Dateiaufruf::umbenennen) umbenannt_.insert(pfad.filename().string());
            if (art == Dateiaufruf::kopieren) kopiert_.insert(pfad.filename().string());
            return true;
        };
    }
    ~Saetzeamort() { dateiaufrufpruefung = nullptr; }
    Saetzeamort(const Saetzeamort&) = delete;
    Saetzeamort& operator=(const Saetzeamort&) = delete;

    // Checks the files after the operation, which renamed `umbenennen` into place and nothing
    // else; gives the number of files whose record `fall` changed.
    int pruefen(int fall, const std::set<std::string>& umbenennen) {
        dateiaufrufpruefung = nullptr;
        EXPECT_EQ(umbenannt_, umbenennen);
        EXPECT_TRUE(kopiert_.empty());
        int geaendert = 0;
        for (const auto& [pfad, alt] : vorher_) {
            struct stat st {};
            if (::stat(pfad.c_str(), &st) != 0) {
                ADD_FAILURE() << pfad << " fehlt";
                continue;
            }
            EXPECT_EQ(st.st_ino, alt.inode) << pfad;
            if (alt.satzlaenge == 0) continue;  // a file of one record, for all cases (the settings)
            std::string jetzt = dateiinhalt(pfad), frueher = alt.inhalt;
            const size_t stelle = static_cast<size_t>(fall - 1) * alt.satzlaenge;
            if (jetzt.substr(stelle, alt.satzlaenge) != frueher.substr(std::min(stelle, frueher.size()), alt.satzlaenge))
                ++geaendert;
            // The case's record aside (and what a file grew by to reach it), every byte as before.
            if (jetzt.size() > stelle) jetzt.erase(stelle, alt.satzlaenge);
            if (frueher.size() > stelle) frueher.erase(stelle, alt.satzlaenge);
            EXPECT_TRUE(jetzt.substr(0, frueher.size()) == frueher) << pfad;
        }
        return geaendert;
    }

private:
    struct Datei {
        ino_t inode;
        std::string inhalt;
        size_t satzlaenge;
    };
    std::map<std::filesystem::path, Datei> vorher_;
    std::set<std::string> umbenannt_, kopiert_;
};

}  // namespace soldara::test
