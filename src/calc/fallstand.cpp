#include "calc/fallstand.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "calc/abzugsgrundlagen.h"
#include "calc/besoldungsindex.h"
#include "calc/dienste.h"
#include "calc/kirchensteuer.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/regelcode.h"
#include "calc/sonderzahlung.h"
#include "calc/sozialversicherung.h"
#include "calc/steuerberechnung.h"
#include "calc/stufenzahl.h"
#include "calc/zusatzkassen.h"
#include "calc/zusatzversorgung.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"

namespace soldara {

namespace {

// Only the rows of the work table reached since it was last cleared can hold a value.
void variantentabelleleeren() {
    for (uint64_t zeilen = variantenzeilenberuehrt & allevariantenzeilen; zeilen != 0; zeilen &= zeilen - 1) {
        speicherleeren(&Variantentabelle[static_cast<size_t>(std::countr_zero(zeilen) * variantenspalten)],
                       variantenspalten * sizeof(Festkomma));
    }
    variantenzeilenberuehrt = 0;
    // The check build catches a write that went around variantenzelle.
    assert(std::all_of(Variantentabelle.begin(), Variantentabelle.end(), [](Festkomma f) { return f == Festkomma{}; }));
}

void zwischenwerteleeren() {
    zwischenwertezuruecksetzen();
    variantentabelleleeren();
    sonderzeilevkapa = sonderzeilevmt = 0;
    kvmonatsgrenze = rvmonatsgrenze = 0;
    atzgemerkterkvcode = atzgemerktepvart = 0;
    steuerpflichtigeeinmalzahlung = 0;
    svevsatz = 0.025;
    zusatzumlagegrenze = 0;
    svevfreibetrag = pauschalierungsgrenze = 0;
    mindestkirchensteuer = {};
    atzteilzeitprozent = 0;
}

void sonderzahlungleeren() {
    beamtensonderzahlunggerechnet = false;
    sonderzahlungszwischenwerte = {};
    kindermonate = 0;
    jahresbezugsumme = 0;
    leeren(vollzeitbasen);
    leeren(teilzeitbasen);
    leeren(auszahlungsbasen);
    basismonate = auszahlungsbasismonate = {};
    vollzeitbasis = teilzeitbasis = auszahlungsbasis = {};
    vollzeitanteil = teilzeitanteil = auszahlungsanteil = {};
    vollzeitsonderzahlung = teilzeitsonderzahlung = auszahlungssonderzahlung = {};
    massgeblichermonat = 11;
    auszahlungsmonate = 0;
    sonderzahlungsgebiet = 0;
    sonderzahlungskinder = 0;
}

}  // namespace

void fallstandzuruecksetzen() {
    rechenergebnissezuruecksetzen();
    zwischenwerteleeren();
    sonderzahlungleeren();
}

void fallmonatabgleichen() {
    sonderregelnzerlegen();
    zusatzkasseladen();
    stufenzahlermitteln();
    kirchensteuerartsetzen();
    kirchensteuersatzsetzen();
}

void fallstandregistrieren() {
    rechendienste.kassensaetzeladen = kassensaetzeladen;
    rechendienste.stufenzahlermitteln = [] { stufenzahlbestimmen(); };
}

}  // namespace soldara
