// The main window under the Qt renderer offscreen: it renders at its pixel size, a click on a
// month tab shows that month, and a right click on an option button opens the caption editor
// without a click.

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <memory>

#include "../hauptfensterprobe.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtdienste.h"
#include "platform/qt/qtanwendung.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

class Hauptfensterqt : public test::Hauptfensterprobe {
protected:
    std::unique_ptr<qt::Darstellung> darstellung;

    void SetUp() override {
        test::qtanwendung();
        Hauptfensterprobe::SetUp();
        darstellung = std::make_unique<qt::Darstellung>();
        qt::qtdiensteeinrichten(*darstellung);
        dialogdienstsetzen(nullptr);  // message boxes stay with the test's script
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
    static void klick(QWidget* w, Qt::MouseButton knopf) {
        test::qtklicken(w, knopf);
    }
};

TEST_F(Hauptfensterqt, ZeichnetSichInSeinerPixelgroesse) {
    QWidget* fenster = darstellung->fensterwidget(hauptfenster());
    ASSERT_NE(fenster, nullptr);
    QImage bild = fenster->grab().toImage();
    EXPECT_FALSE(bild.isNull());
    EXPECT_EQ(bild.width(), fenster->width());
    EXPECT_EQ(bild.height(), fenster->height());
    EXPECT_GT(bild.width(), 400);
    auto datei = ordner.pfad() / "form1.png";
    EXPECT_TRUE(bild.save(QString::fromStdString(datei.string()), "PNG"));
    EXPECT_GT(std::filesystem::file_size(datei), 0u);
}

TEST_F(Hauptfensterqt, KlickAufMaerzZeigtDenMaerz) {
    QWidget* maerz = widget(hauptfenster().steuer("mon", 2));
    ASSERT_NE(maerz, nullptr);
    klick(maerz, Qt::LeftButton);
    EXPECT_EQ(monatsnummer, 3);
    EXPECT_EQ(Fallkopf[20], 2);
}

TEST_F(Hauptfensterqt, RechtsklickAufZeile6OeffnetDenEditorOhneKlick) {
    // A Click would open the row's option box.
    QWidget* knopf = widget(z(6));
    ASSERT_NE(knopf, nullptr);
    klick(knopf, Qt::RightButton);
    EXPECT_TRUE(hauptfenster().steuer("Eingabefeld").sichtbar());
    EXPECT_FALSE(hauptfenster().steuer("Kcombo").sichtbar());
    EXPECT_EQ(zeilenwahl, 6);
}

}  // namespace
}  // namespace soldara
