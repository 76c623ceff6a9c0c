// The clerk picks "Grundgehalt lt. Eingabe" on line 08 and types the salary straight away: the
// keys reach line 08's amount field, not the button the box was opened with.

#include <gtest/gtest.h>

#include <string>

#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Eingabestufe : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        programmbeenden();
        programmstarten(2011);
    }
};

// NRW, A 11, 2011 (no pay tables): the step list's "Grundgehalt lt. Eingabe" is clicked in the
// open box of line 08, then 3.512,37 and Enter are typed without a click into the field.
TEST_F(Eingabestufe, BetragNachDerWahlGehtInZeile8) {
    fallwaehlen(1);
    monatzeigen(1);
    test::optionboxwaehlen(2, 10);
    test::optionboxwaehlen(4, 0);
    test::optionboxwaehlen(5, 13);
    Formular& f = form1();
    f.steuer("z", 7).klicken();
    Steuerelement& box = f.steuer("zgrid");
    ASSERT_TRUE(box.tatsaechlichsichtbar());
    Gitter& gitter = box.gitter();
    int eintrag = -1;
    for (int i = 0; i < gitter.zeilen() && eintrag < 0; ++i)
        if (gitter.zeilenhoehe(i) > 0 && trimmen(gitter.textmatrix(i, 1)) == "Grundgehalt lt. Eingabe") eintrag = i;
    ASSERT_GE(eintrag, 0);
    if (gitter.zeilenoben(eintrag) < 0) gitter.oberstezeilesetzen(eintrag);
    box.klicken(gitter.spaltenlinks(1) + 60, gitter.zeilenoben(eintrag) + gitter.zeilenhoehe(eintrag) / 2);
    ASSERT_EQ(trimmen(auswahleintrag(7, Fallkopf[7])), "Grundgehalt lt. Eingabe");
    ASSERT_NE(f.fokus(), nullptr);
    f.fokus()->tippen("3.512,37");
    f.fokus()->tastedruecken(taste::eingabe);
    EXPECT_EQ(f.steuer("t", 7).text(), "3.512,37");
    EXPECT_EQ(monatssatzvon(1, 1).zeilen[7], 351237);
    monatzeigen(1);
    EXPECT_EQ(f.steuer("t", 7).text(), "3.512,37");
    EXPECT_EQ(trimmen(auswahleintrag(7, Fallkopf[7])), "Grundgehalt lt. Eingabe");
}

}  // namespace
}  // namespace soldara
