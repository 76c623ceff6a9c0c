// Key-down to handler in the main window: the three keys of a keyboard command typed into the
// assembled program until the handler a mouse click would run has run (the help page of a row,
// the month tab of March).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "benchordner.h"
#include "calc/dienste.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "mainwindow/hauptdienste.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"
#include "storage/speicherdienste.h"

namespace {

using namespace soldara;

// The program started as the executable starts it, typing into its main window.
class Programm : public bench::Gestartetesprogramm {
public:
    void tippen(const char* tasten) {
        Formular& f = formular("form1");
        for (const char* c = tasten; *c; ++c) f.tastedruecken(*c);
    }
};

void BM_TastenbefehlZeilenhilfe(benchmark::State& state) {
    Programm programm;
    int zeile = 0;
    hauptdienste.zeilenhilfeoeffnen = [&zeile](int z) { zeile = z; };
    for (auto _ : state) {
        programm.tippen("H21");
        benchmark::DoNotOptimize(zeile);
    }
}
BENCHMARK(BM_TastenbefehlZeilenhilfe)->Unit(benchmark::kMicrosecond);

void BM_TastenbefehlMonatsreiter(benchmark::State& state) {
    Programm programm;
    bool maerz = false;
    for (auto _ : state) {
        programm.tippen(maerz ? "M02" : "M03");
        maerz = !maerz;
    }
}
BENCHMARK(BM_TastenbefehlMonatsreiter)->Unit(benchmark::kMillisecond);

}  // namespace
