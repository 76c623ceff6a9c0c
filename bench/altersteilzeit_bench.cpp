// Part-time retirement where a clerk waits: an employee's month in the working phase with its
// comparison runs and its save, a civil servant's December in the release phase with the top-up,
// 1,000 such cases through the year, and page 199 laid out from the computed month.
#include <benchmark/benchmark.h>

#include <string>

#include "calc/kvcode.h"
#include "calc/monatsberechnung.h"
#include "calc/monatsstand.h"
#include "calc/tarifwerte.h"
#include "calculators/altersteilzeit/altersteilzeit.h"
#include "calculators/altersteilzeit/angestelltenblatt.h"
#include "calculators/altersteilzeit/atzmodus.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/satzdatei.h"
#include "common/tarifsatz.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"

#include "benchordner.h"

namespace soldara {
namespace {

// What a clerk enters: an employee paid 4,000.00 EUR by agreement in the working phase, or a
// married civil servant in the release phase; the mode set as the rows' rules set it.
void eingeben(bool angestellt) {
    Fallkopf[2] = 5;
    Fallkopf[4] = angestellt ? 25 : 0;
    Fallkopf[5] = angestellt ? 8 : 9;
    Fallkopf[7] = angestellt ? 3 : 5;
    if (angestellt) Eingabespalte[7] = 400000;  // paid by agreement: the gross is entered
    Fallkopf[25] = angestellt ? 5 : 39;
    Fallkopf[33] = 0;
    Fallkopf[36] = 1;
    Fallkopf[46] = 0;
    if (!angestellt) {
        Fallkopf[8] = 2;
        // Full time, 41 hours a week; the phase's share comes from lines 2 and 3.
        for (int z : {0, 1}) Eingabespalte[static_cast<size_t>(z)] = Rechenspalte[static_cast<size_t>(z)] = 4100000;
    }
    // Every gross line taxable, liable to contributions and to the levy, as a new case's are.
    for (auto* merker : {&steuermerker, &svmerker, &zvkmerker, &sonderzahlungsmerker}) merker->fill(-1);
    kvcodesetzen();
    Fallkopf[22] = angestellt ? 2 : 3;
    atzteilzeitprozent = 50;
    atzmodusstarten();
}

class Altersteilzeitordner : public bench::Benchordner {
public:
    explicit Altersteilzeitordner(bench::Fenster fenster = {}) : Benchordner(fenster) {
        besoldungschreiben();
        for (int fall : {1, 2}) {
            fallnummer = fall;
            for (int monat = 1; monat <= 12; ++monat) {
                monatsnummer = monat;
                fallmonatladen();
                eingeben(fall == 1);
                monatberechnen();
            }
        }
        fallanzahl = 3;
    }
    // Case 1 (the employee) and case 2 (the civil servant) copied into cases 3 to anzahl + 2.
    void vervielfaeltigen(int anzahl) {
        for (int fall = 3; fall <= anzahl + 2; ++fall) {
            const size_t vorlage = fall % 2 == 1 ? 1 : 2;
            for (auto& datei : monatsdateien) datei.schreiben(static_cast<size_t>(fall), datei.lesen(vorlage));
            jahresdatei.schreiben(static_cast<size_t>(fall), jahresdatei.lesen(vorlage));
        }
        fallanzahl = anzahl + 3;
    }
    // The civil servant's own row of the pay tables: a basic pay of 3,000.00 EUR and more by step.
    static void besoldungschreiben() {
        fallnummer = 2;
        monatsnummer = 1;
        fallmonatladen();
        eingeben(false);
        const auto satz = static_cast<size_t>(tarifsatznummerermitteln());
        Tarifsatz besoldung;
        for (int stufe = 0; stufe <= 11; ++stufe) besoldung.betraege[static_cast<size_t>(stufe)] = 300000 + 8000 * stufe;
        for (int monat = 1; monat <= 12; ++monat)
            Satzdatei(datenpfad + "Tarife/2011" + std::to_string(monat) + ".ttt", tarifsatzlaenge)
                .schreiben(satz, tarifsatzkodieren(besoldung));
    }
    static void monatzeigen(int fall, int monat) {
        fallnummer = fall;
        monatsnummer = monat;
        fallmonatladen();
    }
};

// The month's gross and top-up in euros beside the time: a month without pay would be quick too.
void betraegezeigen(benchmark::State& state) {
    state.counters["brutto"] = Rechenspalte[22] / 100.0;
    state.counters["aufstockung"] = Rechenspalte[34] / 100.0;
}

// Case 1 (the employee) in June, case 2 (the civil servant) in December.
void BM_MonatMitSpeichern(benchmark::State& state) {
    Altersteilzeitordner ordner;
    Altersteilzeitordner::monatzeigen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        monatberechnen();
        benchmark::DoNotOptimize(Rechenspalte[34]);
    }
    betraegezeigen(state);
}
BENCHMARK(BM_MonatMitSpeichern)->ArgNames({"fall", "monat"})->Args({1, 6})->Args({2, 12})->Unit(benchmark::kMicrosecond);

void BM_TausendAltersteilzeitfaelleZwoelfMonate(benchmark::State& state) {
    Altersteilzeitordner ordner;
    ordner.vervielfaeltigen(1000);
    for (auto _ : state) {
        for (int fall = 3; fall <= 1002; ++fall)
            for (int monat = 1; monat <= 12; ++monat) {
                Altersteilzeitordner::monatzeigen(fall, monat);
                monatberechnen();
            }
        benchmark::DoNotOptimize(Rechenspalte[34]);
    }
}
BENCHMARK(BM_TausendAltersteilzeitfaelleZwoelfMonate)->Unit(benchmark::kMillisecond)->Iterations(3);

// The sheet as the row icon of line 42 lays it out after the month's computation.
void BM_Angestelltenblatt(benchmark::State& state) {
    Altersteilzeitordner ordner({.hauptfenster = true, .tablett = true});
    Altersteilzeitordner::monatzeigen(1, 6);
    atzberechnen();
    for (auto _ : state) {
        angestelltenblattzeigen();
        benchmark::DoNotOptimize(seitencode);
    }
}
BENCHMARK(BM_Angestelltenblatt)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace soldara
