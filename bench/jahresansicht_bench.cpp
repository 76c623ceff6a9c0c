// The year overview as a clerk waits on it: the employer view of a case built and browsed to the
// next case (thirteen records read, 672 cells), and the view printed on the recording printer.
#include <benchmark/benchmark.h>

#include "benchordner.h"
#include "calc/kvcode.h"
#include "calc/monatsberechnung.h"
#include "mainwindow/befehlsstand.h"
#include "mainwindow/form1.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "storage/fallverwaltung.h"

namespace soldara {
namespace {

struct Hauptfensterzuerst {
    Hauptfensterzuerst() { hauptfensteranmelden(); }
};

// Ten cases of the municipal agreement computed in every month, and the spare behind them.
class Uebersichtsordner : private Hauptfensterzuerst, public bench::Benchordner {
public:
    Uebersichtsordner() {
        fallnummer = 1;
        for (int monat = 1; monat <= 12; ++monat) {
            monatsnummer = monat;
            fallmonatladen();
            Fallkopf[2] = 2;
            Fallkopf[4] = 12;
            Fallkopf[5] = 8;
            Fallkopf[7] = 3;
            kvcodesetzen();
            monatberechnen();
        }
        for (int fall = 2; fall <= 11; ++fall) {
            for (auto& datei : monatsdateien) datei.schreiben(static_cast<size_t>(fall), datei.lesen(1));
            jahresdatei.schreiben(static_cast<size_t>(fall), jahresdatei.lesen(1));
        }
        fallanzahl = 11;
        fallnamenladen();
        seitencode = 41;
        uebersichtsfall = 1;
        formular("Form3");
    }
    ~Uebersichtsordner() { formularezuruecksetzen(); }
    Uebersichtsordner(const Uebersichtsordner&) = delete;
    Uebersichtsordner& operator=(const Uebersichtsordner&) = delete;
};

void BM_ArbeitgebersichtBlaettern(benchmark::State& state) {
    Uebersichtsordner ordner;
    Steuerelement& lauf = formular("Form3").steuer("HScroll1");
    for (auto _ : state) lauf.wertsetzen(lauf.wert() + 1);
}
BENCHMARK(BM_ArbeitgebersichtBlaettern)->Unit(benchmark::kMicrosecond);

void BM_ArbeitgebersichtDrucken(benchmark::State& state) {
    Uebersichtsordner ordner;
    drucker().ausgabesetzen(nullptr);
    Steuerelement& drucken = formular("Form3").steuer("SSCommand3");
    int zaehler = 0;
    for (auto _ : state) {
        drucken.ausloesen(&Ereignisse::klick);
        if (++zaehler % 200 == 0) drucker().aufzeichnung().leeren();
    }
    drucker().aufzeichnung().leeren();
}
BENCHMARK(BM_ArbeitgebersichtDrucken)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace soldara
