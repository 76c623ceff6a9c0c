// The month a user waits on after every input: one calculation of a full month with its save, and
// a change carried from January through the eleven later months with their record writes, on the
// real case files of a temporary user folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "calc/fortschreibung.h"
#include "calc/jahreswerte.h"
#include "calc/monatsberechnung.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/tarifsatz.h"
#include "storage/einstellungen.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"

#include "benchordner.h"

namespace soldara {
namespace {

// A half-time municipal employee with one allowance, computed for the whole year.
class Benutzerordner : public bench::Benchordner {
public:
    Benutzerordner() {
        fallmonatladen();
        fallanlegen();
    }

private:
    void fallanlegen() {
        Fallkopf[4] = 12;
        Fallkopf[5] = 8;
        Fallkopf[7] = 3;
        Fallkopf[8] = 1;
        Fallkopf[10] = 2;
        Fallkopf[13] = 40;
        Fallkopf[25] = 39;
        beamtenmultiplikator = angestelltenmultiplikator = Festkomma::ausganzzahl(1);
        Eingabespalte[0] = 3850000;
        Eingabespalte[1] = 1925000;
        for (auto* merker : {&steuermerker, &svmerker, &zvkmerker, &sonderzahlungsmerker, &teilzeitmerker})
            merker->fill(-1);
        atzmerker.fill(1);
        Rechenspalte[51] = 10000;
        tabellenfaktor = 1.0;
        for (int m = 0; m < 12; ++m) {
            Fallkopf[20] = static_cast<int16_t>(m);
            monatstagesetzen();
            monatberechnen();
        }
        monatsnummer = 1;
        fallmonatladen();
    }

};

void BM_MonatBerechnen(benchmark::State& state) {
    Benutzerordner ordner;
    for (auto _ : state) {
        monatberechnen();
        benchmark::DoNotOptimize(Rechenspalte[45]);
    }
}
BENCHMARK(BM_MonatBerechnen)->Unit(benchmark::kMicrosecond);

// The month as the program shows it: loaded by case storage, derived from the case's own records
// and the year's parameters, computed and saved.
void BM_MonatLadenUndBerechnen(benchmark::State& state) {
    Benutzerordner ordner;
    int monat = 1;
    for (auto _ : state) {
        monatsnummer = monat;
        fallmonatladen();
        monatberechnen();
        monat = monat % 12 + 1;
        benchmark::DoNotOptimize(Rechenspalte[45]);
    }
}
BENCHMARK(BM_MonatLadenUndBerechnen)->Unit(benchmark::kMicrosecond);

// The amount of row 12, an allowance the clerk enters, reaches every later month's record, so each
// run writes the eleven months and the master record again. A change of row 7 left every record of
// this case as it was, so no write was measured.
void BM_AenderungFortschreiben(benchmark::State& state) {
    Benutzerordner ordner;
    folgemonate = true;
    int32_t betrag = 265000;
    for (auto _ : state) {
        betrag = betrag == 265000 ? 270000 : 265000;
        Eingabespalte[12] = betrag;
        aenderungscode = 212;
        aenderungsbetrag = betrag;
        monatneuberechnen();
        benchmark::DoNotOptimize(Rechenspalte[45]);
    }
}
BENCHMARK(BM_AenderungFortschreiben)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace soldara
