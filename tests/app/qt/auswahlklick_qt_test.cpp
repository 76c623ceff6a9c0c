// A click into a row's option box under the Qt renderer picks the entry drawn under the pointer,
// in a short list and in a long one scrolled by its bar.

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWidget>

#include "app/qt/qtprogrammtest.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/hauptdienste.h"
#include "platform/qt/darstellung.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

class Auswahlklickqt : public test::Qtprogrammtest {
protected:
    Auswahlklickqt() : Qtprogrammtest(1) {}
    void SetUp() override {
        Qtprogrammtest::SetUp();
        // What a chosen entry tells (a reserve pay scheme, missing tables) is not looked at here.
        dialogskript().fehlerhook = nullptr;
    }
    Steuerelement& s(const char* name, int index = -1) { return formular("form1").steuer(name, index); }
    bool boxoeffnen(int zeile) {
        zeilenwahl = zeile;
        if (hauptdienste.auswahlboxzeigen) hauptdienste.auswahlboxzeigen();
        darstellung->abgleichen(true);
        return s("Kcombo").sichtbar() && s("zgrid").sichtbar();
    }
    // The entry the click in the middle of drawn entry `eintrag` chooses.
    int mitteklicken(int eintrag) {
        Gitter& g = s("zgrid").gitter();
        QWidget* w = darstellung->steuerwidget(s("zgrid"));
        if (!w) return -2;
        const int oben = pixelaustwips(g.zeilenoben(eintrag));
        const int unten = pixelaustwips(g.zeilenoben(eintrag) + g.zeilenhoehe(eintrag));
        const int x = pixelaustwips(g.spaltenlinks(1) + 100);
        g.zellewaehlen(0, 0);
        test::qtklicken(w, QPoint(x, (oben + unten) / 2));
        darstellung->abgleichen(true);
        return g.zeile();
    }
};

TEST_F(Auswahlklickqt, KurzeListeGibtDenGeklicktenEintrag) {
    ASSERT_TRUE(boxoeffnen(2));
    const int n = s("zgrid").gitter().zeilen();
    ASSERT_GT(n, 5);
    for (int eintrag : {1, 3, 5, n - 1}) {
        ASSERT_TRUE(boxoeffnen(2));
        EXPECT_EQ(mitteklicken(eintrag), eintrag);
    }
}

// The list's current row is left from the list shown before; a click on the free band under the
// last entry points at no entry and must not apply that row.
TEST_F(Auswahlklickqt, KlickNebenDieEintraegeWaehltNichts) {
    ASSERT_TRUE(boxoeffnen(2));
    ASSERT_EQ(mitteklicken(1), 1);
    ASSERT_EQ(Fallkopf[2], 1);
    ASSERT_TRUE(boxoeffnen(2));
    Gitter& g = s("zgrid").gitter();
    QWidget* w = darstellung->steuerwidget(s("zgrid"));
    ASSERT_NE(w, nullptr);
    const int letzte = g.zeilen() - 1;
    const int unter = pixelaustwips(g.zeilenoben(letzte) + g.zeilenhoehe(letzte)) + 2;
    ASSERT_LT(unter, w->height()) << "kein freies Band unter dem letzten Eintrag";
    g.zellewaehlen(5, 1);  // as a former list or the keys left it
    test::qtklicken(w, QPoint(pixelaustwips(g.spaltenlinks(1) + 100), unter));
    darstellung->abgleichen(true);
    EXPECT_EQ(Fallkopf[2], 1);
    EXPECT_FALSE(s("Kcombo").sichtbar());
}

TEST_F(Auswahlklickqt, GerollteListeGibtDenGeklicktenEintrag) {
    int zeile = -1;
    for (int k = 0; k <= 53 && zeile < 0; ++k)
        if (formular("form1").gibt("z", k) && boxoeffnen(k) && s("zgrid").gitter().senkrechteleiste()) zeile = k;
    if (zeile < 0) GTEST_SKIP() << "keine rollende Liste";
    for (int schritt : {1, 3, 100}) {
        ASSERT_TRUE(boxoeffnen(zeile));
        Gitter& g = s("zgrid").gitter();
        QWidget* w = darstellung->steuerwidget(s("zgrid"));
        ASSERT_NE(w, nullptr);
        auto* leiste = w->findChild<QScrollBar*>();
        ASSERT_NE(leiste, nullptr);
        leiste->setValue(std::min(leiste->maximum(), leiste->minimum() + schritt));
        darstellung->abgleichen(true);
        const int oben = g.oberstezeile();
        ASSERT_EQ(oben, leiste->value());
        for (int eintrag : {oben, oben + 2}) {
            ASSERT_TRUE(boxoeffnen(zeile));
            leiste = darstellung->steuerwidget(s("zgrid"))->findChild<QScrollBar*>();
            leiste->setValue(oben);
            darstellung->abgleichen(true);
            ASSERT_EQ(g.oberstezeile(), oben);
            EXPECT_EQ(mitteklicken(eintrag), eintrag) << "Zeile " << zeile << ", oberste " << oben;
        }
    }
}

// A list opened by a click on its button starts on the option in force: Return takes that entry,
// not the row an earlier list left current; Down and Return take the next one.
TEST_F(Auswahlklickqt, EingabeNachDemOeffnenNimmtDieGeltendeOption) {
    ASSERT_TRUE(boxoeffnen(4));
    ASSERT_EQ(mitteklicken(20), 20);  // a scheme far down the long list leaves its row current
    auto taste = [this](Qt::Key key) {
        darstellung->abgleichen(true);
        QWidget* ziel = QApplication::focusWidget();
        if (!ziel || !ziel->isVisible()) ziel = formular("form1").fokus() ? darstellung->steuerwidget(*formular("form1").fokus()) : nullptr;
        ASSERT_NE(ziel, nullptr);
        QKeyEvent ab(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(ziel, &ab);
        darstellung->abgleichen(true);
    };
    const int16_t vorher = Fallkopf[28];
    darstellung->abgleichen(true);
    test::qtklicken(darstellung->steuerwidget(s("z", 28)));
    darstellung->abgleichen(true);
    ASSERT_TRUE(s("Kcombo").sichtbar());
    taste(Qt::Key_Return);
    EXPECT_FALSE(s("Kcombo").sichtbar());
    EXPECT_EQ(Fallkopf[28], vorher);
    test::qtklicken(darstellung->steuerwidget(s("z", 28)));
    darstellung->abgleichen(true);
    ASSERT_TRUE(s("Kcombo").sichtbar());
    taste(Qt::Key_Down);
    taste(Qt::Key_Return);
    EXPECT_FALSE(s("Kcombo").sichtbar());
    EXPECT_EQ(Fallkopf[28], vorher + 1);
}

}  // namespace
}  // namespace soldara
