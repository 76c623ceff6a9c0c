// What a clerk waits on around the transition worksheets: building the end-step worksheets (pages
// 400 and 401) and the vested-amounts worksheet (page 179) with its chain, and the salary
// comparison (page 300) with both sides read from their month files, one side on its own, and its
// print on the recording printer.
#include <benchmark/benchmark.h>

#include "benchordner.h"
#include "calc/monatsberechnung.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "panel/arbeitsblattseiten.h"
#include "panel/besitzstandsblatt.h"
#include "panel/gehaltsvergleich.h"
#include "panel/seitenverteiler.h"
#include "platform/drucker.h"
#include "printing/gehaltsvergleichdruck.h"

namespace soldara {
namespace {

// A TVöD-Bund employee with a stored end-step increase of 100.00, every month computed; March shown.
class Blattordner : public bench::Benchordner {
public:
    explicit Blattordner(int schema) : Benchordner({.hauptfenster = true, .tablett = true}) {
        fallnummer = 1;
        for (int monat = 1; monat <= 12; ++monat) {
            monatsnummer = monat;
            fallmonatladen();
            Fallkopf[2] = 7;
            Fallkopf[4] = static_cast<int16_t>(schema);
            Fallkopf[5] = 8;
            Fallkopf[7] = 3;
            Eingabespalte[12] = 10000 * monat;
            monatberechnen();
        }
        monatsnummer = 3;
        Fallkopf[20] = 2;
        speicherdienste.monatanzeigen();
        stammwerte.stammzeilenbetraege[13] = 10000;
    }
};

void seiteoeffnen(int seite) {
    seitencode = static_cast<int16_t>(seite);
    tablettseitezeigen();
}

// Range 0: the page.
void BM_ArbeitsblattOeffnen(benchmark::State& state) {
    const int seite = static_cast<int>(state.range(0));
    Blattordner ordner(seite == 401 ? 11 : 10);
    for (auto _ : state) seiteoeffnen(seite);
}
BENCHMARK(BM_ArbeitsblattOeffnen)->Arg(179)->Arg(300)->Arg(400)->Arg(401)->Unit(benchmark::kMicrosecond);

void BM_BesitzstandsketteBerechnen(benchmark::State& state) {
    Blattordner ordner(10);
    seiteoeffnen(179);
    for (auto _ : state) besitzstandsketteberechnen();
}
BENCHMARK(BM_BesitzstandsketteBerechnen)->Unit(benchmark::kMicrosecond);

void BM_VergleichsseiteLaden(benchmark::State& state) {
    Blattordner ordner(10);
    seiteoeffnen(300);
    vergleichsseite = 2;
    for (auto _ : state) tablettdienste.vergleichsspalteladen();
}
BENCHMARK(BM_VergleichsseiteLaden)->Unit(benchmark::kMicrosecond);

void BM_GehaltsvergleichDrucken(benchmark::State& state) {
    Blattordner ordner(10);
    seiteoeffnen(300);
    drucker().ausgabesetzen(nullptr);
    int zaehler = 0;
    for (auto _ : state) {
        gehaltsvergleichdrucken();
        if (++zaehler % 1000 == 0) drucker().aufzeichnung().leeren();
    }
    drucker().aufzeichnung().leeren();
}
BENCHMARK(BM_GehaltsvergleichDrucken)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace soldara
