// The vested-rights sheet's adjustment tables, the row valid at a date and the chain of factors.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "panel/besitzstandsblatt.h"

namespace soldara {
namespace {

TEST(Besitzstandstabellen, TabellenKetteUndGueltigeZeile) {
    auto bundost = besitzstandstabelle(10, true, 3);
    EXPECT_EQ(bundost[2].datum, "01.04.2008");
    EXPECT_DOUBLE_EQ(bundost[2].faktor, 1.081081);
    auto bundwest = besitzstandstabelle(10, false, 3);
    EXPECT_EQ(bundwest[2].datum, "01.01.2008");
    EXPECT_DOUBLE_EQ(bundwest[2].faktor, 1);
    // The VKA's East columns go by the grade: 16 the higher groups' column, 15 the lower.
    EXPECT_EQ(besitzstandstabelle(12, true, 16)[3].datum, "01.04.2008");
    EXPECT_EQ(besitzstandstabelle(12, true, 15)[3].datum, "01.01.2008");
    auto vkawest = besitzstandstabelle(15, false, 8);
    for (size_t k = 6; k < 12; ++k) {
        EXPECT_EQ(vkawest[k].datum, "") << k;
        EXPECT_EQ(vkawest[k].faktor, 0) << k;
    }
    // No table for other schemes, nor for an East grade the table does not name.
    for (auto [schema, ost, gruppe] : {std::tuple{0, false, 3}, std::tuple{13, false, 3}, std::tuple{12, true, 17}})
        for (const Anpassungsstufe& a : besitzstandstabelle(schema, ost, gruppe)) EXPECT_EQ(a.datum, "") << schema;

    std::vector<std::string> daten;
    std::vector<double> faktoren;
    for (const Anpassungsstufe& a : bundost) {
        daten.push_back(a.datum);
        faktoren.push_back(a.faktor);
    }
    EXPECT_EQ(besitzstandgueltigezeile(daten, 2008, 2), 1);
    EXPECT_EQ(besitzstandgueltigezeile(daten, 2008, 3), 2);
    EXPECT_EQ(besitzstandgueltigezeile(daten, 2005, 8), std::nullopt);
    daten[0] = "  ";
    daten[1] = "31.13.2007";
    EXPECT_EQ(besitzstandgueltigezeile(daten, 2008, 0), std::nullopt);
    std::vector<std::string> westdaten;
    for (const Anpassungsstufe& a : bundwest) westdaten.push_back(a.datum);
    EXPECT_EQ(besitzstandgueltigezeile(westdaten, 2008, 0), 2);

    const auto kette = besitzstandskette(100, faktoren, 0);
    EXPECT_DOUBLE_EQ(kette[1], 103.1);
    EXPECT_DOUBLE_EQ(kette[2], 103.1 * 1.081081);
    EXPECT_EQ(kette[7], 0);
    const auto ab3 = besitzstandskette(50, faktoren, 3);
    EXPECT_EQ(ab3[2], 0);
    EXPECT_DOUBLE_EQ(ab3[3], 50);
    EXPECT_DOUBLE_EQ(ab3[4], 50 * 1.012);
}

}  // namespace
}  // namespace soldara
