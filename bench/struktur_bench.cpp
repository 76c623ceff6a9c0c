// The structural-compensation window where a clerk waits: one choice (look-up in a full table,
// the sixteen rows, the captions and the admissible colours) and the notice laid out.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "calculators/ueberleitung/strukturausgleich.h"
#include "calculators/ueberleitung/strukturdruck.h"
#include "platform/drucker.h"

namespace soldara {
namespace {

// 823 records, each area's range filled with distinct keys, the chosen one near its end.
Strukturtabelle volletabelle(const Strukturwahl& gesucht) {
    std::vector<std::string> saetze(823, std::string(35, ' '));
    for (int n = 1; n <= 823; ++n) {
        std::string k = std::to_string(1000000000 + n).substr(0, 10);
        saetze[size_t(n - 1)] = (k + " 2 4110 3 40").append(35 - 23, ' ');
    }
    saetze[220] = (strukturschluesselbilden(gesucht) + " 2 4110 3 40").append(35 - 23, ' ');
    Strukturtabelle t;
    t.saetzesetzen(saetze);
    return t;
}

void BM_Strukturwahl(benchmark::State& state) {
    const Strukturwahl w{4, 1, 9, 10, 2, 2, 2, 4, 0};
    const Strukturtabelle t = volletabelle(w);
    Strukturoptionen o;
    for (auto _ : state) {
        strukturoptionenbilden(o, w);
        Strukturergebnis e = strukturberechnen(w, t);
        Strukturfarben f = strukturfarbenbilden(w);
        benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_Strukturwahl);

void BM_Strukturbrief(benchmark::State& state) {
    const Strukturwahl w{4, 0, 9, 10, 1, 1, 2, 4, 0};
    const Strukturergebnis e = strukturberechnen(w, volletabelle(w));
    Strukturbrief b;
    b.dienst = 4;
    b.jahr = e.jahr;
    b.monat = e.monat;
    b.gesamt = e.gesamt;
    b.zahlungsende = e.zahlungsende;
    b.name = "Muster, Erika";
    b.gebiet = "West";
    b.zuschlagtext = "Stufe 1";
    b.vgruppe = "Verg.Gr. Vb";
    b.aufstieg = "nach 2 Jahren";
    b.stufe = "ab 29. Lebensjahr";
    for (auto _ : state) {
        strukturbriefdrucken(b);
        drucker().aufzeichnung().leeren();
    }
}
BENCHMARK(BM_Strukturbrief);

}  // namespace
}  // namespace soldara
