// A change typed into January and carried into the later months: the sheet is drawn once, when
// the carry is done, and shows the month typed into with the change in place.

#include <gtest/gtest.h>

#include "mainwindow/form1.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Fortschreibungsanzeige : public test::Programmtest {
protected:
    void TearDown() override {
        folgemonate = true;
        test::Programmtest::TearDown();
    }
    // The user clicks into field n, selects what it holds, types the text and presses Enter.
    static void eingeben(int n, const std::string& text) {
        Steuerelement& feld = form1().steuer("t", n);
        feld.fokussetzen();
        feld.klicken();
        feld.markierungsetzen(0, feld.text().size() + 8);
        feld.tippen(text);
        feld.tastedruecken(taste::eingabe);
    }
};

TEST_F(Fortschreibungsanzeige, BlattEinmalNachDemUebertrag) {
    fallerfassen(1, [](int) {});
    // The sheet's drawing of a recalculated month, counted where the program registered it.
    int gezeichnet = 0;
    const auto zeichnen = rechendienste.rechenblattanzeigen;
    ASSERT_TRUE(zeichnen);
    rechendienste.rechenblattanzeigen = [&] {
        ++gezeichnet;
        zeichnen();
    };
    for (bool folge : {true, false}) {
        folgemonate = folge;
        fallwaehlen(1);
        monatzeigen(1);
        gezeichnet = 0;
        const std::string betrag = folge ? "265,00" : "270,00";
        eingeben(12, betrag);
        EXPECT_EQ(gezeichnet, 1) << (folge ? "mit" : "ohne") << " Folgemonate";
        // What the sheet shows is January with the change, not the last month carried into.
        EXPECT_EQ(Fallkopf[20], 0);
        EXPECT_EQ(form1().steuer("t", 12).text(), betrag);
        EXPECT_EQ(monatssatzvon(1, 1).zeilen[12], folge ? 26500 : 27000);
        EXPECT_EQ(monatssatzvon(1, 7).zeilen[12], 26500) << "carried into July only with the later months";
    }
    rechendienste.rechenblattanzeigen = zeichnen;
}

}  // namespace
}  // namespace soldara
