#pragma once
// Cases for the export and import tests: employees of pay scheme 10 whose group differs from case
// to case and whose step rises in July, entered and stored by the program, with the blank spare
// behind the last case.

#include "programmfixture.h"

namespace soldara::test {

class Austauschtest : public Programmtest {
protected:
    void faelleanlegen(int anzahl) {
        for (int fall = 1; fall <= anzahl; ++fall) {
            fallerfassen(fall, [fall](int monat) {
                Fallkopf[2] = 5;
                Fallkopf[4] = 10;
                Fallkopf[5] = static_cast<int16_t>(2 + fall);
                Fallkopf[7] = static_cast<int16_t>(monat >= 7 ? 4 : 3);
                Fallkopf[33] = 35;
                if (fall == 2 && monat >= 4) Eingabespalte[1] = 1925000;
            });
        }
        fallwaehlen(anzahl + 1);
    }
};

}  // namespace soldara::test
