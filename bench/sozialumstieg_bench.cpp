// The transfer into table S where a clerk waits: one input recomputed (step date, comparison pay,
// S step, labels, the values of the transfer), the two 2009 tables read at opening, and the
// month-by-month check grid built.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "calculators/sozialumstieg/sozialumstieg.h"
#include "common/arbeitsstand.h"
#include "common/satzdatei.h"

namespace soldara {
namespace {

Sozialtabellen volletabellen() {
    Sozialtabellen t;
    for (int z = 0; z < sozialzeilen; ++z) {
        for (int s = 0; s < 6; ++s) {
            t.oktober[size_t(z)].betraege[size_t(s)] = 180000 + 10000 * (13 - z) + 7000 * s;
            t.november[size_t(z)].betraege[size_t(s)] = 190000 + 11000 * (16 - z % 17) + 8000 * s;
        }
        t.oktobervorhanden[size_t(z)] = t.novembervorhanden[size_t(z)] = true;
    }
    return t;
}

Umstiegseingaben eg9nachs8() {
    Umstiegseingaben e;
    e.altgruppe = 6;
    e.altstufe = 2;
    e.s8schalter = 1;
    e.gruppeS = 10;
    e.fallgruppennummer = 9;
    e.vgz = 85.65f;
    return e;
}

void BM_Sozialeingabe(benchmark::State& state) {
    const Sozialtabellen t = volletabellen();
    Umstiegseingaben e = eg9nachs8();
    for (auto _ : state) {
        const Stufenbeginnergebnis b = stufebeginnverarbeiten(e.altstufe, "01.03.2008", e.s8schalter, e.gpschalter);
        e.stufebeginn = b.stufebeginn;
        e.stufenlaufzeitbeginn = b.stufenlaufzeitbeginn;
        const Vergleichsergebnis v = vergleichsentgeltberechnen(e, t);
        const Zuordnungsergebnis z = sstufezuordnen(e, t, v);
        const Uebertragungswerte u = uebertragungswerteberechnen(z, e.gruppeS, 6);
        benchmark::DoNotOptimize(u);
    }
}
BENCHMARK(BM_Sozialeingabe);

void BM_Sozialtabellenladen(benchmark::State& state) {
    const auto ordner = std::filesystem::temp_directory_path() / "soldara-bench-sozial";
    std::filesystem::create_directories(ordner / "Tarife");
    const std::string alterpfad = datenpfad;
    datenpfad = ordner.string() + "/";
    for (int monat : {10, 11}) {
        Satzdatei d(ordner / "Tarife" / ("2009" + std::to_string(monat) + ".ttt"), tarifsatzlaenge);
        Tarifsatz s;
        s.betraege[0] = 250000;
        for (int z = 0; z < sozialzeilen; ++z) d.schreiben(size_t(sozialsatznummer(5, z)), tarifsatzkodieren(s));
    }
    for (auto _ : state) benchmark::DoNotOptimize(sozialtabellenladen(5));
    datenpfad = alterpfad;
    std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_Sozialtabellenladen);

void BM_Pruefgitter(benchmark::State& state) {
    const Sozialtabellen t = volletabellen();
    Umstiegseingaben e = eg9nachs8();
    const Stufenbeginnergebnis b = stufebeginnverarbeiten(e.altstufe, "01.03.2008", 1, 0);
    e.stufebeginn = b.stufebeginn;
    e.stufenlaufzeitbeginn = b.stufenlaufzeitbeginn;
    for (auto _ : state) {
        // The build runs the step assignment first, as the window does.
        const Vergleichsergebnis v = vergleichsentgeltberechnen(e, t);
        const Zuordnungsergebnis z = sstufezuordnen(e, t, v);
        Pruefgitter g = pruefgitterberechnen(e, v, z, altgruppenbeschriftung(6), sgruppenbeschriftung(10));
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_Pruefgitter);

}  // namespace
}  // namespace soldara
