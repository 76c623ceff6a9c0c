// The roll-over of December after a clerk's long session of the old year: cases entered, payslips
// printed, the annual totals opened, an export refused and one written, a new case. The roll-over
// ends with the new year written and the program still working on it (the test program runs
// under the address and undefined-behaviour sanitizers, which end it at the first fault).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/werkzeugicons.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "austauschfixture.h"

namespace soldara {
namespace {

class Uebertragnachsitzung : public test::Austauschtest {
protected:
    void SetUp() override {
        Austauschtest::SetUp();
        programmbeenden();
        test::volletarifeschreiben(ordner.pfad(), 2009);
        programmstarten(2009);
    }
    // Payslips of three kinds and the annual totals, opened and closed, in month `monat` of `fall`.
    void druckeundsummen(int fall, int monat) {
        fallwaehlen(fall);
        monatzeigen(monat);
        for (int code : {11, 12, 16}) {
            befehlscode = code;
            menueiconauswerten();
        }
        befehlscode = 27;
        zeileniconauswerten();
        ASSERT_TRUE(formulargeladen("Form2"));
        formular("Form2").entladen();
    }
    void exportieren(const std::filesystem::path& ziel, bool abgelehnt) {
        hauptdienste.tablettseitezeigen(149);
        tablett().steuer("Text", 15).textsetzen(ziel.string() + "/");
        if (abgelehnt) dialogskript().antworten(Antwort::ok, "konnte nicht geschrieben werden");
        tablett().steuer("SSCommand4").klicken();
    }
};

TEST_F(Uebertragnachsitzung, DezemberInsNeueJahrNachLangerSitzung) {
    faelleanlegen(3);
    for (int runde = 0; runde < 4; ++runde) druckeundsummen(1 + runde % 3, 3 + runde);
    test::Tempordner ziel;
    exportieren(ziel.pfad() / "fehlt", true);
    exportieren(ziel.pfad(), false);
    EXPECT_FALSE(std::filesystem::is_empty(ziel.pfad()));
    // A new case behind the others, entered as the first ones were.
    const int neu = fallanzahl;
    fallerfassen(neu, [](int monat) {
        Fallkopf[2] = 5;
        Fallkopf[4] = 10;
        Fallkopf[5] = 6;
        Fallkopf[7] = static_cast<int16_t>(monat >= 7 ? 4 : 3);
        Fallkopf[33] = 35;
    });
    druckeundsummen(neu, 12);
    ASSERT_EQ(dialogskript().offen(), 0u);

    fallwaehlen(neu);
    formular("form1").steuer("mon", 11).klicken();
    dialogskript().antworten(Antwort::ja, "wird auf das Folgejahr übertragen");
    dialogskript().antworten(Antwort::ok, "Das Neuberechnen");
    formular("form1").steuer("men", 0).klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    ASSERT_EQ(arbeitsjahr, 2010);
    EXPECT_EQ(fallnummer, neu);
    EXPECT_EQ(monatssatzvon(neu, 1).fallkopf[7], monatssatzvon(neu, 2).fallkopf[7]);
    EXPECT_NE(monatssatzvon(neu, 1).zeilen[22], 0) << "January 2010 of the carried case is computed";
    // The program goes on working in the new year.
    monatzeigen(2);
    druckeundsummen(neu, 3);
    EXPECT_EQ(dialogskript().offen(), 0u);
}

}  // namespace
}  // namespace soldara
