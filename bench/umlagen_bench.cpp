// What a user waits on in the deduction windows: opening the levy overview (twelve month reads
// and three grids), opening the rate window, one entry in the marginal-job assistant (a full
// classification and redraw), and building the deductions page from its three sections.

#include <benchmark/benchmark.h>

#include "calc/monatsberechnung.h"
#include "common/arbeitsstand.h"
#include "panel/seitenverteiler.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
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
    using Zeilen = std::vector<std::pair<std::string, std::string>>;
    auto zeilen = [](int n) {
        Zeilen z;
        for (int i = 0; i < n; ++i) z.emplace_back("Zeile " + std::to_string(i), "1.234,56 ");
        return z;
    };
    tablettdienste.steuerableitungbilden = [&] { return zeilen(34); };
    tablettdienste.svableitungbilden = [&] { return zeilen(25); };
    for (auto _ : state) {
        seitencode = 8;
        tablettseitezeigen();
        benchmark::DoNotOptimize(seitencode);
    }
    tablettdienste.steuerableitungbilden = nullptr;
    tablettdienste.svableitungbilden = nullptr;
}
BENCHMARK(BM_AbzugsseiteBauen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace soldara
