// The case order on panel page 150 as the clerk sees it, in folders of 1 (2 for a move), 1,000, 10,000 and 50,000
// cases of all three levels (every record its case's own): a case moved down and up again, the last
// case deleted, a case deleted at seven eighths of the list, in the middle and at the front; from the
// click until the main window and the page have painted. Beside each click a floor the benchmark writes itself with plain system calls: the
// records the click changes (the cases' records that change their place in each of the 39 month
// and year files, and the settings record of a deletion) written in place with their present bytes,
// each file cut to its present length and forced to disk. Moving a case and deleting the last one
// change two records of each file however many cases the folder holds: they must cost near their
// floor, and in a folder of 50,000 cases no more a click than in one of 1,000. Deleting any other
// case moves every record behind it: it is measured against writing those in place.
//
// Counters: Zeit_* the click's rounds and Boden_* the floor's in milliseconds (min, median, max),
// Verhaeltnis_median the middle of the rounds' ratios, Saetze the records the floor writes,
// Prozessor_* the click's processor time in milliseconds (on a shared machine it shows what grows
// with the folder more steadily than the clock, which waits on the disk).
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/satzdatei.h"
#include "common/stammsatz.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"

#include "benchordner.h"
#ifdef SOLDARA_MIT_QT
#include <QApplication>
#include <memory>

#include "platform/qt/darstellung.h"
#endif

namespace soldara {
namespace {

namespace fs = std::filesystem;

enum Klick { verschieben = 0, letzterloeschen = 1, ersterloeschen = 2, siebenachtelloeschen = 3, mitteloeschen = 4 };

// The records `von` to `bis` of one file as they were, and its length, written back with plain
// system calls; for a floor the same records' present bytes written again in place.
struct Dateiabschnitt {
    fs::path pfad;
    size_t satzlaenge = 0;
    size_t von = 0, bis = 0;  // records, from 1
    std::vector<char> bytes;
    size_t laenge = 0;

