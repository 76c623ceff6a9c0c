// A case set up on the sheet in 2008, a year the program ships no pay tables for, as a clerk does
// it: the Land, the pay scheme and group chosen in their option boxes, the step "lt. Eingabe" and
// the basic pay typed on line 7. The page that says the tables are missing is shown, and the case
// is still set up in full and carried into every later month.

#include <gtest/gtest.h>

#include <string>

#include "calc/monatsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "programmfixture.h"
#include "testhilfe/gitterklick.h"
#include "storage/jahreswechsel.h"
#include "storage/programmstart.h"

namespace soldara {
namespace {

class Erfassung2008 : public test::Programmtest {
protected:
    Formular& f() { return formular("form1"); }
    void eintragklicken(int i) { test::gitterzeileklicken(f().steuer("zgrid"), i); }
    void waehlen(int zeile, int eintrag) {
        f().steuer("z", zeile).klicken();
        ASSERT_TRUE(f().steuer("Kcombo").sichtbar()) << zeile;
        eintragklicken(eintrag);
        ASSERT_EQ(Fallkopf[static_cast<size_t>(zeile)], eintrag) << zeile;
    }
    // The user opens the box of row 7 and picks the step that takes the basic pay as typed.
    void eingabestufewaehlen() {
        f().steuer("z", 7).klicken();
        ASSERT_TRUE(f().steuer("Kcombo").sichtbar());
        const Gitter& g = f().steuer("zgrid").gitter();
        for (int i = 0; i < g.zeilen(); ++i)
            for (int spalte = 0; spalte < g.spalten(); ++spalte)
                if (trimmen(g.textmatrix(i, spalte)).ends_with("lt. Eingabe")) {
                    eintragklicken(i);
                    return;
                }
        FAIL() << "keine Stufe lt. Eingabe";
    }
    void eingeben(int n, const std::string& text) {
        Steuerelement& feld = f().steuer("t", n);
        feld.klicken();
        feld.markierungsetzen(0, static_cast<int>(feld.text().size()) + 8);
        feld.tippen(text);
        feld.tastedruecken(taste::eingabe);
    }
    void erfassen(int fall, int schema, int gruppe, const std::string& grundgehalt) {
        fallwaehlen(fall);
        monatzeigen(1);
        waehlen(2, 3);  // "Bund-West"
        // The page that says the tables are missing comes with a new scheme; the entry already
        // set changes nothing and shows nothing.
        const bool neu = Fallkopf[4] != schema;
        waehlen(4, schema);
        if (neu) {
            EXPECT_TRUE(formular("Tablett").sichtbar());
        }
        waehlen(5, gruppe);
        eingabestufewaehlen();
        eingeben(7, grundgehalt);
    }
    // Every month of the case as stored: the settings of January, its working time and pay, and a
    // computed gross and payout.
    void pruefen(int schema, int32_t grundgehalt) {
        const Monatsauszug januar = monatsauszuglesen(1);
        ASSERT_GT(januar.rechenspalte[0], 0);
        for (int monat = 1; monat <= 12; ++monat) {
            const Monatsauszug m = monatsauszuglesen(monat);
            const std::string wo = "Fall " + std::to_string(fallnummer) + ", Monat " + std::to_string(monat);
            EXPECT_EQ(m.fallkopf[2], 3) << wo;
            EXPECT_EQ(m.fallkopf[4], schema) << wo;
            EXPECT_EQ(m.fallkopf[7], januar.fallkopf[7]) << wo;
            EXPECT_EQ(m.rechenspalte[0], januar.rechenspalte[0]) << wo;
            EXPECT_EQ(m.rechenspalte[1], januar.rechenspalte[0]) << wo;  // full time
            EXPECT_EQ(m.rechenspalte[7], grundgehalt) << wo;
            EXPECT_GE(m.rechenspalte[22], grundgehalt) << wo;
            EXPECT_GT(m.rechenspalte[45], 0) << wo;
            EXPECT_LT(m.rechenspalte[45], m.rechenspalte[22]) << wo;
        }
    }
};

TEST_F(Erfassung2008, AngestellterUndBeamterDesBundesOhneTariftabellen) {
    jahrwaehlen(2008);
    ASSERT_EQ(tarifefehlen, -1);
    erfassen(1, 10, 5, "2.500,00");  // TVöD Bund
    pruefen(10, 250000);
    erfassen(2, 0, 9, "2.400,00");  // federal civil servant, A 9
    pruefen(0, 240000);
}

}  // namespace
}  // namespace soldara
