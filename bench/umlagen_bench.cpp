// What a user waits on in the deduction windows: opening the levy overview (twelve month reads
// and three grids), opening the rate window, one entry in the marginal-job assistant (a full
// classification and redraw), building the deductions page from its three sections, and the two
// derivation pages it copies.

#include <benchmark/benchmark.h>

#include "calc/monatsberechnung.h"
#include "common/arbeitsstand.h"
#include "panel/seitenverteiler.h"
#include "panel/tablett.h"
#include "platform/fenster.h"
#include "storage/fallverwaltung.h"

#include "benchordner.h"

namespace soldara {
namespace {

class Umlagenordner : public bench::Benchordner {
public:
    Umlagenordner() {
        fallmonatladen();
        Fallkopf[4] = 12;
        Fallkopf[5] = 8;
        Fallkopf[7] = 3;
        Fallkopf[25] = 5;
        Rechenspalte[51] = 10000;
        for (int m = 0; m < 12; ++m) {
            Fallkopf[20] = static_cast<int16_t>(m);
            monatberechnen();
        }
        Fallkopf[20] = 0;
        monatsnummer = 1;
        fallmonatladen();
    }
    ~Umlagenordner() { formularezuruecksetzen(); }
};

void BM_UmlagekassenOeffnen(benchmark::State& state) {
    Umlagenordner ordner;
    for (auto _ : state) {
        Formular& f = formular("Umlagekassen");
        f.zeigen();
        benchmark::DoNotOptimize(&f);
        f.entladen();
    }
}
BENCHMARK(BM_UmlagekassenOeffnen)->Unit(benchmark::kMillisecond);

void BM_KvOeffnen(benchmark::State& state) {
    Umlagenordner ordner;
    for (auto _ : state) {
        Formular& f = formular("KV");
        f.zeigen();
        benchmark::DoNotOptimize(&f);
        f.entladen();
    }
}
BENCHMARK(BM_KvOeffnen)->Unit(benchmark::kMillisecond);

// One Enter in the first minor job's wage: the classification and the redraw of the window.
void BM_SvzentrumJeTaste(benchmark::State& state) {
    Umlagenordner ordner;
    Formular& f = formular("SV");
    f.zeigen();
    Steuerelement& loh = f.steuer("loh", 1);
    loh.fokussetzen();
    for (auto _ : state) {
        loh.tastedruecken(taste::eingabe);
        benchmark::DoNotOptimize(&loh);
        loh.fokussetzen();
    }
    f.entladen();
}
BENCHMARK(BM_SvzentrumJeTaste)->Unit(benchmark::kMillisecond);

void BM_AbzugsseiteBauen(benchmark::State& state) {
    Umlagenordner ordner;
    tablettanmelden();
    for (auto _ : state) {
        seitencode = 8;
        tablettseitezeigen();
        benchmark::DoNotOptimize(seitencode);
    }
}
BENCHMARK(BM_AbzugsseiteBauen)->Unit(benchmark::kMillisecond);

// The tax derivation (page 6) and the social-insurance derivation with its ceiling table (page
// 29), as a row icon opens them; in December, where the table reads eleven stored months.
void BM_AbleitungsseiteBauen(benchmark::State& state) {
    Umlagenordner ordner;
    monatsnummer = 12;
    fallmonatladen();
    Fallkopf[20] = 11;
    monatberechnen();
    tablettanmelden();
    const int seite = static_cast<int>(state.range(0));
    for (auto _ : state) {
        seitencode = seite;
        tablettseitezeigen();
        benchmark::DoNotOptimize(seitencode);
    }
}
BENCHMARK(BM_AbleitungsseiteBauen)->Arg(6)->Arg(29)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace soldara
