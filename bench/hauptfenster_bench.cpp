// The paths a pay clerk waits on in the main window: the sheet redraw, a month and a case
// switch, and an amount typed in March that is carried into April to December. The program is
// started on a fresh folder as the executable starts it.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/sozialversicherung.h"
#include "calc/steuerberechnung.h"
#include "common/arbeitsstand.h"
#include "mainwindow/zeilen/auswahlboxfenster.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/blattstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/form1bindung.h"
#include "mainwindow/rechenblatt.h"
#include "mainwindow/zeilen/regeln.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/jahresvorgaben.h"
#include "storage/programmstart.h"
#include "storage/speicherdienste.h"

namespace {

using namespace soldara;

// A started program in a temporary program folder with two cases.
class Gestartet {
public:
    Gestartet() {
        std::string muster = (std::filesystem::temp_directory_path() / "soldara-bench-XXXXXX").string();
        pfad_ = ::mkdtemp(muster.data());
        formularezuruecksetzen();
        alledateienschliessen();
        arbeitsstandzuruecksetzen();
        rechenstandzuruecksetzen();
        monatsstandzuruecksetzen();
        blattstandzuruecksetzen();
        auswahlstandzuruecksetzen();
        speicherdienste = Speicherdienste{};
        programmpfad = pfad_.string() + "/";
        datenpfad.clear();
        benutzerordner.clear();
        benutzernummer = 1;
        jahresvorgabendiensteanmelden();
        steuerschrittregistrieren();
        svschritteregistrieren();
        hauptfensteranmelden();
        auswahlregistrieren();
        auswahlfensteranmelden();
        programmbeginnen();
        formular("Splash").steuer("Timer1").ticken();
        fallnummereingabe = 2;
        fallwechseln();
        formular("form1").steuer("tdbnumber1").textsetzen("1");
    }
    ~Gestartet() {
        formularezuruecksetzen();
        hauptfensterdienstetrennen();
        alledateienschliessen();
        speicherdienste = Speicherdienste{};
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }
    Formular& f() { return formular("form1"); }

private:
    std::filesystem::path pfad_;
};

void BM_Blattanzeigen(benchmark::State& state) {
    Gestartet programm;
    for (auto _ : state) rechenblattanzeigen();
}
BENCHMARK(BM_Blattanzeigen)->Unit(benchmark::kMillisecond);

void BM_Monatswechsel(benchmark::State& state) {
    Gestartet programm;
    int i = 0;
    for (auto _ : state) programm.f().steuer("mon", (i++ % 2) ? 2 : 5).klicken();
}
BENCHMARK(BM_Monatswechsel)->Unit(benchmark::kMillisecond);

void BM_Fallwechsel(benchmark::State& state) {
    Gestartet programm;
    int i = 0;
    for (auto _ : state) programm.f().steuer("tdbnumber1").textsetzen((i++ % 2) ? "1" : "2");
}
BENCHMARK(BM_Fallwechsel)->Unit(benchmark::kMillisecond);

// An amount typed into line 7 in March and Enter: recalculation, save and carry-forward into
// April to December.
void BM_BetragImMaerzMitFortschreibung(benchmark::State& state) {
    Gestartet programm;
    programm.f().steuer("mon", 2).klicken();
    Steuerelement& feld = programm.f().steuer("t", 7);
    int i = 0;
    for (auto _ : state) {
        feld.fokussetzen();
        feld.textsetzen((i++ % 2) ? "2500" : "2600,50");
        feld.tastedruecken(taste::eingabe);
    }
}
BENCHMARK(BM_BetragImMaerzMitFortschreibung)->Unit(benchmark::kMillisecond);

}  // namespace
