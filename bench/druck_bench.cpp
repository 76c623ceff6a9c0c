// Prints a clerk waits on: one payslip laid out on the recording printer, and a month of 1,000
// cases, and a year of them, printed by the batch into one PDF file (case switch, calculation and
// layout included), and the month through QPrinter printing into a file; the top-up sheet of a
// civil servant in part-time retirement from page 200; the statutory statements of a month over
// 1,000 cases on the recording and into one PDF, and a year statement of one case; the batch
// against a plain PDF of the same pages.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "benchordner.h"
#include "calc/dienste.h"
#include "calc/kvcode.h"
#include "calc/monatsberechnung.h"
#include "calculators/altersteilzeit/aufstockungsblatt.h"
#include "calculators/altersteilzeit/aufstockungsdruck.h"
#include "common/satzkodierung.h"
#include "mainwindow/form1.h"
#include "mainwindow/monatsanzeige.h"
#include "panel/tablett.h"
#include "platform/fenster.h"
#include "printing/beitragsnachweis.h"
#include "printing/gehaltsdruck.h"
#include "printing/lohnsteuernachweis.h"
#include "printing/seriendruck.h"
#include "printing/zvknachweis.h"
#include "storage/fallverwaltung.h"
#include "storage/speicherdienste.h"
#ifdef SOLDARA_MIT_QT
#include <QApplication>

#include <QPrinter>

#include "platform/qt/qtdrucker.h"
#endif

namespace soldara {
namespace {

double spitzenspeichermb() {
    rusage r{};
    ::getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;
}

// An employee of the municipal agreement with a fund and church tax, in every month of the year;
// case 1 copied to cases 2 .. anzahl.
class Druckordner : public bench::Benchordner {
public:
    // `vereinbart`: a gross pay by agreement (cents) in place of the table's and a levy rate of
    // the case's own, so that every case has pay, tax, contributions and a levy whatever the
    // pay and fund tables hold.
    explicit Druckordner(int anzahl, int32_t vereinbart = 0) : Benchordner({.hauptfenster = true}) {
        fallnummer = 1;
        for (int monat = 1; monat <= 12; ++monat) {
            monatsnummer = monat;
            fallmonatladen();
            Fallkopf[2] = 2;
            Fallkopf[4] = 12;
            Fallkopf[5] = 8;
            Fallkopf[7] = 3;
            Fallkopf[25] = 5;
            Fallkopf[36] = 1;
            Fallkopf[46] = 0;
            kvcodesetzen();
            if (vereinbart > 0) {
                Fallkopf[4] = 25;
                Eingabespalte[7] = vereinbart;
                Fallkopf[25] = 0;  // the case's own levy rate of 7.86 %
                Eingabespalte[25] = 786;
            }
            monatberechnen();
        }
        for (int fall = 2; fall <= anzahl; ++fall) {
            for (auto& datei : monatsdateien) datei.schreiben(static_cast<size_t>(fall), datei.lesen(1));
            jahresdatei.schreiben(static_cast<size_t>(fall), jahresdatei.lesen(1));
        }
        fallanzahl = anzahl + 1;
        fallnamenladen();
        monatzeigen(3);
    }
    Druckordner(const Druckordner&) = delete;
    Druckordner& operator=(const Druckordner&) = delete;
    static void monatzeigen(int monat) {
        monatsnummer = monat;
        Fallkopf[20] = static_cast<int16_t>(monat - 1);
        speicherdienste.monatanzeigen();
    }
    static void fallzeigen(int fall) {
        fallnummereingabe = fall;
        fallwechseln();
    }
};

void BM_GehaltsabrechnungAufDerAufzeichnung(benchmark::State& state) {
    Druckordner ordner(1);
    drucker().ausgabesetzen(nullptr);
    ausdruckvariante = 3;
    befehlscode = 12;
    int zaehler = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gehaltsberechnungdrucken());
        if (++zaehler % 1000 == 0) drucker().aufzeichnung().leeren();
    }
    drucker().aufzeichnung().leeren();
    state.counters["Spitzenspeicher_MB"] = spitzenspeichermb();
}
BENCHMARK(BM_GehaltsabrechnungAufDerAufzeichnung)->Unit(benchmark::kMicrosecond);

