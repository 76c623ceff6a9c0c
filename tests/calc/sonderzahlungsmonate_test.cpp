#include "calc/sonderzahlungsmonate.h"

#include <gtest/gtest.h>

#include "calc/dienste.h"
#include "calc/jahreswerte.h"
#include "calc/monatsstand.h"
#include "calc/parameterdateien.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/stammsatz.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

// Twelve saved months of a civil servant in grade A 7 (pay scheme 0, group 7) with two children:
// 2,500.00 euros salary (line 7) and 120.00 euros family allowance (line 8), both counting toward
// the special payment, 41 hours a week of a full-time post.
class Sonderzahlungsmonate : public ::testing::Test {
protected:
    void SetUp() override {
        arbeitsstandzuruecksetzen();
        rechenstandzuruecksetzen();
        jahreswertezuruecksetzen();
        stammsatz = Stammsatz{};
        stammsatz.rechtsmerker = "nnnnnnnnnnnn";
        stammwerte = Stammwerte{};
        datenpfad = ordner.pfad().string() + "/";
        benutzerordner = "User001";
        std::filesystem::create_directories(ordner / "User001");
        arbeitsjahr = 2011;
        parameterdateienoeffnen();
        for (auto& a : monate) {
            a.fallkopf[4] = 0;
            a.fallkopf[5] = 7;
            a.fallkopf[17] = 2;
            a.fallkopf[18] = 2;
            a.rechenspalte[0] = 4100000;
            a.rechenspalte[1] = 4100000;
            a.rechenspalte[2] = 3000000;
            a.rechenspalte[3] = 3000000;
            a.rechenspalte[7] = 250000;
            a.rechenspalte[8] = 12000;
            a.monatsbetraege[0] = 250000;
            a.monatsbetraege[1] = 12000;
            a.sonderzahlungsmerker[0] = a.sonderzahlungsmerker[1] = -1;
        }
        rechendienste.monatsauszuglesen = [this](int monat) { return monate[static_cast<size_t>(monat - 1)]; };
        Fallkopf[2] = 7;
        Fallkopf[18] = 2;
    }
    void TearDown() override {
        rechendienste.monatsauszuglesen = nullptr;
        parameterdateienschliessen();
    }
    // Half-time: the paid amounts are halved, line 1 is half of line 0.
    void teilzeit() {
        for (auto& a : monate) {
            a.rechenspalte[1] = 2050000;
            a.monatsbetraege[0] = 125000;
            a.monatsbetraege[1] = 6000;
        }
    }

    test::Tempordner ordner;
    std::array<Monatsauszug, 12> monate{};
};

Festkomma cent(double c) { return Festkomma::ausdouble(c); }

TEST_F(Sonderzahlungsmonate, VollzeitHessenMitHalbBezahltemMaerz) {
    monate[2].rechenspalte[3] = 1500000;  // 15 of 30 days paid in March
    monate[2].rechenspalte[1] = 2050000;  // half-time in March: counts in full at "bei Vollzeit"
    sonderzahlungsmonatetabelle({7, false, {}});

    // A full month: 5 % of salary and family allowance paid monthly, 2.13 euros per child.
    EXPECT_EQ(variantenzelle(1, 1), cent(250000));
    EXPECT_EQ(variantenzelle(1, 3), cent(12500));
    EXPECT_EQ(variantenzelle(1, 6), cent(600));
    EXPECT_EQ(variantenzelle(1, 9), cent(426));
    EXPECT_EQ(variantenzelle(1, 12), cent(13526));
    EXPECT_EQ(variantenzelle(3, 1), cent(125000));
    EXPECT_EQ(variantenzelle(3, 4), cent(6000));
    EXPECT_EQ(variantenzelle(3, 12), cent(6976));
    // July adds the fixed amount of A 2 to A 8.
    EXPECT_EQ(variantenzelle(7, 10), cent(16117));
    EXPECT_EQ(variantenzelle(7, 12), cent(29643));
    EXPECT_EQ(variantenzelle(12, 12), cent(13526));
    EXPECT_EQ(variantenzelle(13, 1), cent(2875000));
    EXPECT_EQ(variantenzelle(13, 4), cent(138000));
    EXPECT_EQ(variantenzelle(13, 10), cent(16117));
    EXPECT_EQ(variantenzelle(13, 11), cent(10 * 13526 + 6976 + 29643));
    EXPECT_EQ(variantenzelle(13, 12), cent(10 * 13526 + 6976 + 29643));
}

