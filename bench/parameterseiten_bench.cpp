// The parameter pages a pay clerk opens and waits on: every page built on the panel of a started
// program, the special-payment month table of a case, and the step calculator over the year.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "benchordner.h"
#include "calc/dienste.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/sonderzahlungsmonate.h"
#include "common/arbeitsstand.h"
#include "panel/parameterseiten/parameterseiten.h"
#include "panel/seitenverteiler.h"
#include "panel/tablett.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/speicherdienste.h"

namespace {

using namespace soldara;

// The program started in a temporary program folder, a civil servant's case computed for the
// year, its November on the main window.
class Gestartet : public bench::Gestartetesprogramm {
public:
    Gestartet() {
        fallnummereingabe = 1;
        fallwechseln();
        for (int monat = 1; monat <= 12; ++monat) {
            monatsnummer = monat;
            Fallkopf[20] = static_cast<int16_t>(monat - 1);
            speicherdienste.monatanzeigen();
            Fallkopf[2] = 7;
            Fallkopf[4] = 0;
            Fallkopf[5] = 7;
            Fallkopf[1] = 0;
            datumsfeld = "01.03.2005";
            dienstaufrufen(speicherdienste.monatberechnen);
        }
    }
};

Gestartet& programm() {
    static Gestartet g;
    return g;
}

void seitebauen(benchmark::State& state) {
    programm();
    const int seite = static_cast<int>(state.range(0));
    for (auto _ : state) {
        seitencode = seite;
        tablettseitezeigen();
        benchmark::DoNotOptimize(tablett().sichtbar());
    }
}
BENCHMARK(seitebauen)->Arg(9)->Arg(64)->Arg(84)->Arg(85)->Arg(111)->Arg(117)->Arg(222)->Arg(230)->Arg(273)->Arg(500)->Arg(555)
    ->Unit(benchmark::kMillisecond);

// The month table of page 555 computed and shown again, as a choice in one of its lists does.
void sonderzahlungstabelle(benchmark::State& state) {
    programm();
    seitencode = 555;
    tablettseitezeigen();
    for (auto _ : state) {
        sonderzahlungsmonatetabelle({7, false, {}});
        sonderzahlungsmonategitterfuellen();
    }
}
BENCHMARK(sonderzahlungstabelle)->Unit(benchmark::kMillisecond);

}  // namespace
