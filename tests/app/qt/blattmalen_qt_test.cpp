// What the screen repaints after an amount is entered in January and carried into the later
// months: the controls whose text, colours or visibility changed (and what lies under or over
// them), not the whole main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRect>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/qt/qtprogrammtest.h"
#include "mainwindow/form1.h"

namespace soldara {
namespace {

class Blattmalen : public test::Qtprogrammtest {
protected:
    Blattmalen() : Qtprogrammtest(1) {}
};

// The widgets Qt paints while it is installed.
class Malzaehler : public QObject {
public:
    Malzaehler() { qApp->installEventFilter(this); }
    ~Malzaehler() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint)
            if (auto* w = qobject_cast<QWidget*>(objekt)) gemalt.insert(w);
        return false;
    }
    std::set<QWidget*> gemalt;
};

// What a control shows.
struct Anblick {
    std::string text;
    int32_t hintergrund, vordergrund;
    bool sichtbar, aktiv;
    bool operator==(const Anblick&) const = default;
};
std::map<const Steuerelement*, Anblick> anblicke(Formular& f) {
    std::map<const Steuerelement*, Anblick> a;
    for (const Steuerelement* s : f.steuerelemente())
        a[s] = {s->text(), s->hintergrundfarbe(), s->vordergrundfarbe(), s->tatsaechlichsichtbar(), s->aktiv()};
    return a;
}

TEST_F(Blattmalen, EnterImJanuarMaltNurWasSichGeaendertHat) {
    Formular& f = form1();
    darstellung->abgleichen(true);
    QWidget* fenster = darstellung->fensterwidget(f);
    ASSERT_NE(fenster, nullptr);
    QApplication::processEvents();
    const auto vorher = anblicke(f);
    QWidget* fokusvorher = QApplication::focusWidget();
    std::set<QWidget*> gemalt;
    {
        Malzaehler zaehler;
        test::blattfeldeingeben(8, "123,45");
        darstellung->abgleichen();
        QApplication::processEvents();
        gemalt = zaehler.gemalt;
    }
    const auto nachher = anblicke(f);
    auto lage = [fenster](QWidget* w) { return QRect(w->mapTo(fenster, QPoint(0, 0)), w->size()); };
    // Where something changed: a control's new look, and the focus that moved with Enter.
    std::vector<QRect> aenderungen;
    for (const auto& [s, anblick] : nachher)
        if (vorher.at(s) != anblick)
            if (QWidget* w = darstellung->steuerwidget(*s)) aenderungen.push_back(lage(w));
    for (QWidget* w : {fokusvorher, QApplication::focusWidget()})
        if (w && fenster->isAncestorOf(w)) aenderungen.push_back(lage(w));
    ASSERT_FALSE(aenderungen.empty()) << "the entry changed nothing on the sheet";
    int gemaltimfenster = 0;
    for (QWidget* w : gemalt) {
        if (w == fenster || !fenster->isAncestorOf(w)) continue;
        ++gemaltimfenster;
        const QRect r = lage(w);
        const bool dabei = std::any_of(aenderungen.begin(), aenderungen.end(), [&](const QRect& a) { return a.intersects(r); });
        EXPECT_TRUE(dabei) << "repainted without a change: " << w->metaObject()->className() << " at " << r.x() << ","
                           << r.y() << " " << r.width() << "x" << r.height();
    }
    EXPECT_GT(gemaltimfenster, 0) << "nothing repainted after the entry";
}

}  // namespace
}  // namespace soldara
