// A month saved alone as the clerk waits on it, at every Enter, in folders of 1 and 10,000 cases:
// an amount typed into row 9 of September without "-->DEZ" (which also moves the September basis
// of the special payment, kept in the master record), from its Enter until the main window has
// painted. Beside it a floor the benchmark writes itself with plain system calls: the records
// the Enter changed (the month's and the master record) written in place with the bytes they now
// hold and forced, file by file. The save writes them through the record journal and forces the
// journal, both files and the journal's wipe: it must stay near its floor, and the same in a
// folder of 10,000 cases as in one of one.
//
// Counters: Zeit_* the Enter's rounds and Boden_* the floor's in milliseconds (min, median, max),
// Verhaeltnis_median the middle of the rounds' ratios, Dateien the files the Enter wrote records
// into (the journal besides), Journal the journal files it wrote.
#include <benchmark/benchmark.h>

#include "common/arbeitsstand.h"
#include "platform/fenster.h"
#include "storage/fallverwaltung.h"

#include "benchordner.h"
#include "mainwindow/form1.h"
#ifdef SOLDARA_MIT_QT
#include <QApplication>
#include <memory>

#include "platform/qt/darstellung.h"
#endif

namespace soldara {
namespace {

void BM_MonatSpeichernGegenBoden(benchmark::State& state) {
#ifndef SOLDARA_MIT_QT
    state.SkipWithError("ohne Qt gebaut");
#else
    bench::Faelleordner ordner(static_cast<int>(state.range(0)));
    folgemonate = false;
    auto darstellung = bench::hauptfenstergezeigt();
    form1().steuer("mon", 8).klicken();
    darstellung->abgleichen();
    QApplication::processEvents();
    // September on screen and the amount typed, the Enter not yet pressed: every round changes the
    // month and the master record. The floor computes nothing, it only writes them.
    bench::eingabegegenbodenmessen(state, *darstellung, 9, [] {}, [] {});
#endif
}
BENCHMARK(BM_MonatSpeichernGegenBoden)->Arg(1)->Arg(10000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

}  // namespace
}  // namespace soldara
