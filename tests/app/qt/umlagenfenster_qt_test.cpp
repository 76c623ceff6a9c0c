// The rate window, the levy overview and the marginal-job assistant under the Qt renderer
// offscreen, in the assembled program: each renders at its pixel size, and a click on its close
// button reaches the window model.

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <memory>

#include "app/qt/qtprogrammtest.h"
#include "panel/seitenverteiler.h"
#include "panel/tablett.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtanwendung.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

class Umlagenfensterqt : public test::Qtprogrammtest {
protected:
    Umlagenfensterqt() : Qtprogrammtest(2) {}
    static void klick(QWidget* w) {
        test::qtklicken(w);
    }
};

TEST_F(Umlagenfensterqt, FensterZeichnenSichUndSchliessenPerKlick) {
    const std::pair<const char*, const char*> fenster[] = {{"KV", "SSCommand5"}, {"Umlagekassen", "Schließen"}, {"SV", "Schliessen"}};
    for (auto [name, schliessen] : fenster) {
        Formular& f = formular(name);
        f.zeigen();
        darstellung->abgleichen(true);
        QWidget* w = darstellung->fensterwidget(f);
        ASSERT_NE(w, nullptr) << name;
        QImage bild = w->grab().toImage();
        EXPECT_EQ(bild.width(), w->width()) << name;
        EXPECT_EQ(bild.height(), w->height()) << name;
        EXPECT_GT(bild.width(), 300) << name;
        auto datei = ordner.pfad() / (std::string(name) + ".png");
        EXPECT_TRUE(bild.save(QString::fromStdString(datei.string()), "PNG")) << name;
        QWidget* knopf = darstellung->steuerwidget(f.steuer(schliessen));
        ASSERT_NE(knopf, nullptr) << name;
        klick(knopf);
        EXPECT_FALSE(formulargeladen(name)) << name;
        darstellung->abgleichen(true);
    }
}

// The derivation pages of the month's taxes and contributions render at the panel's size, and their
// "Schließen" reaches the model.
TEST_F(Umlagenfensterqt, AbleitungsseitenZeichnenSichUndSchliessenPerKlick) {
    for (int seite : {6, 29}) {
        seitencode = seite;
        tablettseitezeigen();
        ASSERT_TRUE(formulargeladen("Tablett") && tablett().sichtbar()) << seite;
        darstellung->abgleichen(true);
        QWidget* w = darstellung->fensterwidget(tablett());
        ASSERT_NE(w, nullptr) << seite;
        EXPECT_EQ(w->width(), pixelaustwips(tablett().breite())) << seite;
        QImage bild = w->grab().toImage();
        EXPECT_EQ(bild.size(), w->size()) << seite;
        auto datei = ordner.pfad() / ("seite" + std::to_string(seite) + ".png");
        EXPECT_TRUE(bild.save(QString::fromStdString(datei.string()), "PNG")) << seite;
        QWidget* knopf = darstellung->steuerwidget(tablett().steuer("SSCommand2"));
        ASSERT_NE(knopf, nullptr) << seite;
        klick(knopf);
        EXPECT_FALSE(formulargeladen("Tablett")) << seite;
        darstellung->abgleichen(true);
    }
}

}  // namespace
}  // namespace soldara
