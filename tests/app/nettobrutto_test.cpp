// The net-to-gross panel of line 47's row icon in the assembled program: what the sheet behind it
// shows while it is open, what its sliders compute, and that closing it leaves the month stored.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/betrag.h"
#include "mainwindow/rechenblatt.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Nettobrutto : public test::Programmtest {
protected:
    Steuerelement& s(const char* name, int index = -1) { return formular("form1").steuer(name, index); }
    // The amounts of the sheet a clerk reads: gross, supplementary pension, wage tax and payout.
    std::map<int, std::string> blatt() {
        std::map<int, std::string> texte;
        for (int n : {7, 22, 31, 33, 45}) texte[n] = s("t", n).text();
        return texte;
    }
};

TEST_F(Nettobrutto, BlattZeigtDenGespeichertenMonatBisEinReglerRechnet) {
    // A federal civil servant, married with two children.
    fallerfassen(1, [](int) {
        test::optionwaehlen(2, 3);
        test::optionwaehlen(4, 0);
        test::optionwaehlen(5, 8);
        test::optionwaehlen(8, 3);
    });
    monatzeigen(5);
    const auto vorher = blatt();
    const std::string gespeichert = monatsbytes(1, 5);
    const int32_t brutto = Rechenspalte[22];
    ASSERT_GT(brutto, 0);

    // Opened: the sheet behind still shows the month as stored, the panel its cost.
    s("extra", 45).klicken();
    ASSERT_TRUE(s("SSPanel5").tatsaechlichsichtbar());
    EXPECT_EQ(blatt(), vorher);
    EXPECT_EQ(s("TNetto", 0).text(), betragtextbilden(brutto).text);

    // 3,000.00 € by the coarse slider: the month of that gross on the sheet and the panel.
    s("HScroll1").wertsetzen(30);
    EXPECT_EQ(Rechenspalte[22], 300000);
    // Every amount with its two decimals, as on the sheet: "3000" and "0" read as other figures.
    EXPECT_EQ(s("TNetto", 0).text(), "3.000,00");
    for (int i = 1; i <= 9; ++i) EXPECT_NE(s("TNetto", i).text().find(','), std::string::npos) << s("TNetto", i).text();
    EXPECT_NE(s("t", 22).text(), vorher.at(22));

    // Closed: the month as stored, on the sheet and on disk.
    s("SSCommand1").klicken();
    EXPECT_FALSE(s("SSPanel5").tatsaechlichsichtbar());
    EXPECT_EQ(blatt(), vorher);
    EXPECT_EQ(monatsbytes(1, 5), gespeichert);
}

}  // namespace
}  // namespace soldara
