// East or West follows the Land chosen in row 2 at once: a month whose Land is switched is
// computed and saved as if the case had had that Land from the start, also where no carrying
// forward reloads it (December, or carrying forward switched off).

#include <gtest/gtest.h>

#include "mainwindow/zeilen/auswahlanwenden.h"
#include "programmfixture.h"

namespace soldara {
namespace {

constexpr int brandenburg = 4;
constexpr int niedersachsen = 9;

// Pay by agreement of 6,000.00, above the East ceilings of pension and unemployment insurance; no
// annual tax adjustment, so that December depends on its own month alone.
void vereinbarung(int land) {
    Fallkopf[4] = 25;
    test::optionwaehlen(2, land);
    Eingabespalte[7] = 600000;
    Fallkopf[30] = 1;
}

// The user picks a Land in row 2 of the shown month as the option box applies it.
void landwaehlen(int land) {
    Fallkopf[2] = static_cast<int16_t>(land);
    zeilenwahl = 2;
    auswahlanwenden();
}

class Ostwest : public test::Programmtest {
protected:
    void TearDown() override {
        folgemonate = true;
        test::Programmtest::TearDown();
    }
};

TEST_F(Ostwest, GewechselterMonatGleichtDemFallMitDemLandVonAnfang) {
    struct Wechsel {
        int monat;
        bool folgemonate;
        int von, nach;
    };
    constexpr Wechsel wechsel[] = {
        {12, true, brandenburg, niedersachsen},
        {6, false, brandenburg, niedersachsen},
        {12, false, brandenburg, niedersachsen},
        {12, true, niedersachsen, brandenburg},
    };
    int fall = 0;
    for (const Wechsel& w : wechsel) {
        folgemonate = w.folgemonate;
        const int vonanfang = ++fall;
        const int gewechselt = ++fall;
        fallerfassen(vonanfang, [&w](int) { vereinbarung(w.nach); });
        fallerfassen(gewechselt, [&w](int) { vereinbarung(w.von); });
        for (int f : {vonanfang, gewechselt}) {
            fallwaehlen(f);
            monatzeigen(w.monat);
            landwaehlen(w.nach);
        }
        const Monatssatz m = monatssatzvon(gewechselt, w.monat);
        EXPECT_EQ(m.fallkopf[1], w.nach) << w.monat;  // element 2 is the record's second
        EXPECT_EQ(test::monatsunterschied(monatsbytes(gewechselt, w.monat), monatsbytes(vonanfang, w.monat)), "")
            << "Land " << w.von << " -> " << w.nach << ", Monat " << w.monat << (w.folgemonate ? " mit" : " ohne")
            << " Folgemonate";
    }
}

}  // namespace
}  // namespace soldara
