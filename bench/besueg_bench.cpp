// The pay-transfer window where a clerk waits: one computation after a change of group, step or
// allowance (the June step from the date, the transfer, the July rows and dates, the comparison)
// and the notice laid out.
#include <benchmark/benchmark.h>

#include "calculators/ueberleitung/besoldungsueberleitung.h"
#include "calculators/ueberleitung/besuegdruck.h"
#include "platform/drucker.h"

namespace soldara {
namespace {

Beseingabe eingabe() {
    Beseingabe e;
    e.gruppe = 16;
    e.bda = "01.01.1990";
    for (int i = 0; i < 12; ++i) e.tabelle.juni[size_t(i)] = 300000 + 10000 * i;
    for (int r = 0; r < 15; ++r) e.tabelle.juli[size_t(r)] = 350000 + 15000 * r;
    e.stellenzulage = Festkomma::ausroh(123400);
    e.gebiet = 17;
    return e;
}

void BM_Besberechnung(benchmark::State& state) {
    Beseingabe e = eingabe();
    for (auto _ : state) {
        besstufenuebernehmen(e, besstufendaten(e.schema, e.gruppe, e.bda, e.tabelle));
        e.leistungsstufe += 2;
        Besergebnis r = besberechnung(e);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Besberechnung);

void BM_Besbrief(benchmark::State& state) {
    Beseingabe e = eingabe();
    besstufenuebernehmen(e, besstufendaten(e.schema, e.gruppe, e.bda, e.tabelle));
    e.leistungsstufe += 2;
    Stammsatz anschrift;
    anschrift.anrede = "b";
    anschrift.namenszeile1 = "Lindenweg 4";
    anschrift.namenszeile2 = "53111 Bonn";
    anschrift.zusatzzeile = "Haus 2";
    const Besbrief b = besbriefbilden(e, besberechnung(e), "Muster, Erika", "A 13 h.D.", anschrift);
    for (auto _ : state) {
        besbriefdrucken(b);
        drucker().aufzeichnung().leeren();
    }
}
BENCHMARK(BM_Besbrief);

}  // namespace
}  // namespace soldara
