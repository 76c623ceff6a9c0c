// Start-up to the main window: the program's own work from the executable's start call until the
// main window is on screen, on a program folder an earlier start has laid out. The start-up
// window's wait is left out: its timer fires at once. Without Qt the window model alone; with Qt
// the run as the executable shows it: the start-up window made, shown and drawn, its timer's
// start of the program (registry, settings, template case, tables, the case's month), the main
// window's widgets, and the main window drawn once by the window system's first exposure, up to
// the frame handed to the screen. The Qt application, its style and the font configuration are
// made once per process before; the first start of the process, which pays for them, is given
// apart as "kalt_ms".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "benchordner.h"

#ifdef SOLDARA_MIT_QT
#include <QApplication>
#include <QEvent>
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
// Notes the first painting of a window; the window system paints it and its children and hands
// the frame on in one go, so that frame is drawn once the event loop returns from the painting.
class Erstesbild : public QObject {
public:
    bool gemalt = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) gemalt = true;
        return false;
    }
};

// Brings the window model's windows onto the screen and waits for the first frame of the window
// of a form; false when it was never drawn.
bool erstesbildabwarten(qt::Darstellung& darstellung, const char* formularname) {
    darstellung.abgleichen(true);
    QWidget* fenster = darstellung.fensterwidget(formular(formularname));
    if (!fenster) return false;
    Erstesbild bild;
    fenster->installEventFilter(&bild);
    for (int runde = 0; !bild.gemalt && runde < 1000; ++runde) QApplication::processEvents();
    fenster->removeEventFilter(&bild);
    return bild.gemalt;
}

void BM_ProgrammstartMitFenster(benchmark::State& state) {
    bench::qtanwendung();
    Programmordner ordner;
    auto einmal = [&] {
        auto darstellung = std::make_unique<qt::Darstellung>();
        qt::qtdiensteeinrichten(*darstellung);
        ordner.starten();
        if (!erstesbildabwarten(*darstellung, "Splash")) state.SkipWithError("Startfenster nicht gezeichnet");
        formular("Splash").steuer("Timer1").ticken();
        if (!erstesbildabwarten(*darstellung, "form1")) state.SkipWithError("Hauptfenster nicht gezeichnet");
        return darstellung;
    };
    const auto kalt = std::chrono::steady_clock::now();
    auto darstellung = einmal();  // the first start lays out the folder
    state.counters["kalt_ms"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kalt).count();
    for (auto _ : state) {
        state.PauseTiming();
        bench::frischerprozess();
        darstellung->abgleichen(true);
        darstellung.reset();
        // The windows before go untimed: outside an event loop Qt deletes what waits for its
        // deletion only when told, and a thousand widgets left over from each start would slow
        // every later one's search of the top-level windows.
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
