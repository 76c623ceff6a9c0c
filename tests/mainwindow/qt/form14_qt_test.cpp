// The colour settings window under the Qt renderer offscreen: it renders at its own size, and
// clicks on its panels and buttons reach the window model.

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <memory>

#include "../hauptfensterprobe.h"
#include "common/farbvorgaben.h"
#include "mainwindow/befehle/form14.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtdienste.h"
#include "platform/qt/qtanwendung.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

// Ties the window model to a Qt renderer: a test finds a control in the model, gets its widget
// from the renderer, clicks that widget and reads the outcome back from the model.
class Farbfensterqt : public test::Hauptfensterprobe {
protected:
    std::unique_ptr<qt::Darstellung> darstellung;

    void SetUp() override {
        // Qt needs its application object before the first widget is built, so this comes ahead of
        // everything else.
        test::qtanwendung();
        Hauptfensterprobe::SetUp();
        // Has to follow the base SetUp, which resets the forms.
        form14anmelden();
        darstellung = std::make_unique<qt::Darstellung>();
        qt::qtdiensteeinrichten(*darstellung);
        dialogdienstsetzen(nullptr);
        starten();
        formular("Form14").zeigen(Anzeigeart::nichtmodal, &hauptfenster());
        darstellung->abgleichen(true);
    }
    void TearDown() override {
        // The forms are reset first, so the sync after it runs on the reset model while the
        // renderer still exists; the renderer itself goes last.
        Hauptfensterprobe::TearDown();
        darstellung->abgleichen(true);
        abbildhook = nullptr;
        darstellung.reset();
    }
    QWidget* widget(Steuerelement& s) {
        // Syncs first, so that the lookup reflects the model as it stands now; callers still check
        // the result for null.
        darstellung->abgleichen(true);
        return darstellung->steuerwidget(s);
    }
    static void linksklick(QWidget* w) {
        test::qtklicken(w);
    }
};

TEST_F(Farbfensterqt, ZeichnetSichInSeinerGroesse) {
    QWidget* fenster = darstellung->fensterwidget(formular("Form14"));
    ASSERT_NE(fenster, nullptr);
    QImage bild = fenster->grab().toImage();
    EXPECT_EQ(bild.width(), fenster->width());
    EXPECT_EQ(bild.height(), fenster->height());
    // The model measures in twips, so its inner width is converted to pixels and may differ by up
    // to 2 from rounding.
    EXPECT_NEAR(fenster->width(), pixelaustwips(formular("Form14").innenbreite()), 2);
    auto datei = ordner.pfad() / "form14.png";
    EXPECT_TRUE(bild.save(QString::fromStdString(datei.string()), "PNG"));
    EXPECT_GT(std::filesystem::file_size(datei), 0u);
}

TEST_F(Farbfensterqt, KlicksErreichenDasModell) {
    QWidget* panel = widget(formular("Form14").steuer("coli", 3));
    ASSERT_NE(panel, nullptr);
    linksklick(panel);
    EXPECT_EQ(ausgewaehltessegment, 3);
    // One click has two effects: it selects segment 3 and gives its panel base colour 10.
    EXPECT_EQ(formular("Form14").steuer("coli", 3).hintergrundfarbe(), grundfarbe(10));

    QWidget* vorschlag = widget(formular("Form14").steuer("com2008"));
    ASSERT_NE(vorschlag, nullptr);
    linksklick(vorschlag);
    EXPECT_EQ(Farbtabelle, farbvorgabe(2008));
}

}  // namespace
}  // namespace soldara
