// The annual totals window as a clerk waits on it: opening the window (all cases read and the case
// order drawn), the cost-centre order, one entry of the list, and the case list printed into one
// PDF file. On 10,000 cases the first opening and each regrouping run beside their floor, reading
// the level's thirteen files once, interleaved in one process: each round times the job and then
// the floor, and the counters give the minimum, median and maximum of both in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <time.h>

#include "benchordner.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/satzdatei.h"
#include "common/stammsatz.h"
#include "mainwindow/form1.h"
#include "mainwindow/form1bindung.h"
#include "overviews/jahressummen.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"

#ifdef SOLDARA_MIT_QT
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

// `anzahl` cases (a third civil servants) spread over ten cost centres, every seventh moving to
// the next centre in July, and the spare behind them.
class Summenordner : private Anmeldungzuerst, public bench::Benchordner {
public:
    explicit Summenordner(int anzahl = 1000) {
        Stammsatz stamm = stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(jahresdatei.lesen(1)));
        for (int fall = 1; fall <= anzahl + 1; ++fall) {
            for (size_t m = 0; m < 12; ++m) {
                Monatssatz satz;
                satz.fallkopf[3] = static_cast<int16_t>(fall % 3 == 0 ? 3 : 12);  // element 4: civil servant or employee
                const int stelle = fall % 7 == 0 && m >= 6 ? fall + 1 : fall;
                satz.fallkopf[26] = static_cast<int16_t>(stelle % 10);  // element 27: the cost centre
                satz.zeilen[0] = satz.zeilen[1] = 3850000;
                satz.zeilen[22] = 300000 + fall + static_cast<int32_t>(m);
                satz.zeilen[31] = 12000;
                for (size_t j = 0; j < 4; ++j) satz.arbeitgeberblock[j] = 20000 + static_cast<int32_t>(j);
                satz.arbeitgeberblock[29] = 300;
                satz.arbeitgeberblock[34] = 300000;
                monatsdateien[m].schreiben(static_cast<size_t>(fall), monatssatzkodieren(satz));
            }
            stamm.fallname = "Personalfall " + std::to_string(fall);
            jahresdatei.schreiben(static_cast<size_t>(fall), stammsatzkodieren(stamm));
        }
        fallanzahl = anzahl + 1;
        fallnamenladen();
        kostenstellennamenladen();
    }
    ~Summenordner() { formularezuruecksetzen(); }
    Summenordner(const Summenordner&) = delete;
    Summenordner& operator=(const Summenordner&) = delete;
};

using Uhr = std::chrono::steady_clock;

double sekundenseit(Uhr::time_point beginn) { return std::chrono::duration<double>(Uhr::now() - beginn).count(); }

// The processor time of the whole process (every thread), in seconds: beside the wall time on a
// loaded machine, the time the job itself computed.
double rechenzeit() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The floor: the thirteen files of the year and level read once, each in one read of its case
// records, the bytes touched so that nothing is left out.
void dateieneinmallesen() {
    static std::vector<std::byte> puffer;
    const size_t faelle = static_cast<size_t>(std::max(fallanzahl - 1, 0));
    uint64_t summe = 0;
    auto lesen = [&](const Satzdatei& datei) {
        puffer.resize(faelle * datei.satzlaenge());
        datei.bereichlesen(1, puffer);
        for (size_t i = 0; i < puffer.size(); i += 64) summe += std::to_integer<uint8_t>(puffer[i]);
    };
    for (const Satzdatei& datei : monatsdateien) lesen(datei);
    lesen(jahresdatei);
    benchmark::DoNotOptimize(summe);
}

// Minimum, median and maximum of the rounds, in milliseconds, as counters named after `was`.
void spanneberichten(benchmark::State& state, const std::string& was, std::vector<double> sekunden) {
    if (sekunden.empty()) return;
    std::sort(sekunden.begin(), sekunden.end());
    state.counters[was + "_min_ms"] = sekunden.front() * 1000;
    state.counters[was + "_med_ms"] = sekunden[sekunden.size() / 2] * 1000;
    state.counters[was + "_max_ms"] = sekunden.back() * 1000;
}

double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0 : werte[werte.size() / 2];
}

// Each round: the job, then the floor; the job's wall time is the round's. Both are reported by
// wall time and by this thread's processor time ("CPU").
void nebendemboden(benchmark::State& state, const std::function<void()>& vorbereiten, const std::function<void()>& aufgabe) {
    std::vector<double> zeiten, boden, zeitencpu, bodencpu;
    for (auto _ : state) {
        vorbereiten();
        const auto beginn = Uhr::now();
        const double cpu = rechenzeit();
        aufgabe();
        zeitencpu.push_back(rechenzeit() - cpu);
        const double s = sekundenseit(beginn);
        state.SetIterationTime(s);
        zeiten.push_back(s);
        const auto bodenbeginn = Uhr::now();
        const double bodencpubeginn = rechenzeit();
        dateieneinmallesen();
        bodencpu.push_back(rechenzeit() - bodencpubeginn);
        boden.push_back(sekundenseit(bodenbeginn));
    }
    spanneberichten(state, "Aufgabe", zeiten);
    spanneberichten(state, "Boden", boden);
    spanneberichten(state, "AufgabeCPU", zeitencpu);
    spanneberichten(state, "BodenCPU", bodencpu);
    state.counters["Verhaeltnis_med"] = median(boden) > 0 ? median(zeiten) / median(boden) : 0;
    state.counters["VerhaeltnisCPU_med"] = median(bodencpu) > 0 ? median(zeitencpu) / median(bodencpu) : 0;
}

// The first opening: every file as if replaced since the last look, so nothing kept is used.
void BM_JahressummenErstesOeffnen(benchmark::State& state) {
    Summenordner ordner(static_cast<int>(state.range(0)));
    Formular& f = formular("Form2");
    nebendemboden(
        state,
        [&] {
            if (formulargeladen("Form2")) f.entladen();
            dateistaendeveralten();
        },
        [&] { f.zeigen(); });
    state.counters["Zeilen"] = f.steuer("MSFlexGrid1").gitter().zeilen();
    f.entladen();
}
BENCHMARK(BM_JahressummenErstesOeffnen)->Arg(10000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(12);

// A regrouping of the open window, as a clerk clicks through them in turn: the cost-centre order,
// one entry of the list, another entry, the case order, blank rows shown, and suppressed again.
void BM_JahressummenUmgruppieren(benchmark::State& state) {
    Summenordner ordner(static_cast<int>(state.range(0)));
    Formular& f = formular("Form2");
    f.zeigen();
    const std::vector<std::function<void()>> schritte = {
        [&] { f.steuer("sortierenopt", 1).klicken(); },
        [&] { f.steuer("Combo1").listenindexsetzen(3); },
        [&] { f.steuer("Combo1").listenindexsetzen(0); },
        [&] { f.steuer("sortierenopt", 0).klicken(); },
        [&] { f.steuer("Leerzeilenopt", 1).klicken(); },
        [&] { f.steuer("Leerzeilenopt", 0).klicken(); },
    };
    size_t i = 0;
    nebendemboden(state, [] {}, [&] { schritte[i++ % schritte.size()](); });
    state.counters["Zeilen"] = f.steuer("MSFlexGrid1").gitter().zeilen();
    f.entladen();
}
BENCHMARK(BM_JahressummenUmgruppieren)->Arg(10000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(24);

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
    bench::qtanwendung();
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
