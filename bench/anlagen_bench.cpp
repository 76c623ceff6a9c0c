// What a clerk waits on around the explanation pages and their prints: refreshing the tax page
// (6) and the social-insurance page (29) after a calculation, as the model and as the Qt window
// draws it; the tax annex laid out on the recording printer; the transfer list of 1,000 cases into
// one PDF file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "benchordner.h"
#include "calc/kvcode.h"
#include "calc/monatsberechnung.h"
#include "panel/seitenverteiler.h"
#include "panel/tablett.h"
#include "printing/ableitungsseiten.h"
#include "printing/anlagebrief.h"
#include "printing/seitenbriefe.h"
#include "storage/fallverwaltung.h"
#ifdef SOLDARA_MIT_QT
#include <QApplication>

#include "platform/qt/darstellung.h"
#include "platform/qt/qtdienste.h"
#include "platform/qt/qtdrucker.h"
#endif

namespace soldara {
namespace {

// An employee on agreed pay of 3,600.00 with a one-time payment of 2,000.00 in June, every month
// computed; case 1 copied to cases 2 .. anzahl. June is shown.
class Anlagenordner : public bench::Benchordner {
public:
    explicit Anlagenordner(int anzahl = 1) : Benchordner({.hauptfenster = true, .tablett = true}) {
        fallnummer = 1;
        for (int monat = 1; monat <= 12; ++monat) {
            monatsnummer = monat;
            fallmonatladen();
            Fallkopf[2] = 2;
            Fallkopf[4] = 25;
            Fallkopf[46] = 3;
            kvcodesetzen();
            Eingabespalte[7] = 360000;
            Eingabespalte[19] = monat == 6 ? 200000 : 0;
            monatberechnen();
        }
        for (int fall = 2; fall <= anzahl; ++fall)
            for (auto& datei : monatsdateien) datei.schreiben(static_cast<size_t>(fall), datei.lesen(1));
        fallanzahl = anzahl + 1;
        fallnamenladen();
        monatsnummer = 6;
        Fallkopf[20] = 5;
        speicherdienste.monatanzeigen();
    }
};

void seiteoeffnen(int seite) {
    seitencode = static_cast<int16_t>(seite);
    tablettseitezeigen();
}

// What the page's refresher does after each calculation.
void ableitungsseiteaktualisieren(int seite) {
    if (seite == 6) {
        steuerableitungaufbauen();
        steuerableitungfuellen();
    } else {
        svableitungaufbauen();
        svableitungfuellen();
    }
}

// Range 0: the page (6 or 29); what the refresher does after each calculation.
void BM_AbleitungsseiteAktualisieren(benchmark::State& state) {
    Anlagenordner ordner;
    const int seite = static_cast<int>(state.range(0));
    seiteoeffnen(seite);
    for (auto _ : state) {
        ableitungsseiteaktualisieren(seite);
    }
}
BENCHMARK(BM_AbleitungsseiteAktualisieren)->Arg(6)->Arg(29)->Unit(benchmark::kMicrosecond);

void BM_SteueranlageAufDerAufzeichnung(benchmark::State& state) {
    Anlagenordner ordner;
    seiteoeffnen(6);
    drucker().ausgabesetzen(nullptr);
    int zaehler = 0;
    for (auto _ : state) {
        steueranlagedrucken();
        if (++zaehler % 1000 == 0) drucker().aufzeichnung().leeren();
    }
    drucker().aufzeichnung().leeren();
}
BENCHMARK(BM_SteueranlageAufDerAufzeichnung)->Unit(benchmark::kMicrosecond);

#ifdef SOLDARA_MIT_QT
// Range 0: the page; the refresh and the Qt window brought in step with it.
void BM_AbleitungsseiteMitQt(benchmark::State& state) {
    bench::qtanwendung();
    Anlagenordner ordner;
    qt::Darstellung darstellung;
    qt::qtdiensteeinrichten(darstellung);
    const int seite = static_cast<int>(state.range(0));
    seiteoeffnen(seite);
    darstellung.abgleichen(true);
    for (auto _ : state) {
        ableitungsseiteaktualisieren(seite);
        darstellung.abgleichen(true);
    }
}
BENCHMARK(BM_AbleitungsseiteMitQt)->Arg(6)->Arg(29)->Unit(benchmark::kMillisecond);

// Page 38 over 1,000 cases (read from the files when the page opens), printed into one PDF file.
void BM_UeberweisungslisteTausendFaelleInEinePdf(benchmark::State& state) {
    bench::qtanwendung();
    Anlagenordner ordner(1000);
    seiteoeffnen(38);
    const auto datei = std::filesystem::temp_directory_path() / "soldara-bench-ueberweisung.pdf";
    size_t seiten = 0;
    for (auto _ : state) {
        qt::Pdfausgabe pdf(QString::fromStdString(datei.string()));
        drucker().ausgabesetzen(&pdf);
        ueberweisungslistedrucken();
        drucker().ausgabesetzen(nullptr);
    }
    drucker().ausgabesetzen(nullptr);
    drucker().aufzeichnung().leeren();
    ueberweisungslistedrucken();
    if (!drucker().aufzeichnung().auftraege().empty()) seiten = drucker().aufzeichnung().auftraege()[0].seiten.size();
    drucker().aufzeichnung().leeren();
    state.counters["Seiten"] = static_cast<double>(seiten);
    std::error_code ec;
    std::filesystem::remove(datei, ec);
}
BENCHMARK(BM_UeberweisungslisteTausendFaelleInEinePdf)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

}  // namespace
}  // namespace soldara
