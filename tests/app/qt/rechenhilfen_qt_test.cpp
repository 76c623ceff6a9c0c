// The special-rules and the teaching-load window under the Qt renderer offscreen, opened as the
// program opens them: each renders at its pixel size, and a click on an option button or a close
// button reaches the window model.

#include <QImage>
#include <QWidget>

#include "app/qt/qtprogrammtest.h"
#include "calc/monatsstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

class Rechenhilfenqt : public test::Qtprogrammtest {
protected:
    Rechenhilfenqt() : Qtprogrammtest(1) {}
    QWidget* zeichnen(Formular& f, const char* name) {
        darstellung->abgleichen(true);
        QWidget* w = darstellung->fensterwidget(f);
        if (!w) return nullptr;
        QImage bild = w->grab().toImage();
        EXPECT_EQ(bild.size(), w->size()) << name;
        EXPECT_GT(bild.width(), 300) << name;
        EXPECT_TRUE(bild.save(QString::fromStdString((ordner.pfad() / (std::string(name) + ".png")).string()), "PNG")) << name;
        return w;
    }
};

TEST_F(Rechenhilfenqt, SonderregelfensterZeichnetSichUndNimmtKlicks) {
    form1().steuer("SR", 43).klicken();
    ASSERT_TRUE(formulargeladen("Sonderregelungen"));
    Formular& f = formular("Sonderregelungen");
    ASSERT_NE(zeichnen(f, "Sonderregelungen"), nullptr);
    QWidget* knopf = darstellung->steuerwidget(f.steuer("AGauf", 1));
    ASSERT_NE(knopf, nullptr);
    test::qtklicken(knopf);
    EXPECT_EQ(sonderregelcodes[3], "000001");
    darstellung->abgleichen(true);
    test::qtklicken(darstellung->steuerwidget(f.steuer("Schließen")));
    EXPECT_FALSE(formulargeladen("Sonderregelungen"));
}

TEST_F(Rechenhilfenqt, DeputatfensterZeichnetSichUndSchliesstPerKlick) {
    Fallkopf[22] = 0;
    befehlscode = 24;
    zeileniconauswerten();
    ASSERT_TRUE(formulargeladen("zahlenrechnen"));
    Formular& f = formular("zahlenrechnen");
    ASSERT_NE(zeichnen(f, "zahlenrechnen"), nullptr);
    test::qtklicken(darstellung->steuerwidget(f.steuer("SSCommand2")));
    EXPECT_FALSE(formulargeladen("zahlenrechnen"));
}

}  // namespace
}  // namespace soldara