// The sheet is open on page 200: each print recomputes the progression proviso and lays the page out.
void BM_AufstockungsblattAufDerAufzeichnung(benchmark::State& state) {
    Druckordner ordner(1);
    tablettanmelden();
    Fallkopf[2] = 7;
    Fallkopf[4] = 2;
    Fallkopf[5] = 9;
    Fallkopf[7] = 5;
    Fallkopf[34] = 8;  // the civil servant's top-up, as row 34's option box sets it
    zeilenwahl = 34;
    aenderungswert = 8;
    dienstaufrufen(rechendienste.regelzeileanwenden, 34);
    monatberechnen();
    tablettleeren();
    seitencode = 200;
    beamtenblattzeigen();
    drucker().ausgabesetzen(nullptr);
    int zaehler = 0;
    for (auto _ : state) {
        aufstockungdrucken();
        if (++zaehler % 1000 == 0) drucker().aufzeichnung().leeren();
    }
    drucker().aufzeichnung().leeren();
    state.counters["Spitzenspeicher_MB"] = spitzenspeichermb();
}
BENCHMARK(BM_AufstockungsblattAufDerAufzeichnung)->Unit(benchmark::kMicrosecond);

// The month statements, by command: 0 contributions of all insurers, 1 wage tax, 2 levies.
void (*const monatsnachweise[])() = {beitragsnachweisealledrucken, lohnsteuernachweismonatdrucken, zvknachweismonatdrucken};

// Range 0: the statement; 1,000 cases read from the files and laid out each time.
void BM_MonatsnachweisAufDerAufzeichnung(benchmark::State& state) {
    Druckordner ordner(1000, 300000);
    drucker().ausgabesetzen(nullptr);
    size_t seiten = 0;
    for (auto _ : state) {
        monatsnachweise[state.range(0)]();
        seiten = drucker().aufzeichnung().auftraege().empty() ? 0 : drucker().aufzeichnung().auftraege()[0].seiten.size();
        drucker().aufzeichnung().leeren();
    }
    state.counters["Seiten"] = static_cast<double>(seiten);
    state.counters["Faelle"] = fallanzahl - 1;
    state.counters["Spitzenspeicher_MB"] = spitzenspeichermb();
}
BENCHMARK(BM_MonatsnachweisAufDerAufzeichnung)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// A year statement of the case on screen: twelve records read and laid out.
void BM_JahresnachweisAufDerAufzeichnung(benchmark::State& state) {
    Druckordner ordner(1, 300000);
    drucker().ausgabesetzen(nullptr);
    for (auto _ : state) {
        lohnsteuernachweisjahrdrucken();
        drucker().aufzeichnung().leeren();
    }
}
BENCHMARK(BM_JahresnachweisAufDerAufzeichnung)->Unit(benchmark::kMicrosecond);

#ifdef SOLDARA_MIT_QT
using bench::qtanwendung;

// A month's batch as the clerk prints it: the batch window opened on every case, print type
// "Brutto, Netto und Arbeitgeberaufwand", its print command's batch (each case loaded and
// computed, the last one shown, one job). Several months: the same loop in one series, the
// month shown first.
void monatedrucken(int anzahl, int erstermonat, int letztermonat) {
    if (erstermonat == letztermonat) {
        Druckordner::monatzeigen(erstermonat);
        Formular& fenster = formular("Seriendruck");
        fenster.steuer("Druckart", 2).klicken();
        benchmark::DoNotOptimize(seriedrucken());
        fenster.entladen();
        return;
    }
    Druckserie serie(drucker());
    for (int monat = erstermonat; monat <= letztermonat; ++monat) {
        Druckordner::monatzeigen(monat);
        for (int fall = 1; fall <= anzahl; ++fall) {
            if (fall < anzahl) {
                fallnummereingabe = fall;
                fallungezeigtwechseln(monatungezeigtrechnen);
            } else {
                Druckordner::fallzeigen(fall);
            }
            gehaltsberechnungdrucken();
        }
    }
    benchmark::DoNotOptimize(serie.beenden());
}

// The March batch on the recording: its pages as the output receives them.
Druckauftrag monataufzeichnen(int anzahl) {
    drucker().ausgabesetzen(nullptr);
    drucker().aufzeichnung().leeren();
    monatedrucken(anzahl, 3, 3);
    Druckauftrag auftrag = drucker().aufzeichnung().auftraege().at(0);
    drucker().aufzeichnung().leeren();
    return auftrag;
}

// The March batch into one PDF file.
void monatindiepdf(int anzahl, const std::filesystem::path& datei) {
    qt::Pdfausgabe pdf(QString::fromStdString(datei.string()));
    drucker().ausgabesetzen(&pdf);
    monatedrucken(anzahl, 3, 3);
    drucker().ausgabesetzen(nullptr);
}

