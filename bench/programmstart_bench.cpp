// Start-up to the main window: the program's own work from the executable's start call until the
// main window is on screen, on a program folder an earlier start has laid out. The start-up
// window's wait is left out: its timer fires at once. Without Qt the window model alone; with Qt
// also the renderer's widgets and one painting of the main window, as the executable shows it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "benchordner.h"

#ifdef SOLDARA_MIT_QT
#include <QPixmap>
#include <QWidget>

#include "platform/qt/darstellung.h"
#include "platform/qt/qtdienste.h"
#endif

namespace soldara {
namespace {

class Programmordner {
public:
    Programmordner() {
        std::string muster = (std::filesystem::temp_directory_path() / "soldara-bench-XXXXXX").string();
        pfad_ = ::mkdtemp(muster.data());
    }
    ~Programmordner() {
        bench::frischerprozess();
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }
    Programmordner(const Programmordner&) = delete;
    Programmordner& operator=(const Programmordner&) = delete;

    // As main() starts the program, up to the start-up window's timer.
    void starten() {
        bench::frischerprozess();
        programmpfad = pfad_.string() + "/";
        diensteregistrieren();
        anwendungstarten();
    }

private:
    std::filesystem::path pfad_;
};

void BM_Programmstart(benchmark::State& state) {
    Programmordner ordner;
    ordner.starten();  // the first start lays out the folder
    formular("Splash").steuer("Timer1").ticken();
    for (auto _ : state) {
        state.PauseTiming();
        bench::frischerprozess();  // the program before ends untimed
        state.ResumeTiming();
        ordner.starten();
        formular("Splash").steuer("Timer1").ticken();
        benchmark::DoNotOptimize(formulargeladen("form1"));
    }
}
BENCHMARK(BM_Programmstart)->Unit(benchmark::kMillisecond);

#ifdef SOLDARA_MIT_QT
void BM_ProgrammstartMitFenster(benchmark::State& state) {
    bench::qtanwendung();
    Programmordner ordner;
    auto einmal = [&] {
        auto darstellung = std::make_unique<qt::Darstellung>();
        qt::qtdiensteeinrichten(*darstellung);
        ordner.starten();
        formular("Splash").steuer("Timer1").ticken();
        darstellung->abgleichen(true);
        QWidget* hauptfenster = darstellung->fensterwidget(formular("form1"));
        if (hauptfenster) benchmark::DoNotOptimize(hauptfenster->grab());
        QApplication::processEvents();
        return darstellung;
    };
    auto darstellung = einmal();  // the first start lays out the folder
    for (auto _ : state) {
        state.PauseTiming();
        bench::frischerprozess();
        darstellung->abgleichen(true);
        darstellung.reset();
        state.ResumeTiming();
        darstellung = einmal();
    }
    bench::frischerprozess();
    darstellung->abgleichen(true);
}
BENCHMARK(BM_ProgrammstartMitFenster)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace soldara
