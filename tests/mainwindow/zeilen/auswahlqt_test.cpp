// The option box through the Qt renderer offscreen: row 4's box draws with the main window, and a
// mouse click on an entry of a box reaches the grid's click.
#ifdef SOLDARA_MIT_QT

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <memory>

#include "mainwindow/hauptfensterprobe.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtdienste.h"
#include "platform/qt/qtanwendung.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

class Auswahlqt : public test::Hauptfensterprobe {
protected:
    void SetUp() override {
        test::qtanwendung();
        Hauptfensterprobe::SetUp();
        darstellung = std::make_unique<qt::Darstellung>();
        qt::qtdiensteeinrichten(*darstellung);
        dialogdienstsetzen(nullptr);  // message boxes stay with the test's script
        starten();
    }
    void TearDown() override {
        Hauptfensterprobe::TearDown();
        darstellung->abgleichen(true);
        abbildhook = nullptr;
        zeichenhook = nullptr;
        darstellung.reset();
    }
    std::unique_ptr<qt::Darstellung> darstellung;
};

TEST_F(Auswahlqt, ZeileVierZeichnetSichMitDemFenster) {
    z(4).klicken();
    darstellung->abgleichen(true);
    QWidget* fenster = darstellung->fensterwidget(hauptfenster());
    ASSERT_TRUE(fenster);
    ASSERT_TRUE(darstellung->steuerwidget(hauptfenster().steuer("zgrid"))->isVisible());
    const QImage bild = fenster->grab().toImage();
    const auto pfad = (ordner.pfad() / "zeile4.png").string();
    ASSERT_TRUE(bild.save(QString::fromStdString(pfad), "PNG"));
    const QImage gelesen(QString::fromStdString(pfad));
    EXPECT_EQ(gelesen.size(), fenster->size());
}

TEST_F(Auswahlqt, MausklickAufEinenEintragWaehltIhn) {
    z(28).klicken();
    darstellung->abgleichen(true);
    Steuerelement& gitter = hauptfenster().steuer("zgrid");
    QWidget* w = darstellung->steuerwidget(gitter);
    ASSERT_TRUE(w);
    const Gitter& g = gitter.gitter();
    const QPoint p(pixelaustwips(g.spaltenbreite(0) + 200), pixelaustwips(g.zeilenhoehe(0) + g.zeilenhoehe(1) / 2));
    test::qtklicken(w, p);
    EXPECT_EQ(Fallkopf[28], 1);
    EXPECT_EQ(aenderungscode, 128);
}

}  // namespace
}  // namespace soldara

#endif
