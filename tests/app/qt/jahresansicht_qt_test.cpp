// The year overview under the Qt renderer offscreen, in the assembled program: each view (the
// part-time calculator of row icon 20 too) renders at its pixel size, a click on a month cell
// opens that month on the main window, and "Schließen" reaches the window model.

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <memory>

#include "app/programmfixture.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtdienste.h"
#include "platform/qt/qtanwendung.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

class Jahresansichtqt : public test::Programmtest {
protected:
    std::unique_ptr<qt::Darstellung> darstellung;

    void SetUp() override {
        test::qtanwendung();
        Programmtest::SetUp();
        darstellung = std::make_unique<qt::Darstellung>();
        qt::qtdiensteeinrichten(*darstellung);
        dialogdienstsetzen(nullptr);
        for (int fall = 1; fall <= 3; ++fall) {
            fallwaehlen(fall);
            monatzeigen(2);
        }
        fallwaehlen(4);  // the blank spare behind the last case
        fallwaehlen(2);
        monatzeigen(5);
    }
    void TearDown() override {
        Programmtest::TearDown();
        darstellung->abgleichen(true);
        darstellung.reset();
    }
};

TEST_F(Jahresansichtqt, AnsichtenZeichnenSichUndSchliessenPerKlick) {
    for (int icon : {47, 46, 48, 49, 20}) {
        befehlscode = icon;
        zeileniconauswerten();
        ASSERT_TRUE(formulargeladen("Form3")) << icon;
        Formular& f = formular("Form3");
        darstellung->abgleichen(true);
        QWidget* w = darstellung->fensterwidget(f);
        ASSERT_NE(w, nullptr) << icon;
        const QImage bild = w->grab().toImage();
        EXPECT_EQ(bild.size(), w->size()) << icon;
        EXPECT_GT(bild.width(), 300) << icon;
        EXPECT_TRUE(bild.save(QString::fromStdString((ordner.pfad() / ("ansicht" + std::to_string(icon) + ".png")).string()), "PNG"));
        QWidget* knopf = darstellung->steuerwidget(f.steuer("SSCommand1"));
        ASSERT_NE(knopf, nullptr) << icon;
        test::qtklicken(knopf);
        EXPECT_FALSE(formulargeladen("Form3")) << icon;
        darstellung->abgleichen(true);
    }
}

TEST_F(Jahresansichtqt, KlickAufEinenMonatOeffnetIhnImHauptfenster) {
    befehlscode = 46;
    zeileniconauswerten();
    Formular& f = formular("Form3");
    f.steuer("HScroll1").wertsetzen(3);
    darstellung->abgleichen(true);
    Steuerelement& g = f.steuer("MSFlexGrid1");
    QWidget* gitter = darstellung->steuerwidget(g);
    ASSERT_NE(gitter, nullptr);
    // The middle of the March column, in the rows of the gross lines.
    const int32_t x = g.gitter().spaltenlinks(3) + g.gitter().spaltenbreite(3) / 2;
    const int32_t y = g.gitter().zeilenoben(5) + g.gitter().zeilenhoehe(5) / 2;
    test::qtklicken(gitter, QPoint(pixelaustwips(x), pixelaustwips(y)));
    EXPECT_FALSE(formulargeladen("Form3"));
    EXPECT_EQ(fallnummer, 3);
    EXPECT_EQ(monatsnummer, 3);
}

}  // namespace
}  // namespace soldara
