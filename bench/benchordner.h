#pragma once
// A temporary user folder of 2011 for the benchmarks that run on real case files: the state of a
// fresh process (no window, no hook, no value left by the benchmark before), every hook registered
// as the program registers them and the windows a benchmark asks for, a municipal pay row (record
// 208) and an allowance row (record 657) in every month's pay table, the year's working files and
// yearly settings open. Each benchmark so sets up what it needs, whichever ran before it.

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/anwendungsstart.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/satzdatei.h"
#include "common/tarifsatz.h"
#include "calc/dienste.h"
#include "calc/fortschreibung.h"
#include "calc/jahreswerte.h"
#include "calc/monatsberechnung.h"
#include "platform/fenster.h"
#include "storage/speicherdienste.h"
#include "storage/einstellungen.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/jahresvorgaben.h"
#include "storage/ordnerstempel.h"
#include "storage/ordnerwechsel.h"
#include "storage/satzjournal.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/form1bindung.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"

#ifdef SOLDARA_MIT_QT
#include <QApplication>
#include <memory>

#include "platform/qt/darstellung.h"
#endif

namespace soldara::bench {

// Processor time of the whole process, user and system, in seconds: every thread's, so that work
// the program or a floor hands to helper threads (files forced side by side) is counted as it is
// done. On a shared machine a ratio of two measurements in it says more than one of the clock.
inline double prozessorsekunden() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// What a fresh process holds: no form registered, no hook set, every value at its start.
inline void frischerprozess() {
    formularezuruecksetzen();
    ordnerschliessen();
    arbeitsstandzuruecksetzen();
    rechendienste = Rechendienste{};
    speicherdienste = Speicherdienste{};
    hauptdienste = Hauptdienste{};
    tablettdienste = Tablettdienste{};
    auswahlanzeige = Auswahlanzeige{};  // its hooks show the main window's list buttons
}

// A half-time municipal employee with one allowance, computed for the whole year in the open
// folder's case `fallnummer`, January loaded.
inline void zulagenfallberechnen() {
    Fallkopf[4] = 12;
    Fallkopf[5] = 8;
    Fallkopf[7] = 3;
    Fallkopf[8] = 1;
    Fallkopf[10] = 2;
    Fallkopf[13] = 40;
    Fallkopf[25] = 39;
    beamtenmultiplikator = angestelltenmultiplikator = Festkomma::ausganzzahl(1);
    Eingabespalte[0] = 3850000;
    Eingabespalte[1] = 1925000;
    for (auto* merker : {&steuermerker, &svmerker, &zvkmerker, &sonderzahlungsmerker, &teilzeitmerker})
        merker->fill(-1);
    atzmerker.fill(1);
    Rechenspalte[51] = 10000;
    tabellenfaktor = 1.0;
    for (int m = 0; m < 12; ++m) {
        Fallkopf[20] = static_cast<int16_t>(m);
        monatstagesetzen();
        monatberechnen();
    }
    monatsnummer = 1;
    fallmonatladen();
}

// The working files opened again on a folder whose files now hold `anzahl` cases, case 1's January loaded.
inline void faelleoeffnen(int anzahl) {
    arbeitsdateienoeffnen();
    fallanzahl = anzahl;
    fallnamenladen();
    fallnummer = 1;
    monatsnummer = 1;
    fallmonatladen();
}

// The floor of a change of a few records: the records a change wrote, written again in place over
// their files with the bytes they now hold and forced to disk, by plain system calls and nothing of
// the program's own design (no journal, no held writes). Records are added as (file, record length,
// record number); the files stay open from the first round on.
class Satzboden {
public:
    Satzboden() = default;
    ~Satzboden() {
        for (auto& [pfad, datei] : dateien_) ::close(datei.fd);
    }
    Satzboden(const Satzboden&) = delete;
    Satzboden& operator=(const Satzboden&) = delete;
    void aufnehmen(const std::filesystem::path& pfad, size_t satzlaenge, size_t nummer) {
        auto [it, neu] = dateien_.try_emplace(pfad);
        if (neu) it->second.fd = ::open(pfad.c_str(), O_RDWR | O_CLOEXEC);
        it->second.saetze.push_back({(nummer - 1) * satzlaenge, std::vector<char>(satzlaenge)});
    }
    // The records' present bytes, taken before the round so that the floor's time is the writes'.
    void einlesen() {
        for (auto& [pfad, datei] : dateien_)
            for (auto& [stelle, bytes] : datei.saetze)
                if (::pread(datei.fd, bytes.data(), bytes.size(), static_cast<off_t>(stelle)) < 0) bytes.assign(bytes.size(), 0);
    }
    void schreiben() {
        for (auto& [pfad, datei] : dateien_) {
            for (auto& [stelle, bytes] : datei.saetze)
                if (::pwrite(datei.fd, bytes.data(), bytes.size(), static_cast<off_t>(stelle)) < 0) return;
            ::fsync(datei.fd);
        }
    }
    // The records `vorgang` writes in place into the files of the level (the record journal aside),
    // seen once through the file seam: the floor writes the same records (the case's, or the one
    // settings record) of the same files. Gives how many journal files it wrote.
    size_t vorgangaufnehmen(const std::function<void()>& vorgang, int jahr, int ebene) {
        std::set<std::filesystem::path> geschrieben, journal;
        dateiaufrufpruefung = [&](Dateiaufruf art, const std::filesystem::path& pfad) {
            if (art != Dateiaufruf::schreiben) return true;
            if (pfad.filename().string().starts_with(satzjournalname)) journal.insert(pfad);
            else geschrieben.insert(pfad);
            return true;
        };
        vorgang();
        dateiaufrufpruefung = nullptr;
        const auto dateien = ebenenfalldateien(jahr, ebene);
        for (const std::filesystem::path& pfad : geschrieben) {
            auto d = std::find_if(dateien.begin(), dateien.end(), [&](const Falldatei& f) { return f.pfad == pfad; });
            if (d != dateien.end()) aufnehmen(pfad, d->satzlaenge, static_cast<size_t>(fallnummer));
            else aufnehmen(pfad, 584, 1);  // the settings record
        }
        return journal.size();
    }
    size_t dateien() const { return dateien_.size(); }

private:
    struct Datei {
        int fd = -1;
        std::vector<std::pair<size_t, std::vector<char>>> saetze;
    };
    std::map<std::filesystem::path, Datei> dateien_;
};

// Smallest, middle and largest of a benchmark's rounds as counters `name`_min, _median, _max.
inline void rundenzaehlen(benchmark::State& state, const std::string& name, std::vector<double> werte) {
    if (werte.empty()) return;
    std::sort(werte.begin(), werte.end());
    state.counters[name + "_min"] = werte.front();
    state.counters[name + "_median"] = werte[werte.size() / 2];
    state.counters[name + "_max"] = werte.back();
}

// The windows a benchmark works with besides the folder.
struct Fenster {
    bool hauptfenster = false;
    bool tablett = false;
};

class Benchordner {
public:
    explicit Benchordner(Fenster fenster = {}) {
        std::string muster = (std::filesystem::temp_directory_path() / "soldara-bench-XXXXXX").string();
        pfad_ = ::mkdtemp(muster.data());
        frischerprozess();
        datenpfad = pfad_.string() + "/";
        programmpfad = datenpfad;
        benutzerordner = "User001";
        arbeitsjahr = 2011;
        arbeitsebene = 0;
        monatsnummer = 1;
        fallnummer = 1;
        fallanzahl = 1;
        std::filesystem::create_directories(benutzerpfad());
        // Every folder the program opens holds the stamp of its state, which each operation moves on.
        ordnerstempelanlegen(benutzerpfad());
        diensteregistrieren();
        // The folder's start-up already paints the main window, so it is registered before the folder.
        if (fenster.hauptfenster) hauptfensteranmelden();
        if (fenster.tablett) tablettanmelden();
        tarifeschreiben();
        arbeitsdateienoeffnen();
        einstellungenladen();
        arbeitsjahr = 2011;
        jahresvorgabenladen();
        vorlagefallladen();
        fallnamenladen();
    }
    ~Benchordner() {
        // The windows' unloading ends the program's files; it has to happen while the folder exists.
        frischerprozess();
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }
    Benchordner(const Benchordner&) = delete;
    Benchordner& operator=(const Benchordner&) = delete;

private:
    void tarifeschreiben() {
        std::filesystem::create_directories(pfad_ / "Tarife");
        Tarifsatz entgelt;
        for (int s = 0; s <= 5; ++s) entgelt.betraege[static_cast<size_t>(s)] = 250000 + 5000 * s;
        Tarifsatz zulagen;
        zulagen.betraege[4] = 5000;
        for (int monat = 1; monat <= 12; ++monat) {
            Satzdatei datei(pfad_ / "Tarife" / ("2011" + std::to_string(monat) + ".ttt"), tarifsatzlaenge);
            datei.schreiben(208, tarifsatzkodieren(entgelt));
            datei.schreiben(657, tarifsatzkodieren(zulagen));
        }
    }

