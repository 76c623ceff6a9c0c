#pragma once
// Cases whose records can be followed through sorting, deleting and copying: every month record of
// a case carries case * 100 + level in line 7, every year record a name, every companion record its
// case in each of its bytes. The spare behind the cases stays as the template made it, blank.

#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "common/monatssatz.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "storage/falldateien.h"
#include "testhilfe/tempordner.h"

namespace soldara::test {

// Marks records 1 to `faelle` of every month file of `jahr` on every level, and gives the first
// namen.size() year records of every level those names. The records must exist; those behind
// `faelle` are left as they are.
inline void fallmarkensetzen(const std::filesystem::path& ordner, int jahr, int faelle, const std::vector<std::string>& namen) {
    for (int ebene = 0; ebene <= 2; ++ebene) {
        for (int m = 1; m <= 12; ++m) {
            Satzdatei d(ordner / falldateiname(jahr, ebene, m), monatssatzlaenge);
            for (int fall = 1; fall <= faelle; ++fall) {
                auto roh = d.lesen(static_cast<size_t>(fall));
                auto s = monatssatzdekodieren(std::span<const std::byte, monatssatzlaenge>(roh.data(), roh.size()));
                s.zeilen[7] = fall * 100 + ebene;
                d.schreiben(static_cast<size_t>(fall), monatssatzkodieren(s));
            }
        }
        Satzdatei j(ordner / falldateiname(jahr, ebene, 13), stammsatzlaenge);
        for (size_t fall = 1; fall <= namen.size(); ++fall) {
            auto roh = j.lesen(fall);
            auto st = stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(roh.data(), roh.size()));
            st.fallname = namen[fall - 1];
            j.schreiben(fall, stammsatzkodieren(st));
        }
    }
}

// A companion file of `anzahl` records of `laenge` bytes, record n filled with the digit n.
inline void begleitermarkensetzen(const std::filesystem::path& pfad, size_t laenge, int anzahl) {
    std::string inhalt;
    // The case as a digit: a record of the status and seniority files holds dates and texts.
    for (int fall = 1; fall <= anzahl; ++fall) inhalt += std::string(laenge, static_cast<char>('0' + fall));
    dateischreiben(pfad, inhalt);
}

// The case of each record of a companion file (0 for a blank record).
inline std::vector<int> begleiterreihe(const std::filesystem::path& pfad, size_t laenge) {
    auto inhalt = dateiinhalt(pfad);
    std::vector<int> r;
    for (size_t i = 0; i + laenge <= inhalt.size(); i += laenge) r.push_back(inhalt[i] == '\0' ? 0 : inhalt[i] - '0');
    return r;
}

// Line 7 of each record of a month file (case * 100 + level; 0 for the blank spare).
inline std::vector<int> monatsmarken(const std::filesystem::path& pfad) {
    auto inhalt = dateiinhalt(pfad);
    std::vector<int> r;
    for (size_t i = 0; i + monatssatzlaenge <= inhalt.size(); i += monatssatzlaenge) {
        int32_t zeile7;
        std::memcpy(&zeile7, inhalt.data() + i + 100 + 4 * 7, 4);
        r.push_back(zeile7);
    }
    return r;
}

}  // namespace soldara::test
