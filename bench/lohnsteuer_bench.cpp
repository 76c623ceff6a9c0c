// The wage tax: the published flow for one month and for a year period, and the month's step with
// a one-time payment (three runs of the flow and the earlier months of the year).
#include <benchmark/benchmark.h>

#include "calc/jahreswerte.h"
#include "calc/lohnsteuer.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/dienste.h"
#include "calc/steuerberechnung.h"
#include "common/arbeitsstand.h"

namespace soldara {
namespace {

namespace ls = lohnsteuer;

void flusssetzen(int16_t lzz, int64_t re4) {
    arbeitsjahr = 2011;
    ls::LZZ = lzz;
    ls::RE4 = Festkomma::ausganzzahl(re4);
    ls::STKL = 3;
    ls::ZKF = Festkomma::ausganzzahl(2);
    ls::KRV = 0;
    ls::PKV = 0;
    ls::R = 1;
    ls::F = Festkomma::ausganzzahl(1);
    ls::LZZFREIB = Festkomma::ausganzzahl(lzz == 1 ? 240000 : 20000);
}

void BM_LohnsteuerMonat(benchmark::State& state) {
    int64_t re4 = 412345;
    for (auto _ : state) {
        flusssetzen(2, re4++);
        ls::lohnsteuerberechnen();
        benchmark::DoNotOptimize(ls::LSTLZZ);
    }
}
BENCHMARK(BM_LohnsteuerMonat);

void BM_LohnsteuerJahr(benchmark::State& state) {
    int64_t re4 = 4812345;
    for (auto _ : state) {
        flusssetzen(1, re4++);
        ls::lohnsteuerberechnen();
        benchmark::DoNotOptimize(ls::LSTLZZ);
    }
}
BENCHMARK(BM_LohnsteuerJahr);

void BM_SteuerberechnenMitEinmalzahlung(benchmark::State& state) {
    arbeitsstandzuruecksetzen();
    rechenstandzuruecksetzen();
    arbeitsjahr = 2011;
    Fallkopf[4] = 10;
    Fallkopf[20] = 10;  // November: ten earlier months
    Fallkopf[30] = 1;
    Fallkopf[33] = 24;
    Fallkopf[36] = 1;
    tagefaktor = 1.0f;
    steuermerker.fill(-1);
    ergebnisspalte[7] = Festkomma::ausganzzahl(412345);
    ergebnisspalte[17] = Festkomma::ausganzzahl(250000);
    ergebnisspalte[22] = Festkomma::ausganzzahl(662345);
    Monatsauszug vormonat;
    vormonat.rechenspalte[27] = 412345;
    vormonat.fallkopf[23] = 2;
    rechendienste.monatsauszuglesen = [&](int) { return vormonat; };
    for (auto _ : state) {
        steuerberechnen();
        benchmark::DoNotOptimize(ergebnisspalte[33]);
    }
    rechendienste = Rechendienste{};
}
BENCHMARK(BM_SteuerberechnenMitEinmalzahlung);

}  // namespace
}  // namespace soldara
