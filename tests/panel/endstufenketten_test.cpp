// The chains of the end-step worksheets as values: the factors applied to the unrounded previous
// link, the roundings of the TV-L worksheet, its views and the cell valid in a month.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "panel/endstufenketten.h"

namespace soldara {
namespace {

Festkomma euro(double e) { return Festkomma::ausdouble(e * 100); }

// The cells of a chain as the grid shows them, by row and column.
std::map<std::pair<int, int>, std::string> gezeigt(const std::vector<Blattzelle>& zellen) {
    std::map<std::pair<int, int>, std::string> m;
    for (const Blattzelle& z : zellen) m[{z.zeile, z.spalte}] = z.betrag ? blattbetrag(*z.betrag) : "Tabelle fehlt";
    return m;
}

TEST(Endstufenketten, BundUndVkaVomUngerundetenVorgaenger) {
    auto bund = gezeigt(tvoedkette(endstufenblattbund, euro(100)));
    const std::map<std::pair<int, int>, std::string> erwartet{
        {{3, 4}, "100,00"}, {{3, 5}, "100,00"}, {{3, 6}, "100,00"}, {{4, 4}, "103,10"}, {{4, 5}, "103,10"},
        {{4, 6}, "103,10"}, {{5, 5}, "111,46"}, {{6, 6}, "111,46"}, {{7, 4}, "105,99"}, {{7, 5}, "114,58"},
        {{7, 6}, "114,58"}};
    EXPECT_EQ(bund, erwartet);
    // 111.459348 kept to four decimals of a cent, not 111.46, carries into 2009.
    const auto b = tvoedkette(endstufenblattbund, euro(100));
    for (const Blattzelle& z : b) {
        if (z.zeile == 5) {
            EXPECT_EQ(z.betrag->roh(), 111459348);
        }
    }

    auto vka = gezeigt(tvoedkette(endstufenblattvka, euro(100)));
    EXPECT_EQ(vka.at({4, 5}), "101,60");  // 101.59574
    EXPECT_EQ(vka.at({5, 6}), "103,19");  // 103.19148...
    EXPECT_EQ(vka.at({6, 4}), "103,10");
    EXPECT_FALSE(vka.contains({6, 5}));
    // Both steps "von 97 nach 100 %" multiply by 1.03093.
    const double d = 100 * 1.0159574 * 1.0157068;
    EXPECT_EQ(vka.at({7, 5}), blattbetrag(euro(d * 1.03093)));
    EXPECT_EQ(vka.at({10, 6}), blattbetrag(euro(d * 1.031 * 1.028 * 1.03093)));
    EXPECT_EQ(vka.at({9, 4}), "105,99");

    // No stored amount: zero throughout.
    for (const Blattzelle& z : tvoedkette(endstufenblattvka, Festkomma{})) EXPECT_EQ(blattbetrag(*z.betrag), "0,00");
}

TEST(Endstufenketten, Rundungsregeln) {
    struct Fall {
        Festkomma (*regel)(Festkomma);
        double ein, aus;
    };
    const Fall faelle[] = {
        {aufvollefuenfeuro, 3085.00, 3085.00}, {aufvollefuenfeuro, 3085.01, 3090.00}, {aufvollefuenfeuro, 3080.01, 3085.00},
        {aufvollefuenfeuro, 3089.99, 3090.00}, {aufvollefuenfeuro, 3090.00, 3090.00}, {aufvollefuenfeuro, 0, 0},
        {aufvolleneuro, 1234.00, 1234.00},     {aufvolleneuro, 1234.01, 1235.00},
        {aufnaechsteneuro, 1234.50, 1235.00},  {aufnaechsteneuro, 1234.49, 1234.00},
        {halbeeuroaufrunden, 1234.50, 1235.00}, {halbeeuroaufrunden, 1234.49, 1234.49},
        // Negative amounts are left as they are.
        {aufvollefuenfeuro, -3.01, -3.01},     {aufnaechsteneuro, -1234.49, -1234.49},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.regel(euro(f.ein)), euro(f.aus)) << f.ein << " -> " << f.aus;
    // Whole cents decide, a half cent to the even one: 3085.005 is 3085.00 and stays.
    EXPECT_EQ(aufvollefuenfeuro(Festkomma::ausroh(3085005000)), Festkomma::ausroh(3085005000));
    EXPECT_EQ(aufvollefuenfeuro(Festkomma::ausroh(3085015000)), euro(3090));
    // The cut below 50 cents takes the amount to whole cents.
    EXPECT_EQ(halbeeuroaufrunden(Festkomma::ausroh(123449990)), euro(123.44));
}

TEST(Endstufenketten, TvlAnsichtenUndKetten) {
    EXPECT_EQ(tvlansicht(0, 5), Tvlansicht::west);
    EXPECT_EQ(tvlansicht(1, 5), Tvlansicht::ostabeg10);
    EXPECT_EQ(tvlansicht(1, 22), Tvlansicht::ostbiseg9);
    EXPECT_EQ(tvlansicht(1, 18), Tvlansicht::keine);

    const Tvlendstufen tabellen{euro(3000), euro(3250), euro(4100), euro(4300)};
    auto west = gezeigt(tvlkette(Tvlansicht::west, euro(100), tabellen));
    EXPECT_EQ(west.at({3, 3}), "3000,00");
    EXPECT_EQ(west.at({3, 5}), "3100,00");
    EXPECT_EQ(west.at({5, 3}), "3087,00");
    EXPECT_EQ(west.at({5, 5}), "3189,90");
    EXPECT_EQ(west.at({6, 3}), "3090,00");
    EXPECT_EQ(west.at({6, 5}), "3190,00");
    EXPECT_EQ(west.at({7, 4}), "100,00");
    // The open rise carries row 6 unchanged.
    EXPECT_EQ(west.at({21, 3}), "3090,00");
    EXPECT_EQ(west.at({23, 4}), "100,00");
    EXPECT_FALSE(west.contains({9, 6}));

    // East up to EG 9: the January table's end step is read, the sum only rises to a full euro;
    // without a stored amount the top-up is that difference.
    auto ost9 = gezeigt(tvlkette(Tvlansicht::ostbiseg9, Festkomma{}, tabellen));
    EXPECT_EQ(ost9.at({9, 8}), "3243,24");
    EXPECT_EQ(ost9.at({10, 6}), "3250,00");
    EXPECT_EQ(ost9.at({10, 8}), "3244,00");
    EXPECT_EQ(ost9.at({11, 7}), "-6,00");
    EXPECT_EQ(ost9.at({14, 8}), "3340,00");

    auto ost10 = gezeigt(tvlkette(Tvlansicht::ostabeg10, euro(50), tabellen));
    EXPECT_EQ(ost10.at({3, 9}), "4100,00");  // element 5 of January 2008
    EXPECT_EQ(ost10.at({17, 11}), "4270,35");
    EXPECT_EQ(ost10.at({18, 11}), "4275,00");
    EXPECT_EQ(ost10.at({18, 9}), "4300,00");
    EXPECT_EQ(ost10.at({19, 10}), "-25,00");
    EXPECT_EQ(ost10.at({29, 9}), "4648,65");
    EXPECT_EQ(ost10.at({30, 9}), "4649,00");
    EXPECT_EQ(ost10.at({30, 11}), "4622,00");
    EXPECT_EQ(ost10.at({31, 10}), "-27,00");

    // A missing table computes nothing: its cells and all that follow from it say so.
    auto ohne = gezeigt(tvlkette(Tvlansicht::ostbiseg9, euro(100), {std::nullopt, euro(3250), {}, {}}));
    EXPECT_EQ(ohne.at({3, 6}), "Tabelle fehlt");
    EXPECT_EQ(ohne.at({3, 8}), "Tabelle fehlt");
    EXPECT_EQ(ohne.at({23, 7}), "Tabelle fehlt");
    EXPECT_EQ(ohne.at({3, 7}), "100,00");
    EXPECT_EQ(ohne.at({10, 6}), "3250,00");

    // No view: only the three individual cells of row 3.
    EXPECT_EQ(tvlkette(Tvlansicht::keine, euro(100), tabellen).size(), 3U);
}

TEST(Endstufenketten, GueltigeZelle) {
    struct Fall {
        int seite, jahr, monat, ost, gruppe;
        std::optional<Blattposition> zelle;
    };
    const Fall faelle[] = {
        {400, 2008, 5, 0, 3, Blattposition{4, 4}},   {400, 2010, 5, 0, 3, Blattposition{7, 4}},
        {400, 2008, 0, 1, 15, Blattposition{5, 5}},  {400, 2008, 11, 1, 15, Blattposition{5, 5}},
        {400, 2008, 2, 1, 17, Blattposition{4, 6}},  {400, 2008, 3, 1, 17, Blattposition{6, 6}},
        {400, 2011, 3, 1, 2, Blattposition{7, 6}},
        {402, 2008, 1, 0, 8, Blattposition{6, 4}},   {402, 2012, 1, 0, 8, Blattposition{9, 4}},
        {402, 2008, 2, 1, 8, Blattposition{7, 5}},   {402, 2008, 3, 1, 8, Blattposition{8, 5}},
        {402, 2010, 0, 1, 8, Blattposition{9, 5}},   {402, 2012, 0, 1, 8, Blattposition{9, 5}},
        {402, 2008, 2, 1, 16, Blattposition{5, 6}},  {402, 2008, 4, 1, 16, Blattposition{8, 6}},
        {402, 2009, 4, 1, 16, Blattposition{9, 6}},  {402, 2010, 4, 1, 16, Blattposition{10, 6}},
        {402, 2010, 4, 1, 17, std::nullopt},
        {401, 2008, 0, 0, 3, Blattposition{7, 4}},   {401, 2011, 0, 0, 3, Blattposition{23, 4}},
        {401, 2008, 3, 1, 9, Blattposition{11, 7}},  {401, 2008, 4, 1, 9, Blattposition{15, 7}},
        {401, 2009, 4, 1, 22, Blattposition{23, 7}},
        {401, 2008, 3, 1, 5, std::nullopt},          {401, 2008, 4, 1, 5, Blattposition{19, 10}},
        {401, 2009, 4, 1, 21, Blattposition{27, 10}}, {401, 2010, 4, 1, 20, Blattposition{31, 10}},
        {401, 2011, 4, 1, 5, std::nullopt},          {401, 2012, 4, 1, 18, std::nullopt},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(gueltigezelle(f.seite, f.jahr, f.monat, f.ost, f.gruppe), f.zelle)
            << f.seite << " " << f.jahr << " " << f.monat << " " << f.ost << " " << f.gruppe;
}

}  // namespace
}  // namespace soldara
