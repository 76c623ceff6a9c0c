// The one decision whether a job is marginal (§ 8 Abs. 1 Nr. 1 SGB IV, 400,00 euros a month in
// 2011): the year's regular pay with its one-time payments against the year's limit, an excess in
// at most two months occasional.

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <utility>

#include "calc/geringfuegigkeit.h"
#include "common/arbeitsstand.h"

namespace soldara {
namespace {

struct Abweichung {
    int monat;
    int64_t entgelt, einmal;
};

struct Fall {
    const char* name;
    int64_t regel;  // every month of the year, cents
    std::initializer_list<Abweichung> abweichungen;
    bool geringfuegig;
    int ueberschreitungen;
    int64_t jahresentgelt;
};

TEST(Geringfuegigkeit, NachDerJahresprognose) {
    arbeitsjahr = 2011;
    const Fall faelle[] = {
        {"400 jeden Monat", 40000, {}, true, 0, 480000},
        {"ein Monat 450", 40000, {{3, 45000, 0}}, true, 1, 485000},
        {"zwei Monate 450", 40000, {{3, 45000, 0}, {7, 45000, 0}}, true, 2, 490000},
        {"drei Monate 450", 40000, {{3, 45000, 0}, {7, 45000, 0}, {10, 45000, 0}}, false, 3, 495000},
        {"drei Monate 450 bei 350", 35000, {{3, 45000, 0}, {7, 45000, 0}, {10, 45000, 0}}, true, 3, 450000},
        {"380 und 120 Einmalzahlung", 38000, {{11, 50000, 12000}}, true, 0, 468000},
        {"400 und sichere Einmalzahlung", 40000, {{11, 52000, 12000}}, false, 0, 492000},
        {"zwei Monate darueber, Jahr darueber", 40000, {{3, 90000, 0}, {7, 45000, 0}, {11, 52000, 12000}}, false, 2, 547000},
        {"450 jeden Monat", 45000, {}, false, 12, 540000},
        {"nur ein Monat 500", 0, {{6, 50000, 0}}, false, 1, 50000},
        {"ohne Entgelt", 0, {}, true, 0, 0},
    };
    for (const Fall& f : faelle) {
        std::array<Geringfuegigkeitsmonat, 12> monate{};
        for (auto& m : monate) m = {f.regel, 0};
        for (const Abweichung& a : f.abweichungen) monate[static_cast<size_t>(a.monat - 1)] = {a.entgelt, a.einmal};
        const Geringfuegigkeitsbefund b = geringfuegigkeitbeurteilen(monate, 40000);
        EXPECT_EQ(b.geringfuegig, f.geringfuegig) << f.name;
        EXPECT_EQ(b.ueberschreitungen, f.ueberschreitungen) << f.name;
        EXPECT_EQ(b.jahresentgelt, f.jahresentgelt) << f.name;
        if (!b.geringfuegig) {
            const std::string text = geringfuegigkeitbefundtext(b, std::nullopt);
            EXPECT_NE(text.find("übersteigt die Grenze der geringfügigen Beschäftigung"), std::string::npos) << text;
        }
    }
}

}  // namespace
}  // namespace soldara
