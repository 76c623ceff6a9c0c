// The carry as the clerk sees it, in folders of 1, 1,000, 10,000 and 50,000 cases: the allowance of
// row 12 typed into January with "-->DEZ" on, from its Enter until the main window has painted,
// beside a floor the benchmark writes itself: the twelve months loaded and computed, and the
// records the carry changed written in place over their files with plain system calls and forced
// to disk. A change of one case must cost what it changes: near its floor, and near the carry in a
// folder of one case, however many cases the folder holds.
//
// Counters: Zeit_* the carry's rounds and Boden_* the floor's in milliseconds (min, median, max),
// Verhaeltnis_median the middle of the rounds' ratios, Dateien the files the carry wrote records
// into per Enter (the journal besides), Journal the journal files it wrote.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "calc/monatsberechnung.h"
#include "calc/monatsstand.h"
#include "common/arbeitsstand.h"
#include "common/satzdatei.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/satzjournal.h"
#include "storage/speicherdienste.h"

#include "benchordner.h"
#include "mainwindow/form1.h"
#ifdef SOLDARA_MIT_QT
#include <QApplication>
#include <memory>

#include "platform/qt/darstellung.h"
#endif

namespace soldara {
namespace {

namespace fs = std::filesystem;

void BM_FortschreibenImOrdnerGegenBoden(benchmark::State& state) {
#ifndef SOLDARA_MIT_QT
    state.SkipWithError("ohne Qt gebaut");
#else
    bench::Faelleordner ordner(static_cast<int>(state.range(0)));
    folgemonate = true;
    auto darstellung = bench::hauptfenstergezeigt();
    // January loaded and the amount typed, the Enter not yet pressed: every round changes January,
    // the later months and the master record. The floor loads and computes the twelve months.
    bench::eingabegegenbodenmessen(
        state, *darstellung, 12,
        [] {
            monatsnummer = 1;
            fallmonatladen();
        },
        [] {
            ereignisausfuehren([] {
                for (int monat = 1; monat <= 12; ++monat) {
                    monatsnummer = monat;
                    fallmonatladen();
                    monatberechnen();
                }
            });
        });
#endif
}
BENCHMARK(BM_FortschreibenImOrdnerGegenBoden)
    ->Arg(1)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(40);

}  // namespace
}  // namespace soldara
