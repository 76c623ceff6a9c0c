// The pay-seniority and experience-period windows under the Qt renderer, offscreen: each draws
// itself, and clicks on its controls reach the window model.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "app/programmfixture.h"
#include "app/qt/qtprogrammtest.h"
#include "common/stammsatz.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/werkzeugicons.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtanwendung.h"
#include "testhilfe/qtklick.h"

namespace soldara {
namespace {

class Dienstalterfensterqt : public test::Qtprogrammtest {
protected:
    Dienstalterfensterqt() : Qtprogrammtest(3) {}
    // A civil servant of Land `land` in March 2011, opened through row icon 1.
    void zeileeinsoeffnen(int land) {
        fallwaehlen(1);
        monatzeigen(3);
        Fallkopf[2] = static_cast<int16_t>(land);
        Fallkopf[4] = 0;
        Fallkopf[5] = 8;
        stammsatz.geburtsdatum = "15.03.1960";
        stammsatz.eintrittsdatum = "01.10.1997";
        jahresdatei.schreiben(1, stammsatzkodieren(stammsatz));
        befehlscode = 1;
        zeileniconauswerten();
        darstellung->abgleichen(true);
    }
    void zeichnen(Formular& f, const char* name) {
        QWidget* w = darstellung->fensterwidget(f);
        ASSERT_NE(w, nullptr) << name;
        QImage bild = w->grab().toImage();
        EXPECT_GT(bild.width(), 300) << name;
        EXPECT_TRUE(bild.save(QString::fromStdString((ordner.pfad() / (std::string(name) + ".png")).string()), "PNG"));
        if (const char* ablage = std::getenv("SOLDARA_BILDABLAGE"))
            bild.save(QString::fromStdString(std::string(ablage) + "/" + name + ".png"), "PNG");
    }
};

TEST_F(Dienstalterfensterqt, BdaZeichnetSichUndEingangsamtKlickRechnet) {
    zeileeinsoeffnen(2);
    Formular& f = formular("BDAform");
    zeichnen(f, "BDAform");
    EXPECT_EQ(f.steuer("Datum", 19).text(), "01.06.1983");
    test::qtklicken(darstellung->steuerwidget(f.steuer("Eingangsamt", 1)));
    darstellung->abgleichen(true);
    EXPECT_EQ(f.steuer("Eingangsamt", 1).wert(), 1);
    EXPECT_EQ(f.steuer("Datum", 19).text(), "01.06.1982");
    // The legal-remedy editor opens over the window below the buttons.
    test::qtklicken(darstellung->steuerwidget(f.steuer("RB_Text")));
    darstellung->abgleichen(true);
    EXPECT_TRUE(f.steuer("Rechtsmittelträger").sichtbar());
    zeichnen(f, "BDAform-Belehrung");
    test::qtklicken(darstellung->steuerwidget(f.steuer("SSCommand1")));
    EXPECT_FALSE(f.steuer("Rechtsmittelträger").sichtbar());
    test::qtklicken(darstellung->steuerwidget(f.steuer("Schließen")));
    EXPECT_FALSE(formulargeladen("BDAform"));
}

TEST_F(Dienstalterfensterqt, EdzZeichnetSichUndSchliesst) {
    zeileeinsoeffnen(3);
    Formular& f = formular("EDZeit");
    zeichnen(f, "EDZeit");
    test::qtklicken(darstellung->steuerwidget(f.steuer("Schließen")));
    EXPECT_FALSE(formulargeladen("EDZeit"));
}

// The jubilee window from tool icon 7: both views draw, and a click on the option of the
// service-time view reaches the model and shows its part.
TEST_F(Dienstalterfensterqt, JdaZeichnetSichUndOptKlickSchaltet) {
    zeileeinsoeffnen(2);
    formular("BDAform").entladen();
    befehlscode = 7;
    menueiconauswerten();
    darstellung->abgleichen(true);
    Formular& f = formular("JDA");
    zeichnen(f, "JDA");
    EXPECT_FALSE(f.steuer("Aufkleber").sichtbar());
    test::qtklicken(darstellung->steuerwidget(f.steuer("Opt", 1)));
    darstellung->abgleichen(true);
    EXPECT_NE(f.steuer("Opt", 1).wert(), 0);
    EXPECT_TRUE(f.steuer("Aufkleber").sichtbar());
    zeichnen(f, "JDA-Beschaeftigungszeit");
    test::qtklicken(darstellung->steuerwidget(f.steuer("Schließen")));
    EXPECT_FALSE(formulargeladen("JDA"));
}

}  // namespace
}  // namespace soldara
