#pragma once
// The employee in part-time retirement the tests of the employees' month share: paid by agreement
// (the gross is entered), class I, West, 4,000.00 EUR a month, in the working phase from March.

#include "app/programmfixture.h"
#include "calc/fortschreibung.h"
#include "common/arbeitsstand.h"

namespace soldara::test {

class Atzangestelltentest : public Programmtest {
protected:
    void erfassen(int jahr) {
        if (jahr != arbeitsjahr) {
            volletarifeschreiben(ordner.pfad(), jahr);
            jahrwaehlen(jahr);
        }
        fallerfassen(1, [](int) {
            Fallkopf[2] = 5;
            Fallkopf[4] = 25;
            Fallkopf[33] = 0;
            Fallkopf[36] = 1;
            Eingabespalte[7] = 400000;
        });
        monatzeigen(3);
        optionwaehlen(22, 2);
        aenderungscode = 122;
        aenderungswert = 2;
        monatneuberechnen();
    }
};

}  // namespace soldara::test
