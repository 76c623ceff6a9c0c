// The allowance assistant in the assembled program: a civil servant of Land 5 in March 2011
// opens it for row 12, sees the categories and the table amounts, looks at the percentage
// allowances and takes an allowance of the first category into the row.

#include <gtest/gtest.h>

#include <string>

#include "calc/zulagenprozent.h"
#include "common/auswahllisten.h"
#include "common/betrag.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "panel/fallseiten/zulagenassistent.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Zulagenassistent : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        fallerfassen(1, [](int) {
            Fallkopf[2] = 5;
            Fallkopf[4] = 0;
            Fallkopf[5] = 9;
            Fallkopf[7] = 5;
        });
        monatzeigen(3);
    }
    // The row icon's part: the page, then the first category of the scheme.
    static void oeffnen(int seite) {
        hauptdienste.tablettseitezeigen(seite);
        zulagenkategorie = Fallkopf[4] <= 7 ? 0 : 6;
        besitzstandszulageberechnen();
    }
    // Value `wert` of area record `satz` of Land 5 in the full pay tables of the fixture.
    static int32_t tabellenwert(int satz, int wert) {
        const int nummer = 5 * 660 + satz;
        return wert <= 15 ? 180000 + 7000 * wert + (nummer % 97) * 100 : 10000 + 1000 * (wert - 16);
    }
};

TEST_F(Zulagenassistent, KategorienBetraegeUndWahl) {
    oeffnen(112);
    Formular& t = tablett();
    EXPECT_EQ(t.steuer("Kasten", 6).beschriftung(), "Zulagenassistent Nr. 1B");
    const char* kategorien[] = {"Allgemein", "Behörden", "Ministerien", "Bes.Ordn.", "LBesOrdn.", "%-Zulagen"};
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(t.steuer("Kasten", k).beschriftung(), kategorien[k]) << k;
    EXPECT_EQ(t.steuer("opt", 3).beschriftung(), auswahleintrag(12, 3));
    EXPECT_EQ(t.steuer("zeile", 3).beschriftung(), betragtextbilden(tabellenwert(625, 3)).ergebnis);

    // The percentage category: 12.5 % of value 7 of area record 4 for code 90.
    t.steuer("Kasten", 5).klicken();
    EXPECT_EQ(zulagenkategorie, 5);
    EXPECT_EQ(t.steuer("Kasten", 5).aussenfase(), 1);
    EXPECT_EQ(t.steuer("Kasten", 0).aussenfase(), 2);
    const int32_t prozent = tabellenwert(4, 7) / 8;
    EXPECT_EQ(t.steuer("zeile", 0).beschriftung(), betragtextbilden(prozent).ergebnis);
    EXPECT_EQ(zulagenseitenbetraege[0], prozent);

    // Back to the first category; the fourth allowance goes into row 12.
    t.steuer("Kasten", 0).klicken();
    t.steuer("opt", 3).klicken();
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_EQ(Fallkopf[12], 3);
    EXPECT_EQ(formular("form1").steuer("z", 12).beschriftung(), auswahleintrag(12, 3));
    EXPECT_EQ(monatssatzvon(1, 3).fallkopf[11], 3) << "stored with the month";
}

TEST_F(Zulagenassistent, TitelkastenWaehltNichts) {
    oeffnen(113);
    tablett().steuer("Kasten", 6).klicken();
    EXPECT_EQ(zulagenkategorie, 0);
    EXPECT_TRUE(tablett().sichtbar());
    tablett().steuer("SSCommand2").klicken();
    EXPECT_FALSE(formulargeladen("Tablett"));
}

}  // namespace
}  // namespace soldara
