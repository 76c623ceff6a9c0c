// The leave calculator a clerk waits on: the whole computation every changed field runs, and
// opening the window on a case with a stored record (the scan of the months, the record, the
// computation and its labels).

#include <benchmark/benchmark.h>

#include "benchordner.h"
#include "calculators/zeilenhilfen/urlaubsberechnung.h"
#include "calculators/zeilenhilfen/urlaubssatz.h"
#include "common/satzdatei.h"
#include "common/stammsatz.h"
#include "platform/fenster.h"

namespace {

using namespace soldara;

void BM_Urlaubsberechnung(benchmark::State& state) {
    Urlaubseingabe e;
    e.grundurlaub = 30;
    e.schema = 12;
    e.monate = 7;
    e.tageindex = 8;
    e.jugendwerktage = 27;
    e.schwerbehindert = true;
    e.vorjahresrest = 5;
    e.genommen = {10, 3, 2, 0, 0, 0};
    e.basis.fill(30);
    e.monatsverguetung = 2357.45;
    for (auto _ : state) benchmark::DoNotOptimize(urlaubberechnen(e));
}
BENCHMARK(BM_Urlaubsberechnung);

void BM_UrlaubOeffnen(benchmark::State& state) {
    bench::Benchordner ordner;
    stammsatz.geburtsdatum = "15.06.1970";
    Urlaubssatz satz = urlaubssatzvorgabe(30);
    satz.monate = 9;
    satz.genommen[0] = 12;
    {
        Satzdatei datei(benutzerpfad() / "Urlaub.011", urlaubssatzlaenge);
        datei.schreiben(1, urlaubssatzkodieren(satz));
    }
    for (auto _ : state) {
        Formular& f = formular("Urlaubsber");
        benchmark::DoNotOptimize(&f);
        f.entladen();
    }
}
BENCHMARK(BM_UrlaubOeffnen)->Unit(benchmark::kMillisecond);

}  // namespace
