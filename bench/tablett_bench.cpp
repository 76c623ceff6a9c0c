// What a clerk waits on at the panel: opening the case order, the backup page and the pay-table
// overview, the transfer list of 1,000 cases, and moving a case one place up among 1,000.
#include <benchmark/benchmark.h>

#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "panel/seitenverteiler.h"
#include "panel/tablett.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"

#include "benchordner.h"

namespace soldara {
namespace {

// The bench folder with `anzahl` cases (copies of the template case with a payout) and a spare,
// and the panel registered as the program registers it.
class Tablettordner : public bench::Benchordner {
public:
    explicit Tablettordner(int anzahl) {
        tablettanmelden();
        monatsnummer = 1;
        fallnummer = 1;
        fallmonatladen();
        Rechenspalte[45] = 250000;
        fallmonatpacken();
        for (int fall = 2; fall <= anzahl + 1; ++fall) {
            for (auto& datei : monatsdateien) datei.schreiben(static_cast<size_t>(fall), datei.lesen(1));
            jahresdatei.schreiben(static_cast<size_t>(fall), jahresdatei.lesen(1));
        }
        fallanzahl = anzahl + 1;
        fallnamenladen();
    }
    ~Tablettordner() { formularezuruecksetzen(); }
};

void seiteoeffnen(int seite) {
    seitencode = seite;
    tablettseitezeigen();
}

void BM_SeiteOeffnen(benchmark::State& state) {
    Tablettordner ordner(static_cast<int>(state.range(1)));
    const int seite = static_cast<int>(state.range(0));
    for (auto _ : state) {
        seiteoeffnen(seite);
        benchmark::DoNotOptimize(tablett().sichtbar());
    }
}
BENCHMARK(BM_SeiteOeffnen)
    ->Args({150, 20})
    ->Args({1234, 20})
    ->Args({49, 20})
    ->Args({38, 20})
    ->Args({38, 1000})
    ->Unit(benchmark::kMillisecond);

// "nach oben" on a case in the middle of 1,000: every per-case file of the three levels changes.
void BM_NachOben(benchmark::State& state) {
    Tablettordner ordner(1000);
    seiteoeffnen(150);
    Steuerelement& balken = tablett().steuer("ssScroll1");
    for (auto _ : state) {
        balken.wertsetzen(500);
        tablett().steuer("SSCommand1").klicken();
        benchmark::DoNotOptimize(balken.wert());
    }
}
BENCHMARK(BM_NachOben)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace soldara