    void lesen() {
        const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
        laenge = static_cast<size_t>(::lseek(fd, 0, SEEK_END));
        const size_t ende = std::min(laenge, bis * satzlaenge);
        const size_t anfang = (von - 1) * satzlaenge;
        bytes.assign(ende > anfang ? ende - anfang : 0, 0);
        if (!bytes.empty() && ::pread(fd, bytes.data(), bytes.size(), static_cast<off_t>(anfang)) < 0) bytes.clear();
        ::close(fd);
    }
    void schreiben() const {
        const int fd = ::open(pfad.c_str(), O_RDWR | O_CLOEXEC);
        if (!bytes.empty() && ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>((von - 1) * satzlaenge)) < 0) {
            ::close(fd);
            return;
        }
        if (::ftruncate(fd, static_cast<off_t>(laenge)) != 0) {
            ::close(fd);
            return;
        }
        ::fsync(fd);
        ::close(fd);
    }
};

// The 39 month and year files of the three levels, each holding `anzahl` cases: case 1 (the
// half-time employee of the month benchmarks) copied, every record marked with its case's number
// (in line 7 of a month, in the name of a master record), so that no two cases' records are equal.
class Ordnungsordner : public bench::Benchordner {
public:
    explicit Ordnungsordner(int anzahl) : Benchordner({.hauptfenster = true, .tablett = true}), anzahl_(anzahl) {
        fallmonatladen();
        bench::zulagenfallberechnen();
        alledateienschliessen();
        for (int ebene = 0; ebene <= 2; ++ebene)
            for (int m = 1; m <= 13; ++m) fuellen(ebene, m);
        bench::faelleoeffnen(anzahl);
    }
    int anzahl() const { return anzahl_; }

private:
    void fuellen(int ebene, int m) {
        const size_t laenge = m == 13 ? stammsatzlaenge : monatssatzlaenge;
        std::vector<char> satz(laenge);
        {
            std::ifstream ein(benutzerpfad() / falldateiname(2011, 0, m), std::ios::binary);
            ein.read(satz.data(), static_cast<std::streamsize>(satz.size()));
        }
        std::ofstream aus(benutzerpfad() / falldateiname(2011, ebene, m), std::ios::binary | std::ios::trunc);
        std::vector<char> block;
        for (int fall = 1; fall <= anzahl_;) {
            block.clear();
            for (int k = 0; k < 1024 && fall <= anzahl_; ++k, ++fall) {
                if (m == 13) {
                    std::string name = "Fall " + std::to_string(fall);
                    name.resize(35, ' ');
                    std::memcpy(satz.data() + 1535, name.data(), name.size());
                } else {
                    const int32_t marke = fall * 100 + ebene;
                    std::memcpy(satz.data() + 128, &marke, sizeof marke);
                }
                block.insert(block.end(), satz.begin(), satz.end());
            }
            aus.write(block.data(), static_cast<std::streamsize>(block.size()));
        }
    }
    int anzahl_;
};

// Records `von` to `bis` of every month and year file of the three levels, and the settings record.
std::vector<Dateiabschnitt> abschnitte(size_t von, size_t bis, bool einstellungen) {
    std::vector<Dateiabschnitt> a;
    for (int ebene = 0; ebene <= 2; ++ebene)
        for (const Falldatei& d : ebenenfalldateien(2011, ebene)) a.push_back({d.pfad, d.satzlaenge, von, bis, {}, 0});
    if (einstellungen) a.push_back({benutzerpfad() / "soldara11.dim", 584, 1, 1, {}, 0});
    for (Dateiabschnitt& s : a) s.lesen();
    return a;
}

void BM_FallordnungGegenBoden(benchmark::State& state) {
#ifndef SOLDARA_MIT_QT
    state.SkipWithError("ohne Qt gebaut");
#else
    const auto klick = static_cast<Klick>(state.range(0));
    Ordnungsordner ordner(static_cast<int>(state.range(1)));
    auto darstellung = bench::hauptfenstergezeigt();
    auto seitezeigen = [&](int markiert) {
        hauptdienste.tablettseitezeigen(150);  // gives the folder its blank spare behind the cases
        tablett().steuer("ssScroll1").wertsetzen(markiert);
        darstellung->abgleichen();
        QApplication::processEvents();
    };
    auto malen = [&] {
        darstellung->abgleichen();
        QApplication::processEvents();
    };
    const int n = ordner.anzahl();
    // The case a click works on, and the records of every file it changes: two neighbours in the
    // middle, or the deleted case, every case behind it and the spare.
    const int markiert = klick == verschieben || klick == mitteloeschen ? std::max(1, n / 2)
                         : klick == letzterloeschen                    ? n
                         : klick == siebenachtelloeschen               ? n - n / 8
                                                                       : 1;
    seitezeigen(markiert);
    const size_t von = static_cast<size_t>(markiert), bis = klick == verschieben ? von + 1 : static_cast<size_t>(n) + 1;
    // What a deletion changes, to be put back after each round (a folder of 50,000 cases deleted
    // before its last case shrinks by a case a round instead).
    const bool zuruecklegen = klick != verschieben && (klick == letzterloeschen || n <= 10000);
    const std::vector<Dateiabschnitt> vorher = zuruecklegen ? abschnitte(von, bis, true) : std::vector<Dateiabschnitt>{};
    using Uhr = std::chrono::steady_clock;
    std::vector<double> zeiten, boeden, verhaeltnisse, prozessor;
    size_t saetze = 0;
    bool hinunter = true;
    for (auto _ : state) {
        if (klick != verschieben) dialogskript().antworten(Antwort::ja, "endgültig gelöscht");
        const double prozessorbeginn = bench::prozessorsekunden();
        const auto beginn = Uhr::now();
        tablett().steuer(klick == verschieben ? (hinunter ? "SSCommand2" : "SSCommand1") : "SSCommand5").klicken();
        malen();
        const double zeit = std::chrono::duration<double, std::milli>(Uhr::now() - beginn).count();
        prozessor.push_back((bench::prozessorsekunden() - prozessorbeginn) * 1000);
        state.SetIterationTime(zeit / 1000);
        hinunter = !hinunter;
        // The floor: the same records as the click left them, written in place again.
        const size_t boden = klick != verschieben && !zuruecklegen ? static_cast<size_t>(fallanzahl) + 1 : bis;
        std::vector<Dateiabschnitt> nachher = abschnitte(von, boden, klick != verschieben);
        saetze = 0;
        for (const Dateiabschnitt& s : nachher) saetze += s.bytes.size() / s.satzlaenge;
        const auto bodenbeginn = Uhr::now();
        for (const Dateiabschnitt& s : nachher) s.schreiben();
        const double bodenzeit = std::chrono::duration<double, std::milli>(Uhr::now() - bodenbeginn).count();
        zeiten.push_back(zeit);
        boeden.push_back(bodenzeit);
        verhaeltnisse.push_back(bodenzeit > 0 ? zeit / bodenzeit : 0);
        if (zuruecklegen) {
            alledateienschliessen();
            for (const Dateiabschnitt& s : vorher) s.schreiben();
            dateistaendeveralten();
            arbeitsdateienoeffnen();
            fallanzahl = n + 1;
            fallnamenladen();
            seitezeigen(markiert);
        } else if (klick != verschieben) {
            seitezeigen(markiert);
        }
    }
    dialogskript().zuruecksetzen();
    bench::rundenzaehlen(state, "Zeit", zeiten);
    bench::rundenzaehlen(state, "Boden", boeden);
    bench::rundenzaehlen(state, "Prozessor", prozessor);
    std::sort(verhaeltnisse.begin(), verhaeltnisse.end());
    if (!verhaeltnisse.empty()) state.counters["Verhaeltnis_median"] = verhaeltnisse[verhaeltnisse.size() / 2];
    state.counters["Saetze"] = static_cast<double>(saetze);
#endif
}
// A move needs two cases; the last case deleted from a folder of one leaves the spare alone.
BENCHMARK(BM_FallordnungGegenBoden)
    ->ArgsProduct({{verschieben}, {2, 1000, 10000, 50000}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);
BENCHMARK(BM_FallordnungGegenBoden)
    ->ArgsProduct({{letzterloeschen}, {1, 1000, 10000, 50000}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);
BENCHMARK(BM_FallordnungGegenBoden)
    ->ArgsProduct({{ersterloeschen, siebenachtelloeschen, mitteloeschen}, {3, 1000, 10000, 50000}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

}  // namespace
}  // namespace soldara
