// The new-case wizard under the Qt renderer: a click into an option box applies one choice and
// leaves the next box open.

#include <QWidget>
#include <filesystem>
#include <memory>

#include "app/programmfixture.h"
#include "app/qt/qtprogrammtest.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "panel/tablett.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtanwendung.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

class Assistentqt : public test::Qtprogrammtest {
protected:
    Assistentqt() : Qtprogrammtest(1) {}
    Steuerelement& s(const char* name, int index = -1) { return formular("form1").steuer(name, index); }
    // A click on entry `eintrag` of the open box, where the clerk sees it.
    void eintragklicken(int eintrag) {
        darstellung->abgleichen(true);
        Gitter& g = s("zgrid").gitter();
        QWidget* w = darstellung->steuerwidget(s("zgrid"));
        ASSERT_NE(w, nullptr);
        const int x = px(g.spaltenlinks(1) + 100), y = px(g.zeilenoben(eintrag) + g.zeilenhoehe(eintrag) / 2);
        test::qtklicken(w, QPoint(x, y));
        darstellung->abgleichen(true);
    }
    static int px(int32_t twips) { return static_cast<int>(twips / 15); }
};

TEST_F(Assistentqt, EinKlickInDieBoxIstEineWahl) {
    s("Wizard").klicken();
    s("Text1").tippen("Neu");
    s("Text1").tastedruecken(taste::eingabe);
    tablett().steuer("SSCommand1").klicken();
    ASSERT_EQ(assistentschritt, 2);
    eintragklicken(0);
    EXPECT_EQ(Fallkopf[2], 0);
    EXPECT_EQ(assistentschritt, 4);
    EXPECT_EQ(zeilenwahl, 4);
    EXPECT_TRUE(s("Kcombo").sichtbar());
    EXPECT_TRUE(s("zgrid").sichtbar());
}

}  // namespace
}  // namespace soldara
