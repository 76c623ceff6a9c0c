#include "calc/atvzeilen.h"

#include <gtest/gtest.h>

#include "calc/atvaufwand.h"
#include "calc/jahreswerte.h"
#include "calc/lohnsteuer.h"
#include "calc/rechenstand.h"
#include "calc/zusatzversorgung.h"
#include "common/arbeitsstand.h"
#include "platform/fenster.h"

namespace soldara {
namespace {

class Atvzeilen : public ::testing::Test {
protected:
    void SetUp() override {
        arbeitsstandzuruecksetzen();
        rechenstandzuruecksetzen();
        arbeitgeberumlagesatz = Festkomma::ausganzzahl(645) / 100;
        for (size_t i = 0; i < zvkzeilen.size(); ++i) zvkzeilen[i] = static_cast<int32_t>(1000 * i);
        zvkzeilen[29] = 0;  // the levy-free share of the special payment is not built
        zusatzumlagegrenze = 900000.0f;
    }
};

TEST_F(Atvzeilen, BeschriftungenNachSteuerklasseUndArbeitnehmeranteil) {
    Fallkopf[33] = 48;  // tax class VI
    Fallkopf[41] = 0;
    auto z = atvzeilentexte("alt");
    EXPECT_EQ(z[24], "23. Insgesamt zu verbeitragen (18+29)");
    EXPECT_EQ(z[11], "11. Umlage des AG aus Nr.10 (6,45 %)");
    EXPECT_EQ(z[33], "31. 0 % v.Nr.10 AN-Anteil");
    Fallkopf[33] = 1;
    struct Fall { int code; const char* text; };
    constexpr Fall faelle[] = {{141, "31. 1,41 % v.Nr.10 AN-Anteil"}, {401, "31. 0,00 % v.Nr.10 AN-Anteil"},
                               {403, "31. 1,25 % RG-Beitrag Hamburg"}, {404, "alt"}};
    for (auto f : faelle) {
        Fallkopf[41] = static_cast<int16_t>(f.code);
        z = atvzeilentexte("alt");
        EXPECT_EQ(z[33], f.text) << f.code;
    }
    EXPECT_EQ(z[24], "23. Insgesamt zu verbeitragen (18+21-22)");
}

TEST_F(Atvzeilen, BetraegeAusDenElementen) {
    Fallkopf[33] = 48;
    Rechenspalte[41] = -2500;
    arbeitgeberanteile[25] = 777;
    auto b = atvzeilenbetraege();
    EXPECT_EQ(b[24], 18000);  // tax class VI changes only the caption
    EXPECT_EQ(b[3], 0);
    EXPECT_EQ(b[12], 0);      // element 7 (7000) under the 9 % threshold
    EXPECT_EQ(b[30], 777);
    EXPECT_EQ(b[33], 2500);
    EXPECT_EQ(b[25], 0);
    zusatzumlagegrenze = 6000.4f;
    EXPECT_EQ(atvzeilenbetraege()[12], 1000);
}

TEST_F(Atvzeilen, AufwandsseiteSummenUndOhneSteuerpflichtigesEntgelt) {
    kapitalbeitragssatzarbeitnehmer = Festkomma{};
    Rechenspalte[41] = -3000;
    Rechenspalte[5] = 1500;
    Rechenspalte[27] = 0;  // no taxable pay: no tax ratio, no division
    Rechenspalte[33] = -5000;
    auto w = atvaufwandberechnen();
    EXPECT_EQ(w.steuerquote, 0.0);
    EXPECT_EQ(w.umlagean, 3000);
    EXPECT_EQ(w.kapitalan, 0);
    EXPECT_EQ(w.arbeitgeber[1], w.arbeitgeber[2] + w.arbeitgeber[3] + w.arbeitgeber[4] + w.arbeitgeber[5] +
                                    w.arbeitgeber[6] + w.arbeitgeber[7]);
    auto g = atvaufwandgitterbilden(w, 3, 2011);
    EXPECT_EQ(g.text[1][1], "3 / 2011");
    EXPECT_EQ(g.text[22][4], "30,00");
    EXPECT_EQ(g.text[12][2], "0,00");
    EXPECT_EQ(g.text[4][1], "0,00");
    EXPECT_EQ(g.text[30][4], "120,00");  // element 12
    EXPECT_EQ(g.text[31][4], "30,00");
    EXPECT_EQ(g.text[29][4], "150,00");
    EXPECT_EQ(g.farbe[30][1], rgbfarbe(192, 255, 192));
    EXPECT_EQ(g.farbe[22][4], rgbfarbe(255, 255, 192));

    // With a capital-contribution rate of the employee, line 41 is that contribution.
    kapitalbeitragssatzarbeitnehmer = Festkomma::ausganzzahl(1);
    Rechenspalte[27] = 300000;
    Rechenspalte[33] = -45000;
    w = atvaufwandberechnen();
    EXPECT_EQ(w.kapitalan, 3000);
    EXPECT_EQ(w.umlagean, 0);
    EXPECT_EQ(w.svumlage, Festkomma{});
    EXPECT_DOUBLE_EQ(w.steuerquote, -0.15);
    EXPECT_EQ(w.steuernrest, Festkomma::ausganzzahl(2250));  // 0.15 x element 15 (15000)
}

}  // namespace
}  // namespace soldara
