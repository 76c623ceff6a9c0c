// The service-time calculators a clerk waits on: the period arithmetic every field change runs
// many times, one evaluation of the pay-seniority window, and opening the jubilee window, whose
// loading computes all its rows, sums, notice and jubilee dates from a stored record.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "benchordner.h"
#include "calculators/dienstzeiten/dienstalterberechnung.h"
#include "calculators/zeitraum.h"
#include "common/jdasatz.h"
#include "common/satzdatei.h"
#include "common/stammsatz.h"
#include "platform/fenster.h"

namespace {

using namespace soldara;

void BM_Datumsdifferenz(benchmark::State& state) {
    std::array<std::string, 1024> daten;
    unsigned zufall = 12345;
    for (auto& d : daten) {
        zufall = zufall * 1103515245u + 12345u;
        d = kalenderdatumschreiben({int(zufall >> 8) % 28 + 1, int(zufall >> 16) % 12 + 1, 1930 + int(zufall >> 20) % 91});
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(datumsdifferenz(daten[i % 1024], daten[(i * 7 + 3) % 1024]));
        ++i;
    }
}
BENCHMARK(BM_Datumsdifferenz);

void BM_Dienstalterberechnung(benchmark::State& state) {
    Bdaeingabe e;
    e.geburtstag = "15.03.1960";
    e.ernennung = "01.10.1997";
    e.eingangsamt = Eingangsamt::a1bisa12;
    e.rahmen1[0] = {"01.04.1991", "30.09.1991"};
    e.rahmen1[1] = {"01.01.1993", "31.12.1993"};
    e.rahmen2[0] = {"01.04.1995", "30.06.1996"};
    for (auto _ : state) benchmark::DoNotOptimize(dienstalterberechnen(e));
}
BENCHMARK(BM_Dienstalterberechnung);

// Opening the window on a case with fourteen stored periods, and closing it without saving.
void BM_JdaOeffnen(benchmark::State& state) {
    bench::Benchordner ordner;
    stammsatz.geburtsdatum = "15.03.1960";
    stammsatz.eintrittsdatum = "01.08.1990";
    Jdasatz satz;
    satz.altersjahre = 66;
    satz.altersmonate = 4;
    satz.datumsfelder[0] = stammsatz.geburtsdatum;
    satz.datumsfelder[1] = stammsatz.eintrittsdatum;
    for (int i = 1; i <= 14; ++i) {
        satz.datumsfelder[size_t(2 * i)] = kalenderdatumschreiben({1, 1, 1975 + i});
        satz.datumsfelder[size_t(2 * i + 1)] = kalenderdatumschreiben({30, 6, 1975 + i});
        satz.anrechnung[size_t(i - 1)] = -1;
    }
    satz.datumsfelder[31] = "15.11.2011";
    {
        Satzdatei datei(benutzerpfad() / "jda.011", jdasatzlaenge);
        datei.schreiben(1, jdasatzkodieren(satz));
    }
    for (auto _ : state) {
        Formular& f = formular("JDA");
        benchmark::DoNotOptimize(&f);
        f.entladen();
    }
}
BENCHMARK(BM_JdaOeffnen)->Unit(benchmark::kMillisecond);

}  // namespace
