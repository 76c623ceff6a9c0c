// The panel is unloaded and rebuilt from its design before nearly every page: the cost of a
// load and unload of a form with a pool of several hundred controls, and of a sheet redraw that
// looks up and writes every line's controls.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/drucker.h"
#include "platform/fenster.h"

namespace {

using namespace soldara;

void poolanmelden() {
    formularanmelden("pool", [](Formular& f) {
        f.feldanlegen(Steuerart::tafel, "Kasten", 0, 36);
        f.feldanlegen(Steuerart::beschriftung, "zeile", 0, 33);
        f.feldanlegen(Steuerart::textfeld, "Text", 0, 18);
        f.feldanlegen(Steuerart::optionsknopf, "opt", 0, 23);
        f.feldanlegen(Steuerart::kontrollkasten, "Check", 0, 9);
        f.feldanlegen(Steuerart::betragsfeld, "tdbnumber", 0, 13);
        f.feldanlegen(Steuerart::betragsfeld, "Dezi", 0, 11);
        f.feldanlegen(Steuerart::datumsfeld, "Datumsfeld", 0, 11);
        f.feldanlegen(Steuerart::auswahlliste, "combo", 0, 18);
        f.anlegen(Steuerart::gitter, "MSFlexGrid1").gitter().zeilensetzen(60);
        for (int i = 1; i <= 9; ++i) f.anlegen(Steuerart::knopf, "SSCommand" + std::to_string(i));
        f.feldanlegen(Steuerart::betragsfeld, "t", 0, 60);
        f.feldanlegen(Steuerart::knopf, "z", 0, 53);
        f.feldanlegen(Steuerart::knopf, "com", 0, 53);
        f.feldanlegen(Steuerart::beschriftung, "dem", 0, 53);
        f.feld("t").beiAenderung([](Steuerelement&) {});
    });
}

void BM_Formularladenentladen(benchmark::State& state) {
    poolanmelden();
    for (auto _ : state) {
        Formular& f = formular("pool");
        benchmark::DoNotOptimize(&f);
        f.entladen();
    }
    formularezuruecksetzen();
}
BENCHMARK(BM_Formularladenentladen);

void BM_Blattzeichnen(benchmark::State& state) {
    poolanmelden();
    Formular& f = formular("pool");
    int runde = 0;
    for (auto _ : state) {
        ++runde;
        for (int n = 0; n <= 53; ++n) {
            f.steuer("t", n).wertsetzen(runde * 100.0 + n);
            f.steuer("z", n).beschriftungsetzen(runde % 2 ? "lt. Tabelle" : "lt. Eingabe");
            f.steuer("dem", n).sichtbarsetzen(runde % 2 == 0);
        }
    }
    formularezuruecksetzen();
}
BENCHMARK(BM_Blattzeichnen);

}  // namespace

namespace {

// A statement of 150 rows in six columns with page breaks, on the recording output: the cost of
// the printer model's layout without a device.
void BM_Nachweisdrucken(benchmark::State& state) {
    Drucker& d = drucker();
    d.ausgabesetzen(nullptr);
    for (auto _ : state) {
        d.aufzeichnung().leeren();
        d.schriftsetzen({"courier new", 10, false, false, false});
        for (int zeile = 0; zeile < 150; ++zeile) {
            d.drucken({Tab(9), "Mustermann, Erika", Tab(40), "1.234,56", Tab(55), "234,56", Tab(70), "12,34",
                       Tab(85), "987,65", Tab(100), "3.456,78"});
            if (d.y() > 15000) d.neueseite();
        }
        benchmark::DoNotOptimize(d.dokumentbeenden());
    }
}
BENCHMARK(BM_Nachweisdrucken);

}  // namespace
