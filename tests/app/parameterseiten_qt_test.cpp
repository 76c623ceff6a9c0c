// The parameter pages under the Qt renderer, offscreen: every page drawn as a picture of the
// panel's size, and a click on a page's control reaches the page's model.

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "mainwindow/befehle/zeileniconverteiler.h"
#include "parameterseitenfixture.h"
#include "platform/drucker.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtdienste.h"
#include "platform/qt/qtdrucker.h"
#include "platform/qt/qtanwendung.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

class Parameterseitenqt : public test::Parameterseitentest {
protected:
    std::unique_ptr<qt::Darstellung> darstellung;

    void SetUp() override {
        test::qtanwendung();
        Parameterseitentest::SetUp();
        darstellung = std::make_unique<qt::Darstellung>();
        qt::qtdiensteeinrichten(*darstellung);
        dialogdienstsetzen(nullptr);  // message boxes stay with the test's script
        darstellung->abgleichen(true);
    }
    void TearDown() override {
        Parameterseitentest::TearDown();
        darstellung->abgleichen(true);
        abbildhook = nullptr;
        darstellung.reset();
    }
    void klick(Steuerelement& s) {
        darstellung->abgleichen(true);
        QWidget* w = darstellung->steuerwidget(s);
        ASSERT_NE(w, nullptr) << s.name();
        test::qtklicken(w);
    }
};

TEST_F(Parameterseitenqt, JedeSeiteAlsBildDerTablettgroesse) {
    fallwaehlen(1);
    monatzeigen(3);
    for (int seite : {9, 64, 84, 85, 111, 117, 222, 230, 273, 500, 555}) {
        seiteoeffnen(seite);
        darstellung->abgleichen(true);
        QWidget* fenster = darstellung->fensterwidget(tf());
        ASSERT_NE(fenster, nullptr) << seite;
        const QImage bild = fenster->grab().toImage();
        EXPECT_EQ(bild.width(), fenster->width()) << seite;
        EXPECT_EQ(bild.height(), fenster->height()) << seite;
        EXPECT_GT(bild.width(), 300) << seite;
        const auto datei = ordner.pfad() / ("seite" + std::to_string(seite) + ".png");
        EXPECT_TRUE(bild.save(QString::fromStdString(datei.string()), "PNG")) << seite;
        EXPECT_GT(std::filesystem::file_size(datei), 0u) << seite;
    }
}

TEST_F(Parameterseitenqt, EinKlickJeSeitenfamilieErreichtDasModell) {
    // The yearly parameters: a switch of page 500 and the option of page 85.
    Fallkopf[2] = 7;
    seiteoeffnen(500);
    klick(feld("Kasten", 3));
    EXPECT_EQ(feld("Kasten", 3).beschriftung(), "Ja");
    seiteoeffnen(85);
    klick(feld("opt", 1));
    EXPECT_EQ(gitter().zellhintergrund(12, 3), rgbfarbe(192, 255, 192));
    // The case tools: "Schließen" of the pension-start page.
    fallwaehlen(1);
    monatzeigen(3);
    seiteoeffnen(230);
    klick(feld("SSCommand1"));
    EXPECT_FALSE(formulargeladen("Tablett"));
}

// The special-payment month table of a civil servant printed into a real PDF: the text a user
// reads is in it.
TEST_F(Parameterseitenqt, SonderzahlungsmonateAlsPdf) {
    if (std::system("command -v pdftotext > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext fehlt";
    const test::Eingaben eingaben = [](int) {
        Fallkopf[2] = 7;
        Fallkopf[4] = 0;
        Fallkopf[5] = 7;
    };
    fallerfassen(1, eingaben);
    monatzeigen(11);
    seiteoeffnen(555);
    const auto pdf = ordner.pfad() / "sonderzahlung.pdf";
    {
        qt::Pdfausgabe ausgabe(QString::fromStdString(pdf.string()));
        drucker().ausgabesetzen(&ausgabe);
        feld("SSCommand3").klicken();
        drucker().ausgabesetzen(nullptr);
    }
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const auto text = ordner.pfad() / "sonderzahlung.txt";
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.string() + "' '" + text.string() + "'").c_str()), 0);
    const std::string inhalt = test::dateiinhalt(text);
    for (const char* teil : {"Sonderzahlungen für", "im Jahr 2011", "Maßgebliche Besoldung", "Januar", "Dezember", "Summe"})
        EXPECT_NE(inhalt.find(teil), std::string::npos) << teil;
}

// The civil servant's top-up sheet, opened by the row icon of line 42, draws at the sheet's own
// size, and its "Schließen" reaches the model.
TEST_F(Parameterseitenqt, AufstockungsblattZeichnetSichUndSchliesst) {
    fallerfassen(1, [](int) {
        Fallkopf[2] = 5;
        Fallkopf[4] = 2;
        test::optionwaehlen(34, 8);
    });
    monatzeigen(3);
    befehlscode = 42;
    zeileniconauswerten();
    ASSERT_TRUE(formulargeladen("Tablett"));
    darstellung->abgleichen(true);
    QWidget* w = darstellung->fensterwidget(tablett());
    ASSERT_NE(w, nullptr);
    QImage bild = w->grab().toImage();
    EXPECT_EQ(bild.width(), pixelaustwips(8200));
    EXPECT_EQ(bild.height(), w->height());
    EXPECT_TRUE(bild.save(QString::fromStdString((ordner.pfad() / "seite200.png").string()), "PNG"));
    klick(tablett().steuer("SSCommand4"));
    EXPECT_FALSE(formulargeladen("Tablett"));
}

}  // namespace
}  // namespace soldara
