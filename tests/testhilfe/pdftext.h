#pragma once
// The text of a PDF file as pdftotext lays it out, for tests of prints into real files.

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace soldara::test {

// What a command of the poppler tools writes to its standard output.
inline std::string befehlsausgabe(const std::string& befehl) {
    std::string aus;
    if (FILE* p = ::popen(befehl.c_str(), "r")) {
        std::array<char, 4096> puffer{};
        size_t n;
        while ((n = std::fread(puffer.data(), 1, puffer.size(), p)) > 0) aus.append(puffer.data(), n);
        ::pclose(p);
    }
    return aus;
}

inline std::string pdftext(const std::filesystem::path& datei) {
    return befehlsausgabe("pdftotext -layout '" + datei.string() + "' - 2>/dev/null");
}

}  // namespace soldara::test
