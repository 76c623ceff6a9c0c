#include "calc/gleitzone.h"

#include <algorithm>

#include "calc/rechenstand.h"
#include "common/anteil.h"
#include "common/arbeitsstand.h"

namespace soldara::gleitzone {

Festkomma beitragssatz;
Festkomma beitragsentgelt;
Festkomma arbeitgeberbeitrag;
Festkomma bemessungsgrundlage;
Festkomma gesamtbeitrag;
Festkomma arbeitnehmerbeitrag;

}  // namespace soldara::gleitzone

namespace soldara {

namespace {

struct Faktorzeile { int jahr; int64_t faktor; };  // F in ten-thousandths
constexpr Faktorzeile faktoren[] = {
    {2008, 7732}, {2009, 7472}, {2010, 7585}, {2011, 7435}, {2012, 7491},
};

constexpr Festkomma vierhunderteuro = Festkomma::ausganzzahl(40000);

// The zone's line through (400 EUR, 400 x F) and (800 EUR, 800 EUR), exact to four decimals since
// F has four decimals and the pay whole cents.
Festkomma zonengerade(Festkomma entgelt, Festkomma f) {
    return (entgelt - vierhunderteuro) * (Festkomma::ausganzzahl(2) - f) + vierhunderteuro * f;
}

// A levy base follows the band of the branch's pay, whatever its own amount, and is reduced by the
// same rule as the pension base, its cents a half up: the levies of a sliding-zone month are due
// on the reduced pay the contributions are (§ 7 Abs. 2 AAG, § 358 Abs. 2 SGB III).
int32_t umlagebasismindern(int32_t basis, Festkomma entgelt, Festkomma f) {
    Festkomma b = Festkomma::ausganzzahl(basis);
    if (entgelt.roh() > gleitzoneende * Festkomma::skala) return basis;
    if (entgelt.roh() >= gleitzoneanfang * Festkomma::skala)
        return std::max<int32_t>(0, static_cast<int32_t>(rundenhalbauf(zonengerade(b, f))));
    return static_cast<int32_t>(rundenhalbauf(b * f));
}

}  // namespace

Festkomma gleitzonenfaktor(int jahr) {
    int64_t f = faktoren[0].faktor;
    for (const auto& z : faktoren)
        if (jahr >= z.jahr) f = z.faktor;
    return Festkomma::ausroh(f);
}

Festkomma gleitzonenbemessung(Festkomma entgelt, int jahr) {
    Festkomma f = gleitzonenfaktor(jahr);
    if (entgelt.roh() > gleitzoneende * Festkomma::skala) return entgelt;
    if (entgelt.roh() >= gleitzoneanfang * Festkomma::skala) {
        Festkomma basis = zonengerade(entgelt, f);
        if (basis.roh() < 0) return Festkomma{};
        return Festkomma::ausganzzahl(rundenhalbauf(basis));
    }
    return entgelt * f;
}

void gleitzoneberechnen() {
    using namespace gleitzone;
    const Festkomma f = gleitzonenfaktor(arbeitsjahr);

    arbeitgeberbeitrag = Festkomma::ausganzzahl(anteilhalbauf(beitragsentgelt, beitragssatz, 200));

    arbeitgeberanteile[28] = umlagebasismindern(svzeilen[8], beitragsentgelt, f);
    arbeitgeberanteile[34] = umlagebasismindern(svzeilen[16] + svzeilen[8], beitragsentgelt, f);

    bemessungsgrundlage = gleitzonenbemessung(beitragsentgelt, arbeitsjahr);

    // The full contribution is twice the rounded half, so that both halves are whole cents.
    gesamtbeitrag = Festkomma::ausganzzahl(2 * anteilhalbauf(bemessungsgrundlage, beitragssatz, 200));
    arbeitnehmerbeitrag = gesamtbeitrag - arbeitgeberbeitrag;
}

}  // namespace soldara
