// Fixed-point arithmetic and record I/O: the inner loops of every month calculation and save.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "common/festkomma.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"

namespace soldara {
namespace {

void BM_FestkommaMalRunden(benchmark::State& state) {
    Festkomma betrag = Festkomma::ausganzzahl(345678);
    Festkomma satz = Festkomma::ausdouble(0.0785);
    int64_t summe = 0;
    for (auto _ : state) {
        Festkomma x = betrag * satz;
        summe += rundenhalbauf(x) + rundengerade(x) + rundenerstedezimale(x);
        betrag += Festkomma::ausroh(1);
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(BM_FestkommaMalRunden);

void BM_FestkommaGeteilt(benchmark::State& state) {
    Festkomma betrag = Festkomma::ausganzzahl(345678);
    Festkomma tage = Festkomma::ausganzzahl(30);
    for (auto _ : state) {
        benchmark::DoNotOptimize(betrag / tage);
        betrag += Festkomma::ausroh(7);
    }
}
BENCHMARK(BM_FestkommaGeteilt);

struct Benchordner {
    std::filesystem::path pfad;
    Benchordner() {
        std::string muster = (std::filesystem::temp_directory_path() / "soldara-bench-XXXXXX").string();
        pfad = ::mkdtemp(muster.data());
    }
    ~Benchordner() { std::filesystem::remove_all(pfad); }
};

constexpr size_t monatssatzlaenge = 864;

void BM_Satz864Schreiben(benchmark::State& state) {
    Benchordner ordner;
    Satzdatei datei(ordner.pfad / "G2011R.1", monatssatzlaenge);
    std::vector<std::byte> satz(monatssatzlaenge, std::byte{0x2A});
    size_t nummer = 1;
    for (auto _ : state) {
        datei.schreiben(nummer, satz);
        nummer = nummer % 200 + 1;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * monatssatzlaenge);
}
BENCHMARK(BM_Satz864Schreiben);

void BM_Satz864Lesen(benchmark::State& state) {
    Benchordner ordner;
    Satzdatei datei(ordner.pfad / "G2011R.1", monatssatzlaenge);
    std::vector<std::byte> satz(monatssatzlaenge, std::byte{0x2A});
    for (size_t n = 1; n <= 200; ++n) datei.schreiben(n, satz);
    size_t nummer = 1;
    for (auto _ : state) {
        datei.lesen(nummer, satz);
        benchmark::DoNotOptimize(satz.data());
        nummer = nummer % 200 + 1;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * monatssatzlaenge);
}
BENCHMARK(BM_Satz864Lesen);

// Packing and unpacking a record of the month's shape: 56 codes, 61 amounts, texts.
void BM_Satz864Kodieren(benchmark::State& state) {
    std::vector<std::byte> satz(monatssatzlaenge);
    for (auto _ : state) {
        Satzschreiber s(satz);
        for (int i = 0; i < 56; ++i) s.i16(int16_t(i));
        for (int i = 0; i < 61; ++i) s.i32(i * 1000);
        for (int i = 0; i < 26; ++i) s.festkomma(Festkomma::ausroh(i));
        s.text("Personalfall Müller", 40);
        s.leer(monatssatzlaenge - s.position());
        Satzleser l(satz);
        int64_t summe = 0;
        for (int i = 0; i < 56; ++i) summe += l.i16();
        for (int i = 0; i < 61; ++i) summe += l.i32();
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(BM_Satz864Kodieren);

}  // namespace
}  // namespace soldara
