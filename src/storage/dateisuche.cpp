#include "storage/dateisuche.h"

#include <cctype>

#include "storage/ersetzungsjournal.h"

namespace soldara {

namespace fs = std::filesystem;

std::string kleinbuchstaben(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

namespace {

fs::path dateifinden(const fs::path& ordner, const std::string& name) {
    fs::path kanonisch = ordner / name;
    std::error_code ec;
    if (fs::exists(kanonisch, ec)) return kanonisch;
    std::string gesucht = kleinbuchstaben(name);
    for (const auto& eintrag : fs::directory_iterator(ordner, ec)) {
        if (kleinbuchstaben(eintrag.path().filename().string()) == gesucht) return eintrag.path();
    }
    return kanonisch;
}

}  // namespace

fs::path dateisuchen(const fs::path& ordner, const std::string& name) {
    // A file the operation brings into being has its working version under the canonical name:
    // found so at once, instead of searching the folder for another spelling of a missing file.
    if (offenesarbeitsjournal())
        if (auto arbeit = arbeitsfassungsuchen(ordner / name)) return *arbeit;
    fs::path gefunden = dateifinden(ordner, name);
    // While an operation prepares its swap, its files are read and written in their working versions.
    if (auto arbeit = arbeitsfassungsuchen(gefunden)) return *arbeit;
    return gefunden;
}

}  // namespace soldara
