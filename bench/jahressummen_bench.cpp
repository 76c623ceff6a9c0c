// The annual totals window as a clerk waits on it, on 1,000 cases x 12 months: opening the window
// (all cases read and the case order drawn), the cost-centre order, one entry of the list, and
// the case list of 1,000 cases printed into one PDF file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "benchordner.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "mainwindow/form1.h"
#include "overviews/jahressummen.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"

#ifdef SOLDARA_MIT_QT
#include <QGuiApplication>

#include "platform/qt/qtdrucker.h"
#endif

namespace soldara {
namespace {

struct Anmeldungzuerst {
    Anmeldungzuerst() {
        hauptfensteranmelden();
        jahressummenanmelden();
    }
};

// 1,000 cases (a third civil servants) spread over ten cost centres, and the spare behind them.
class Summenordner : private Anmeldungzuerst, public bench::Benchordner {
public:
    Summenordner() {
        for (int fall = 1; fall <= 1001; ++fall) {
            for (size_t m = 0; m < 12; ++m) {
                Monatssatz satz;
                satz.fallkopf[3] = static_cast<int16_t>(fall % 3 == 0 ? 3 : 12);  // element 4: civil servant or employee
                satz.fallkopf[26] = static_cast<int16_t>(fall % 10);             // element 27: the cost centre
                satz.zeilen[0] = satz.zeilen[1] = 3850000;
                satz.zeilen[22] = 300000 + fall;
                satz.zeilen[31] = 12000;
                for (size_t j = 0; j < 4; ++j) satz.arbeitgeberblock[j] = 20000 + static_cast<int32_t>(j);
                satz.arbeitgeberblock[29] = 300;
                satz.arbeitgeberblock[34] = 300000;
                monatsdateien[m].schreiben(static_cast<size_t>(fall), monatssatzkodieren(satz));
            }
            jahresdatei.schreiben(static_cast<size_t>(fall), jahresdatei.lesen(1));
        }
        fallanzahl = 1001;
        fallnamenladen();
        kostenstellennamenladen();
    }
    ~Summenordner() { formularezuruecksetzen(); }
    Summenordner(const Summenordner&) = delete;
    Summenordner& operator=(const Summenordner&) = delete;
};

void BM_JahressummenOeffnen(benchmark::State& state) {
    Summenordner ordner;
    for (auto _ : state) {
        formular("Form2").zeigen();
        state.counters["Zeilen"] = formular("Form2").steuer("MSFlexGrid1").gitter().zeilen();
        formular("Form2").entladen();
    }
}
BENCHMARK(BM_JahressummenOeffnen)->Unit(benchmark::kMillisecond);

void BM_JahressummenKostenstellen(benchmark::State& state) {
    Summenordner ordner;
    Formular& f = formular("Form2");
    f.zeigen();
    for (auto _ : state) {
        f.steuer("sortierenopt", 1).wertsetzen(1);
        f.steuer("sortierenopt", 0).wertsetzen(1);
    }
    f.entladen();
}
BENCHMARK(BM_JahressummenKostenstellen)->Unit(benchmark::kMillisecond);

void BM_JahressummenEineKostenstelle(benchmark::State& state) {
    Summenordner ordner;
    Formular& f = formular("Form2");
    f.zeigen();
    f.steuer("sortierenopt", 1).wertsetzen(1);
    Steuerelement& combo = f.steuer("Combo1");
    int i = 0;
    for (auto _ : state) combo.listenindexsetzen(1 + (i++ % 2));
    f.entladen();
}
BENCHMARK(BM_JahressummenEineKostenstelle)->Unit(benchmark::kMillisecond);

#ifdef SOLDARA_MIT_QT
void BM_JahressummenFalllisteInEinePdf(benchmark::State& state) {
    static int argc = 1;
    static char programm[] = "bench";
    static char* argv[] = {programm, nullptr};
    static QGuiApplication* qt = new QGuiApplication(argc, argv);
    benchmark::DoNotOptimize(qt);
    Summenordner ordner;
    Formular& f = formular("Form2");
    f.zeigen();
    const auto datei = std::filesystem::temp_directory_path() / "soldara-bench-jahressummen.pdf";
    for (auto _ : state) {
        qt::Pdfausgabe pdf(QString::fromStdString(datei.string()));
        drucker().ausgabesetzen(&pdf);
        f.steuer("Druckenopt", 1).wertsetzen(1);
        drucker().ausgabesetzen(nullptr);
    }
    state.counters["Zeilen"] = f.steuer("MSFlexGrid1").gitter().zeilen();
    state.counters["Bytes"] = static_cast<double>(std::filesystem::file_size(datei));
    f.entladen();
    std::filesystem::remove(datei);
}
BENCHMARK(BM_JahressummenFalllisteInEinePdf)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

}  // namespace
}  // namespace soldara
