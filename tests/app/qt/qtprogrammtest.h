#pragma once
// The assembled program under the Qt renderer offscreen, with case 1 shown in month `monat`
// of the fixture's choice.

#include <memory>

#include "app/programmfixture.h"
#include "platform/qt/darstellung.h"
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
    void TearDown() override {
        Programmtest::TearDown();
        darstellung->abgleichen(true);
        darstellung.reset();
    }

private:
    int monat_;
};

}  // namespace soldara::test