// Range 0: cases; range 1: months (1: March alone, 12: the whole year, twelve batches in one series).
void BM_FaelleInEinePdf(benchmark::State& state) {
    qtanwendung();
    const int anzahl = static_cast<int>(state.range(0));
    const int monate = static_cast<int>(state.range(1));
    Druckordner ordner(anzahl);
    ausdruckvariante = 3;
    befehlscode = 12;
    const auto datei = std::filesystem::temp_directory_path() / "soldara-bench-serie.pdf";
    for (auto _ : state) {
        qt::Pdfausgabe pdf(QString::fromStdString(datei.string()));
        drucker().ausgabesetzen(&pdf);
        monate == 1 ? monatedrucken(anzahl, 3, 3) : monatedrucken(anzahl, 1, 12);
        drucker().ausgabesetzen(nullptr);
    }
    state.counters["Abrechnungen"] = anzahl * monate;
    state.counters["Datei_MB"] = static_cast<double>(std::filesystem::file_size(datei)) / (1024.0 * 1024.0);
    state.counters["Spitzenspeicher_MB"] = spitzenspeichermb();
    std::filesystem::remove(datei);
}
BENCHMARK(BM_FaelleInEinePdf)
    ->Args({100, 1})
    ->Args({1000, 1})
    ->Args({1000, 12})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The recorded pages drawn straight into one PDF through the print layer's output.
void ueberdieausgabeschreiben(const Druckauftrag& auftrag, const std::filesystem::path& datei) {
    qt::Pdfausgabe pdf(QString::fromStdString(datei.string()));
    if (pdf.beginnen(auftrag.seiten.at(0).ausrichtung)) std::abort();
    size_t dokument = 1;
    for (size_t i = 0; i < auftrag.seiten.size(); ++i) {
        const Druckseite& seite = auftrag.seiten[i];
        if (i > 0 && dokument < auftrag.dokumentanfaenge.size() && auftrag.dokumentanfaenge[dokument] == i) {
            ++dokument;
            if (pdf.neuesdokument(seite.ausrichtung)) std::abort();
        } else if (i > 0) {
            pdf.neueseite();
        }
        for (const Drucktext& t : seite.texte) pdf.text(t.x, t.y, t.schrift, t.text);
        for (const Drucklinie& l : seite.linien) pdf.linie(l.x1, l.y1, l.x2, l.y2, l.breite);
    }
    if (pdf.beenden()) std::abort();
}

// The batch of a month of 1,000 cases into one PDF against a floor that writes the same pages,
// recorded once from the batch, into a file of its own: interleaved in one process, each round
// times the batch (case switch, calculation, layout and the PDF), then the floor. The reported
// time is the batch's; "Boden_ms" the floor's, "Verhaeltnis" their ratio; the same in processor
// time as "CPU_ms", "Boden_CPU_ms" and "Verhaeltnis_CPU".
void gegenbodenmessen(benchmark::State& state, const char* bodenname,
                      void (*bodenschreiben)(const Druckauftrag&, const std::filesystem::path&),
                      void (*seriedrucken)(int, const std::filesystem::path&) = monatindiepdf) {
    qtanwendung();
    constexpr int anzahl = 1000;
    Druckordner ordner(anzahl);
    ausdruckvariante = 3;
    befehlscode = 12;
    const Druckauftrag auftrag = monataufzeichnen(anzahl);
    const auto datei = std::filesystem::temp_directory_path() / "soldara-bench-serie.pdf";
    const auto bodendatei = std::filesystem::temp_directory_path() / bodenname;
    using Uhr = std::chrono::steady_clock;
    double zeit = 0, boden = 0, rechenzeit = 0, bodenrechenzeit = 0;
    for (auto _ : state) {
        const double rechenbeginn = bench::prozessorsekunden();
        const auto beginn = Uhr::now();
        seriedrucken(anzahl, datei);
        const double sekunden = std::chrono::duration<double>(Uhr::now() - beginn).count();
        state.SetIterationTime(sekunden);
        zeit += sekunden;
        // The batch's document is freed beside the program once its file is complete; the floor
        // is timed without that running.
        qt::pdffreigabeabwarten();
        const double bodenrechenbeginn = bench::prozessorsekunden();
        rechenzeit += bodenrechenbeginn - rechenbeginn;
        const auto bodenbeginn = Uhr::now();
        bodenschreiben(auftrag, bodendatei);
        boden += std::chrono::duration<double>(Uhr::now() - bodenbeginn).count();
        bodenrechenzeit += bench::prozessorsekunden() - bodenrechenbeginn;
        // The next round's print finds the chosen file free again, as the first print of a day.
        std::filesystem::remove(datei);
    }
    state.counters["Seiten"] = static_cast<double>(auftrag.seiten.size());
    state.counters["Boden_ms"] = benchmark::Counter(boden * 1000, benchmark::Counter::kAvgIterations);
    state.counters["Verhaeltnis"] = boden > 0 ? zeit / boden : 0;
    // On a shared machine the processor time of this thread says more than the clock.
    state.counters["CPU_ms"] = benchmark::Counter(rechenzeit * 1000, benchmark::Counter::kAvgIterations);
    state.counters["Boden_CPU_ms"] = benchmark::Counter(bodenrechenzeit * 1000, benchmark::Counter::kAvgIterations);
    state.counters["Verhaeltnis_CPU"] = bodenrechenzeit > 0 ? rechenzeit / bodenrechenzeit : 0;
    seriedrucken(anzahl, datei);
    state.counters["Datei_MB"] = static_cast<double>(std::filesystem::file_size(datei)) / (1024.0 * 1024.0);
    state.counters["Boden_MB"] = static_cast<double>(std::filesystem::file_size(bodendatei)) / (1024.0 * 1024.0);
    std::filesystem::remove(datei);
    std::filesystem::remove(bodendatei);
}

