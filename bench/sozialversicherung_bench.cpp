// The deduction steps of one month: supplementary pension, social insurance and the employee's
// share, and the whole month through the calculation driver.
#include <benchmark/benchmark.h>

#include "calc/dienste.h"
#include "calc/jahresvorgabewerte.h"
#include "calc/jahreswerte.h"
#include "calc/kvcode.h"
#include "calc/monatsberechnung.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/sozialversicherung.h"
#include "calc/steuerberechnung.h"
#include "calc/zusatzversorgung.h"
#include "common/arbeitsstand.h"
#include "common/stammsatz.h"

#include "benchordner.h"

namespace soldara {
namespace {

// An employee of 2011 paid by agreement (no pay table), West, statutory insurance with the extra
// rate, one child, church tax, a supplementary-pension fund, levies U1 and U2.
void monatvorbereiten() {
    bench::frischerprozess();
    arbeitsjahr = 2011;
    monatsnummer = 5;
    svrechengroessensetzen();
    kvsaetze2011setzen();
    atvjahreswertesetzen();
    kindergeldsetzen();
    steuerschrittregistrieren();
    svschritteregistrieren();
    Fallkopf[2] = 5;
    Fallkopf[4] = 25;
    Fallkopf[20] = 4;
    Fallkopf[33] = 35;
    Fallkopf[34] = 1;
    Fallkopf[36] = 1;
    Fallkopf[26] = 1;
    Fallkopf[25] = 5;
    Fallkopf[41] = 141;
    kvcodesetzen();
    Eingabespalte[0] = Eingabespalte[1] = 3850000;
    Eingabespalte[2] = Eingabespalte[3] = 3000000;
    Eingabespalte[25] = 786;
    Rechenspalte[51] = 10000;
    tabellenfaktor = 1.0;
    steuermerker.fill(-1);
    svmerker.fill(-1);
    zvkmerker.fill(-1);
    sonderzahlungsmerker.fill(-1);
    teilzeitmerker.fill(-1);
    atzmerker.fill(1);
    umlagesatz = Festkomma::ausroh(78600);
    arbeitnehmerumlagesatz = Festkomma::ausroh(14100);
    sanierungsgeldsatz = Festkomma::ausroh(20000);
    besteuerungsmodell = 1;
    stammsatz.umlage1pflicht = -1;
    stammsatz.umlage2pflicht = -1;
}

void BM_Abzugsschritte(benchmark::State& state) {
    monatvorbereiten();
    int32_t brutto = 221871;
    for (auto _ : state) {
        ergebnisspalte[7] = Festkomma::ausganzzahl(brutto);
        ergebnisspalte[22] = Festkomma::ausganzzahl(brutto);
        ergebnisspalte[25] = Festkomma::ausganzzahl(786);
        zvkberechnen();
        svberechnen();
        zvkanteilberechnen();
        benchmark::DoNotOptimize(ergebnisspalte[41]);
        brutto = brutto < 900000 ? brutto + 137 : 30000;  // through the sliding zone and the ceilings
    }
}
BENCHMARK(BM_Abzugsschritte);

void BM_MonatMitAllenAbzuegen(benchmark::State& state) {
    monatvorbereiten();
    int32_t brutto = 221871;
    for (auto _ : state) {
        Eingabespalte[7] = brutto;
        monatberechnen();
        benchmark::DoNotOptimize(Rechenspalte[45]);
        brutto = brutto < 900000 ? brutto + 137 : 30000;
    }
}
BENCHMARK(BM_MonatMitAllenAbzuegen);

}  // namespace
}  // namespace soldara
