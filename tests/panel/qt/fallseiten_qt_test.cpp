// The case and service pages under the Qt renderer, offscreen: each renders at the panel's pixel
// size, and a click on a page's control reaches the model.

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <memory>

#include "../fallseitenprobe.h"
#include "platform/dialoge.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtdienste.h"
#include "platform/qt/qtanwendung.h"
#include "calc/jahreswerte.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

// Runs the case and service pages with the Qt renderer attached to the window model. Pages are
// opened in the model, abgleichen brings the widgets into line with it, and clicks go to the
// widgets while the results are read from the model. The renderer therefore has to exist before
// the base SetUp starts the program and must outlive the base TearDown.
class Fallseitenqt : public test::Fallseitenprobe {
protected:
    std::unique_ptr<qt::Darstellung> darstellung;

    void SetUp() override {
        test::qtanwendung();
        darstellung = std::make_unique<qt::Darstellung>();
        qt::qtdiensteeinrichten(*darstellung);
        // Has to follow qtdiensteeinrichten, so that the script and not a Qt box answers the
        // messages.
        dialogdienstsetzen(nullptr);  // message boxes stay with the test's script
        Fallseitenprobe::SetUp();
        darstellung->abgleichen(true);
    }
    void TearDown() override {
        Fallseitenprobe::TearDown();
        darstellung->abgleichen(true);
        // Cleared before the renderer is destroyed, so nothing can call through the hook
        // afterwards.
        abbildhook = nullptr;
        darstellung.reset();
    }
    QWidget* widget(Steuerelement& s) {
        // Without this step a page opened just before might not have its widgets yet.
        darstellung->abgleichen(true);
        return darstellung->steuerwidget(s);
    }
    static void klick(QWidget* w) {
        test::qtklicken(w);
    }
};

TEST_F(Fallseitenqt, JedeSeiteZeichnetSichInDerGroesseDesTabletts) {
    for (int seite : {22, 23, 35, 61, 62, 63, 66, 72, 77, 82, 108, 130, 147, 207, 210}) {
        seiteoeffnen(seite);
        ASSERT_TRUE(formulargeladen("Tablett")) << seite;
        darstellung->abgleichen(true);
        QWidget* fenster = darstellung->fensterwidget(tablett());
        ASSERT_NE(fenster, nullptr) << seite;
        const QImage bild = fenster->grab().toImage();
        EXPECT_FALSE(bild.isNull()) << seite;
        EXPECT_EQ(bild.size(), fenster->size()) << seite;
        // The size comparison above would also pass for a tiny window; this rules that out.
        EXPECT_GT(bild.width(), 200) << seite;
        const auto datei = ordner.pfad() / ("seite" + std::to_string(seite) + ".png");
        EXPECT_TRUE(bild.save(QString::fromStdString(datei.string()), "PNG")) << seite;
        tablettschliessen();
    }
}

TEST_F(Fallseitenqt, KlicksErreichenDasModell) {
    seiteoeffnen(63);
    const Festkomma vorgabe = rvhalbsatz;
    // A wrong value is put in first, otherwise the comparison after the click would hold even if
    // the click did nothing.
    rvhalbsatz = Festkomma::ausganzzahl(5);
    QWidget* vorgaben = widget(feld("SSCommand1"));
    ASSERT_NE(vorgaben, nullptr);
    klick(vorgaben);
    EXPECT_EQ(rvhalbsatz, vorgabe) << "\"Vorgabewerte\" restores the year's figures";

    std::vector<std::string> links;
    tablettdienste.linknummeroeffnen = [&links](const std::string& c, int n) { links.push_back(c + " #" + std::to_string(n)); };
    seiteoeffnen(82);
    QWidget* bmi = widget(feld("Kasten", 18));
    ASSERT_NE(bmi, nullptr);
    klick(bmi);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0], "000 #836");

    seiteoeffnen(23);
    // On page 63 the same control restored the year's figures; here it closes the panel, so the
    // click must follow the open page.
    QWidget* schliessen = widget(feld("SSCommand1"));
    ASSERT_NE(schliessen, nullptr);
    klick(schliessen);
    EXPECT_FALSE(formulargeladen("Tablett"));
}

}  // namespace
}  // namespace soldara
