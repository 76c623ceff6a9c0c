// Keys as Qt delivers a clerk's to the assembled program: the first key of a command typed right
// after a choice in an option box, Escape in the caption editor and on a panel page.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QApplication>
#include <QWidget>

#include "app/programmfixture.h"
#include "calc/betragseintraege.h"
#include "app/qt/qtprogrammtest.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "panel/seitenverteiler.h"
#include "panel/tablett.h"
#include "platform/qt/darstellung.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

class Tastenqt : public test::Qtprogrammtest {
protected:
    Tastenqt() : Qtprogrammtest(1) {}
    Steuerelement& s(const char* name, int index = -1) { return formular("form1").steuer(name, index); }
    QWidget* widget(Steuerelement& st) {
        darstellung->abgleichen(true);
        return darstellung->steuerwidget(st);
    }
    // A key pressed where the window has its focus, as Qt hands it on: to the focused widget, else
    // to the window's last focused child that is still shown, else to the window.
    void taste(Formular& f, Qt::Key key, const QString& text = {}) {
        darstellung->abgleichen(true);
        QWidget* fenster = darstellung->fensterwidget(f);
        ASSERT_NE(fenster, nullptr);
        QWidget* ziel = QApplication::focusWidget();
        if (!ziel || ziel->window() != fenster) ziel = fenster->focusWidget();
        if (!ziel || !ziel->isVisible()) ziel = f.fokus() ? darstellung->steuerwidget(*f.fokus()) : nullptr;
        if (!ziel || !ziel->isVisible()) ziel = fenster;
        QKeyEvent ab(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(ziel, &ab);
        darstellung->abgleichen(true);
    }
};

// An entry chosen with the mouse, then "H": the H starts the command instead of being dropped
// (a "Y52" typed at once printed nothing until typed again). The entry is one that computes: one
// that takes a typed amount hands the keys to its amount.
TEST_F(Tastenqt, NachDerWahlInDerAuswahlboxZaehltDieErsteTaste) {
    test::qtklicken(widget(s("z", 36)));
    ASSERT_TRUE(s("Kcombo").sichtbar());
    Gitter& g = s("zgrid").gitter();
    int eintrag = -1;
    for (int i = 0; i < g.zeilen() && eintrag < 0; ++i)
        if (g.zeilenhoehe(i) > 0 && !g.textmatrix(i, 1).empty() && i != Fallkopf[36] && !eintragnimmtbetrag(36, i)) eintrag = i;
    ASSERT_GE(eintrag, 0);
    test::qtklicken(widget(s("zgrid")), QPoint((g.spaltenlinks(1) + 100) / 15, (g.zeilenoben(eintrag) + g.zeilenhoehe(eintrag) / 2) / 15));
    ASSERT_FALSE(s("Kcombo").sichtbar());
    EXPECT_EQ(Fallkopf[36], eintrag);
    taste(formular("form1"), Qt::Key_H, "h");
    EXPECT_EQ(tastenstatus, 1);
    EXPECT_EQ(s("Tastenstand").beschriftung(), "H");
}

// Escape in the caption editor closes it without storing what was typed.
TEST_F(Tastenqt, EscapeImNamenseditorSchliesstIhn) {
    test::qtklicken(widget(s("z", 0)), Qt::RightButton);
    ASSERT_TRUE(s("Eingabefeld").sichtbar());
    const std::string vorher = s("z", 0).beschriftung();
    s("Text1").fokussetzen();
    s("Text1").tippen("Verworfen");
    taste(formular("form1"), Qt::Key_Escape);
    EXPECT_FALSE(s("Eingabefeld").sichtbar());
    EXPECT_EQ(s("z", 0).beschriftung(), vorher);
}

// Escape in a field of the master-data page closes the panel; the key handling must not touch the
// field the closing destroyed (it read freed memory and ended the program).
TEST_F(Tastenqt, EscapeInEinemFeldDerStammdatenseiteSchliesstSie) {
    seitencode = 23;
    tablettseitezeigen();
    ASSERT_TRUE(formulargeladen("Tablett"));
    tablett().steuer("Text", 4).fokussetzen();
    taste(tablett(), Qt::Key_Escape);
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_EQ(tastenstatus, 0);
}

}  // namespace
}  // namespace soldara
