// The case order on panel page 150 as the clerk sees it, in folders of 1 (2 for a move), 1,000, 10,000 and 50,000
// cases of all three levels (every record its case's own): a case moved down and up again, the last
// case deleted, a case deleted at seven eighths of the list, in the middle and at the front; from the
// click until the main window and the page have painted. Beside each click a floor the benchmark
// writes itself with plain system calls, the same change done plainly: of the 39 month and year
// files and the settings, the records whose bytes the click changed, each file's neighbouring ones
// in one write, written in place on this thread; then each file cut to its new length and forced,
// side by side on up to eight threads as the program forces its files. A deletion's floor starts
// from the files as they were before the click (put back first), so that it cuts them as the click
// did. Moving a case and deleting the last one change two records of each file however many cases
// the folder holds: they must cost near their floor, and in a folder of 50,000 cases no more a click
// than in one of 1,000. Deleting any other case moves every record behind it: it is measured
// against writing those in place.
//
// Counters: Zeit_* the click's rounds and Boden_* the floor's in milliseconds (min, median, max),
// Verhaeltnis_median the middle of the rounds' ratios, Saetze the records the floor writes,
// Prozessor_* the click's and Bodenprozessor_* the floor's processor time in milliseconds, of every
// thread of the process (on a shared machine it shows what grows with the folder more steadily than
// the clock, which waits on the disk).
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <thread>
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
// system calls (to put a folder back after a round).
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

// The floor's work on one file: its records that differ, neighbours joined into one write each
// (offset, bytes), and the length it is cut to (none: it keeps its length).
struct Bodendatei {
    fs::path pfad;
    std::vector<std::pair<off_t, std::span<const char>>> laeufe;
    std::optional<off_t> laenge;
};

// What the floor writes to turn `davor` into `danach` (the same files and records, in the same
// order): the records whose bytes differ (all of `danach` where `davor` is empty, the state before
// being unknown), and the cut where a file got shorter. `saetze` counts the records.
std::vector<Bodendatei> bodenplanen(const std::vector<Dateiabschnitt>& davor, const std::vector<Dateiabschnitt>& danach, size_t& saetze) {
    std::vector<Bodendatei> plan;
    saetze = 0;
    for (size_t i = 0; i < danach.size(); ++i) {
        const Dateiabschnitt& n = danach[i];
        const Dateiabschnitt* v = i < davor.size() ? &davor[i] : nullptr;
        Bodendatei d{n.pfad, {}, std::nullopt};
        const size_t l = n.satzlaenge;
        for (size_t k = 0; k < n.bytes.size() / l; ++k) {
            const bool gleich = v && (k + 1) * l <= v->bytes.size() && std::memcmp(v->bytes.data() + k * l, n.bytes.data() + k * l, l) == 0;
            if (gleich) continue;
            ++saetze;
            const auto stelle = static_cast<off_t>((n.von - 1 + k) * l);
            if (!d.laeufe.empty() && d.laeufe.back().first + static_cast<off_t>(d.laeufe.back().second.size()) == stelle)
                d.laeufe.back().second = std::span(d.laeufe.back().second.data(), d.laeufe.back().second.size() + l);
            else
                d.laeufe.emplace_back(stelle, std::span(n.bytes.data() + k * l, l));
        }
        if (v && n.laenge < v->laenge) d.laenge = static_cast<off_t>(n.laenge);
        if (!d.laeufe.empty() || d.laenge) plan.push_back(std::move(d));
    }
    return plan;
}

// The floor: each file opened, its runs written, then cut and forced side by side on up to eight
// threads (this one and seven helpers started for it), as the program ends an operation on its files.
void bodenschreiben(const std::vector<Bodendatei>& plan) {
    std::vector<int> fds;
    fds.reserve(plan.size());
    for (const Bodendatei& d : plan) {
        const int fd = ::open(d.pfad.c_str(), O_RDWR | O_CLOEXEC);
        for (const auto& [stelle, bytes] : d.laeufe)
            if (fd >= 0 && ::pwrite(fd, bytes.data(), bytes.size(), stelle) < 0) break;
        fds.push_back(fd);
    }
    std::atomic<size_t> naechste{0};
    auto arbeiten = [&] {
        for (size_t i; (i = naechste.fetch_add(1)) < plan.size();) {
            if (fds[i] < 0) continue;
            if (plan[i].laenge && ::ftruncate(fds[i], *plan[i].laenge) != 0) continue;
            ::fsync(fds[i]);
        }
    };
    std::vector<std::thread> helfer;
    for (size_t k = 1; k < std::min<size_t>(plan.size(), 8); ++k) helfer.emplace_back(arbeiten);
    arbeiten();
    for (std::thread& h : helfer) h.join();
    for (int fd : fds)
        if (fd >= 0) ::close(fd);
}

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
    auto zuruecklegenalle = [&] {
        for (const Dateiabschnitt& s : vorher) s.schreiben();
    };
    using Uhr = std::chrono::steady_clock;
    std::vector<double> zeiten, boeden, verhaeltnisse, prozessor, bodenprozessor;
    size_t saetze = 0;
    bool hinunter = true;
    for (auto _ : state) {
        if (klick != verschieben) dialogskript().antworten(Antwort::ja, "endgültig gelöscht");
        // The records as they are before the click, to tell which ones it changes (a move goes back
        // and forth; a deletion put back each round starts from `vorher`).
        const std::vector<Dateiabschnitt> davor = klick == verschieben ? abschnitte(von, bis, true) : vorher;
        const double prozessorbeginn = bench::prozessorsekunden();
        const auto beginn = Uhr::now();
        tablett().steuer(klick == verschieben ? (hinunter ? "SSCommand2" : "SSCommand1") : "SSCommand5").klicken();
        malen();
        const double zeit = std::chrono::duration<double, std::milli>(Uhr::now() - beginn).count();
        prozessor.push_back((bench::prozessorsekunden() - prozessorbeginn) * 1000);
        state.SetIterationTime(zeit / 1000);
        hinunter = !hinunter;
        // The floor: the same change done plainly, from the files as they were before the click where
        // they are put back (else over the click's own records, written again as they are).
        const size_t boden = klick != verschieben && !zuruecklegen ? static_cast<size_t>(fallanzahl) + 1 : bis;
        const std::vector<Dateiabschnitt> nachher = abschnitte(von, boden, true);
        const std::vector<Bodendatei> plan = bodenplanen(davor, nachher, saetze);
        if (zuruecklegen) zuruecklegenalle();
        const double bodenprozessorbeginn = bench::prozessorsekunden();
        const auto bodenbeginn = Uhr::now();
        bodenschreiben(plan);
        const double bodenzeit = std::chrono::duration<double, std::milli>(Uhr::now() - bodenbeginn).count();
        bodenprozessor.push_back((bench::prozessorsekunden() - bodenprozessorbeginn) * 1000);
        zeiten.push_back(zeit);
        boeden.push_back(bodenzeit);
        verhaeltnisse.push_back(bodenzeit > 0 ? zeit / bodenzeit : 0);
        if (zuruecklegen) {
            alledateienschliessen();
            zuruecklegenalle();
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
    bench::rundenzaehlen(state, "Bodenprozessor", bodenprozessor);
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
