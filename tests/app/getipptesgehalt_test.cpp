// What the clerk typed or chose on the sheet stays through the clicks that follow: a basic salary
// typed on line 08 ("Grundgehalt lt. Eingabe") through a date on line 07 (typed or transferred
// from the seniority window), through a corrected Land or grade; the general post allowance "lt.
// Eingabe" takes its amount; the employer bearing all contributions survives a round trip of the
// supplementary-pension kind; an amount typed without Enter survives the month tab, the year tab
// and a level button clicked next.

#include <gtest/gtest.h>

#include <string>

#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "storage/falldateien.h"
#include "programmfixture.h"
#include "testhilfe/gitterklick.h"

namespace soldara {
namespace {

constexpr int berlin = 2, bund = 3, hessen = 7, nrw = 10;
constexpr int beamte = 0, richter = 4, auszubildende = 20;
constexpr int a5 = 3, a11 = 13, a12 = 14, r1 = 0;
constexpr int agtraegtalles = 1;  // row 29: "AG trägt alle SV-Beiträge"

// The entry of row `zeile`'s list whose text is `text`, -1 when there is none.
int eintragmit(int zeile, const std::string& text) {
    const auto& liste = auswahllisten[static_cast<size_t>(zeile)];
    for (size_t i = 0; i < liste.size(); ++i)
        if (trimmen(liste[i]) == text) return static_cast<int>(i);
    return -1;
}

std::string stufentext() { return trimmen(auswahleintrag(7, Fallkopf[7])); }

// The clerk opens row `zeile`'s option box and clicks its entry `eintrag`.
void boxwaehlen(int zeile, int eintrag) {
    form1().steuer("z", zeile).klicken();
    ASSERT_TRUE(form1().steuer("Kcombo").sichtbar()) << zeile;
    test::gitterzeileklicken(form1().steuer("zgrid"), eintrag);
    ASSERT_FALSE(form1().steuer("Kcombo").sichtbar()) << zeile;
}

class GetipptesGehalt : public test::Katalogtest {
protected:
    // A civil servant or judge of `land` with the later months carried ("-->DEZ"), shown in
    // January, whose basic salary the clerk types after choosing "Grundgehalt lt. Eingabe".
    void fallmitgetipptemgehalt(int land, int schema, int gruppe, const std::string& betrag) {
        folgemonate = true;
        fallwaehlen(1);
        monatzeigen(1);
        // The master data as the master-data page stores them.
        stammsatz.geburtsdatum = "15.03.1965";
        stammsatz.eintrittsdatum = "01.07.1993";
        jahresdatei.schreiben(1, stammsatzkodieren(stammsatz));
        boxwaehlen(2, land);
        boxwaehlen(4, schema);
        boxwaehlen(5, gruppe);
        ASSERT_EQ(Fallkopf[2], land);
        ASSERT_EQ(Fallkopf[4], schema);
        ASSERT_EQ(Fallkopf[5], gruppe);
        const int eintrag = eintragmit(7, "Grundgehalt lt. Eingabe");
        ASSERT_GE(eintrag, 0);
        boxwaehlen(7, eintrag);
        test::blattfeldeingeben(7, betrag);
        ASSERT_EQ(form1().steuer("t", 7).text(), betrag);
    }
    // Every month of the case stands on "Grundgehalt lt. Eingabe" with `cent`, on disk and shown.
    void ueberallgetippt(int32_t cent, const std::string& wo) {
        for (int monat = 1; monat <= 12; ++monat) {
            EXPECT_EQ(monatssatzvon(1, monat).zeilen[7], cent) << wo << " Monat " << monat;
            monatzeigen(monat);
            EXPECT_EQ(stufentext(), "Grundgehalt lt. Eingabe") << wo << " Monat " << monat;
            EXPECT_EQ(Rechenspalte[7], cent) << wo << " Monat " << monat;
        }
    }
};

// NRW A 11 at 3.512,37 by entry in every month: the date of line 07, typed or transferred from
// the seniority window, moves no month onto a table step.
TEST_F(GetipptesGehalt, DatumInZeile07BehaeltDasGetippteGrundgehalt) {
    for (const bool fenster : {false, true}) {
        const std::string wie = fenster ? "Übertrag" : "getippt";
        programmbeenden();
        std::filesystem::remove_all(benutzer());
        programmstarten(2011);
        fallmitgetipptemgehalt(nrw, beamte, a11, "3.512,37");
        if (fenster) {
            befehlscode = 1;
            zeileniconauswerten();
            ASSERT_TRUE(formulargeladen("BDAform")) << wie;
            formular("BDAform").steuer("Übertrag").klicken();
            ASSERT_FALSE(formulargeladen("BDAform")) << wie;
        } else {
            Steuerelement& feld = form1().steuer("bdabeginn");
            feld.fokussetzen();
            feld.textsetzen("01.07.1993");
            feld.tastedruecken(taste::eingabe);
        }
        EXPECT_EQ(dialogskript().offen(), 0u) << wie;
        EXPECT_EQ(trimmen(monatssatzvon(1, 1).datumsfeld).size(), 10u) << wie;
        ueberallgetippt(351237, wie);
    }
}

// A corrected Land keeps what the new Land offers too: the Berlin judge R 1 with a typed salary
// stays an R 1 judge with that salary as a federal one, in the month and the later ones.
TEST_F(GetipptesGehalt, LandwechselBehaeltRichterUndGetipptesGehalt) {
    fallmitgetipptemgehalt(berlin, richter, r1, "5.432,10");
    const int16_t zeile9 = Fallkopf[9];
    boxwaehlen(2, bund);
    EXPECT_EQ(dialogskript().offen(), 0u);
    ASSERT_EQ(Fallkopf[2], bund);
    EXPECT_EQ(Fallkopf[4], richter);
    EXPECT_EQ(Fallkopf[5], r1);
    EXPECT_EQ(Fallkopf[9], zeile9);
    EXPECT_EQ(form1().steuer("t", 7).text(), "5.432,10");
    ueberallgetippt(543210, "Bund");
    for (int monat : {1, 12}) {
        monatzeigen(monat);
        EXPECT_EQ(Fallkopf[2], bund) << monat;
        EXPECT_EQ(Fallkopf[4], richter) << monat;
        EXPECT_EQ(Fallkopf[5], r1) << monat;
    }
}

// Another grade on line 05 while line 08 is "lt. Eingabe": the typed salary stays, on a grade
// with as many steps as on one with fewer, and an amount typed afterwards is taken.
TEST_F(GetipptesGehalt, BesoldungsgruppeBehaeltDasGetippteGrundgehalt) {
    for (const int gruppe : {a12, a5}) {
        const std::string wo = "Gruppe " + std::to_string(gruppe);
        programmbeenden();
        std::filesystem::remove_all(benutzer());
        programmstarten(2011);
        fallmitgetipptemgehalt(nrw, beamte, a11, "3.512,37");
        boxwaehlen(5, gruppe);
        EXPECT_EQ(dialogskript().offen(), 0u) << wo;
        ASSERT_EQ(Fallkopf[5], gruppe) << wo;
        EXPECT_EQ(stufentext(), "Grundgehalt lt. Eingabe") << wo;
        EXPECT_EQ(form1().steuer("t", 7).text(), "3.512,37") << wo;
        EXPECT_EQ(monatssatzvon(1, 12).zeilen[7], 351237) << wo;
        test::blattfeldeingeben(7, "3.600,00");
        EXPECT_EQ(form1().steuer("t", 7).text(), "3.600,00") << wo;
        ueberallgetippt(360000, wo);
    }
}

// NRW A 11 in 2011: "Allg. Stellenzulage lt. Eingabe" on line 10 takes the amount the clerk
// types, and the month pays it.
TEST_F(GetipptesGehalt, StellenzulageLautEingabeNimmtDenBetrag) {
    fallmitgetipptemgehalt(nrw, beamte, a11, "3.512,37");
    const int eintrag = eintragmit(9, "Allg. Stellenzulage lt. Eingabe");
    ASSERT_GE(eintrag, 0);
    boxwaehlen(9, eintrag);
    test::blattfeldeingeben(9, "80,00");
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(form1().steuer("t", 9).text(), "80,00");
    EXPECT_EQ(Rechenspalte[9], 8000);
    EXPECT_EQ(monatssatzvon(1, 1).zeilen[9], 8000);
    EXPECT_EQ(monatssatzvon(1, 12).zeilen[9], 8000);
}

// An amount typed and not confirmed when the clerk clicks a month tab, the year tab or a level
// button (none of which takes the focus from the field): it is the month's amount, on disk and when
// the month is shown again, as when the field is left for any other control.
TEST_F(GetipptesGehalt, BetragOhneEnterUebersteht) {
    struct Klick {
        const char* was;
        const char* name;
        int index;
    };
    int fall = 0;
    for (const Klick k : {Klick{"Monatsreiter", "mon", 11}, Klick{"Jahr", "mon", 12}, Klick{"Ebene", "modi", 1}}) {
        SCOPED_TRACE(k.was);
        fallwaehlen(++fall);
        monatzeigen(11);
        Steuerelement& feld = form1().steuer("t", 13);
        feld.fokussetzen();
        feld.klicken();
        feld.markierungsetzen(0, feld.text().size());
        feld.tippen("123,45");
        form1().steuer(k.name, k.index).klicken();
        EXPECT_EQ(dialogskript().offen(), 0u);
        // Back on the level the amount was typed on.
        if (std::string(k.name) == "modi") form1().steuer("modi", 0).klicken();
        EXPECT_EQ(monatssatzvon(fall, 11).zeilen[13], 12345);
        monatzeigen(11);
        EXPECT_EQ(form1().steuer("t", 13).text(), "123,45");
        EXPECT_EQ(Rechenspalte[13], 12345);
    }
}

class AuszubildenderSvWahl : public test::Katalogtest {
protected:
    void SetUp() override {
        Katalogtest::SetUp();
        programmbeenden();
        test::volletarifeschreiben(ordner.pfad(), 2012);
        programmstarten(2012);
    }
};

// A trainee at 300,00 in August 2012 with "AG trägt alle SV-Beiträge" on line 30: line 27 to kind
// 4 and back to its fund leaves line 30 as the clerk chose it, and no contribution is deducted.
TEST_F(AuszubildenderSvWahl, Zeile30UeberstehtArtVierUndZurueck) {
    // The fixture's tables hold no row for the scheme in the months first entered.
    dialogskript().antworten(Antwort::ok, "noch keine Tariftabellen verfügbar");
    fallerfassen(1, [](int) {
        stammsatz.geburtsdatum = "15.05.1994";
        test::optionwaehlen(2, hessen);
        test::optionwaehlen(4, auszubildende);
        test::optionwaehlen(5, 0);
    });
    monatzeigen(8);
    tarifzeileschreiben(Tarifsatz{});
    boxwaehlen(29, agtraegtalles);
    test::optionboxwaehlen(7, 4);
    test::blattfeldeingeben(7, "300,00");
    ASSERT_EQ(Rechenspalte[7], 30000);
    const int kasse = Fallkopf[25];
    ASSERT_GE(kasse, 5);
    auto ohnebeitraege = [](const std::string& wann) {
        EXPECT_EQ(Fallkopf[29], agtraegtalles) << wann;
        EXPECT_EQ(trimmen(auswahleintrag(29, Fallkopf[29])), "AG trägt alle SV-Beiträge") << wann;
        for (int z = 37; z <= 40; ++z) EXPECT_EQ(Rechenspalte[static_cast<size_t>(z)], 0) << wann << " Zeile " << z;
    };
    ohnebeitraege("vorher");
    boxwaehlen(25, 4);
    boxwaehlen(25, kasse);
    EXPECT_EQ(Fallkopf[25], kasse);
    ohnebeitraege("zurück");
    EXPECT_EQ(monatssatzvon(1, 8).fallkopf[29], agtraegtalles);
    monatzeigen(8);
    ohnebeitraege("wieder gezeigt");
}

// The same trainee, case 1 still the last record of the folder (the spare behind it is appended
// by the first choice): "AG trägt alle SV-Beiträge" chosen in August, after the pay was typed,
// stays in August with the pay, and takes the levy U2 of the AAG off nobody's bill: it is owed on
// the pay as before, in the month computed and in the month stored.
TEST_F(AuszubildenderSvWahl, ArbeitgeberTraegtAllesImAugustLaesstEntgeltUndUmlageU2) {
    fallerfassen(1, [](int) {
        stammsatz.geburtsdatum = "15.05.1994";
        test::optionwaehlen(2, hessen);
        test::optionwaehlen(4, auszubildende);
        test::optionwaehlen(5, 0);
    });
    form1().steuer("mon", 7).klicken();
    ASSERT_EQ(Fallkopf[20], 7);
    tarifzeileschreiben(Tarifsatz{});
    test::optionboxwaehlen(7, 4);
    // Without the employer bearing all yet, the hint on the low earner comes first; the fixture's
    // tables hold no row for the scheme.
    dialogskript().antworten(Antwort::ok, "Geringverdienergrenze");
    dialogskript().antworten(Antwort::ok, "noch keine Tariftabellen verfügbar");
    test::blattfeldeingeben(7, "300,00");
    ASSERT_EQ(Rechenspalte[7], 30000);
    ASSERT_EQ(Fallkopf[29], 0);
    const int32_t u2 = arbeitgeberanteile[30];
    ASSERT_GT(u2, 0);
    boxwaehlen(29, agtraegtalles);
    EXPECT_EQ(Fallkopf[20], 7);
    EXPECT_EQ(Rechenspalte[7], 30000);
    EXPECT_EQ(Fallkopf[29], agtraegtalles);
    EXPECT_EQ(arbeitgeberanteile[30], u2);
    const Monatssatz august = monatssatzvon(1, 8);
    EXPECT_EQ(august.fallkopf[28], agtraegtalles);
    EXPECT_EQ(august.zeilen[7], 30000);
    EXPECT_EQ(august.arbeitgeberblock[30], u2);
    EXPECT_EQ(monatssatzvon(1, 1).fallkopf[28], 0) << "January keeps its own setting";
    form1().steuer("mon", 6).klicken();
    form1().steuer("mon", 7).klicken();
    EXPECT_EQ(Fallkopf[29], agtraegtalles);
    EXPECT_EQ(Rechenspalte[7], 30000);
    EXPECT_EQ(arbeitgeberanteile[30], u2);
}

}  // namespace
}  // namespace soldara
