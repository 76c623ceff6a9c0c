#pragma once
// A clean full-time case month for the calculation tests: 38.5 of 38.5 hours, 30 of 30 days,
// every gross line prorated and counted, no supplementary pension, storage faked in memory.

#include "calc/dienste.h"
#include "calc/jahreswerte.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"

namespace soldara::test {

inline void rechenfallvorbereiten(int jahr = 2011, int monatsindex = 0) {
    arbeitsstandzuruecksetzen();
    rechenstandzuruecksetzen();
    monatsstandzuruecksetzen();
    jahreswertezuruecksetzen();
    rechendienste = Rechendienste{};
    stammwerte = Stammwerte{};
    datumsfeld.clear();
    zaehlkinderkennung = 10000000;
    soldatenmerker = 0;
    zvkanteilsteuerfrei = 0;
    atzteilzeitprozent = 0;
    arbeitsjahr = jahr;
    tabellenfaktor = 1.0;
    beamtenmultiplikator = angestelltenmultiplikator = Festkomma::ausganzzahl(1);
    Fallkopf = {};
    Fallkopf[20] = static_cast<int16_t>(monatsindex);
    Fallkopf[25] = 39;  // no supplementary pension
    Eingabespalte = {};
    Rechenspalte = {};
    Eingabespalte[0] = Eingabespalte[1] = 3850000;
    Eingabespalte[2] = Eingabespalte[3] = 3000000;
    Rechenspalte[51] = 10000;
    steuermerker.fill(-1);
    svmerker.fill(-1);
    zvkmerker.fill(-1);
    sonderzahlungsmerker.fill(-1);
    teilzeitmerker.fill(-1);
    atzmerker.fill(1);
    leistungsmerker.fill(0);
    folgemonate = true;
}

}  // namespace soldara::test
