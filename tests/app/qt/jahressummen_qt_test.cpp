// The annual totals window under the Qt renderer offscreen, in the assembled program: it renders at
// its pixel size, and a click on the option "Kostenstellen" reaches the window model.

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <memory>

#include "app/qt/qtprogrammtest.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "overviews/jahressummen.h"
#include "platform/qt/darstellung.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

class Jahressummenqt : public test::Qtprogrammtest {
protected:
    Jahressummenqt() : Qtprogrammtest(2) {}

    void SetUp() override {
        Qtprogrammtest::SetUp();
        // Three cases with a computed month, so the grid has rows to sort.
        for (int fall = 2; fall <= 3; ++fall) {
            fallwaehlen(fall);
            monatzeigen(2);
        }
        fallwaehlen(1);
    }
};

TEST_F(Jahressummenqt, ZeichnetSichUndSortiertPerKlick) {
    befehlscode = 27;
    zeileniconauswerten();
    ASSERT_TRUE(formulargeladen("Form2"));
    Formular& f = formular("Form2");
    darstellung->abgleichen(true);
    QWidget* w = darstellung->fensterwidget(f);
    ASSERT_NE(w, nullptr);
    const QImage bild = w->grab().toImage();
    EXPECT_EQ(bild.size(), w->size());
    EXPECT_GT(bild.width(), 300);
    EXPECT_TRUE(bild.save(QString::fromStdString((ordner.pfad() / "form2.png").string()), "PNG"));
    QWidget* option = darstellung->steuerwidget(f.steuer("sortierenopt", 1));
    ASSERT_NE(option, nullptr);
    test::qtklicken(option);
    EXPECT_EQ(f.steuer("sortierenopt", 1).wert(), 1);
    EXPECT_EQ(kostenstellenwahl, 121);
    EXPECT_TRUE(f.steuer("Combo1").sichtbar());
    f.steuer("Schließen").klicken();
    EXPECT_FALSE(formulargeladen("Form2"));
}

}  // namespace
}  // namespace soldara
