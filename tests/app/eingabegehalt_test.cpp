// A basic salary the clerk typed ("Grundgehalt lt. Eingabe") stays typed across the months in which
// the civil servants' step list changes length: the federal list of July 2009 adds the transfer
// steps, so that January's place of the typed salary is a transfer step there.

#include <gtest/gtest.h>

#include <string>

#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Eingabegehalt : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        programmbeenden();
        test::volletarifeschreiben(ordner.pfad(), 2009);
        programmstarten(2009);
    }
    // The entry of the step list that takes the typed salary, -1 when there is none.
    static int eingabeeintrag() {
        const auto& liste = auswahllisten[7];
        for (size_t i = 0; i < liste.size(); ++i)
            if (trimmen(liste[i]) == "Grundgehalt lt. Eingabe") return static_cast<int>(i);
        return -1;
    }
};

// The clerk enters a federal civil servant in January with the later months carried ("-->DEZ"),
// picks "Grundgehalt lt. Eingabe" and types 2.100,00: every month of 2009 and, after the roll-over,
// January and December 2010 pay 2.100,00 by entry, none a transfer step from the tables.
TEST_F(Eingabegehalt, GetippterBetragUeberJuli2009UndJahreswechsel) {
    struct Land {
        int land;
        int gruppe;
    };
    for (const Land l : {Land{3, 9}, Land{17, 9}, Land{3, 4}}) {
        programmbeenden();
        std::filesystem::remove_all(benutzer());
        programmstarten(2009);
        folgemonate = true;
        fallwaehlen(1);
        monatzeigen(1);
        test::optionboxwaehlen(2, l.land);
        test::optionboxwaehlen(4, 0);
        test::optionboxwaehlen(5, l.gruppe);
        const int eintrag = eingabeeintrag();
        ASSERT_GE(eintrag, 0) << l.land << "/" << l.gruppe;
        test::optionboxwaehlen(7, eintrag);
        test::blattfeldeingeben(7, "2.100,00");
        for (int monat = 1; monat <= 12; ++monat) {
            EXPECT_EQ(monatssatzvon(1, monat).zeilen[7], 210000) << l.land << "/" << l.gruppe << " Monat " << monat;
            monatzeigen(monat);
            EXPECT_EQ(trimmen(auswahleintrag(7, Fallkopf[7])), "Grundgehalt lt. Eingabe")
                << l.land << "/" << l.gruppe << " Monat " << monat;
            EXPECT_EQ(form1().steuer("t", 7).text(), "2.100,00") << l.land << "/" << l.gruppe << " Monat " << monat;
        }
        formular("form1").steuer("mon", 11).klicken();
        dialogskript().antworten(Antwort::ja, "wird auf das Folgejahr übertragen");
        dialogskript().antworten(Antwort::abbrechen, "Das Neuberechnen");
        formular("form1").steuer("men", 0).klicken();
        ASSERT_EQ(dialogskript().offen(), 0u);
        ASSERT_EQ(arbeitsjahr, 2010);
        for (int monat : {1, 12}) EXPECT_EQ(monatssatzvon(1, monat).zeilen[7], 210000) << l.land << " 2010 Monat " << monat;
    }
}

}  // namespace
}  // namespace soldara
