// The vested-amounts worksheet (page 179) in the assembled program: the carried-over amount of
// the master data raised by the dated pay rises, the row in force marked, and its transfer into
// sheet line 9, kept through a restart; no transfer without a row in force.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/monatsstand.h"
#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "panel/arbeitsblattseiten.h"
#include "panel/besitzstandsblatt.h"
#include "falscheeingaben.h"
#include "parameterseitenfixture.h"
#include "platform/dialoge.h"

namespace soldara {
namespace {

class Besitzstandsblatt : public test::Parameterseitentest {
protected:
    void SetUp() override {
        Parameterseitentest::SetUp();
        fallerfassen(1, [](int) {
            Fallkopf[2] = 7;
            Fallkopf[4] = 10;
            Fallkopf[5] = 8;
            Fallkopf[7] = 3;
        });
        monatzeigen(3);
        ASSERT_EQ(ostgebiet, 0);
        seiteoeffnen(23);
        test::eingeben(feld("tdbnumber", 4), "100");
        klick("SSCommand1");
    }
};

TEST_F(Besitzstandsblatt, KetteUndUebertragInZeile9) {
    seiteoeffnen(179);
    EXPECT_EQ(feld("zeile", 2).beschriftung(), "Anpassung von BAT-Besitzständen");
    EXPECT_EQ(feld("SSCommand4").beschriftung(), "West");
    EXPECT_EQ(feld("Check", 0).wert(), 1);
    EXPECT_DOUBLE_EQ(feld("tdbnumber", 0).wert(), 100);
    EXPECT_DOUBLE_EQ(feld("tdbnumber", 12).wert(), 100);
    EXPECT_EQ(feld("Datumsfeld", 5).text(), "01.01.2011");
    EXPECT_DOUBLE_EQ(feld("Dezi", 5).wert(), 1.006);
    // March 2011: the rise of January 2011 is in force, that of August 2011 not yet.
    const double erwartet = 100 * 1.031 * 1.0 * 1.028 * 1.012 * 1.006;
    EXPECT_NEAR(feld("tdbnumber", 5).wert(), erwartet, 1e-9);
    EXPECT_EQ(feld("tdbnumber", 5).hintergrundfarbe(), grundfarbe(14));
    EXPECT_EQ(feld("tdbnumber", 6).hintergrundfarbe(), grundfarbe(15));
    EXPECT_EQ(besitzstandszeile, 5);
    EXPECT_EQ(feld("SSCommand5").beschriftung(), "Übertrag nach Zeile 9 ab 01.03.2011");

    // The print lists the chain from its start row; it ends with the last rise of the table.
    klick("SSCommand2");
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1U);
    std::string text;
    for (const auto& seite : drucker().aufzeichnung().auftraege().at(0).seiten) text += seite.klartext();
    for (const char* teil : {"Anpassung von BDA-Besitzständen", "Basisbetrag am 01.10.2005", "100,00 Euro",
                             "ab 01.01.2011", " x 1,006 = ", "107,90 Euro", "ab 01.08.2011", "Gedruckt am "})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    EXPECT_EQ(text.find(" 0,00 Euro"), std::string::npos) << text;

    klick("SSCommand5");
    EXPECT_EQ(Fallkopf[9], 2);
    EXPECT_EQ(monatssatzvon(1, 3).zeilen[9], 10790);
    // The amount is the month's own entry: it outlasts a restart and a new calculation.
    programmbeenden();
    programmstarten(2011);
    fallwaehlen(1);
    monatzeigen(3);
    EXPECT_EQ(Rechenspalte[9], 10790);
}

TEST_F(Besitzstandsblatt, StartzeileUndKeineGueltigeZeile) {
    seiteoeffnen(179);
    feld("opt", 3).klicken();
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(feld("tdbnumber", k).sichtbar()) << k;
        EXPECT_EQ(feld("tdbnumber", k).wert(), 0) << k;
    }
    // Row 3 keeps its amount and is the base of the rows after it.
    const double basis = feld("tdbnumber", 3).wert();
    EXPECT_NEAR(basis, 100 * 1.031 * 1.028, 1e-9);
    EXPECT_NEAR(feld("tdbnumber", 4).wert(), basis * 1.012, 1e-9);
    EXPECT_FALSE(feld("Dezi", 3).sichtbar());

    // From the August 2011 row on, no row is in force in March: the transfer refuses.
    feld("opt", 6).klicken();
    EXPECT_EQ(besitzstandszeile, -1);
    const auto vorher = monatsbytes(1, 3);
    dialogskript().antworten(Antwort::ok, "Für diesen Monat gilt keine Zeile.");
    klick("SSCommand5");
    EXPECT_EQ(dialogskript().offen(), 0U);
    EXPECT_EQ(monatsbytes(1, 3), vorher);
}