    std::filesystem::path pfad_;
};

// The half-time employee of the month benchmarks as case 1, and `anzahl` cases in all: the
// level's month and year files filled with copies of case 1.
class Faelleordner : public Benchordner {
public:
    explicit Faelleordner(int anzahl) : Benchordner({.hauptfenster = true}) {
        fallmonatladen();
        zulagenfallberechnen();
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
        faelleoeffnen(anzahl);
    }
};

// The assembled program on a fresh temporary program folder, started through its start-up
// window as the executable starts it.
class Gestartetesprogramm {
public:
    Gestartetesprogramm() {
        std::string muster = (std::filesystem::temp_directory_path() / "soldara-bench-XXXXXX").string();
        pfad_ = ::mkdtemp(muster.data());
        frischerprozess();
        programmpfad = pfad_.string() + "/";
        diensteregistrieren();
        anwendungstarten();
        formular("Splash").steuer("Timer1").ticken();
    }
    ~Gestartetesprogramm() {
        frischerprozess();
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }
    Gestartetesprogramm(const Gestartetesprogramm&) = delete;
    Gestartetesprogramm& operator=(const Gestartetesprogramm&) = delete;

private:
    std::filesystem::path pfad_;
};

#ifdef SOLDARA_MIT_QT
// The one Qt application of the benchmark process, made at its first use: every benchmark that
// needs Qt takes it from here. A second application object made beside it (a QGuiApplication for
// printing alone) would take its place as the process's instance, and every window shown after it
// would be refused ("Cannot create a QWidget without QApplication").
inline QApplication& qtanwendung() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QApplication* anwendung = new QApplication(argc, argv);
    return *anwendung;
}

