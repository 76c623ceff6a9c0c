#include "calc/versorgungsumlage.h"

#include "calc/besoldungsindex.h"
#include "calc/jahreswerte.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/sonderzahlung.h"
#include "calc/tarifwerte.h"
#include "common/arbeitsstand.h"
#include "common/tarifsatz.h"

namespace soldara {

namespace {

int fk(int element) { return Fallkopf[static_cast<size_t>(element)]; }
int32_t& zeile(int n) { return Rechenspalte[static_cast<size_t>(n)]; }

int32_t landsatz() {
    const int l = fk(2);
    return l >= 0 && l < static_cast<int>(versorgungssaetze.size()) ? versorgungssaetze[static_cast<size_t>(l)] : 0;
}

int32_t tw(int i) { return i >= 0 && i < 27 ? tarifwerte[static_cast<size_t>(i)] : 0; }

float spalte(const std::array<float, 35>& werte, int index) {
    return index >= 0 && index < static_cast<int>(werte.size()) ? werte[static_cast<size_t>(index)] : 0.0f;
}

}  // namespace

void versorgungsumlageberechnen() {
    for (int i = 0; i <= 6; ++i) arbeitgeberanteile[static_cast<size_t>(i)] = 0;
    for (int i = 20; i <= 23; ++i) arbeitgeberanteile[static_cast<size_t>(i)] = 0;
    zeile(5) = zeile(6) = zeile(31) = zeile(32) = 0;
    zvkzeilen[7] = 0;
    if (fk(4) > 7) return;
    const int art = fk(25);
    if (art <= 2) {
        if (art <= 1) zeile(25) = landsatz();
        Festkomma basis;
        for (int n = 7; n <= 19; ++n)
            if (zvkmerker[static_cast<size_t>(n - 7)] == -1)
                basis = Festkomma::ausganzzahl(rundengerade(basis + monatsbetraege[static_cast<size_t>(n - 7)]));
        zvkzeilen[7] = zuint32(basis);
        // The rate is in ten-thousandths: a base of 300000 cents at 2500 gives 75000.
        zvkzeilen[8] = zuint32(zeile(25) / 10000.0 * zvkzeilen[7]);
        zeile(31) = zvkzeilen[8];
    } else if (art == 3) {
        zvkzeilen[8] = Eingabespalte[25];
        zeile(31) = zvkzeilen[8];
    } else if (art == 4) {
        zeile(25) = landsatz();
        versorgungsaufwandberechnen();
    }
    ergebnisspalte[31] = Festkomma::ausganzzahl(zeile(31));
}

void versorgungsaufwandberechnen() {
    if (fk(4) > 5) return;
    stufenzahlermitteln();
    const int32_t nummer = tarifsatznummerermitteln();
    // A result of 0 means no row was found; the record number already held then stays in use.
    if (nummer > 0) tarifsatznummer = nummer;
    tarifsatzpuffer = tarifsatzlesen(6, tarifsatznummer).betraege;
    // This overwrites the shared tarifwerte with July's row, so code running later reads July's
    // amounts until another lookup.
    tarifwerteuebernehmen();
    const double f = (fk(22) == 2 || fk(22) == 3) ? 0.5 : static_cast<double>(teilzeitfaktor);
    const int s = stufenzahl;
    int32_t& eingabe31 = Eingabespalte[31];
    if (fk(2) == 0 && arbeitsjahr >= 2008) {
        const double p0 = versorgungssaetze[0];
        // The factor 0.984 applies to the step amount and to index 25, not to index 16: 300000, 0
        // and 10000 give a base of 305200.
        eingabe31 = zuint32(f * p0 * ((tw(s - 1) * 0.984 + tw(16) + tw(25) * 0.984) / 10000.0));
    } else {
        eingabe31 = zuint32((static_cast<double>(tw(s - 1)) + tw(16) + tw(25)) / 10000.0 * landsatz() * f);
        besoldungsindexsetzen();
        const int b = besoldungsindex;
        // The special-payment shares of the case's own Land and year, not whatever record an
        // earlier calculation of another case left in memory.
        sonderzahlungssatzladen();
        // The divisor joins a percentage with a rate in ten-thousandths: 5 percent of 300000 at
        // rate 2500 adds 3750 at factor 1. The earlier sum is inside the conversion, so the total
        // is converted anew with each part.
        eingabe31 = zuint32(spalte(sonderzahlungssatzpuffer.laufendgehaltprozent, b) *
                                (static_cast<double>(tw(s - 1)) + tw(25)) / 1000000.0 * zeile(25) * f +
                            eingabe31);
        eingabe31 = zuint32(spalte(sonderzahlungssatzpuffer.laufendfamilienzuschlagprozent, b) * tw(16) /
                                1000000.0 * zeile(25) * f +
                            eingabe31);
    }
    zeile(31) = eingabe31;
}

}  // namespace soldara
