// What a user waits on with the pay tables and the catalogue: the twelve tables of a year opened
// and checked as at every switch of folder or year, the build of the shipped data, and a search
// through the catalogue that finds nothing (all 6,999 records read), and the occupation index
// drawn over the main window (the index of the Bund/Länder group and the nursing list).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include "benchordner.h"
#include "common/arbeitsstand.h"
#include "common/satzdatei.h"
#include "common/tarifsatz.h"
#include "common/textsatz.h"
#include "platform/fenster.h"
#include "tables/berufsindex.h"
#include "tables/katalogordnung.h"
#include "tables/tabellenerzeugung.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

const fs::path ausgeliefert = SOLDARA_AUSLIEFERUNG;
const fs::path daten = fs::path(SOLDARA_QUELLDATEN);

void Jahrestabellenoeffnen(benchmark::State& state) {
    for (auto _ : state) {
        std::array<Satzdatei, 12> tabellen;
        size_t beschaedigt = 0;
        for (int m = 1; m <= 12; ++m) {
            auto& t = tabellen[static_cast<size_t>(m - 1)];
            t.oeffnen(ausgeliefert / "Tarife" / ("2011" + std::to_string(m) + ".ttt"), tarifsatzlaenge);
            beschaedigt += tarifdateipruefen(t);
        }
        benchmark::DoNotOptimize(beschaedigt);
    }
}
BENCHMARK(Jahrestabellenoeffnen)->Unit(benchmark::kMillisecond);

void Auslieferungerzeugen(benchmark::State& state) {
    std::string muster = (fs::temp_directory_path() / "soldara-tabellen-XXXXXX").string();
    const fs::path ziel = ::mkdtemp(muster.data());
    for (auto _ : state) auslieferungerzeugen(daten / "quellen", daten / "katalog.tsv", ziel);
    std::error_code ec;
    fs::remove_all(ziel, ec);
}
BENCHMARK(Auslieferungerzeugen)->Unit(benchmark::kMillisecond)->Iterations(3);

void Katalogdurchsuchen(benchmark::State& state) {
    Satzdatei katalog(ausgeliefert / "Texte" / "MyText11.txt", textsatzlaenge);
    for (auto _ : state) benchmark::DoNotOptimize(katalogsuchen(katalog, "gibt es nicht", 1));
}
BENCHMARK(Katalogdurchsuchen)->Unit(benchmark::kMicrosecond);

void Berufsindexzeichnen(benchmark::State& state) {
    bench::Gestartetesprogramm programm;
    zeilenwahl = static_cast<int>(state.range(0));
    for (auto _ : state) berufsindexzeigen();
}
BENCHMARK(Berufsindexzeichnen)->Arg(29)->Arg(31)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace soldara
