#include "calculators/altersteilzeit.h"

#include "calc/dienste.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"

namespace soldara {

namespace {

constexpr int32_t hundertprozent = 10000000;  // 100.00 days, the scale of lines 2 and 3
constexpr int32_t haelfte = 5000000;

Festkomma cent(int32_t betrag) { return Festkomma::ausganzzahl(betrag); }

}  // namespace

void teilzeitfaktorensetzen() {
    const int32_t bezahlt = Fallkopf[4] <= 5 ? atzteilzeitprozent * 100000 : haelfte;
    Rechenspalte[2] = Eingabespalte[2] = hundertprozent;
    Rechenspalte[3] = Eingabespalte[3] = bezahlt;
}

void atzberechnen() {
    // The month of the phase itself is variant column 3: the deduction steps run once more on the
    // paid share of the month, as a variant run, so that social insurance takes the gross the
    // ordinary run leaves to the variants. The comparison variants (full time, the top-up and the
    // additional pension contributions) are not computed here, so nothing of them may reach the
    // sheet: the cells the monthly calculation takes over hold this run's lines.
    const int16_t gemerkt = variantenspalte;
    variantenspalte = 3;
    dienstaufrufen(rechendienste.zvkanteilberechnen);
    dienstaufrufen(rechendienste.steuerberechnen);
    dienstaufrufen(rechendienste.svberechnen);
    dienstaufrufen(rechendienste.zvkanteilberechnen);
    variantenspalte = gemerkt;
    Rechenspalte[27] = steuerzeilen[7];
    Rechenspalte[29] = svzeilen[14];
    Rechenspalte[28] = svzeilen[17];
    variantenzelle(3, 23) = ergebnisspalte[33];
    for (int zeile = 35; zeile <= 41; ++zeile) variantenzelle(3, zeile - 11) = ergebnisspalte[static_cast<size_t>(zeile)];
    variantenzelle(10, 10) = cent(Rechenspalte[34]);
    for (int i : {2, 4, 5, 6})
        arbeitgeberanteilskopie[static_cast<size_t>(i)] = cent(arbeitgeberanteile[static_cast<size_t>(i)]);
}

void altersteilzeitregistrieren() {
    rechendienste.teilzeitfaktorensetzen = teilzeitfaktorensetzen;
    rechendienste.atzberechnen = atzberechnen;
}

}  // namespace soldara
