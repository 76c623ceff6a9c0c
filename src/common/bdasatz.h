#pragma once
// The saved entries of the pay-seniority window for one case, 730 bytes; record n of "bda.<yyy>"
// (one file per year in the user folder) belongs to case n.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace soldara {

inline constexpr size_t bdasatzlaenge = 730;

struct Bdasatz {
    std::array<std::string, 25> bdadaten{};  //   0, 25 x 10: the window's date fields in index order
    std::array<std::string, 8> bdatexte{};   // 250, 8 x 60: the period descriptions

    template <class V>
    void felder(V& v) {
        v.text(bdadaten, 10);
        v.text(bdatexte, 60);
    }
};

std::array<std::byte, bdasatzlaenge> bdasatzkodieren(const Bdasatz& satz);
Bdasatz bdasatzdekodieren(std::span<const std::byte, bdasatzlaenge> puffer);

// The stored record of a case, or nothing when it has not been written: its birthday is blank (or
// the record lies beyond the end of the file and reads as zeros).
std::optional<Bdasatz> bdasatzauswerten(std::span<const std::byte, bdasatzlaenge> roh);

}  // namespace soldara
