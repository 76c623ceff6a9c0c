// The main window's colours run at every switch of year, level and month; a hard copy prepares
// the whole window, prints it on the recording printer and gives it back. The program is started
// on a fresh folder with every hook registered as the executable registers them.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/anwendungsstart.h"
#include "calc/dienste.h"
#include "calc/jahreswerte.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "mainwindow/bildschirmkopie.h"
#include "mainwindow/farbenanwenden.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"
#include "storage/speicherdienste.h"

namespace {

using namespace soldara;

class Laufendesprogramm {
public:
    Laufendesprogramm() {
        std::string muster = (std::filesystem::temp_directory_path() / "soldara-bench-XXXXXX").string();
        pfad_ = ::mkdtemp(muster.data());
        formularezuruecksetzen();
        alledateienschliessen();
        arbeitsstandzuruecksetzen();
        rechenstandzuruecksetzen();
        monatsstandzuruecksetzen();
        jahreswertezuruecksetzen();
        rechendienste = Rechendienste{};
        speicherdienste = Speicherdienste{};
        programmpfad = pfad_.string() + "/";
        diensteregistrieren();
        anwendungstarten();
        formular("Splash").steuer("Timer1").ticken();
    }
    ~Laufendesprogramm() {
        formularezuruecksetzen();
        alledateienschliessen();
        rechendienste = Rechendienste{};
        speicherdienste = Speicherdienste{};
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }

private:
    std::filesystem::path pfad_;
};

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
