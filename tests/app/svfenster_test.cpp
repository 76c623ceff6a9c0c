// The marginal-job assistant in the assembled program: its record on disk, the entries, and the
// transfer of a column into the case month.

#include <gtest/gtest.h>

#include "app/falscheeingaben.h"
#include "app/programmfixture.h"
#include "panel/fallseiten/svassistent.h"
#include "platform/zahlformat.h"
#include "printing/beitragsnachweis.h"
#include "printing/lohnsteuernachweis.h"
#include "printing/nachweisrahmen.h"
#include "storage/fallbestand.h"
#include "storage/svstatusdatei.h"

namespace soldara {
namespace {

class Svfenster : public test::Programmtest {
protected:
    // The window as the row icon of row 37 opens it.
    Formular& oeffnen() {
        formular("form1").steuer("extra", 37).klicken();
        EXPECT_TRUE(formulargeladen("SV") && formular("SV").sichtbar());
        return formular("SV");
    }
    std::string datei() const { return test::dateiinhalt(benutzer() / "SV.011"); }
    static void eingeben(Steuerelement& s, std::string_view text) {
        s.fokussetzen();
        s.tippen(text);
        s.tastedruecken(taste::eingabe);
    }
};

TEST_F(Svfenster, NeuerStatusBeginntMitDemBruttoDesFallsUndPasstAufDenSchirm) {
    fallerfassen(1, [](int) {
        test::optionwaehlen(2, 3);
        test::optionwaehlen(4, 0);
        test::optionwaehlen(5, 9);
    });
    monatzeigen(3);
    ASSERT_GT(Rechenspalte[22], 100000);
    Formular& f = oeffnen();
    EXPECT_EQ(f.steuer("HBEuro").text(), zahlformatieren(Rechenspalte[22] / 100.0, "###,##0.00"));
    // Its own size, whole on the screen, the transfer buttons inside it.
    EXPECT_GE(f.links(), 0);
    EXPECT_GE(f.oben(), 0);
    EXPECT_LE(f.links() + f.breite(), bildschirmbreite());
    EXPECT_LE(f.oben() + f.hoehe(), bildschirmhoehe());
    for (int j = 0; j < 4; ++j) {
        const Steuerelement& e = f.steuer("Ergebnis", j);
        EXPECT_LE(e.oben() + e.hoehe(), f.innenhoehe()) << j;
    }
}

TEST_F(Svfenster, ErstesOeffnenSchreibtNurDenSatzDesFalls) {
    for (int fall = 1; fall <= 7; ++fall) fallwaehlen(fall);
    ASSERT_FALSE(std::filesystem::exists(benutzer() / "SV.011"));
    Formular& f = oeffnen();
    std::string inhalt = datei();
    ASSERT_EQ(inhalt.size(), 7 * svstatussatzlaenge);
    EXPECT_EQ(inhalt.substr(0, 6 * svstatussatzlaenge), std::string(6 * svstatussatzlaenge, '\0'));
    EXPECT_EQ(f.steuer("Arbeitgeber", 3).text(), "Arbeitgeber");
    EXPECT_EQ(f.steuer("HBEuro").text(), "1.000,00");
    EXPECT_EQ(f.steuer("JaSum", 1).text(), "4.800,00");
    EXPECT_EQ(f.steuer("MoDurch", 1).text(), "400,00");

    // A field left without typing keeps its value; a typed one is taken with Enter.
    Steuerelement& loh = f.steuer("loh", 1);
    loh.fokussetzen();
    EXPECT_EQ(loh.text(), "0,00");
    f.steuer("Url", 1).fokussetzen();
    EXPECT_EQ(loh.text(), "380,00");
    eingeben(loh, "450");
    EXPECT_TRUE(f.steuer("Url", 1).hatfokus());
    EXPECT_EQ(f.steuer("AllMo", 1).text(), "5.400,00");
    EXPECT_EQ(f.steuer("MoDurch", 1).text(), "470,00");
    Steuerelement& mon = f.steuer("Mon", 2);
    mon.fokussetzen();
    mon.tippen("15");
    mon.tastedruecken(taste::eingabe);
    EXPECT_EQ(mon.text(), "12");
    EXPECT_EQ(svzustand.monate[2], 12);

    // Escape stores nothing.
    f.tastedruecken(taste::escape);
    EXPECT_FALSE(formulargeladen("SV"));
    EXPECT_EQ(datei(), inhalt);
    // Saving rewrites record 7 alone.
    oeffnen();
    eingeben(formular("SV").steuer("loh", 1), "300");
    formular("SV").steuer("Speichern").klicken();
    EXPECT_FALSE(formulargeladen("SV"));
    const std::string neu = datei();
    EXPECT_EQ(neu.substr(0, 6 * svstatussatzlaenge), inhalt.substr(0, 6 * svstatussatzlaenge));
    EXPECT_EQ(svstatuslesen(7)->monatslohn[0], Festkomma::ausganzzahl(300));
}

TEST_F(Svfenster, UebertragDerMinijobSpalteInDenFall) {
    fallwaehlen(1);
    monatzeigen(4);
    Formular& f = oeffnen();
    f.steuer("HBOpt", 12).klicken();  // no main job: the minor job at 400.00 is a mini-job
    // The choice judges the total with the main-job pay it clears; the next entry sees it gone.
    EXPECT_EQ(svzustand.svcodes[3][36], Fallkopf[33] < 47 ? Fallkopf[33] : 0);
    eingeben(f.steuer("loh", 1), "");
    EXPECT_EQ(f.steuer("loh", 1).text(), "380,00");
    EXPECT_EQ(svzustand.svcodes[3][36], 53);
    f.steuer("Übertrag", 2).klicken();
    EXPECT_FALSE(formulargeladen("SV"));
    EXPECT_EQ(Fallkopf[33], 53);
    EXPECT_EQ(Fallkopf[35], 3);
    EXPECT_EQ(Fallkopf[36], 8);
    EXPECT_EQ(Fallkopf[37], 126);
    // Recalculated, saved and carried into the later months.
    for (int monat : {4, 9}) {
        const Monatssatz m = monatssatzvon(1, monat);
        EXPECT_EQ(m.fallkopf[33 - 1], 53) << monat;
        EXPECT_EQ(m.fallkopf[35 - 1], 3) << monat;
    }
    EXPECT_EQ(svstatuslesen(1)->uebertragspalte, 2);
    // The next opening marks the transferred column.
    EXPECT_EQ(oeffnen().steuer("Übertrag", 2).hintergrundfarbe(), rgbfarbe(255, 255, 0));
}

TEST_F(Svfenster, GleitzoneMehrererBeschaeftigungenGibtDenHinweis) {
    fallwaehlen(1);
    monatzeigen(1);
    Formular& f = oeffnen();
    f.steuer("HBOpt", 12).klicken();
    eingeben(f.steuer("loh", 1), "300");
    eingeben(f.steuer("Url", 1), "0");
    eingeben(f.steuer("Wei", 1), "0");
    eingeben(f.steuer("loh", 2), "200");
    ASSERT_EQ(svzustand.svcodes[4][37], 129);
    dialogskript().antworten(Antwort::ok, "besondere Berechnung");
    f.steuer("Übertrag", 3).klicken();
    EXPECT_EQ(dialogskript().protokoll().back().titel, "Assistent für die Gleitzonen-Berechnung aufrufen?");
    EXPECT_EQ(dialogskript().protokoll().back().knoepfe, Knoepfe::ok);
    EXPECT_EQ(Fallkopf[37], 129);
}

// A saved status is shown as saved at the next opening, whatever the first employer name begins
// with: an umlaut or a digit is a name like any other. Only a record never saved gets the defaults.
TEST_F(Svfenster, GespeicherterStatusMitUmlautOderZifferBleibt) {
    fallwaehlen(1);
    monatzeigen(4);
    for (const char* name : {"Ärztekammer", "Öffentliche Versicherung", "Überlandwerk", "1. Kreisverwaltung"}) {
        Formular& f = oeffnen();
        Steuerelement& arbeitgeber = f.steuer("Arbeitgeber", 0);
        arbeitgeber.fokussetzen();
        arbeitgeber.textsetzen(name);
        eingeben(f.steuer("loh", 1), "275");
        eingeben(f.steuer("Mon", 1), "7");
        f.steuer("Speichern").klicken();
        ASSERT_FALSE(formulargeladen("SV")) << name;
        const std::string gespeichert = datei();
        Formular& wieder = oeffnen();
        EXPECT_EQ(wieder.steuer("Arbeitgeber", 0).text(), name);
        EXPECT_EQ(wieder.steuer("loh", 1).text(), "275,00") << name;
        EXPECT_EQ(wieder.steuer("Mon", 1).text(), "7") << name;
        EXPECT_EQ(wieder.steuer("Arbeitgeber", 3).text(), "Arbeitgeber") << name;
        wieder.tastedruecken(taste::escape);
        EXPECT_TRUE(datei() == gespeichert) << name;  // opening wrote no defaults over it
    }
}

// The typed amounts of the assistant (main-job pay, monthly pay, holiday and Christmas money of
// both minor jobs) take their text by the sheet's rules: a refused text leaves the stored amount,
// the computed year's figures and the record as they were, and the field shows the stored amount.
TEST_F(Svfenster, FelderNehmenNurWasDasBlattNimmt) {
    fallwaehlen(1);
    monatzeigen(4);
    Formular& f = oeffnen();
    eingeben(f.steuer("HBEuro"), "1000");
    for (int i = 1; i <= 2; ++i) {
        eingeben(f.steuer("loh", i), "300");
        eingeben(f.steuer("Mon", i), "12");
        eingeben(f.steuer("Url", i), "150");
        eingeben(f.steuer("Wei", i), "250");
    }
    ASSERT_EQ(f.steuer("AllMo", 1).text(), "3.600,00");
    ASSERT_EQ(f.steuer("JaSum", 1).text(), "4.000,00");
    struct Feld {
        const char* name;
        int index;
        const char* gezeigt;
    };
    constexpr Feld felder[] = {{"HBEuro", -1, "1.000,00"}, {"loh", 1, "300,00"}, {"Url", 1, "150,00"},
                               {"Wei", 1, "250,00"},       {"loh", 2, "300,00"}, {"Wei", 2, "250,00"}};
    for (const Feld& feld : felder) {
        Steuerelement& s = f.steuer(feld.name, feld.index);
        test::allefalschen(s, f.steuer("Arbeitgeber", 0), [&](const char* text) {
            EXPECT_EQ(s.text(), feld.gezeigt) << feld.name << feld.index << " " << text;
            EXPECT_EQ(svzustand.hauptentgelt, Festkomma::ausganzzahl(1000)) << text;
            for (size_t i = 1; i <= 2; ++i) {
                EXPECT_EQ(svzustand.monatslohn[i], Festkomma::ausganzzahl(300)) << text;
                EXPECT_EQ(svzustand.urlaubsgeld[i], Festkomma::ausganzzahl(150)) << text;
                EXPECT_EQ(svzustand.weihnachtsgeld[i], Festkomma::ausganzzahl(250)) << text;
            }
            EXPECT_EQ(f.steuer("AllMo", 1).text(), "3.600,00") << text;
            EXPECT_EQ(f.steuer("JaSum", 2).text(), "4.000,00") << text;
        });
    }
    // The computed fields take no input.
    for (const char* name : {"AllMo", "JaSum", "MoDurch"}) EXPECT_TRUE(f.steuer(name, 1).gesperrt()) << name;
    f.steuer("Speichern").klicken();
    const auto satz = svstatuslesen(1);
    ASSERT_TRUE(satz);
    EXPECT_EQ(satz->hauptentgelt, Festkomma::ausganzzahl(1000));
    EXPECT_EQ(satz->monatslohn[1], Festkomma::ausganzzahl(300));
    EXPECT_EQ(satz->weihnachtsgeld[0], Festkomma::ausganzzahl(250));
}

// A named case of pay by agreement at 400.00 a month, insured with "Krankenkasse 1".
void vereinbarung() {
    stammsatz.fallname = "Mini Vereinbarung";
    Fallkopf[2] = 2;
    Fallkopf[4] = 25;
    Fallkopf[5] = Fallkopf[7] = 0;
    Fallkopf[46] = 0;
    Eingabespalte[7] = 40000;
}

// A job of pay by agreement at 400.00 in 2012, made a mini-job with the assistant: the mini-job
// office collects it whatever insurer the employee has (§ 28i Satz 5 SGB IV), at its levy rates
// (U1 0.7 %, U2 0.14 % in 2012: 2.80 and 0.56), with its flat 13 % health (52.00) and 15 % pension
// contributions (60.00) and the uniform 2 % flat tax (8.00, § 40a Abs. 2, 6 EStG); without the
// waiver of pension-insurance freedom the job has no supplementary pension (ATV Anlage 2 Satz 1).
TEST_F(Svfenster, MinijobDesAssistentenGehtAnDieMinijobzentrale) {
    test::volletarifeschreiben(ordner.pfad(), 2012);
    jahrwaehlen(2012);
    ASSERT_EQ(arbeitsjahr, 2012);
    fallerfassen(1, [](int) {
        vereinbarung();
        Fallkopf[33] = 0;
        Fallkopf[36] = 3;
        test::optionwaehlen(25, 5);  // the employer insures its employees with fund 5
        stammsatz.umlage1pflicht = stammsatz.umlage2pflicht = -1;
    });
    reservesichern();  // the level as page 150 leaves it: a blank spare behind the case
    fallwaehlen(1);
    monatzeigen(3);
    ASSERT_GE(Fallkopf[25], 5);  // a fund of the supplementary pension
    ASSERT_LE(Fallkopf[25], 38);
    Formular& f = oeffnen();
    f.steuer("HBOpt", 12).klicken();  // no main job
    eingeben(f.steuer("loh", 1), "400");
    eingeben(f.steuer("Url", 1), "0");  // no holiday or Christmas pay: 400.00 a month on average
    eingeben(f.steuer("Wei", 1), "0");
    ASSERT_EQ(f.steuer("MoDurch", 1).text(), "400,00");
    f.steuer("Übertrag", 2).klicken();
    ASSERT_FALSE(formulargeladen("SV"));
    EXPECT_EQ(Fallkopf[46], 34);
    EXPECT_EQ(Fallkopf[25], 39);

    const Monatssatz m = monatssatzvon(1, 3);
    EXPECT_EQ(m.fallkopf[46 - 1], 34);
    EXPECT_EQ(m.arbeitgeberblock[0], 5200);
    EXPECT_EQ(m.arbeitgeberblock[2], 6000);
    EXPECT_EQ(m.arbeitgeberblock[29], 280);
    EXPECT_EQ(m.arbeitgeberblock[30], 56);
    EXPECT_EQ(m.zeilen[31], 0);  // the employer's levy
    EXPECT_EQ(m.zeilen[41], 0);  // the employee's share

    // Y50 lists it with no insurer, Y51 with the mini-job office, Y52 leaves its 2 % out.
    const Beitragslauf lauf = beitragslaufbilden(3);
    for (const Beitragsnachweis& n : lauf.kassen) EXPECT_TRUE(n.zeilen.empty()) << n.kasse;
    ASSERT_TRUE(lauf.minijob);
    ASSERT_EQ(lauf.minijob->zeilen.size(), 1u);
    EXPECT_EQ(lauf.minijob->summen[2], 5200);
    EXPECT_EQ(lauf.minijob->summen[9], 280);
    EXPECT_EQ(lauf.minijob->summen[10], 56);
    EXPECT_EQ(lauf.minijob->pauschalag, 800);
    const Lohnsteuernachweis l = lohnsteuernachweismonat(3);
    EXPECT_EQ(l.arbeitgeberseite(), 0);
    EXPECT_EQ(l.arbeitnehmerseite(), 0);
}

// A stored mini-job whose month still names the employee's insurer goes to the mini-job office
// all the same: the statements route it by what the job is.
TEST_F(Svfenster, GespeicherterMinijobMitKrankenkasseGehtAnDieMinijobzentrale) {
    fallerfassen(1, [](int) {
        vereinbarung();
        Fallkopf[25] = 39;
        Fallkopf[33] = 53;
        Fallkopf[35] = 3;
        Fallkopf[36] = 8;
        Fallkopf[37] = 126;
        Fallkopf[38] = 4;
        Fallkopf[39] = 2;
        Fallkopf[40] = 2;
    });
    reservesichern();
    fallwaehlen(1);
    monatzeigen(3);
    const Monatssatz m = monatssatzvon(1, 3);
    ASSERT_EQ(m.fallkopf[46 - 1], 0);
    ASSERT_EQ(m.fallkopf[37 - 1], 126);
    const Beitragslauf lauf = beitragslaufbilden(3);
    for (const Beitragsnachweis& n : lauf.kassen) EXPECT_TRUE(n.zeilen.empty()) << n.kasse;
    ASSERT_TRUE(lauf.minijob);
    EXPECT_EQ(lauf.minijob->pauschalag, 800);
    EXPECT_EQ(lohnsteuernachweismonat(3).arbeitgeberseite(), 0);
}

}  // namespace
}  // namespace soldara
