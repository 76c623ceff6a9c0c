#pragma once
// The independently computed check data in tests/data: tab-separated lines with a header line of
// column names; lines starting with '#' are remarks.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace soldara::test {

using Pruefwerte = std::map<std::string, std::string>;

// Every data line of check-data file `name`, each as column name -> text.
inline std::vector<Pruefwerte> pruefdatenzeilen(const std::string& name) {
    const auto pfad = std::filesystem::path(SOLDARA_PRUEFDATEN) / name;
    std::ifstream ein(pfad);
    // Missing check data would make every caller pass over an empty table: stop here instead.
    if (!ein) throw std::runtime_error("check data missing: " + pfad.string());
    std::vector<Pruefwerte> zeilen;
    std::vector<std::string> spalten;
    for (std::string zeile; std::getline(ein, zeile);) {
        if (zeile.empty() || zeile[0] == '#') continue;
        std::vector<std::string> felder;
        std::stringstream s(zeile);
        for (std::string feld; std::getline(s, feld, '\t');) felder.push_back(feld);
        if (spalten.empty()) {
            spalten = felder;
            continue;
        }
        Pruefwerte werte;
        for (size_t i = 0; i < spalten.size() && i < felder.size(); ++i) werte[spalten[i]] = felder[i];
        zeilen.push_back(std::move(werte));
    }
    return zeilen;
}

}  // namespace soldara::test