// The main window on the month the globals name, shown and painted once by its own renderer, as
// the clerk sees it before typing.
inline std::unique_ptr<qt::Darstellung> hauptfenstergezeigt() {
    qtanwendung();
    auto darstellung = std::make_unique<qt::Darstellung>();
    Fallkopf[20] = 0;
    speicherdienste.monatanzeigen();
    form1().zeigen();
    darstellung->abgleichen(true);
    QApplication::processEvents();
    return darstellung;
}

// The clerk's Enter on an amount typed into sheet line `zeile`, two amounts in turn so that every
// round changes the records, measured from the Enter until the main window has painted, beside a
// floor: the records the first Enter wrote in place (the journal aside) written again with plain
// system calls and forced, after `bodenvorher` (what the floor computes, timed with it). `vorher`
// brings the month on screen before each typing. Counters: Zeit_* and Boden_* in milliseconds
// (min, median, max), Verhaeltnis_median the middle of the rounds' ratios, Dateien the files the
// Enter wrote records into, Journal the journal files it wrote.
inline void eingabegegenbodenmessen(benchmark::State& state, qt::Darstellung& darstellung, int zeile,
                                    const std::function<void()>& vorher, const std::function<void()>& bodenvorher) {
    bool erster = true;
    auto tippen = [&] {
        erster = !erster;
        vorher();
        Steuerelement& feld = form1().steuer("t", zeile);
        feld.fokussetzen();
        feld.markierungsetzen(0, feld.text().size() + 8);
        feld.tippen(erster ? "2650,00" : "2700,00");
    };
    auto entermalen = [&] {
        form1().steuer("t", zeile).tastedruecken(taste::eingabe);
        darstellung.abgleichen();
        QApplication::processEvents();
        benchmark::DoNotOptimize(Rechenspalte[45]);
    };
    Satzboden boden;
    const size_t journale = boden.vorgangaufnehmen(
        [&] {
            tippen();
            entermalen();
        },
        arbeitsjahr, arbeitsebene);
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
        bodenvorher();
        boden.schreiben();
        const double bodenzeit = std::chrono::duration<double, std::milli>(Uhr::now() - bodenbeginn).count();
        zeiten.push_back(zeit);
        boeden.push_back(bodenzeit);
        verhaeltnisse.push_back(bodenzeit > 0 ? zeit / bodenzeit : 0);
    }
    rundenzaehlen(state, "Zeit", zeiten);
    rundenzaehlen(state, "Boden", boeden);
    std::sort(verhaeltnisse.begin(), verhaeltnisse.end());
    if (!verhaeltnisse.empty()) state.counters["Verhaeltnis_median"] = verhaeltnisse[verhaeltnisse.size() / 2];
    state.counters["Dateien"] = static_cast<double>(boden.dateien());
    state.counters["Journal"] = static_cast<double>(journale);
}
#endif

}  // namespace soldara::bench
