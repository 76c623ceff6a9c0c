#pragma once
// A mini-job case as the clerk sets it up (scheme 26 in Land 9), with the flat tax of 2 % borne
// by the employee chosen in January: the start of the tests of a mini-job's year.

#include <string>

#include "common/arbeitsstand.h"
#include "common/blattzeilen.h"
#include "common/stammsatz.h"
#include "programmfixture.h"

namespace soldara::test {

class Minijobtest : public Katalogtest {
protected:
    static constexpr int minijob = 26;
    static constexpr int pauschsteueran = 54;  // row 33: flat tax 2 % borne by the employee

    // Case `nummer` named `name`, every month a mini-job; January shown with the flat tax chosen.
    void minijobanlegen(int nummer, const std::string& name) {
        fallerfassen(nummer, [&](int) {
            stammsatz.fallname = name;
            optionwaehlen(2, 9);
            optionwaehlen(4, minijob);
        });
        monatzeigen(1);
        if (Fallkopf[zeilesteuerklasse] != pauschsteueran) optionboxwaehlen(zeilesteuerklasse, pauschsteueran);
    }
};

}  // namespace soldara::test
