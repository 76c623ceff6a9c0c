// The civil servants' special-payment month table from twelve month records as they lie in the
// month files of the working year and level.
#include "calc/sonderzahlungsmonate.h"

#include <gtest/gtest.h>

#include "calc/dienste.h"
#include "calc/jahreswerte.h"
#include "calc/parameterdateien.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/stammsatz.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

class Sonderzahlungsmonatsdateien : public ::testing::Test {
protected:
    void SetUp() override {
        arbeitsstandzuruecksetzen();
        rechenstandzuruecksetzen();
        jahreswertezuruecksetzen();
        stammsatz = Stammsatz{};
        stammsatz.rechtsmerker = "nnnnnnnnnnnn";
        datenpfad = ordner.pfad().string() + "/";
        benutzerordner = "User001";
        std::filesystem::create_directories(ordner / "User001");
        arbeitsjahr = 2011;
        fallnummer = 1;
        Fallkopf[2] = 7;
        Fallkopf[18] = 2;
        parameterdateienoeffnen();
        speicherregistrieren();
        for (int m = 1; m <= 12; ++m)
            monatsdateien[static_cast<size_t>(m - 1)].oeffnen(ordner / "User001" / ("G2011R." + std::to_string(m)), monatssatzlaenge);
    }
    void TearDown() override {
        for (auto& d : monatsdateien) d.schliessen();
        parameterdateienschliessen();
        rechendienste = Rechendienste{};
    }
    // A grade A 7 civil servant in Hessen with two children: 2,500.00 euros salary and 120.00 euros
    // family allowance, both part of the special-payment base; `anteil` of a full-time post.
    void monateschreiben(double anteil) {
        for (int m = 1; m <= 12; ++m) {
            Monatssatz s;
            s.fallkopf[2 - 1] = 7;
            s.fallkopf[4 - 1] = 0;
            s.fallkopf[5 - 1] = 7;
            s.fallkopf[17 - 1] = 2;
            s.fallkopf[18 - 1] = 2;
            s.fallkopf[20 - 1] = static_cast<int16_t>(m - 1);
            s.zeilen[0] = 4100000;
            s.zeilen[1] = static_cast<int32_t>(4100000 * anteil);
            s.zeilen[2] = s.zeilen[3] = 3000000;
            s.zeilen[7] = 250000;
            s.zeilen[8] = 12000;
            s.monatsbetraege[0] = static_cast<int32_t>(250000 * anteil);
            s.monatsbetraege[1] = static_cast<int32_t>(12000 * anteil);
            s.sonderzahlungsmerker[0] = s.sonderzahlungsmerker[1] = -1;
            monatsdateien[static_cast<size_t>(m - 1)].schreiben(1, monatssatzkodieren(s));
        }
    }

    test::Tempordner ordner;
};

Festkomma cent(double c) { return Festkomma::ausdouble(c); }

TEST_F(Sonderzahlungsmonatsdateien, VollzeitUndTeilzeitAusZwoelfMonatssaetzen) {
    monateschreiben(1.0);
    sonderzahlungsmonatetabelle({7, false, {}});
    EXPECT_EQ(variantenzelle(1, 12), cent(13526));  // 5 % of 2,620.00 euros and 2 x 2.13 euros
    EXPECT_EQ(variantenzelle(7, 12), cent(13526 + 16117));
    EXPECT_EQ(variantenzelle(13, 1), cent(12 * 250000));
    EXPECT_EQ(variantenzelle(13, 12), cent(12 * 13526 + 16117));

    monateschreiben(0.5);
    sonderzahlungsmonatetabelle({7, true, {}});
    EXPECT_EQ(variantenzelle(1, 1), cent(125000));
    EXPECT_EQ(variantenzelle(1, 12), cent(6976));
    EXPECT_EQ(variantenzelle(7, 10), cent(8058.5));  // the July amount reduced, the per-child amount not
    EXPECT_EQ(variantenzelle(13, 12), cent(12 * 6976 + 8058.5));
    // The table reads the months; the loaded month and the files stay as they were.
    EXPECT_EQ(Fallkopf[2], 7);
    EXPECT_EQ(monatsdateien[0].satzanzahl(), 1u);
}

}  // namespace
}  // namespace soldara
