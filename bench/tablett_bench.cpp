// What a clerk waits on at the panel: opening the case order, the backup page and the pay-table
// overview, the transfer list of 1,000 cases, the case search among 1,000, and moving a case one
// place up among 1,000.
#include <benchmark/benchmark.h>

#include <string>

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

// The case search among 1,000 names, typed and confirmed with Enter on page 22: a term no name
// holds (every name read), and one every name holds (the list fills and stops).
void BM_Fallsuche(benchmark::State& state) {
    Tablettordner ordner(1000);
    for (size_t i = 0; i < fallnamen.size(); ++i) fallnamen[i] = "Personalfall " + std::to_string(i + 1);
    seiteoeffnen(22);
    Steuerelement& feld = tablett().steuer("Text", 1);
    const char* begriff = state.range(0) == 0 ? "xq" : "fall";
    for (auto _ : state) {
        feld.textsetzen(begriff);
        feld.tastedruecken(taste::eingabe);
        benchmark::DoNotOptimize(tablett().steuer("zeile", 5).beschriftung());
    }
}
BENCHMARK(BM_Fallsuche)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
