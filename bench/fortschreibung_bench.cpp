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

// The half-time employee of the month benchmarks as case 1, and `anzahl` cases in all: the
// level's month and year files filled with copies of case 1.
class Faelleordner : public bench::Benchordner {
public:
    explicit Faelleordner(int anzahl) : Benchordner({.hauptfenster = true}) {
        fallmonatladen();
        bench::zulagenfallberechnen();
        if (anzahl > 1) vervielfaeltigen(anzahl);
    }

private:
    void vervielfaeltigen(int anzahl) {
        const auto dateien = ebenenfalldateien(2011, 0);
        alledateienschliessen();
        for (const Falldatei& d : dateien) {
            std::vector<char> satz(d.satzlaenge);
            {
                std::ifstream ein(d.pfad, std::ios::binary);
                ein.read(satz.data(), static_cast<std::streamsize>(satz.size()));
            }
            std::ofstream aus(d.pfad, std::ios::binary | std::ios::trunc);
            std::vector<char> block;
            for (int fall = 0; fall < anzahl;) {
                block.clear();
                for (int k = 0; k < 1024 && fall < anzahl; ++k, ++fall) block.insert(block.end(), satz.begin(), satz.end());
                aus.write(block.data(), static_cast<std::streamsize>(block.size()));
            }
        }
        bench::faelleoeffnen(anzahl);
    }
};

void BM_FortschreibenImOrdnerGegenBoden(benchmark::State& state) {
#ifndef SOLDARA_MIT_QT
    state.SkipWithError("ohne Qt gebaut");
#else
    Faelleordner ordner(static_cast<int>(state.range(0)));
    folgemonate = true;
    auto darstellung = bench::hauptfenstergezeigt();
    // January loaded and the amount typed, the Enter not yet pressed; two amounts in turn, so that
    // every round changes January, the later months and the master record.
    auto tippen = [] {
        static bool erster = true;
        erster = !erster;
        monatsnummer = 1;
        fallmonatladen();
        Steuerelement& feld = form1().steuer("t", 12);
        feld.fokussetzen();
        feld.markierungsetzen(0, feld.text().size() + 8);
        feld.tippen(erster ? "2650,00" : "2700,00");
    };
    auto entermalen = [&darstellung] {
        form1().steuer("t", 12).tastedruecken(taste::eingabe);
        darstellung->abgleichen();
        QApplication::processEvents();
        benchmark::DoNotOptimize(Rechenspalte[45]);
    };
    bench::Satzboden boden;
    const size_t journale = boden.vorgangaufnehmen(
        [&] {
            tippen();
            entermalen();
        },
        2011, 0);
    using Uhr = std::chrono::steady_clock;
    std::vector<double> zeiten, boeden, verhaeltnisse;
    for (auto _ : state) {
        tippen();
        const auto beginn = Uhr::now();
        entermalen();
        const double zeit = std::chrono::duration<double, std::milli>(Uhr::now() - beginn).count();
        state.SetIterationTime(zeit / 1000);
        boden.einlesen();
        const auto bodenbeginn = Uhr::now();
        ereignisausfuehren([] {
            for (int monat = 1; monat <= 12; ++monat) {
                monatsnummer = monat;
                fallmonatladen();
                monatberechnen();
            }
        });
        boden.schreiben();
        const double bodenzeit = std::chrono::duration<double, std::milli>(Uhr::now() - bodenbeginn).count();
        zeiten.push_back(zeit);
        boeden.push_back(bodenzeit);
        verhaeltnisse.push_back(bodenzeit > 0 ? zeit / bodenzeit : 0);
    }
    bench::rundenzaehlen(state, "Zeit", zeiten);
    bench::rundenzaehlen(state, "Boden", boeden);
    std::sort(verhaeltnisse.begin(), verhaeltnisse.end());
    if (!verhaeltnisse.empty()) state.counters["Verhaeltnis_median"] = verhaeltnisse[verhaeltnisse.size() / 2];
    state.counters["Dateien"] = static_cast<double>(boden.dateien());
    state.counters["Journal"] = static_cast<double>(journale);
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
