// The spreadsheet export of the annual totals with 1,000 case rows, written into a file that
// already holds a block, as a clerk would append a second export.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "exchange/exportdatei.h"
#include "exchange/exportlayouts.h"
#include "platform/fenster.h"

namespace {

using namespace soldara;

void BM_Jahressummenexport1000Faelle(benchmark::State& state) {
    formularanmelden("summenbank", [](Formular& f) { f.anlegen(Steuerart::gitter, "MSFlexGrid1"); });
    Gitter& g = formular("summenbank").steuer("MSFlexGrid1").gitter();
    g.zeilensetzen(22 + 1000 + 1);
    g.spaltensetzen(16);
    for (int z = 0; z < g.zeilen() - 1; ++z)
        for (int s = 0; s < 14; ++s) g.textmatrixsetzen(z, s, s == 1 ? "Personalfall " + std::to_string(z) : "12.345,67");
    const auto datei = std::filesystem::temp_directory_path() / "soldara_exportbank.csv";
    for (auto _ : state) {
        std::filesystem::remove(datei);
        for (int block = 0; block < 2; ++block)
            exportanhaengen(datei, [&](Exportblock& b) {
                exportkopf(b, 2011, "10.12.2026", "15:21:36");
                summenexport205(b, g, "Jahressummen", true);
                b.leerzeilen(2);
            });
    }
    std::filesystem::remove(datei);
    formular("summenbank").entladen();
}
BENCHMARK(BM_Jahressummenexport1000Faelle)->Unit(benchmark::kMillisecond);

}  // namespace
