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

// While an operation prepares its swap, its files are read and written in their working versions.
fs::path arbeitsfassungodergefunden(const fs::path& gefunden) {
    if (auto arbeit = arbeitsfassungsuchen(gefunden)) return *arbeit;
    return gefunden;
}

}  // namespace

fs::path dateisuchen(const fs::path& ordner, const std::string& name) {
    // A file the operation brings into being has its working version under the canonical name:
    // found so at once, instead of searching the folder for another spelling of a missing file.
    if (offenesarbeitsjournal())
        if (auto arbeit = arbeitsfassungsuchen(ordner / name)) return *arbeit;
    return arbeitsfassungodergefunden(dateifinden(ordner, name));
}

std::vector<fs::path> dateiensuchen(const fs::path& ordner, const std::vector<std::string>& namen) {
    std::vector<fs::path> pfade(namen.size());
    std::vector<size_t> fehlend;
    for (size_t i = 0; i < namen.size(); ++i) {
        if (offenesarbeitsjournal())
            if (auto arbeit = arbeitsfassungsuchen(ordner / namen[i])) {
                pfade[i] = *arbeit;
                continue;
            }
        pfade[i] = ordner / namen[i];
        std::error_code ec;
        if (fs::exists(pfade[i], ec)) pfade[i] = arbeitsfassungodergefunden(pfade[i]);
        else fehlend.push_back(i);
    }
    if (fehlend.empty()) return pfade;
    // The first entry of each spelling in the folder's order, as `dateisuchen` finds it.
    std::error_code ec;
    std::vector<std::pair<std::string, fs::path>> eintraege;
    for (const auto& eintrag : fs::directory_iterator(ordner, ec))
        eintraege.emplace_back(kleinbuchstaben(eintrag.path().filename().string()), eintrag.path());
    for (size_t i : fehlend) {
        const std::string gesucht = kleinbuchstaben(namen[i]);
        for (const auto& [klein, pfad] : eintraege)
            if (klein == gesucht) {
                pfade[i] = pfad;
                break;
            }
        pfade[i] = arbeitsfassungodergefunden(pfade[i]);
    }
    return pfade;
}

}  // namespace soldara
