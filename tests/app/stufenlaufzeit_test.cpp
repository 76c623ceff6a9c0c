// The federal date row of kind 0 through the program: from 2011 it reads "Beginn der
// Stufenlaufzeit", and a date typed there sets the step of line 08 as the experience time gives it
// (§ 27 Abs. 3 BBesG), in the month and every later month; a next step's date kept from 2010 moves
// no step back.

#include <gtest/gtest.h>

#include <string>

#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "programmfixture.h"

namespace soldara {
namespace {

constexpr int bund = 3;
constexpr int a10 = 9;

class Stufenlaufzeit : public test::Katalogtest {
protected:
    // A federal civil servant in A 10 on `stufe`, with the later months carried ("-->DEZ").
    void bundesbeamter(int stufe) {
        folgemonate = true;
        fallerfassen(1, [stufe](int) {
            test::optionwaehlen(2, bund);
            test::optionwaehlen(4, 0);
            test::optionwaehlen(5, a10);
            Fallkopf[1] = 0;
            Fallkopf[7] = static_cast<int16_t>(stufe);
        });
        monatzeigen(1);
    }
    static void datumeingeben(const std::string& text) {
        Steuerelement& feld = form1().steuer("bdabeginn");
        feld.fokussetzen();
        feld.textsetzen(text);
        feld.tastedruecken(taste::eingabe);
    }
};

TEST_F(Stufenlaufzeit, DatumBestimmtDieStufeAb2011) {
    programmbeenden();
    test::volletarifeschreiben(ordner.pfad(), 2012);
    programmstarten(2012);
    bundesbeamter(0);
    ASSERT_EQ(trimmen(form1().steuer("z", 1).beschriftung()), "Beginn der Stufenlaufzeit");
    // 21 years and 6 months of experience in January 2012: 2 + 3 + 3 + 3 + 4 + 4 years reached,
    // the four of step 7 not yet.
    datumeingeben("01.07.1990");
    EXPECT_EQ(Fallkopf[7], 6);
    EXPECT_EQ(trimmen(form1().steuer("z", 7).beschriftung()), "Grundgehalt Stufe 7");
    for (int monat = 1; monat <= 12; ++monat) EXPECT_EQ(monatssatzvon(1, monat).fallkopf[7 - 1], 6) << monat;
    // A later start moves no step back: the experience time raises the step, the clerk lowers it
    // on line 08.
    datumeingeben("01.03.2010");
    EXPECT_EQ(monatssatzvon(1, 2).fallkopf[7 - 1], 6);
    EXPECT_EQ(dialogskript().offen(), 0u);
}

TEST_F(Stufenlaufzeit, AufstiegsdatumAus2010BleibtStehen) {
    // A transferred case carried from 2010: step 5 with the date of its next step under kind 0.
    bundesbeamter(4);
    datumeingeben("01.05.2011");
    for (int monat : {1, 5, 12}) EXPECT_EQ(monatssatzvon(1, monat).fallkopf[7 - 1], 4) << monat;
    // A date beyond the year is questioned, and kept as the clerk typed it.
    dialogskript().antworten(Antwort::ok, "liegt nach dem Ende des Arbeitsjahres 2011");
    datumeingeben("01.03.2012");
    EXPECT_EQ(trimmen(monatssatzvon(1, 12).datumsfeld), "01.03.2012");
    EXPECT_EQ(monatssatzvon(1, 12).fallkopf[7 - 1], 4);
    EXPECT_EQ(dialogskript().offen(), 0u);
}

}  // namespace
}  // namespace soldara
