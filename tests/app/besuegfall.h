#pragma once
// What a user enters into a month for the July 2009 pay transfer: a federal civil servant in
// A 9 m.D., step 5, with a pay seniority from 1 January 1995.

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/programmfixture.h"

namespace soldara::test {

inline void besuegfalleingeben() {
    optionwaehlen(2, 3);
    optionwaehlen(4, 0);
    optionwaehlen(5, 9);
    optionwaehlen(7, 4);
    Steuerelement& datum = formular("form1").steuer("bdabeginn");
    datum.textsetzen("01.01.1995");
    datum.fokussetzen();
    datum.tastedruecken(taste::eingabe);
}

// Ways "BesÜG.ttt" comes to harm, made from a sound file `heil` whose first record holds a saved
// transfer. A missing or empty file is no damage: it holds no transfer yet.
struct Besuegschaden {
    const char* art;
    std::optional<std::string> inhalt;  // nothing: the file is missing
    bool beschaedigt;
};

inline std::vector<Besuegschaden> besuegschaeden(const std::string& heil) {
    std::mt19937 zufall(4711);
    std::string zufallsbytes(heil.size(), '\0');
    for (char& c : zufallsbytes) c = char(zufall());
    return {
        {"Nullbytes", std::string(heil.size() * 3, '\0'), true},
        {"Zufallsbytes", zufallsbytes, true},
        {"abgerissen", heil.substr(0, heil.size() - 10), true},
        // The compensatory allowance of record 1 beyond any amount the field can hold.
        {"Betrag ausserhalb", heil.substr(0, 63) + std::string(7, '\xff') + '\x7f' + heil.substr(71), true},
        {"leer", std::string(), false},
        {"fehlt", std::nullopt, false},
    };
}

}  // namespace soldara::test
