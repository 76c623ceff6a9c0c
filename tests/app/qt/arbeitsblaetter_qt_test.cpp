// The transition worksheets under the Qt renderer, offscreen: the end-step worksheets (pages 400
// and 401) and the vested-amounts worksheet (page 179) draw themselves at the panel's size, and a
// click on their controls reaches the page.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "app/programmfixture.h"
#include "app/qt/qtprogrammtest.h"
#include "calc/monatsstand.h"
#include "common/arbeitsstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "panel/tablett.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtanwendung.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

class Arbeitsblaetterqt : public test::Qtprogrammtest {
protected:
    Arbeitsblaetterqt() : Qtprogrammtest(3) {}
    void fallzeigen(int schema) {
        fallwaehlen(1);
        monatzeigen(3);
        Fallkopf[2] = 7;
        Fallkopf[4] = static_cast<int16_t>(schema);
        Fallkopf[5] = 8;
        Fallkopf[7] = 3;
        Fallkopf[9] = 1;
        stammwerte.stammzeilenbetraege[13] = 10000;
    }
    void zeilenicon(int n) {
        befehlscode = n;
        zeileniconauswerten();
        darstellung->abgleichen(true);
    }
    void zeichnen(const std::string& name) {
        QWidget* w = darstellung->fensterwidget(tablett());
        ASSERT_NE(w, nullptr) << name;
        const QImage bild = w->grab().toImage();
        EXPECT_GT(bild.width(), 300) << name;
        EXPECT_GT(bild.height(), 300) << name;
        EXPECT_TRUE(bild.save(QString::fromStdString((ordner.pfad() / (name + ".png")).string()), "PNG"));
        if (const char* ablage = std::getenv("SOLDARA_BILDABLAGE"))
            bild.save(QString::fromStdString(std::string(ablage) + "/" + name + ".png"), "PNG");
    }
    QWidget* widget(const char* name, int index = -1) { return darstellung->steuerwidget(tablett().steuer(name, index)); }
};

TEST_F(Arbeitsblaetterqt, EndstufenblaetterZeichnenSichUndSchliessen) {
    for (int schema : {10, 11}) {
        fallzeigen(schema);
        zeilenicon(10);
        ASSERT_EQ(seitencode, schema == 10 ? 400 : 401);
        zeichnen("Seite" + std::to_string(seitencode));
        test::qtklicken(widget("SSCommand2"));
        darstellung->abgleichen(true);
        EXPECT_FALSE(formulargeladen("Tablett") && tablett().sichtbar()) << schema;
    }
}

TEST_F(Arbeitsblaetterqt, BesitzstandsblattZeichnetSichUndWaehltDieStartzeile) {
    fallzeigen(10);
    zeilenicon(17);
    ASSERT_EQ(seitencode, 179);
    zeichnen("Seite179");
    test::qtklicken(widget("opt", 3));
    darstellung->abgleichen(true);
    EXPECT_EQ(tablett().steuer("opt", 3).wert(), 1);
    EXPECT_FALSE(tablett().steuer("tdbnumber", 0).sichtbar());
    zeichnen("Seite179-ab-Zeile-3");
}

}  // namespace
}  // namespace soldara
