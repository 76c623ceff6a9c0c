#pragma once
// A spreadsheet export read back as a spreadsheet reads it: Python's csv module with ";" and
// Windows-1252, the block placed at A1, every formula computed from the cells it names.

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace soldara::test {

struct Tabelle {
    std::map<std::pair<int, int>, std::string> text;  // (row from 1, column from 0), UTF-8
    std::map<std::pair<int, int>, double> wert;       // the computed formulas
    int zeilen = -1;                                  // -1: the file could not be read
    std::string fehler;

    const std::string& zelle(int reihe, int spalte) const {
        static const std::string leer;
        auto it = text.find({reihe, spalte});
        return it == text.end() ? leer : it->second;
    }
    double formel(int reihe, int spalte) const {
        auto it = wert.find({reihe, spalte});
        return it == wert.end() ? -1e99 : it->second;
    }
};

inline Tabelle tabellelesen(const std::filesystem::path& datei) {
    Tabelle t;
    const std::string befehl = "python3 '" SOLDARA_TESTQUELLEN "/exchange/csvformeln.py' '" + datei.string() + "' 2>&1";
    FILE* rohr = ::popen(befehl.c_str(), "r");
    if (!rohr) return t;
    std::string ausgabe;
    char puffer[4096];
    while (size_t n = std::fread(puffer, 1, sizeof puffer, rohr)) ausgabe.append(puffer, n);
    const int status = ::pclose(rohr);
    if (status != 0) {
        t.fehler = ausgabe;
        return t;
    }
    size_t anfang = 0;
    while (anfang < ausgabe.size()) {
        size_t ende = ausgabe.find('\n', anfang);
        if (ende == std::string::npos) ende = ausgabe.size();
        const std::string zeile = ausgabe.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (zeile.rfind("zeilen;", 0) == 0) {
            t.zeilen = std::stoi(zeile.substr(7));
            continue;
        }
        const size_t a = zeile.find(';'), b = zeile.find(';', a + 1), c = zeile.find(';', b + 1);
        if (c == std::string::npos) continue;
        const std::pair<int, int> ort{std::stoi(zeile.substr(0, a)), std::stoi(zeile.substr(a + 1, b - a - 1))};
        t.text[ort] = zeile.substr(c + 1);
        if (c > b + 1) t.wert[ort] = std::stod(zeile.substr(b + 1, c - b - 1));
    }
    return t;
}

}  // namespace soldara::test