// The floor: the same pages through the print layer's output (no case, no calculation, no layout).
void BM_FaelleInEinePdfGegenBoden(benchmark::State& state) {
    gegenbodenmessen(state, "soldara-bench-boden.pdf", ueberdieausgabeschreiben);
}
BENCHMARK(BM_FaelleInEinePdfGegenBoden)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5);

// A plain PDF of recorded pages, written with nothing but the file format: one text operator a
// string in the standard faces (not embedded), one line operator a line, each page's content
// uncompressed. The floor a PDF batch is measured against.
void schlichtepdfschreiben(const Druckauftrag& auftrag, const std::filesystem::path& datei) {
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> orte;
    auto objekt = [&](const std::string& inhalt) {
        orte.push_back(pdf.size());
        pdf += std::to_string(orte.size()) + " 0 obj\n" + inhalt + "\nendobj\n";
    };
    // 1 catalogue, 2 page tree, 3 and 4 the faces; then content and page of each page.
    const size_t seiten = auftrag.seiten.size();
    std::string kinder;
    for (size_t i = 0; i < seiten; ++i) kinder += std::to_string(6 + 2 * i) + " 0 R ";
    objekt("<< /Type /Catalog /Pages 2 0 R >>");
    objekt("<< /Type /Pages /Count " + std::to_string(seiten) + " /Kids [" + kinder + "] >>");
    objekt("<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>");
    objekt("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    char zahl[64];
    for (const Druckseite& seite : auftrag.seiten) {
        const bool quer = seite.ausrichtung == Ausrichtung::querformat;
        const double hoehe = quer ? 595 : 842;
        std::string inhalt = "BT\n";
        for (const Drucktext& t : seite.texte) {
            const bool fest = schriftmetrik(t.schrift.name).festbreite;
            std::snprintf(zahl, sizeof zahl, "/F%d %.1f Tf 1 0 0 1 %.2f %.2f Tm (", fest ? 1 : 2, t.schrift.groesse,
                          18 + t.x / 20.0, hoehe - 18 - t.y / 20.0 - t.schrift.groesse * 0.8);
            inhalt += zahl;
            for (char c : nachwindows1252(t.text)) {
                if (c == '(' || c == ')' || c == '\\') inhalt += '\\';
                inhalt += c;
            }
            inhalt += ") Tj\n";
        }
        inhalt += "ET\n";
        for (const Drucklinie& l : seite.linien) {
            std::snprintf(zahl, sizeof zahl, "%.2f %.2f m %.2f %.2f l S\n", 18 + l.x1 / 20.0, hoehe - 18 - l.y1 / 20.0,
                          18 + l.x2 / 20.0, hoehe - 18 - l.y2 / 20.0);
            inhalt += zahl;
        }
        objekt("<< /Length " + std::to_string(inhalt.size()) + " >>\nstream\n" + inhalt + "endstream");
        objekt(std::string("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ") + (quer ? "842 595" : "595 842") +
               "] /Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> /Contents " + std::to_string(orte.size()) + " 0 R >>");
    }
    const size_t verzeichnis = pdf.size();
    pdf += "xref\n0 " + std::to_string(orte.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t ort : orte) {
        std::snprintf(zahl, sizeof zahl, "%010zu 00000 n \n", ort);
        pdf += zahl;
    }
    pdf += "trailer\n<< /Size " + std::to_string(orte.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(verzeichnis) + "\n%%EOF\n";
    std::FILE* f = std::fopen(datei.c_str(), "wb");
    if (!f || std::fwrite(pdf.data(), 1, pdf.size(), f) != pdf.size() || std::fclose(f) != 0) std::abort();
}

// The floor: the same pages as a plain PDF (no case, no calculation, no layout, no embedded face).
void BM_FaelleInEinePdfGegenSchlichtePdf(benchmark::State& state) {
    gegenbodenmessen(state, "soldara-bench-schlicht.pdf", schlichtepdfschreiben);
}
BENCHMARK(BM_FaelleInEinePdfGegenSchlichtePdf)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5);

// The March batch as the clerk starts it: the program's printer (as main() sets it up) with the
// file chosen as the printer and kept in the settings, the batch window opened, the range of
// cases typed into its fields, the print type clicked and the print command pressed.
void alsdruckindatei(int anzahl, const std::filesystem::path& datei) {
    qt::Druckwahlausgabe programmdrucker;
    programmdrucker.druckerwahlsetzen("Datei:" + datei.string());
    drucker().ausgabesetzen(&programmdrucker);
    Druckordner::monatzeigen(3);
    Formular& fenster = formular("Seriendruck");
    fenster.zeigen();
    for (auto [feld, wert] : {std::pair{"Anfang", 1}, std::pair{"Ende", anzahl}}) {
        Steuerelement& f = fenster.steuer(feld);
        f.fokussetzen();
        f.textsetzen(std::to_string(wert));
        f.tastedruecken(taste::eingabe);
    }
    fenster.steuer("Druckart", 2).klicken();
    fenster.steuer("Druckbefehl").klicken();
    fenster.steuer("Schließen").klicken();
    drucker().ausgabesetzen(nullptr);
}

// The clerk's batch of 1,000 payslips into the file chosen as the printer, against the plain PDF
// of the same pages.
void BM_SeriendruckInDateiGegenSchlichtePdf(benchmark::State& state) {
    gegenbodenmessen(state, "soldara-bench-schlicht.pdf", schlichtepdfschreiben, alsdruckindatei);
}
BENCHMARK(BM_SeriendruckInDateiGegenSchlichtePdf)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(7);

// The same month through the system printer's path, QPrinter printing into a file.
void BM_FaelleUeberQPrinterInEineDatei(benchmark::State& state) {
    qtanwendung();
    const int anzahl = static_cast<int>(state.range(0));
    Druckordner ordner(anzahl);
    ausdruckvariante = 3;
    befehlscode = 12;
    const auto datei = std::filesystem::temp_directory_path() / "soldara-bench-qprinter.pdf";
    for (auto _ : state) {
        qt::Systemdruckerausgabe ausgabe;
        ausgabe.qtdrucker().setOutputFormat(QPrinter::PdfFormat);
        ausgabe.qtdrucker().setOutputFileName(QString::fromStdString(datei.string()));
        drucker().ausgabesetzen(&ausgabe);
        monatedrucken(anzahl, 3, 3);
        drucker().ausgabesetzen(nullptr);
    }
    state.counters["Abrechnungen"] = anzahl;
    state.counters["Datei_MB"] = static_cast<double>(std::filesystem::file_size(datei)) / (1024.0 * 1024.0);
    state.counters["Spitzenspeicher_MB"] = spitzenspeichermb();
    std::filesystem::remove(datei);
}
BENCHMARK(BM_FaelleUeberQPrinterInEineDatei)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The month statements of 1,000 cases into one PDF file.
void BM_MonatsnachweisInEinePdf(benchmark::State& state) {
    qtanwendung();
    Druckordner ordner(1000, 300000);
    const auto datei = std::filesystem::temp_directory_path() / "soldara-bench-nachweis.pdf";
    for (auto _ : state) {
        qt::Pdfausgabe pdf(QString::fromStdString(datei.string()));
        drucker().ausgabesetzen(&pdf);
        monatsnachweise[state.range(0)]();
        drucker().ausgabesetzen(nullptr);
    }
    state.counters["Datei_MB"] = static_cast<double>(std::filesystem::file_size(datei)) / (1024.0 * 1024.0);
    std::filesystem::remove(datei);
}
BENCHMARK(BM_MonatsnachweisInEinePdf)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

}  // namespace
}  // namespace soldara
