// The wage tax: the published flow for one pay period across the lines of the check data (the
// month lines and the year lines apart), and the month's step with a one-time payment (three runs
// of the flow and the earlier months of the year).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/dienste.h"
#include "calc/jahreswerte.h"
#include "calc/lohnsteuer.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/steuerberechnung.h"
#include "common/arbeitsstand.h"

namespace soldara {
namespace {

namespace ls = lohnsteuer;

// The inputs of one check line, ready to be set.
struct Periode {
    int jahr;
    int16_t lzz, stkl, krv, pkv, pvs, pvz, r, alter1, ajahr, vjahr;
    int32_t vbez;
    Festkomma re4, zkf, pkpv, f, vbezm, lzzfreib, lzzhinzu;
};

// "1.5" as fixed point.
Festkomma festkommatext(const std::string& text) {
    const auto punkt = text.find('.');
    int64_t ganz = std::stoll(text.substr(0, punkt));
    int64_t bruch = 0;
    if (punkt != std::string::npos) {
        std::string ziffern = (text.substr(punkt + 1) + "0000").substr(0, 4);
        bruch = std::stoll(ziffern);
    }
    return Festkomma::ausroh(ganz * 10000 + (text[0] == '-' ? -bruch : bruch));
}

// The check lines of one period kind; of one year, or of all when `jahr` is 0.
std::vector<Periode> pruefperioden(int16_t lzz, int jahr) {
    std::vector<Periode> perioden;
    for (const char* name : {"lohnsteuer-pruefdaten.tsv", "lohnsteuer-pruefdaten-versorgung.tsv"}) {
        std::ifstream ein(std::filesystem::path(SOLDARA_PRUEFDATEN) / name);
        std::vector<std::string> spalten;
        for (std::string zeile; std::getline(ein, zeile);) {
            if (zeile.empty() || zeile[0] == '#') continue;
            std::vector<std::string> felder;
            std::stringstream s(zeile);
            for (std::string feld; std::getline(s, feld, '\t');) felder.push_back(feld);
            if (spalten.empty()) { spalten = felder; continue; }
            auto wert = [&](const char* spalte) -> const std::string& {
                for (size_t i = 0; i < spalten.size(); ++i)
                    if (spalten[i] == spalte) return felder[i];
                static const std::string leer = "0";
                return leer;
            };
            auto i16 = [&](const char* spalte) { return static_cast<int16_t>(std::stoi(wert(spalte))); };
            auto cent = [&](const char* spalte) { return Festkomma::ausganzzahl(std::stoll(wert(spalte))); };
            if (i16("LZZ") != lzz || (jahr != 0 && std::stoi(wert("jahr")) != jahr)) continue;
            perioden.push_back({std::stoi(wert("jahr")), i16("LZZ"), i16("STKL"), i16("KRV"), i16("PKV"), i16("PVS"),
                                i16("PVZ"), i16("R"), i16("ALTER1"), i16("AJAHR"), i16("VJAHR"),
                                static_cast<int32_t>(std::stoll(wert("VBEZ"))), cent("RE4"), festkommatext(wert("ZKF")),
                                cent("PKPV"), i16("AF") != 0 ? festkommatext(wert("F")) : Festkomma::ausganzzahl(1),
                                cent("VBEZM"), cent("LZZFREIB"), cent("LZZHINZU")});
        }
    }
    return perioden;
}

void periodesetzen(const Periode& p) {
    arbeitsjahr = p.jahr;
    Rechenspalte[23] = p.vbez;
    ls::LZZ = p.lzz;
    ls::RE4 = p.re4;
    ls::STKL = p.stkl;
    ls::ZKF = p.zkf;
    ls::KRV = p.krv;
    ls::PKV = p.pkv;
    ls::PKPV = p.pkpv;
    ls::PVS = p.pvs;
    ls::PVZ = p.pvz;
    ls::R = p.r;
    ls::F = p.f;
    ls::ALTER1 = p.alter1;
    ls::AJAHR = p.ajahr;
    ls::VJAHR = p.vjahr;
    ls::VBEZM = p.vbezm;
    ls::LZZFREIB = p.lzzfreib;
    ls::LZZHINZU = p.lzzhinzu;
}

// One call a benchmark iteration, the check lines in turn.
void perioden(benchmark::State& state, int16_t lzz, int jahr = 0) {
    const std::vector<Periode> liste = pruefperioden(lzz, jahr);
    if (liste.empty()) {
        state.SkipWithError("no check data at " SOLDARA_PRUEFDATEN);
        return;
    }
    arbeitsstandzuruecksetzen();
    rechenstandzuruecksetzen();
    Fallkopf[23] = 2;  // line 23 holds the pension payments
    ls::VBEZS = ls::JFREIB = ls::JHINZU = ls::JRE4 = ls::VMT = ls::VKAPA = Festkomma{};
    ls::ZMVB = 12;
    size_t i = 0;
    for (auto _ : state) {
        periodesetzen(liste[i]);
        ls::lohnsteuerberechnen();
        benchmark::DoNotOptimize(ls::LSTLZZ);
        benchmark::DoNotOptimize(ls::SOLZLZZ);
        benchmark::DoNotOptimize(ls::BK);
        if (++i == liste.size()) i = 0;
    }
    state.counters["Pruefzeilen"] = static_cast<double>(liste.size());
}

void BM_LohnsteuerMonat(benchmark::State& state) { perioden(state, 2); }
BENCHMARK(BM_LohnsteuerMonat);

// The monthly lines of 2011 alone, the lines the goal of the wage tax's speed is quoted on.
void BM_LohnsteuerMonat2011(benchmark::State& state) { perioden(state, 2, 2011); }
BENCHMARK(BM_LohnsteuerMonat2011);

void BM_LohnsteuerJahr(benchmark::State& state) { perioden(state, 1); }
BENCHMARK(BM_LohnsteuerJahr);

void BM_SteuerberechnenMitEinmalzahlung(benchmark::State& state) {
    arbeitsstandzuruecksetzen();
    rechenstandzuruecksetzen();
    arbeitsjahr = 2011;
    Fallkopf[4] = 10;
    Fallkopf[20] = 10;  // November: ten earlier months
    Fallkopf[30] = 1;
    Fallkopf[33] = 24;
    Fallkopf[36] = 1;
    tagefaktor = 1.0f;
    steuermerker.fill(-1);
    ergebnisspalte[7] = Festkomma::ausganzzahl(412345);
    ergebnisspalte[17] = Festkomma::ausganzzahl(250000);
    ergebnisspalte[22] = Festkomma::ausganzzahl(662345);
    Monatsauszug vormonat;
    vormonat.rechenspalte[27] = 412345;
    vormonat.fallkopf[23] = 2;
    rechendienste.monatsauszuglesen = [&](int) { return vormonat; };
    for (auto _ : state) {
        steuerberechnen();
        benchmark::DoNotOptimize(ergebnisspalte[33]);
    }
    rechendienste = Rechendienste{};
}
BENCHMARK(BM_SteuerberechnenMitEinmalzahlung);

}  // namespace
}  // namespace soldara
