#include "calc/rechenstand.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "calc/ostland.h"
#include "calc/tabellenbefund.h"
#include "common/arbeitsstand.h"

namespace soldara {

float teilzeitfaktor = 0;
float tagefaktor = 0;
std::array<Festkomma, 13> teilzeitbetraege{};
std::array<Festkomma, 13> monatsbetraege{};
std::array<Festkomma, 52> ergebnisspalte{};
std::array<int32_t, 40> arbeitgeberanteile{};
int32_t einheitlichepauschsteuer = 0;
Pauschsteuerbefund pauschsteuerbefund;
std::array<Festkomma, 42> arbeitgeberanteilskopie{};
std::array<int32_t, 40> abzugsgrundlagen{};
std::array<int32_t, 43> steuerzeilen{};
std::array<int32_t, 32> svzeilen{};
std::array<int32_t, 33> zvkzeilen{};
std::array<std::array<std::array<Festkomma, 36>, 12>, 4> kvsatztabelle{};
Festkomma insolvenzumlagesatz;
std::array<int32_t, 27> tarifwerte{};
double tabellenfaktor = 1.0;
int ostschalter = 0;
int stufenzahl = 0;
int besoldungsindex = 0;
int16_t tageskuerzung = 0;
int16_t variantenspalte = 0;
int16_t rueckrechnungsmodus = 0;
Festkomma umlagesatz;
Festkomma arbeitnehmerumlagesatz;
Festkomma arbeitgeberumlagesatz;
int besteuerungsmodell = 0;
int freibetragsmodell = 0;
Festkomma sanierungsgeldsatz;
int svevnichterfuellt = 0;
Festkomma pauschalierungsbetrag;
Festkomma kapitalbeitragssatz;
Festkomma kapitalbeitragssatzarbeitnehmer;

// Never inlined or specialised on its size, or the compiler would put `rep stos` back.
[[gnu::noipa]] void speicherleeren(void* ziel, size_t groesse) { std::memset(ziel, 0, groesse); }

void rechenergebnissezuruecksetzen() {
    teilzeitfaktor = tagefaktor = 0;
    leeren(teilzeitbetraege);
    leeren(monatsbetraege);
    leeren(ergebnisspalte);
    leeren(arbeitgeberanteile);
    einheitlichepauschsteuer = 0;
    pauschsteuerbefund = {};
    leeren(arbeitgeberanteilskopie);
    leeren(abzugsgrundlagen);
    leeren(steuerzeilen);
    leeren(svzeilen);
    leeren(zvkzeilen);
    leeren(tarifwerte);
    tabellenfaktor = 1.0;
    ostschalter = stufenzahl = besoldungsindex = 0;
    tageskuerzung = variantenspalte = 0;
    umlagesatz = arbeitnehmerumlagesatz = arbeitgeberumlagesatz = {};
    besteuerungsmodell = freibetragsmodell = svevnichterfuellt = 0;
    sanierungsgeldsatz = pauschalierungsbetrag = kapitalbeitragssatz = kapitalbeitragssatzarbeitnehmer = {};
}

bool ostland(int land) {
    constexpr int ostlaender[] = {4, 8, 13, 14, 16, 17};
    return std::find(std::begin(ostlaender), std::end(ostlaender), land) != std::end(ostlaender);
}

void ostschalterableiten() { ostschalter = ostland(Fallkopf[2]) ? 1 : 0; }

void rechenstandzuruecksetzen() {
    rechenergebnissezuruecksetzen();
    kvsatztabelle = {};
    insolvenzumlagesatz = {};
    rueckrechnungsmodus = 0;
    tabellenmeldungzuruecksetzen();
}

}  // namespace soldara
