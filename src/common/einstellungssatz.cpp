#include "common/einstellungssatz.h"

#include <algorithm>
#include <utility>

#include "common/satzfelder.h"

namespace soldara {

int fallzahlindex(int jahr) {
    if (jahr == 2006) return 9;
    if (jahr >= 2007 && jahr <= 2012) return jahr - 2007;
    return -1;
}

namespace {

// A text the clerk typed: no control character but the tab; a never-written field reads as NULs.
bool textglaubhaft(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x20 || b == 0 || b == '\t';
    });
}

}  // namespace

std::string einstellungssatzfehler(const Einstellungssatz& s) {
    for (const auto& [name, text] : {std::pair<const char*, const std::string*>{"Briefkopf 1", &s.briefkopf1},
                                     {"Briefkopf 2", &s.briefkopf2},
                                     {"Briefkopf 3", &s.briefkopf3},
                                     {"Schlusstext", &s.schlusstext},
                                     // Handed to the printer as the printer's name or a file's path.
                                     {"Druckerwahl", &s.druckerwahl}})
        if (!textglaubhaft(*text)) return name;
    struct Bereich {
        const char* name;
        int wert, von, bis;
    };
    // The switches the program writes as 0 or 1; the year, month and level where work stopped
    // (an older record may hold 0 where this one writes 1, or a year the calculation does not
    // know, which the loader replaces).
    const Bereich bereiche[] = {
        {"Internetsperre", s.internetsperre, 0, 1}, {"Druckerart", s.druckerart, 0, 1},
        {"REAL-Sperre", s.realsperre, 0, 1},        {"Tresor", s.tresoraus, 0, 1},
        {"Aktualisierungshinweis", s.updatealarm, 0, 1}, {"Aktualisierungsquelle", s.updatequelle, 0, 32767},
        {"Jahr", s.jahr, 1990, 2099},               {"Fall", s.fall, 0, 32767},
        {"Monat", s.monat, 0, 13},                  {"Ebene", s.ebene, 0, 2},
        {"Startbereich", s.startbenutzer, 0, 100},
    };
    for (const Bereich& b : bereiche)
        if (b.wert < b.von || b.wert > b.bis) return b.name;
    for (int16_t zahl : s.fallzahlen)
        if (zahl < 0) return "Fallzahl";
    return {};
}

std::array<std::byte, einstellungssatzlaenge> einstellungssatzkodieren(const Einstellungssatz& satz) {
    return satzkodieren<einstellungssatzlaenge>(satz);
}

Einstellungssatz einstellungssatzdekodieren(std::span<const std::byte, einstellungssatzlaenge> puffer) {
    return satzdekodieren<einstellungssatzlaenge, Einstellungssatz>(puffer);
}

}  // namespace soldara
