// Case after case in the assembled program: every month of 1,000 cases of four kinds loaded and
// computed (with its save) one after the other, as the recalculation of all cases and a clerk's
// payroll run go through a folder.
#include <benchmark/benchmark.h>

#include "calc/kvcode.h"
#include "calc/monatsberechnung.h"
#include "calc/monatsstand.h"
#include "common/arbeitsstand.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/jahresvorgaben.h"

#include "benchordner.h"

namespace soldara {
namespace {

// An employee with a fund, a married civil servant, a half-time employee, an employee in
// part-time retirement: what a clerk enters into each month.
void eingeben(int art) {
    constexpr struct {
        int land, schema, gruppe, stufe, fonds, steuerklasse;
    } arten[] = {{2, 12, 8, 3, 5, 0}, {5, 0, 9, 5, 39, 21}, {7, 13, 6, 2, 13, 0}, {0, 12, 9, 4, 7, 0}};
    const auto& a = arten[art];
    Fallkopf[2] = static_cast<int16_t>(a.land);
    Fallkopf[4] = static_cast<int16_t>(a.schema);
    Fallkopf[5] = static_cast<int16_t>(a.gruppe);
    Fallkopf[7] = static_cast<int16_t>(a.stufe);
    Fallkopf[25] = static_cast<int16_t>(a.fonds);
    Fallkopf[33] = static_cast<int16_t>(a.steuerklasse);
    Fallkopf[36] = 1;
    Fallkopf[46] = 0;
    kvcodesetzen();
    if (art == 1) Fallkopf[8] = 2;
    if (art == 2) Eingabespalte[1] = 1925000;
    if (art == 3) Fallkopf[22] = 2;
}

class Fallfolge : public bench::Benchordner {
public:
    explicit Fallfolge(int anzahl) : anzahl_(anzahl) {
        for (int art = 0; art < 4; ++art) {
            fallnummer = 1;
            for (int monat = 1; monat <= 12; ++monat) {
                monatsnummer = monat;
                fallmonatladen();
                eingeben(art);
                monatberechnen();
            }
            // Case 1 becomes every case 2 .. anzahl + 1 of this kind.
            for (int fall = 2; fall <= anzahl + 1; ++fall) {
                if (fall % 4 != art) continue;
                for (auto& datei : monatsdateien) datei.schreiben(static_cast<size_t>(fall), datei.lesen(1));
                jahresdatei.schreiben(static_cast<size_t>(fall), jahresdatei.lesen(1));
            }
        }
        fallanzahl = anzahl + 2;
    }

    void allemonate() {
        for (int fall = 2; fall <= anzahl_ + 1; ++fall) {
            fallnummer = fall;
            for (int monat = 1; monat <= 12; ++monat) {
                monatsnummer = monat;
                fallmonatladen();
                monatberechnen();
            }
        }
    }

private:
    int anzahl_;
};

void BM_TausendFaelleZwoelfMonate(benchmark::State& state) {
    Fallfolge folge(1000);
    for (auto _ : state) {
        folge.allemonate();
        benchmark::DoNotOptimize(Rechenspalte[45]);
    }
}
BENCHMARK(BM_TausendFaelleZwoelfMonate)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace soldara
