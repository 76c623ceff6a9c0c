#pragma once
// A temporary user folder of 2011 for the benchmarks that run on real case files: the working
// state reset, every hook registered as the program registers them, a municipal pay row (record
// 208) and an allowance row (record 657) in every month's pay table, the year's working files and
// yearly settings open.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/anwendungsstart.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/tarifsatz.h"
#include "calc/dienste.h"
#include "calc/jahreswerte.h"
#include "platform/fenster.h"
#include "storage/speicherdienste.h"
#include "storage/einstellungen.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/jahresvorgaben.h"

namespace soldara::bench {

class Benchordner {
public:
    Benchordner() {
        std::string muster = (std::filesystem::temp_directory_path() / "soldara-bench-XXXXXX").string();
        pfad_ = ::mkdtemp(muster.data());
        arbeitsstandzuruecksetzen();
        rechenstandzuruecksetzen();
        monatsstandzuruecksetzen();
        datenpfad = pfad_.string() + "/";
        programmpfad = datenpfad;
        benutzerordner = "User001";
        arbeitsjahr = 2011;
        arbeitsebene = 0;
        monatsnummer = 1;
        fallnummer = 1;
        fallanzahl = 1;
        std::filesystem::create_directories(benutzerpfad());
        diensteregistrieren();
        tarifeschreiben();
        arbeitsdateienoeffnen();
        einstellungenladen();
        arbeitsjahr = 2011;
        jahresvorgabenladen();
        vorlagefallladen();
        fallnamenladen();
    }
    ~Benchordner() {
        alledateienschliessen();
        for (auto& t : tarifdateien) t.schliessen();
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

// The assembled program on a fresh temporary program folder, started through its start-up
// window as the executable starts it.
class Gestartetesprogramm {
public:
    Gestartetesprogramm() {
        std::string muster = (std::filesystem::temp_directory_path() / "soldara-bench-XXXXXX").string();
        pfad_ = ::mkdtemp(muster.data());
        alledateienschliessen();
        formularezuruecksetzen();
        arbeitsstandzuruecksetzen();
        rechenstandzuruecksetzen();
        monatsstandzuruecksetzen();
        jahreswertezuruecksetzen();
        rechendienste = Rechendienste{};
        speicherdienste = Speicherdienste{};
        programmpfad = pfad_.string() + "/";
        diensteregistrieren();
        anwendungstarten();
        formular("Splash").steuer("Timer1").ticken();
    }
    ~Gestartetesprogramm() {
        formularezuruecksetzen();
        alledateienschliessen();
        rechendienste = Rechendienste{};
        speicherdienste = Speicherdienste{};
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }
    Gestartetesprogramm(const Gestartetesprogramm&) = delete;
    Gestartetesprogramm& operator=(const Gestartetesprogramm&) = delete;

private:
    std::filesystem::path pfad_;
};

}  // namespace soldara::bench
