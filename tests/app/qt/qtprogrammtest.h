#pragma once
// The assembled program under the Qt renderer offscreen, with case 1 shown in month `monat`
// of the fixture's choice.

#include <memory>

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/programmfixture.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtdienste.h"
#include "platform/qt/qtanwendung.h"

namespace soldara::test {

class Qtprogrammtest : public Programmtest {
protected:
    explicit Qtprogrammtest(int monat) : monat_(monat) {}
    std::unique_ptr<qt::Darstellung> darstellung;

    void SetUp() override {
        qtanwendung();
        Programmtest::SetUp();
        darstellung = std::make_unique<qt::Darstellung>();
        qt::qtdiensteeinrichten(*darstellung);
        dialogdienstsetzen(nullptr);
        fallwaehlen(1);
        monatzeigen(monat_);
    }
    // The window drawn as it stands, checked to come out at its own size.
    QImage fensterbild(Formular& f) {
        darstellung->abgleichen(true);
        QWidget* fenster = darstellung->fensterwidget(f);
        if (!fenster) {
            ADD_FAILURE() << "kein Fenster für " << f.name();
            return {};
        }
        QImage bild = fenster->grab().toImage();
        EXPECT_NEAR(bild.width(), f.innenbreite() / 15, 2);
        EXPECT_NEAR(bild.height(), f.innenhoehe() / 15, 2);
        return bild;
    }
    void TearDown() override {
        Programmtest::TearDown();
        darstellung->abgleichen(true);
        darstellung.reset();
    }

private:
    int monat_;
};

}  // namespace soldara::test
