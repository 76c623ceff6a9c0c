// What a user waits on in the sheet rows' option model: building a row's option box, a pay scheme
// chosen in March with its rule and the carry-forward to December, and the year's option lists
// rebuilt at a year switch.
#include <benchmark/benchmark.h>

#include "calc/fortschreibung.h"
#include "calc/monatsstand.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/textsatz.h"
#include "mainwindow/zeilen/auswahlbox.h"
#include "mainwindow/zeilen/auswahlboxfenster.h"
#include "mainwindow/form1.h"
#include "mainwindow/form1bindung.h"
#include "mainwindow/zeilen/listenladen.h"
#include "mainwindow/zeilen/regeln.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"

#include "benchordner.h"

namespace soldara {
namespace {

// The bench folder with a text catalogue whose records all hold a text, and the option model
// registered as the program does.
class Auswahlordner : public bench::Benchordner {
public:
    Auswahlordner() {
        auswahlregistrieren();
        for (int n = 1; n <= 7000; ++n) textsatzschreiben(textkatalog, static_cast<size_t>(n), "Katalogtext " + std::to_string(n));
        kostenstellennamenladen();
        auswahllistenladen();
        fallmonatladen();
    }
};

void BM_Auswahlbox(benchmark::State& state) {
    Auswahlordner ordner;
    const int zeile = static_cast<int>(state.range(0));
    Fallkopf[4] = 1;  // row 6 of pay scheme 1, group 5 has the longest list
    Fallkopf[5] = 5;
    dienstbezeichnungenladen();
    for (auto _ : state) {
        Auswahlbox b = auswahlboxbilden(zeile, 9000);
        benchmark::DoNotOptimize(b.eintraege.data());
    }
}
BENCHMARK(BM_Auswahlbox)->Arg(4)->Arg(6)->Arg(27)->Arg(53)->Unit(benchmark::kMicrosecond);

// The same boxes drawn on the main window's controls (headless window model).
void BM_AuswahlboxZeigen(benchmark::State& state) {
    Auswahlordner ordner;
    hauptfensteranmelden();
    auswahlfensteranmelden();
    const int zeile = static_cast<int>(state.range(0));
    Fallkopf[4] = 1;
    Fallkopf[5] = 5;
    dienstbezeichnungenladen();
    form1();
    for (auto _ : state) {
        zeilenwahl = zeile;
        auswahlboxzeigen();
        benchmark::DoNotOptimize(Fallkopf[zeile]);
    }
    hauptfensterdienstetrennen();
}
BENCHMARK(BM_AuswahlboxZeigen)->Arg(4)->Arg(6)->Arg(27)->Arg(53)->Unit(benchmark::kMicrosecond);

void BM_SchemaImMaerzMitFortschreibung(benchmark::State& state) {
    Auswahlordner ordner;
    folgemonate = true;
    int schema = 10;
    for (auto _ : state) {
        monatsnummer = 3;
        fallmonatladen();
        Fallkopf[20] = 2;
        Fallkopf[4] = static_cast<int16_t>(schema);
        regelzeileanwenden(4);
        aenderungscode = 104;
        aenderungswert = static_cast<int16_t>(schema);
        monatneuberechnen();
        schema = schema == 10 ? 12 : 10;
        benchmark::DoNotOptimize(Rechenspalte[45]);
    }
}
BENCHMARK(BM_SchemaImMaerzMitFortschreibung)->Unit(benchmark::kMillisecond);

void BM_AuswahllistenBeimJahreswechsel(benchmark::State& state) {
    Auswahlordner ordner;
    int jahr = 2011;
    for (auto _ : state) {
        arbeitsjahr = jahr;
        auswahllistenladen();
        jahr = jahr == 2011 ? 2010 : 2011;
        benchmark::DoNotOptimize(auswahllisten[37].data());
    }
    arbeitsjahr = 2011;
}
BENCHMARK(BM_AuswahllistenBeimJahreswechsel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace soldara
