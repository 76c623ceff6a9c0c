// The month a user waits on after every input: one calculation of a full month with its save, and
// a change carried from January through the eleven later months with their record writes, on the
// real case files of a temporary user folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "calc/fortschreibung.h"
#include "calc/jahreswerte.h"
#include "calc/monatsberechnung.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/satzdatei.h"
#include "common/stammsatz.h"
#include "common/tarifsatz.h"
#include "platform/fenster.h"
#include "storage/einstellungen.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/satzjournal.h"

#include "benchordner.h"
#include "mainwindow/form1.h"
#include "storage/speicherdienste.h"
#ifdef SOLDARA_MIT_QT
#include <QApplication>
#include <memory>

#include "platform/qt/darstellung.h"
#endif

namespace soldara {
namespace {

// A half-time municipal employee with one allowance, computed for the whole year.
class Benutzerordner : public bench::Benchordner {
public:
    // `hauptfenster`: the main window registered and loaded, so that every recalculation draws
    // the sheet as in the program.
    explicit Benutzerordner(bool hauptfenster = false) : Benchordner({.hauptfenster = hauptfenster}) {
        fallmonatladen();
        bench::zulagenfallberechnen();
    }
};

void BM_MonatBerechnen(benchmark::State& state) {
    Benutzerordner ordner;
    for (auto _ : state) {
        monatberechnen();
        benchmark::DoNotOptimize(Rechenspalte[45]);
    }
}
BENCHMARK(BM_MonatBerechnen)->Unit(benchmark::kMicrosecond);

// The month as the program shows it: loaded by case storage, derived from the case's own records
// and the year's parameters, computed and saved.
void BM_MonatLadenUndBerechnen(benchmark::State& state) {
    Benutzerordner ordner;
    int monat = 1;
    for (auto _ : state) {
        monatsnummer = monat;
        fallmonatladen();
        monatberechnen();
        monat = monat % 12 + 1;
        benchmark::DoNotOptimize(Rechenspalte[45]);
    }
}
BENCHMARK(BM_MonatLadenUndBerechnen)->Unit(benchmark::kMicrosecond);

// The amount of row 12, an allowance the clerk enters, reaches every later month's record, so each
// run writes the eleven months and the master record again. A change of row 7 left every record of
// this case as it was, so no write was measured.
// The allowance of row 12 typed anew, switching between two amounts, and carried forward. The
// program carries a change inside the clerk's event (the Enter of the amount field): its start
// compares the files with the disk once, and events the sheet's redraw raises run inside it.
void zulagefortschreiben() {
    static int32_t betrag = 265000;
    betrag = betrag == 265000 ? 270000 : 265000;
    ereignisausfuehren([] {
        Eingabespalte[12] = betrag;
        aenderungscode = 212;
        aenderungsbetrag = betrag;
        monatneuberechnen();
    });
    benchmark::DoNotOptimize(Rechenspalte[45]);
}

void BM_AenderungFortschreiben(benchmark::State& state) {
    Benutzerordner ordner;
    folgemonate = true;
    for (auto _ : state) zulagefortschreiben();
}
BENCHMARK(BM_AenderungFortschreiben)->Unit(benchmark::kMicrosecond);

// The carry of BM_AenderungFortschreiben against its floor, in the same process and interleaved:
// each round times the carry, then the twelve months computed with nothing to save (loaded,
// computed, their records unchanged) and the records the carry changed written in place over
// their files with plain system calls and forced to disk (bench::Satzboden), nothing of the journal
// the carry goes through. Which files the carry changes is seen once through the file seam. The reported time is the
// carry's; both run inside one event, as the program runs them, so that both compare the files
// with the disk and look for another program's change of the pay tables once at its start.
// "Boden_us" the floor's, of which "Schreiben_us" the records' writes, "Verhaeltnis" the ratio of
// carry and floor, "Dateien" the files written.
// Range 0: 1 with the main window registered and shown, as the program carries a change; 2 the
// same on the screen as the clerk sees it: the main window drawn by the Qt renderer, the amount
// typed into row 12 of January beforehand, the time from its Enter until the window has painted.
void BM_FortschreibenGegenBoden(benchmark::State& state) {
    namespace fs = std::filesystem;
    const bool bildschirm = state.range(0) == 2;
    Benutzerordner ordner(state.range(0) >= 1);
    folgemonate = true;
    auto januarladen = [] {
        monatsnummer = 1;
        fallmonatladen();
    };
#ifdef SOLDARA_MIT_QT
    std::unique_ptr<qt::Darstellung> darstellung;
    if (bildschirm) darstellung = bench::hauptfenstergezeigt();
    // The amount typed, the Enter not yet pressed.
    auto tippen = [] {
        static int32_t betrag = 265000;
        betrag = betrag == 265000 ? 270000 : 265000;
        Steuerelement& feld = form1().steuer("t", 12);
        feld.fokussetzen();
        feld.markierungsetzen(0, feld.text().size() + 8);
        feld.tippen(betrag == 265000 ? "2650,00" : "2700,00");
    };
    auto entermalen = [&darstellung] {
        form1().steuer("t", 12).tastedruecken(taste::eingabe);
        darstellung->abgleichen();
        QApplication::processEvents();
        benchmark::DoNotOptimize(Rechenspalte[45]);
    };
#else
    if (bildschirm) {
        state.SkipWithError("ohne Qt gebaut");
        return;
    }
    auto tippen = [] {};
    auto entermalen = [] {};
#endif
    auto fortschreiben = [&] {
        if (bildschirm) entermalen();
        else zulagefortschreiben();
    };
    bench::Satzboden bodensaetze;
    bodensaetze.vorgangaufnehmen(
        [&] {
            januarladen();
            if (bildschirm) tippen();
            fortschreiben();
        },
        2011, 0);
    using Uhr = std::chrono::steady_clock;
    double zeit = 0, boden = 0, schreiben = 0, rechenzeit = 0, bodenrechenzeit = 0;
    for (auto _ : state) {
        januarladen();
        if (bildschirm) tippen();
        const double rechenbeginn = bench::prozessorsekunden();
        const auto beginn = Uhr::now();
        fortschreiben();
        const double sekunden = std::chrono::duration<double>(Uhr::now() - beginn).count();
        state.SetIterationTime(sekunden);
        zeit += sekunden;
        const double bodenrechenbeginn = bench::prozessorsekunden();
        rechenzeit += bodenrechenbeginn - rechenbeginn;
        bodensaetze.einlesen();
        const auto bodenbeginn = Uhr::now();
        ereignisausfuehren([] {
            for (int monat = 1; monat <= 12; ++monat) {
                monatsnummer = monat;
                fallmonatladen();
                monatberechnen();
            }
        });
        const auto schreibbeginn = Uhr::now();
        bodensaetze.schreiben();
        const auto bodenende = Uhr::now();
        boden += std::chrono::duration<double>(bodenende - bodenbeginn).count();
        bodenrechenzeit += bench::prozessorsekunden() - bodenrechenbeginn;
        schreiben += std::chrono::duration<double>(bodenende - schreibbeginn).count();
        benchmark::DoNotOptimize(Rechenspalte[45]);
    }
    state.counters["Boden_us"] = benchmark::Counter(boden * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["Schreiben_us"] = benchmark::Counter(schreiben * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["Verhaeltnis"] = boden > 0 ? zeit / boden : 0;
    state.counters["Dateien"] = static_cast<double>(bodensaetze.dateien());
    // On a shared machine the processor time of this thread says more than the clock.
    state.counters["Verhaeltnis_CPU"] = bodenrechenzeit > 0 ? rechenzeit / bodenrechenzeit : 0;
    state.counters["CPU_us"] = benchmark::Counter(rechenzeit * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["Boden_CPU_us"] = benchmark::Counter(bodenrechenzeit * 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FortschreibenGegenBoden)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(500)->Repetitions(5);
// On the screen each round also paints, and every round of both forces its files to disk: fewer rounds.
BENCHMARK(BM_FortschreibenGegenBoden)->Name("BM_FortschreibenBisGemaltGegenBoden")->Arg(2)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(300)->Repetitions(5);

}  // namespace
}  // namespace soldara
