// The panel under the Qt renderer offscreen: the transfer list and the backup page render at the
// panel's pixel size, and a click on their "Schließen" reaches the window model.

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <memory>

#include "../tablettprobe.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtdienste.h"
#include "platform/qt/qtanwendung.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

// Opens two panel pages in the window model, lets the Qt renderer draw them and closes each by a
// click on its widget. abgleichen has to run after each change of the model, since the widgets
// follow it only then. The renderer is set up before starten and released last in TearDown.
class Tablettqt : public test::Tablettprobe {
protected:
    std::unique_ptr<qt::Darstellung> darstellung;

    void SetUp() override {
        test::qtanwendung();
        Tablettprobe::SetUp();
        darstellung = std::make_unique<qt::Darstellung>();
        qt::qtdiensteeinrichten(*darstellung);
        dialogdienstsetzen(nullptr);  // message boxes stay with the test's script
        starten();
        darstellung->abgleichen(true);
    }
    void TearDown() override {
        Tablettprobe::TearDown();
        darstellung->abgleichen(true);
        abbildhook = nullptr;
        darstellung.reset();
    }
    static void klick(QWidget* w) {
        test::qtklicken(w);
    }
};

TEST_F(Tablettqt, SeitenZeichnenSichUndSchliessenPerKlick) {
    struct Fall { int seite; const char* schliessen; };
    // The closing button has a different name on each page, so every row pairs the page with its
    // own.
    for (const Fall& fall : {Fall{38, "SSCommand2"}, Fall{1234, "SSCommand4"}}) {
        seiteoeffnen(fall.seite);
        ASSERT_TRUE(offen()) << fall.seite;
        darstellung->abgleichen(true);
        QWidget* fenster = darstellung->fensterwidget(tablett());
        ASSERT_NE(fenster, nullptr) << fall.seite;
        // The model measures in twips, so its width is converted to pixels before it is compared
        // with the widget.
        EXPECT_EQ(fenster->width(), pixelaustwips(tablett().breite())) << fall.seite;
        QImage bild = fenster->grab().toImage();
        EXPECT_EQ(bild.width(), fenster->width());
        EXPECT_EQ(bild.height(), fenster->height());
        const auto datei = ordner.pfad() / ("tablett" + std::to_string(fall.seite) + ".png");
        EXPECT_TRUE(bild.save(QString::fromStdString(datei.string()), "PNG"));
        EXPECT_GT(std::filesystem::file_size(datei), 0u);

        Steuerelement& knopf = tablett().steuer(fall.schliessen);
        // Makes sure the click lands on the closing button and not on another command of the page.
        EXPECT_EQ(knopf.beschriftung(), "Schließen");
        QWidget* widget = darstellung->steuerwidget(knopf);
        ASSERT_NE(widget, nullptr) << fall.seite;
        klick(widget);
        EXPECT_FALSE(formulargeladen("Tablett")) << fall.seite;
        // Lets the renderer take note of the closed panel before the next row opens it again.
        darstellung->abgleichen(true);
    }
}

}  // namespace
}  // namespace soldara
