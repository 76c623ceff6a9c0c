#pragma once
// The program with the case and service pages and the parameter pages registered as it registers
// them, on a fresh folder with its cases. Tests act on the panel as the user does (clicks, keys,
// Enter) and read back what the pages show and what they stored.

#include <array>
#include <cstring>
#include <string>

#include "common/arbeitsstand.h"
#include "common/stammsatz.h"
#include "panel/fallseiten/fallseiten.h"
#include "panel/parameterseiten/parameterseiten.h"
#include "panel/seitenzweige.h"
#include "storage/falldateien.h"
#include "tablettprobe.h"

namespace soldara::test {

// The stored master record of case `fall` in the working year and level.
inline Stammsatz gespeicherterstammsatz(int fall) {
    const std::string inhalt = dateiinhalt(benutzerpfad() / falldateiname(arbeitsjahr, arbeitsebene, 13));
    std::array<std::byte, stammsatzlaenge> roh{};
    const size_t anfang = static_cast<size_t>(fall - 1) * stammsatzlaenge;
    if (inhalt.size() >= anfang + stammsatzlaenge) std::memcpy(roh.data(), inhalt.data() + anfang, roh.size());
    return stammsatzdekodieren(roh);
}

class Fallseitenprobe : public Tablettprobe {
protected:
    void SetUp() override {
        Tablettprobe::SetUp();
        starten();
        parameterseitenregistrieren();
        fallseitenregistrieren();
    }
    Steuerelement& feld(const char* name, int index = -1) { return tablett().steuer(name, index); }
    void eingabe(Steuerelement& s) { s.tastedruecken(taste::eingabe); }
};

}  // namespace soldara::test