TEST_F(Sonderzahlungsmonate, TeilzeitKuerztNurWoDerSatzEsVerlangt) {
    teilzeit();
    sonderzahlungsmonatetabelle({7, true, {}});
    EXPECT_EQ(variantenzelle(1, 1), cent(125000));
    EXPECT_EQ(variantenzelle(1, 7), cent(2.13));  // per-child amounts are not reduced in Hessen
    EXPECT_EQ(variantenzelle(1, 12), cent(6976));
    EXPECT_EQ(variantenzelle(7, 10), cent(8058.5));  // the July amount is
    EXPECT_EQ(variantenzelle(7, 12), cent(6976 + 8058.5));
    EXPECT_EQ(variantenzelle(13, 12), cent(11 * 6976 + 6976 + 8058.5));
}

TEST_F(Sonderzahlungsmonate, MonatOhneTageUndArbeitszeitTraegtNichtsBei) {
    monate[1] = Monatsauszug{};  // a month never stored: no days, no working time
    sonderzahlungsmonatetabelle({7, false, {}});
    for (int k : {1, 3, 4, 6, 8, 9, 10, 11, 12}) EXPECT_EQ(variantenzelle(2, k), Festkomma{}) << k;
    teilzeit();
    monate[1] = Monatsauszug{};
    sonderzahlungsmonatetabelle({7, true, {}});
    EXPECT_EQ(variantenzelle(2, 12), Festkomma{});
}

TEST_F(Sonderzahlungsmonate, DezemberNachAllenMonatsbezuegenDesBundes) {
    arbeitsjahr = 2008;
    Fallkopf[2] = 3;
    stammsatz.rechtsmerker = "jjjjjjjjjjjj";
    sonderzahlungsmonatetabelle({17, false, cent(100000)});
    // Each month contributes 2.5 % of its pay and the fixed 10.41667 euros of A 2 to A 8.
    EXPECT_EQ(variantenzelle(5, 2), cent(2.5));
    EXPECT_EQ(variantenzelle(5, 11), cent(6250 + 300 + 1041.667));
    // 12 x 6,550.00 cents and 12 x 1,041.667, less 0.85 % of the 1,000 euros deduction base.
    EXPECT_EQ(variantenzelle(12, 12), cent(12 * 6550 + 12 * 1041.667 - 850));
    EXPECT_EQ(variantenzelle(13, 12), cent(12 * 6550 + 12 * 1041.667));  // sums before the deduction
}

TEST_F(Sonderzahlungsmonate, BundImJahr2009NurJanuarBisJuniImJuni) {
    arbeitsjahr = 2009;
    Fallkopf[2] = 3;
    sonderzahlungsmonatetabelle({17, false, {}});
    // January to June each give 2.5 % of their pay and 10.42 euros (A 7), all paid in June.
    EXPECT_EQ(variantenzelle(6, 12), cent(6 * (6250 + 300 + 1042)));
    EXPECT_EQ(variantenzelle(7, 12), Festkomma{});
    EXPECT_EQ(variantenzelle(12, 12), Festkomma{});
    // Not in service in June: nothing.
    monate[5].rechenspalte[7] = 0;
    sonderzahlungsmonatetabelle({17, false, {}});
    EXPECT_EQ(variantenzelle(6, 12), Festkomma{});
}

TEST_F(Sonderzahlungsmonate, DezemberNachDezemberbezuegenMitKinderzuschlag) {
    // Niedersachsen (slot 9) measures nothing on the pay; Bremen (slot 5) measures on December's.
    Fallkopf[2] = 5;
    sonderzahlungsmonatetabelle({5, false, {}});
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(variantenzelle(4, k), Festkomma{}) << k;
    EXPECT_EQ(variantenzelle(12, 10), cent(84000));
    EXPECT_EQ(variantenzelle(12, 12), cent(84000 + 2 * 2556));

    Fallkopf[2] = 9;
    Fallkopf[18] = 4;
    sonderzahlungsmonatetabelle({9, false, {}});
    EXPECT_EQ(variantenzelle(12, 10), cent(42000 + 56000));
    EXPECT_EQ(variantenzelle(12, 12), cent(42000 + 4 * 12000 + 56000));
}

}  // namespace
}  // namespace soldara
