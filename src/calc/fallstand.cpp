#include "calc/fallstand.h"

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

void zwischenwerteleeren() {
    zwischenwertezuruecksetzen();
    Variantentabelle = {};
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
    vollzeitbasen = teilzeitbasen = auszahlungsbasen = {};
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
