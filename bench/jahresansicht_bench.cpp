// The year overview as a clerk waits on it: the employer view of a case built and browsed to the
// next case (thirteen records read, 672 cells), the view printed on the recording printer, and
// the print template's comparison of a month at full time, part time and part month, and the
// batch of 1,000 employer views into one PDF file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "benchordner.h"
#include "calc/kvcode.h"
#include "calc/monatsberechnung.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/form1bindung.h"
#include "overviews/teilzeitvergleich.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "printing/gehaltsdruck.h"
#include "printing/seriendruck.h"
#include "storage/fallverwaltung.h"

#ifdef SOLDARA_MIT_QT
#include "platform/qt/qtdrucker.h"
#endif

namespace soldara {
namespace {

struct Hauptfensterzuerst {
    Hauptfensterzuerst() { hauptfensteranmelden(); }
};

// Cases of the municipal agreement computed in every month (ten unless said), and the spare
// behind them.
class Uebersichtsordner : private Hauptfensterzuerst, public bench::Benchordner {
public:
    explicit Uebersichtsordner(int faelle = 10) {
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
        for (int fall = 2; fall <= faelle + 1; ++fall) {
            for (auto& datei : monatsdateien) datei.schreiben(static_cast<size_t>(fall), datei.lesen(1));
            jahresdatei.schreiben(static_cast<size_t>(fall), jahresdatei.lesen(1));
        }
        fallanzahl = faelle + 1;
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

// One comparison: the month at full time, half time and ten days, then the month once more, the
// working state saved and put back around it.
void BM_Teilzeitvergleich(benchmark::State& state) {
    Uebersichtsordner ordner;
    fallnummer = 1;
    monatsnummer = 5;
    fallmonatladen();
    monatberechnen();
    Teilzeitvergleichssatz satz = teilzeitvergleichssatzbilden();
    satz[1] = satz[0] / 2;
    satz[3] = 1000000;
    for (auto _ : state) benchmark::DoNotOptimize(teilzeitvergleichrechnen(satz));
}
BENCHMARK(BM_Teilzeitvergleich)->Unit(benchmark::kMicrosecond);

#ifdef SOLDARA_MIT_QT
// Batch type 8: the employer view of cases 1 to 1,000, each built in the overview window and
// printed into the batch's one PDF file.
void BM_TausendArbeitgebersichtenInEinePdf(benchmark::State& state) {
    bench::qtanwendung();
    Uebersichtsordner ordner(1000);
    Formular& serie = formular("Seriendruck");
    serie.zeigen();
    serie.steuer("Anfang").textsetzen("1");
    serie.steuer("Ende").textsetzen("1000");
    seriendruckart = 8;
    const auto datei = std::filesystem::temp_directory_path() / "soldara-bench-arbeitgebersichten.pdf";
    for (auto _ : state) {
        qt::Pdfausgabe pdf(QString::fromStdString(datei.string()));
        drucker().ausgabesetzen(&pdf);
        benchmark::DoNotOptimize(seriedrucken());
        drucker().ausgabesetzen(nullptr);
    }
    state.counters["Datei_MB"] = static_cast<double>(std::filesystem::file_size(datei)) / (1024.0 * 1024.0);
    std::filesystem::remove(datei);
    seriendruckart = 16;
}
BENCHMARK(BM_TausendArbeitgebersichtenInEinePdf)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

}  // namespace
}  // namespace soldara
