// Installing a year's pay-table archive: twelve tables of the shipped size unpacked, every record
// checked, and swapped in through the journal.

#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/tarifsatz.h"
#include "web/tarifarchiv.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

void tarifarchiveinspielen_zwoelftabellen(benchmark::State& state) {
    std::string muster = (fs::temp_directory_path() / "soldara-bench-XXXXXX").string();
    std::vector<char> puffer(muster.begin(), muster.end());
    puffer.push_back('\0');
    const fs::path ordner = ::mkdtemp(puffer.data());
    const fs::path archiv = ordner / "Tarife2011.zip";
    // As many records as a shipped table holds.
    constexpr int saetze = 11880;
    std::string tabelle;
    for (int n = 1; n <= saetze; ++n) {
        Tarifsatz satz;
        for (auto& betrag : satz.betraege) betrag = 200000 + n;
        const auto daten = tarifsatzkodieren(satz);
        tabelle.append(reinterpret_cast<const char*>(daten.data()), daten.size());
    }
    int fehler = 0;
    zip_t* z = zip_open(archiv.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
    for (int m = 1; m <= 12; ++m)
        zip_file_add(z, ("2011" + std::to_string(m) + ".ttt").c_str(),
                     zip_source_buffer(z, tabelle.data(), tabelle.size(), 0), 0);
    zip_close(z);
    for (auto _ : state) {
        const Tarifarchivergebnis e = tarifarchiveinspielen(archiv, ordner / "Tarife", 2011);
        if (!e.ok()) state.SkipWithError(e.ursache.c_str());
    }
    std::error_code ec;
    fs::remove_all(ordner, ec);
}
BENCHMARK(tarifarchiveinspielen_zwoelftabellen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace soldara
