// The part-time-retirement sheets and the progression-proviso window under the Qt renderer
// offscreen, opened as the program opens them: each renders at its pixel size with more than a
// blank surface, and a click on a category cell of page 199 reaches the month.

#include <QImage>
#include <QWidget>
#include <set>

#include "app/atzfall.h"
#include "app/qt/qtprogrammtest.h"
#include "calculators/altersteilzeit/altersteilzeit.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "panel/tablett.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

class Altersteilzeitqt : public test::Atzangestellter<test::Qtprogrammtest> {
protected:
    Altersteilzeitqt() : Atzangestellter(1) {}

    static int px(int32_t twips) { return static_cast<int>(twips / 15); }

    // The window as the renderer shows it, saved as a PNG: its size, and some drawing in it.
    void zeichnen(Formular& f, const std::string& name) {
        darstellung->abgleichen(true);
        QWidget* w = darstellung->fensterwidget(f);
        ASSERT_NE(w, nullptr) << name;
        const QImage bild = w->grab().toImage();
        EXPECT_EQ(bild.size(), w->size()) << name;
        EXPECT_GT(bild.width(), 300) << name;
        std::set<QRgb> farben;
        for (int y = 0; y < bild.height(); y += 7)
            for (int x = 0; x < bild.width(); x += 7) farben.insert(bild.pixel(x, y));
        EXPECT_GT(farben.size(), 4u) << name << ": texts and coloured cells are drawn";
        EXPECT_TRUE(bild.save(QString::fromStdString((ordner.pfad() / (name + ".png")).string()), "PNG")) << name;
    }
    void knopfklicken(Formular& f, const char* name) {
        darstellung->abgleichen(true);
        QWidget* w = darstellung->steuerwidget(f.steuer(name));
        ASSERT_NE(w, nullptr) << name;
        test::qtklicken(w);
        darstellung->abgleichen(true);
    }
};

TEST_F(Altersteilzeitqt, AngestelltenblattUndProgressfenster) {
    erfassen(2011);
    befehlscode = 42;
    zeileniconauswerten();
    ASSERT_EQ(seitencode, 199);
    zeichnen(tablett(), "seite199");

    // Row 12 of the grid is sheet line 11: its letter goes from "A" to "B" in the month.
    Steuerelement& raster = tablett().steuer("MSFlexGrid1");
    const Gitter& g = raster.gitter();
    QWidget* w = darstellung->steuerwidget(raster);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(g.textmatrix(12, 2), "A");
    test::qtklicken(w, QPoint(px(g.spaltenlinks(2) + g.spaltenbreite(2) / 2), px(g.zeilenoben(12) + g.zeilenhoehe(12) / 2)));
    darstellung->abgleichen(true);
    EXPECT_EQ(atzmerker[11 - 7], 1);
    EXPECT_EQ(tablett().steuer("MSFlexGrid1").gitter().textmatrix(12, 2), "B");

    knopfklicken(tablett(), "SSCommand6");
    ASSERT_TRUE(formulargeladen("Progress"));
    zeichnen(formular("Progress"), "progression");
    knopfklicken(tablett(), "SSCommand1");
    ASSERT_EQ(formular("Progress").steuer("MSFlexGrid1").gitter().zeilen(), 37);
    zeichnen(formular("Progress"), "erstattungen");
    knopfklicken(formular("Progress"), "SSCommand1");
    EXPECT_FALSE(formulargeladen("Progress"));
}

TEST_F(Altersteilzeitqt, Beamtenblatt) {
    beamtenerfassen(34, 8);
    befehlscode = 42;
    zeileniconauswerten();
    ASSERT_EQ(seitencode, 200);
    zeichnen(tablett(), "seite200");
    knopfklicken(tablett(), "SSCommand5");
    ASSERT_TRUE(formulargeladen("Progress"));
    zeichnen(formular("Progress"), "progression200");
}

}  // namespace
}  // namespace soldara
