// The main window's colours run at every switch of year, level and month; a hard copy prepares
// the whole window, prints it on the recording printer and gives it back. The program is started
// on a fresh folder with every hook registered as the executable registers them.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "benchordner.h"
#include "calc/dienste.h"
#include "calc/jahreswerte.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "mainwindow/befehle/bildschirmkopie.h"
#include "mainwindow/befehle/farbenanwenden.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"
#include "storage/speicherdienste.h"

namespace {

using namespace soldara;

using Laufendesprogramm = bench::Gestartetesprogramm;

void BM_Farbenanwenden(benchmark::State& state) {
    Laufendesprogramm programm;
    for (auto _ : state) farbenanwenden();
}
BENCHMARK(BM_Farbenanwenden)->Unit(benchmark::kMicrosecond);

void BM_Bildschirmkopie(benchmark::State& state) {
    Laufendesprogramm programm;
    for (auto _ : state) {
        bildschirmausdrucken();
        drucker().aufzeichnung().leeren();
    }
}
BENCHMARK(BM_Bildschirmkopie)->Unit(benchmark::kMillisecond);

void BM_Schwarzweisskopie(benchmark::State& state) {
    Laufendesprogramm programm;
    for (auto _ : state) {
        bildschirmschwarzweissausdrucken();
        drucker().aufzeichnung().leeren();
    }
}
BENCHMARK(BM_Schwarzweisskopie)->Unit(benchmark::kMillisecond);

}  // namespace
