#pragma once
// The cases in part-time retirement the tests share: an employee paid by agreement (the gross is
// entered), class I, West, 4,000.00 EUR a month, in the working phase from March; a federal civil
// servant.

#include <functional>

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
    // `brutto` the full-time pay in cents, `kirche` the option of row 36 (1: 9 %, 3: none),
    // `mehr` what else the clerk enters into every month.
    void erfassen(int jahr, int32_t brutto = 400000, int kirche = 1, const std::function<void()>& mehr = {}) {
        if (jahr != arbeitsjahr) {
            volletarifeschreiben(this->ordner.pfad(), jahr);
            jahrwaehlen(jahr);
        }
        this->fallerfassen(1, [&](int) {
            Fallkopf[2] = 5;
            Fallkopf[4] = 25;
            Fallkopf[33] = 0;
            Fallkopf[36] = static_cast<int16_t>(kirche);
            Eingabespalte[7] = brutto;
            if (mehr) mehr();
        });
        this->monatzeigen(3);
        optionwaehlen(22, 2);
        aenderungscode = 122;
        aenderungswert = 2;
        monatneuberechnen();
    }
    // A civil servant of Land `land` (3: federal) in A 9, step 5, in the phase by option `option`
    // of row `zeile`, shown in March.
    void beamtenerfassen(int zeile, int option, int land = 3) {
        this->fallerfassen(1, [=](int) {
            Fallkopf[2] = static_cast<int16_t>(land);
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