TEST_F(Besitzstandsblatt, StammdatenknopfUndArtwechsel) {
    seiteoeffnen(179);
    feld("Check", 1).klicken();
    EXPECT_EQ(feld("Check", 1).wert(), 1);
    EXPECT_EQ(feld("tdbnumber", 0).wert(), 0);  // no pay-group allowance stored
    EXPECT_EQ(feld("SSCommand5").beschriftung(), "Übertrag nach Zeile 14 ab 01.03.2011");
    // The area switch keeps the kind chosen.
    klick("SSCommand4");
    EXPECT_EQ(feld("SSCommand4").beschriftung(), "O s t");
    EXPECT_EQ(feld("Check", 1).wert(), 1);
    EXPECT_EQ(feld("SSCommand5").beschriftung(), "Übertrag nach Zeile 14 ab 01.03.2011");
    klick("Dyn");
    EXPECT_EQ(seitencode, 23);
    EXPECT_TRUE(tablett().sichtbar());
}

// The pooled number, factor and date fields of the panel pages: each takes its text by the sheet's
// rules, on Enter or when it is left; a refused text leaves the record and every computed amount
// as they were and the field shows the stored value again.
class Panelfelder : public Besitzstandsblatt {
protected:
    // Impossible dates, and texts that are no date, each refused with the sheet's message.
    static void falschedaten(Steuerelement& feld, Steuerelement& weiter, const std::function<void()>& pruefen) {
        test::allefalschendaten(feld, weiter, [&](const char*) { pruefen(); },
                                {"31.02.2011", "12.13.1990", "abc", "-", "01.01.1850"});
    }
};

// The master data (page 23), the pension amounts (page 230) and the vested-amounts worksheet
// (page 179): letters, "1e9", a sign, twenty nines and more than a field holds are refused; the
// record keeps what was taken and the chain and its transfer compute from taken values only.
TEST_F(Panelfelder, FelderNehmenNurWasDasBlattNimmt) {
    seiteoeffnen(23);
    Steuerelement& entgelt = feld("tdbnumber", 1);
    Steuerelement& endstufe = feld("tdbnumber", 4);
    test::eingeben(entgelt, "1.234,56");
    test::eingeben(endstufe, "100");
    ASSERT_EQ(stammsatzvon(1).vorarbeitsentgelt[0], 123456);
    ASSERT_EQ(stammsatzvon(1).stammzeilenbetraege[5], 10000);
    // Earlier pay may reach 999.999,99 euros: 100000 is taken there, not refused.
    test::allefalschen(entgelt, endstufe, [&](const char* text) {
        EXPECT_EQ(entgelt.text(), "1.234,56") << text;
        for (int32_t betrag : stammsatzvon(1).vorarbeitsentgelt) EXPECT_EQ(betrag, 123456) << text;
    }, true);
    test::allefalschen(endstufe, entgelt, [&](const char* text) {
        EXPECT_EQ(endstufe.text(), "100,00") << text;
        EXPECT_EQ(stammsatzvon(1).stammzeilenbetraege[5], 10000) << text;
    });
    Steuerelement& eintritt = feld("Datumsfeld", 1);
    test::eingeben(eintritt, "01.04.1990");
    ASSERT_EQ(stammsatzvon(1).eintrittsdatum, "01.04.1990");
    falschedaten(eintritt, entgelt, [&] {
        EXPECT_EQ(eintritt.text(), "01.04.1990");
        EXPECT_EQ(stammsatzvon(1).eintrittsdatum, "01.04.1990");
    });
    // Only an emptied field deletes the date.
    test::eingeben(eintritt, "__.__.____");
    EXPECT_EQ(trimmen(stammsatzvon(1).eintrittsdatum), "");
    klick("SSCommand1");

    seiteoeffnen(230);
    Steuerelement& rente = feld("tdbnumber", 1);
    test::eingeben(rente, "1.500");
    ASSERT_EQ(stammsatzvon(1).rentenbetraege[0], 150000);
    test::allefalschen(rente, feld("tdbnumber", 2), [&](const char* text) {
        EXPECT_EQ(rente.text(), "1.500,00") << text;
        EXPECT_EQ(stammsatzvon(1).rentenbetraege[0], 150000) << text;
    });
    tablettschliessen();

    seiteoeffnen(179);
    Steuerelement& basis = feld("tdbnumber", 0);
    ASSERT_DOUBLE_EQ(basis.wert(), 100);
    test::eingeben(basis, "200");
    // March 2011: row 5, the rise of January 2011, is in force.
    const double kette = 200 * 1.031 * 1.0 * 1.028 * 1.012 * 1.006;
    ASSERT_NEAR(feld("tdbnumber", 5).wert(), kette, 1e-9);
    Steuerelement& faktor = feld("Dezi", 5);
    Steuerelement& datum = feld("Datumsfeld", 5);
    auto unveraendert = [&](const std::string& text) {
        EXPECT_EQ(basis.text(), "200,00") << text;
        EXPECT_EQ(faktor.text(), "1,006") << text;
        EXPECT_EQ(datum.text(), "01.01.2011") << text;
        EXPECT_NEAR(feld("tdbnumber", 5).wert(), kette, 1e-9) << text;
        EXPECT_EQ(besitzstandszeile, 5) << text;
    };
    test::allefalschen(basis, faktor, unveraendert);
    test::allefalschen(faktor, basis, unveraendert);
    falschedaten(datum, basis, [&] { unveraendert(datum.text()); });
    klick("SSCommand5");
    EXPECT_EQ(monatssatzvon(1, 3).zeilen[9], 21580);
}

}  // namespace
}  // namespace soldara
