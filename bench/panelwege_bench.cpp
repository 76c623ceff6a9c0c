// Opening and closing the panels a clerk calls from the sheet's row icons: the net-to-gross
// panel (icon 45 of line 47) beside the wage-tax derivation (icon 33). Each is measured from
// the click to the window as drawn, and from the closing click or key back to the sheet. Without
// Qt the window model alone; with Qt also the renderer's widgets brought in step with the model
// and the main window painted.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "benchordner.h"
#include "mainwindow/form1.h"
#include "panel/tablett.h"
#include "storage/fallverwaltung.h"

#ifdef SOLDARA_MIT_QT
#include <QWidget>

#include "platform/qt/darstellung.h"
#include "platform/qt/qtdienste.h"
#endif

namespace soldara {
namespace {

class Programm {
public:
    Programm() {
        std::string muster = (std::filesystem::temp_directory_path() / "soldara-bench-XXXXXX").string();
        pfad_ = ::mkdtemp(muster.data());
        bench::frischerprozess();
        programmpfad = pfad_.string() + "/";
        diensteregistrieren();
        anwendungstarten();
        formular("Splash").steuer("Timer1").ticken();
    }
    ~Programm() {
        bench::frischerprozess();
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

private:
    std::filesystem::path pfad_;
};

// The panel behind row icon `icon` opened by its click, and closed as a clerk closes it: the
// net-to-gross panel by its "Schließen", the other pages by Escape.
void oeffnen(int icon) { formular("form1").steuer("extra", icon).klicken(); }
void schliessen(int icon) {
    if (icon == 45) formular("form1").steuer("SSCommand1").klicken();
    else if (formulargeladen("Tablett")) tablett().tastedruecken(taste::escape);
}

struct Anzeige {
#ifdef SOLDARA_MIT_QT
    std::unique_ptr<qt::Darstellung> darstellung;
#endif
    void zeichnen() {
#ifdef SOLDARA_MIT_QT
        if (!darstellung) return;
        darstellung->abgleichen(true);
        if (QWidget* w = darstellung->fensterwidget(formular("form1"))) benchmark::DoNotOptimize(w->grab());
        QApplication::processEvents();
#endif
    }
};

void wegmessen(benchmark::State& state, Anzeige& anzeige, bool oeffnenmessen) {
    const int icon = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (!oeffnenmessen) {
            state.PauseTiming();
            oeffnen(icon);
            anzeige.zeichnen();
            state.ResumeTiming();
            schliessen(icon);
            anzeige.zeichnen();
        } else {
            oeffnen(icon);
            anzeige.zeichnen();
            state.PauseTiming();
            schliessen(icon);
            anzeige.zeichnen();
            state.ResumeTiming();
        }
    }
}

void BM_PanelOeffnen(benchmark::State& state) {
    Programm programm;
    Anzeige anzeige;
    wegmessen(state, anzeige, true);
}
void BM_PanelSchliessen(benchmark::State& state) {
    Programm programm;
    Anzeige anzeige;
    wegmessen(state, anzeige, false);
}
BENCHMARK(BM_PanelOeffnen)->Arg(45)->Arg(33)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelSchliessen)->Arg(45)->Arg(33)->Unit(benchmark::kMillisecond);

#ifdef SOLDARA_MIT_QT
void mitfenster(benchmark::State& state, bool oeffnenmessen) {
    bench::qtanwendung();
    Anzeige anzeige;
    anzeige.darstellung = std::make_unique<qt::Darstellung>();
    qt::qtdiensteeinrichten(*anzeige.darstellung);
    {
        Programm programm;
        anzeige.zeichnen();
        wegmessen(state, anzeige, oeffnenmessen);
        bench::frischerprozess();
        anzeige.darstellung->abgleichen(true);
    }
}
void BM_PanelOeffnenMitFenster(benchmark::State& state) { mitfenster(state, true); }
void BM_PanelSchliessenMitFenster(benchmark::State& state) { mitfenster(state, false); }
BENCHMARK(BM_PanelOeffnenMitFenster)->Arg(45)->Arg(33)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelSchliessenMitFenster)->Arg(45)->Arg(33)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace soldara
