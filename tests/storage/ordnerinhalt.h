#pragma once
// What a folder holds, file by file, for tests that compare it byte for byte before and after, and
// text as bytes.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "testhilfe/tempordner.h"

namespace soldara::test {

using Inhalt = std::map<std::string, std::string>;

inline Inhalt ordnerlesen(const std::filesystem::path& ordner) {
    Inhalt inhalt;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) inhalt[e.path().filename().string()] = dateiinhalt(e.path());
    return inhalt;
}

// Records of 8 bytes, each telling its number and `art` (a file, a folder, a stand of it).
inline std::string saetze(size_t anzahl, char art) {
    std::string s;
    for (size_t k = 1; k <= anzahl; ++k) {
        std::string satz = std::string(1, art) + std::to_string(k);
        satz.resize(8, '.');
        s += satz;
    }
    return s;
}

inline std::vector<std::byte> bytes(const std::string& text) {
    std::vector<std::byte> b(text.size());
    std::transform(text.begin(), text.end(), b.begin(), [](char c) { return std::byte(static_cast<unsigned char>(c)); });
    return b;
}

}  // namespace soldara::test
