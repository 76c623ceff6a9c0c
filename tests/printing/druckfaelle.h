#pragma once
// The assembled program with a few named cases, each shown once in March, and case 1 in March on
// screen: the start of every test that prints a batch into a real file. The print output and the
// batch's print type are put back after each test.

#include <string>

#include "app/programmfixture.h"
#include "common/arbeitsstand.h"
#include "common/stammsatz.h"
#include "platform/drucker.h"
#include "platform/qt/qtanwendung.h"
#include "printing/gehaltsdruck.h"

namespace soldara::test {

class Druckfaelle : public Programmtest {
protected:
    Druckfaelle(int anzahl, std::string namensstamm) : anzahl_(anzahl), namensstamm_(std::move(namensstamm)) {}
    void SetUp() override {
        qtanwendung();
        Programmtest::SetUp();
        for (int fall = 1; fall <= anzahl_; ++fall) {
            fallwaehlen(fall);
            fallnamen[static_cast<size_t>(fall - 1)] = namensstamm_ + " " + std::to_string(fall);
            stammsatz.fallname = fallnamen[static_cast<size_t>(fall - 1)];
            monatzeigen(3);
        }
        fallwaehlen(1);
        monatzeigen(3);
    }
    void TearDown() override {
        drucker().ausgabesetzen(nullptr);
        seriendruckart = 16;
        Programmtest::TearDown();
    }

private:
    int anzahl_;
    std::string namensstamm_;
};

}  // namespace soldara::test
