#pragma once
// The cases in part-time retirement the tests share: an employee paid by agreement (the gross is
// entered), class I, West, 4,000.00 EUR a month, in the working phase from March; a federal civil
// servant.

#include "app/programmfixture.h"
#include "calc/fortschreibung.h"
#include "common/arbeitsstand.h"
#include "storage/jahreswechsel.h"

namespace soldara::test {

// Over the program fixture `Basis` (headless or under the Qt renderer).
template <typename Basis>
class Atzangestellter : public Basis {
protected:
    using Basis::Basis;
    void erfassen(int jahr) {
        if (jahr != arbeitsjahr) {
            volletarifeschreiben(this->ordner.pfad(), jahr);
            jahrwaehlen(jahr);
        }
        this->fallerfassen(1, [](int) {
            Fallkopf[2] = 5;
            Fallkopf[4] = 25;
            Fallkopf[33] = 0;
            Fallkopf[36] = 1;
            Eingabespalte[7] = 400000;
        });
        this->monatzeigen(3);
        optionwaehlen(22, 2);
        aenderungscode = 122;
        aenderungswert = 2;
        monatneuberechnen();
    }
    // A federal civil servant in A 9, step 5, in the phase by option `option` of row `zeile`,
    // shown in March.
    void beamtenerfassen(int zeile, int option) {
        this->fallerfassen(1, [=](int) {
            Fallkopf[2] = 3;
            Fallkopf[4] = 2;
            Fallkopf[5] = 9;
            Fallkopf[7] = 5;
            optionwaehlen(zeile, option);
        });
        this->monatzeigen(3);
    }
};

using Atzangestelltentest = Atzangestellter<Programmtest>;

}  // namespace soldara::test
