#include "calc/umlagenuebersicht.h"

#include <gtest/gtest.h>

#include "calc/rechenstand.h"

namespace soldara {
namespace {

TEST(Umlagenuebersicht, InsolvenzgeldumlageHalbAufAufDenCent) {
    rechenstandzuruecksetzen();
    insolvenzumlagesatz = Festkomma::ausganzzahl(410);
    // 30487 at 0.410 % is 124.9967 cents: the exact value rounds half up to 125.
    struct Fall { int32_t basis; const char* umlage; };
    constexpr Fall faelle[] = {{30000, "1,23  "}, {30500, "1,25  "}, {30610, "1,26  "}, {30487, "1,25  "}, {0, "0,00  "}};
    std::array<Umlagemonat, 12> monate{};
    for (size_t i = 0; i < std::size(faelle); ++i) monate[i].insolvenzbasis = faelle[i].basis;
    auto g = insolvenzgitterbilden(monate);
    for (size_t i = 0; i < std::size(faelle); ++i) EXPECT_EQ(g[i + 1][2], faelle[i].umlage) << faelle[i].basis;
    EXPECT_EQ(g[1][0], "300,00  ");
    EXPECT_EQ(g[1][1], "0,410");
    EXPECT_EQ(g[13][2], "4,99  ");  // the rounded months summed
    EXPECT_EQ(g[0][0], "Entgelt *)");

    insolvenzumlagesatz = Festkomma{};
    g = insolvenzgitterbilden(monate);
    EXPECT_EQ(g[1][2], "0,00  ");
    EXPECT_EQ(g[1][0], "300,00  ");
}

TEST(Umlagenuebersicht, SatzDerKasseDesGespeichertenMonats) {
    rechenstandzuruecksetzen();
    kvsatztabelle[1][0][5] = Festkomma::ausganzzahl(170);
    kvsatztabelle[1][1][32] = Festkomma::ausganzzahl(210);
    kvsatztabelle[1][2][32] = Festkomma::ausganzzahl(220);
    std::array<Umlagemonat, 12> monate{};
    monate[0] = {250000, 4250, 0, 250000, 5};
    monate[1] = {250000, 5250, 0, 250000, 33};  // rates by entry: position 32's rates
    monate[2] = {1234567, 100, 0, 0, 35};
    auto g = umlagegitterbilden(1, monate);
    EXPECT_EQ(g[1][0], "2.500,00  ");
    EXPECT_EQ(g[1][1], "1,70     ");
    EXPECT_EQ(g[1][2], "42,50  ");
    EXPECT_EQ(g[2][1], "2,10     ");
    EXPECT_EQ(g[3][1], "2,20     ");
    EXPECT_EQ(g[3][0], "12.345,67  ");
    EXPECT_EQ(g[13][0], "");
    EXPECT_EQ(g[13][2], "96,00  ");
}

}  // namespace
}  // namespace soldara
