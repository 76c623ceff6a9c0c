// The command layer under the Qt renderer offscreen: the counting-children window renders at its
// size and a click on "Übernehmen" reaches the model; a key typed into the main window reaches the
// keyboard command machine; the toolbar band is drawn above the sheet.

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <memory>

#include "../hauptfensterprobe.h"
#include "common/monatssatz.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtdienste.h"
#include "platform/qt/qtanwendung.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

class Befehleqt : public test::Hauptfensterprobe {
protected:
    std::unique_ptr<qt::Darstellung> darstellung;

    void SetUp() override {
        test::qtanwendung();
        Hauptfensterprobe::SetUp();
        darstellung = std::make_unique<qt::Darstellung>();
        qt::qtdiensteeinrichten(*darstellung);
        dialogdienstsetzen(nullptr);
        starten();
        darstellung->abgleichen(true);
    }
    void TearDown() override {
        Hauptfensterprobe::TearDown();
        darstellung->abgleichen(true);
        abbildhook = nullptr;
        darstellung.reset();
    }
    QWidget* widget(Steuerelement& s) {
        darstellung->abgleichen(true);
        return darstellung->steuerwidget(s);
    }
    // A check box takes a click on its box and label only: near the left edge.
    static void klick(QWidget* w, bool links = false) {
        QPoint p(links ? 8 : w->width() / 2, w->height() / 2);
        test::qtklicken(w, p);
    }
};

TEST_F(Befehleqt, ZaehlkinderfensterZeichnetSichUndUebernimmt) {
    zaehlkinderkennung = 12000456;
    Formular& zkind = formular("zkind");
    zkind.zeigen();
    darstellung->abgleichen(true);
    QWidget* fenster = darstellung->fensterwidget(zkind);
    ASSERT_NE(fenster, nullptr);
    QImage bild = fenster->grab().toImage();
    EXPECT_EQ(bild.width(), fenster->width());
    EXPECT_EQ(bild.height(), fenster->height());
    EXPECT_NEAR(bild.width(), pixelaustwips(3270), 40);
    auto datei = ordner.pfad() / "zkind.png";
    EXPECT_TRUE(bild.save(QString::fromStdString(datei.string()), "PNG"));
    EXPECT_GT(std::filesystem::file_size(datei), 0u);

    QWidget* kind3 = widget(zkind.steuer("Kind", 3));
    ASSERT_NE(kind3, nullptr);
    klick(kind3, true);
    EXPECT_EQ(zkind.steuer("Kind", 3).wert(), 1);
    QWidget* uebernehmen = widget(zkind.steuer("Übernehmen"));
    ASSERT_NE(uebernehmen, nullptr);
    klick(uebernehmen);
    EXPECT_FALSE(formulargeladen("zkind"));
    EXPECT_EQ(zaehlkinderkennung, 12003456);
}

TEST_F(Befehleqt, TasteErreichtDieBefehlsmaschine) {
    // The key goes to the control with the focus; the window sees it first.
    z(0).fokussetzen();
    QWidget* knopf = widget(z(0));
    ASSERT_NE(knopf, nullptr);
    QKeyEvent ab(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, "h");
    QCoreApplication::sendEvent(knopf, &ab);
    EXPECT_EQ(tastenstatus, 1);
    EXPECT_EQ(hauptfenster().steuer("Tastenstand").beschriftung(), "H");
}

TEST_F(Befehleqt, WerkzeugleisteLiegtUeberDemBlatt) {
    QWidget* leiste = widget(hauptfenster().steuer("Coolbar1"));
    QWidget* reiter = widget(hauptfenster().steuer("mon", 0));
    ASSERT_NE(leiste, nullptr);
    ASSERT_NE(reiter, nullptr);
    EXPECT_LT(leiste->mapToGlobal(QPoint(0, leiste->height())).y(), reiter->mapToGlobal(QPoint(0, 0)).y() + 1);
}

}  // namespace
}  // namespace soldara
