// Opening a case or service page of the panel: the panel rebuilt from its design, the page laid
// out and filled from the files of a 2011 folder. A user waits on each of them.

#include <benchmark/benchmark.h>

#include "benchordner.h"
#include "common/arbeitsstand.h"
#include "mainwindow/form1.h"
#include "panel/seitenverteiler.h"
#include "panel/tablett.h"
#include "platform/fenster.h"

namespace {

using namespace soldara;

void BM_Seiteoeffnen(benchmark::State& state) {
    bench::Benchordner ordner({.hauptfenster = true, .tablett = true});
    formular("form1");
    const int seite = static_cast<int>(state.range(0));
    for (auto _ : state) {
        seitencode = seite;
        tablettseitezeigen();
        benchmark::DoNotOptimize(tablett().sichtbar());
    }
    formularezuruecksetzen();
}
BENCHMARK(BM_Seiteoeffnen)
    ->ArgName("seite")
    ->Arg(22)->Arg(23)->Arg(35)->Arg(61)->Arg(62)->Arg(63)->Arg(66)->Arg(72)->Arg(77)->Arg(82)
    ->Arg(108)->Arg(130)->Arg(147)->Arg(207)->Arg(210)
    ->Unit(benchmark::kMillisecond);

}  // namespace
