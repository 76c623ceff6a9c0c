#include "calc/gleitzone.h"

#include <gtest/gtest.h>

#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"

namespace soldara {
namespace {

Festkomma cent(int64_t c) { return Festkomma::ausganzzahl(c); }
Festkomma prozent(double p) { return Festkomma::ausdouble(p); }

class Gleitzone : public ::testing::Test {
protected:
    void SetUp() override {
        arbeitsstandzuruecksetzen();
        rechenstandzuruecksetzen();
    }
    // One branch whose levy sources equal the pay, as in a month without one-time payments.
    void rechnen(int jahr, double satz, int64_t entgelt) {
        arbeitsjahr = jahr;
        svzeilen[8] = static_cast<int32_t>(entgelt);
        svzeilen[16] = 0;
        gleitzone::beitragssatz = prozent(satz);
        gleitzone::beitragsentgelt = cent(entgelt);
        gleitzoneberechnen();
    }
};

struct Fall {
    int jahr;
    double satz;
    int64_t entgelt;
    int64_t arbeitgeber;
    int64_t bemessung_roh;  // ten-thousandths: below the zone the base keeps four decimals
    int64_t gesamt;
    int64_t arbeitnehmer;
    int32_t umlagebasis;
};

// 2011 pension branch at 19.9 % across the band edges, the 2009 health branch at 14.9 %, and a
// pay whose employer half is 3980.995 cents: half up on the exact amount gives 3981 (a rule that
// first took the amount to hundredths of a cent, ties to even, and then looked at the digits
// would have made it 3980).
constexpr Fall faelle[] = {
    {2011, 19.9, 60000, 5970, 548700000, 10920, 4950, 54870},
    {2011, 19.9, 40001, 3980, 297410000, 5918, 1938, 29741},
    {2011, 19.9, 40000, 3980, 297400000, 5918, 1938, 29740},
    {2011, 19.9, 80000, 7960, 800000000, 15920, 7960, 80000},
    {2011, 19.9, 80001, 7960, 800010000, 15920, 7960, 80001},
    {2009, 14.9, 50000, 3725, 424160000, 6320, 2595, 42416},
    {2011, 19.9, 40010, 3981, 297530000, 5920, 1939, 29753},
    {2011, 19.9, 0, 0, 0, 0, 0, 0},
    {2011, 19.9, 30001, 2985, 223057435, 4438, 1453, 22306},
};

TEST_F(Gleitzone, ZweigErgebnisseUndUmlagebasen) {
    for (const auto& f : faelle) {
        rechnen(f.jahr, f.satz, f.entgelt);
        SCOPED_TRACE(testing::Message() << f.jahr << " " << f.entgelt);
        EXPECT_EQ(gleitzone::arbeitgeberbeitrag, cent(f.arbeitgeber));
        EXPECT_EQ(gleitzone::bemessungsgrundlage.roh(), f.bemessung_roh);
        EXPECT_EQ(gleitzone::gesamtbeitrag, cent(f.gesamt));
        EXPECT_EQ(gleitzone::arbeitnehmerbeitrag, cent(f.arbeitnehmer));
        EXPECT_EQ(arbeitgeberanteile[28], f.umlagebasis);
        EXPECT_EQ(arbeitgeberanteile[34], f.umlagebasis);
    }
}

TEST_F(Gleitzone, FaktorJeJahrGibtDieZonengerade) {
    // 600 EUR sit in the middle of the zone: (600 - 400) x (2 - F) + 400 x F.
    struct J { int jahr; int64_t faktor; int64_t bemessung; };
    constexpr J jahre[] = {
        {2008, 7732, 55464}, {2009, 7472, 54944}, {2010, 7585, 55170},
        {2011, 7435, 54870}, {2012, 7491, 54982}, {2013, 7491, 54982},
    };
    for (const auto& j : jahre) {
        EXPECT_EQ(gleitzonenfaktor(j.jahr).roh(), j.faktor) << j.jahr;
        EXPECT_EQ(gleitzonenbemessung(cent(60000), j.jahr), cent(j.bemessung)) << j.jahr;
        // At the top of the zone the line meets the pay itself in every year.
        EXPECT_EQ(gleitzonenbemessung(cent(80000), j.jahr), cent(80000)) << j.jahr;
    }
}

TEST_F(Gleitzone, UmlagebasenFolgenDemBandDesZweigentgelts) {
    // Pension-liable pay 500 EUR plus a one-time payment of 400 EUR: the branch's pay of 900 EUR
    // lies above the zone, so neither levy base is reduced although 500 EUR alone would be.
    arbeitsjahr = 2010;
    svzeilen[8] = 50000;
    svzeilen[16] = 40000;
    gleitzone::beitragssatz = prozent(19.9);
    gleitzone::beitragsentgelt = cent(90000);
    gleitzoneberechnen();
    EXPECT_EQ(arbeitgeberanteile[28], 50000);
    EXPECT_EQ(arbeitgeberanteile[34], 90000);

    // The same bases under a branch pay of 300 EUR are both taken times F.
    gleitzone::beitragsentgelt = cent(30000);
    gleitzoneberechnen();
    EXPECT_EQ(arbeitgeberanteile[28], 37925);  // 50000 x 0.7585
    EXPECT_EQ(arbeitgeberanteile[34], 68265);  // 90000 x 0.7585
}

}  // namespace
}  // namespace soldara
