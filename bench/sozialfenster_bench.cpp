// The transfer window into table S where a clerk waits: "Übertragen" with the recalculation of
// November and December, and the check grid built for 326 months.
#include <benchmark/benchmark.h>

#include <string>

#include "benchordner.h"
#include "calc/monatsberechnung.h"
#include "calculators/sozialumstieg/sozialfenster.h"
#include "common/satzdatei.h"
#include "platform/dialoge.h"
#include "storage/fallverwaltung.h"
#include "storage/jahreswechsel.h"

namespace soldara {
namespace {

// The scheme-14 rows of every Land area in each month of 2009, so that the case computes in any
// month and the window finds its October and November rows.
void tabellen2009schreiben() {
    std::filesystem::create_directories(std::filesystem::path(programmpfad) / "Tarife");
    for (int monat = 1; monat <= 12; ++monat) {
        Satzdatei datei(std::filesystem::path(programmpfad) / "Tarife" / ("2009" + std::to_string(monat) + ".ttt"), tarifsatzlaenge);
        for (int land = 0; land <= 17; ++land)
            for (int nummer = 239; nummer <= 260; ++nummer) {
                Tarifsatz satz;
                for (int i = 0; i <= 15; ++i) satz.betraege[size_t(i)] = 190000 + 11000 * i + (260 - nummer) * 5000;
                datei.schreiben(size_t(nummer + land * 660), tarifsatzkodieren(satz));
            }
    }
}

void waehlen(int zeile, int wert) {
    Fallkopf[size_t(zeile)] = int16_t(wert);
    zeilenwahl = zeile;
    aenderungswert = int16_t(wert);
    if (rechendienste.regelzeileanwenden) rechendienste.regelzeileanwenden(zeile);
}

// Case 1 of 2009 in old group `gruppe`, step `stufe`, October shown, the window open and worked
// through to a finished S step in group `gruppeS`.
Formular& fensterbereit(int gruppe, int stufe, bool s8, int gruppeS) {
    tabellen2009schreiben();
    jahrwaehlen(2009);
    fallnummereingabe = 1;
    fallwechseln();
    monatsnummer = 10;
    Fallkopf[20] = 9;
    speicherdienste.monatanzeigen();
    waehlen(4, 14);
    waehlen(5, gruppe);
    waehlen(7, stufe);
    monatberechnen();
    formular("form1").steuer("TVD").klicken();
    Formular& f = formular(sozialumstiegname);
    f.steuer("SSOption1", 0).klicken();
    if (s8) f.steuer("S8").klicken();
    Steuerelement& datum = f.steuer("Stufebeginn");
    datum.fokussetzen();
    datum.tippen("01.11.2008");
    datum.tastedruecken(13);
    f.steuer("EntgeltgruppeS", gruppeS).klicken();
    f.steuer("Mal", 0).klicken();
    return f;
}

void BM_SozialUebertragen(benchmark::State& state) {
    bench::Gestartetesprogramm programm;
    Formular& f = fensterbereit(7, 2, false, 11);
    if (!formulargeladen(sozialumstiegname) || !f.steuer("fertig").sichtbar()) {
        state.SkipWithError(("Fenster nicht fertig: Jahr " + std::to_string(arbeitsjahr) + ", Schema " + std::to_string(Fallkopf[4])).c_str());
        return;
    }
    f.steuer("SSCommand5").klicken();
    if (Fallkopf[20] != 10 || Fallkopf[5] != 11) {
        const auto& p = dialogskript().protokoll();
        state.SkipWithError(("Kein Übertrag: " + (p.empty() ? std::string("-") : p.back().text)).c_str());
        return;
    }
    for (auto _ : state) {
        f.steuer("SSCommand5").klicken();
        benchmark::DoNotOptimize(Fallkopf[5]);
    }
}
BENCHMARK(BM_SozialUebertragen)->Unit(benchmark::kMillisecond);

void BM_SozialPruefgitter(benchmark::State& state) {
    bench::Gestartetesprogramm programm;
    Formular& f = fensterbereit(6, 3, true, 10);
    if (!formulargeladen(sozialumstiegname) || !f.steuer("fertig").sichtbar()) {
        state.SkipWithError("Fenster nicht fertig");
        return;
    }
    for (auto _ : state) {
        // Opens the panel with a fresh build, then closes it again.
        f.steuer("Probe").klicken();
        f.steuer("Probe").klicken();
        benchmark::DoNotOptimize(f.steuer("SETabelle").gitter().textmatrix(327, 11));
    }
}
BENCHMARK(BM_SozialPruefgitter)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace soldara
