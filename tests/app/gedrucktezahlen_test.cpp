// Figures a clerk prints or reads, in the assembled program: the uniform 2 % flat tax judged by
// the regular pay, the row-25 switch that must not lose the clerk's marks, the caption of line 32
// of an employee and the share of the year payslip.

#include <gtest/gtest.h>

#include "common/auswahllisten.h"
#include "common/monatssatz.h"
#include "common/stammsatz.h"
#include "common/uhr.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/werkzeugicons.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "panel/tablett.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "programmfixture.h"
#include "../printing/druckprobe.h"

namespace soldara {
namespace {

class Gedrucktezahlen : public test::Programmtest {
protected:
    static Steuerelement& st(const char* name, int index = -1) { return form1().steuer(name, index); }
};

// § 40a Abs. 2 EStG allows the uniform 2 % for a job of marginal pay only, and § 8 Abs. 1 Nr. 1
// SGB IV judges that by the regular monthly pay (400.00 up to 2012). A choice made before the pay
// was typed or carried into months whose regular pay is above the limit charges nothing there
// (on 720.00 it charged 14.40, on 500.00 10.00) and the clerk is told once; a one-time payment
// that lifts one month above the limit keeps the tax of that month.
TEST_F(Gedrucktezahlen, EinheitlichePauschsteuerNachDemRegelmaessigenEntgelt) {
    // A sliding-zone job of pay by agreement, the flat tax chosen before its pay was typed.
    fallerfassen(1, [](int) {
        Fallkopf[2] = 0;
        Fallkopf[4] = 25;
        Fallkopf[5] = Fallkopf[7] = 0;
        Fallkopf[33] = 53;
        Fallkopf[35] = 3;
        Fallkopf[36] = 8;
        Fallkopf[37] = 128;
        Fallkopf[38] = 7;
        Fallkopf[39] = 7;
        Fallkopf[40] = 3;
        Eingabespalte[7] = 0;
    });
    monatzeigen(1);
    dialogskript().antworten(Antwort::ok, "regelmäßige Arbeitsentgelt von 720,00 EURO");
    test::blattfeldeingeben(7, "720");
    EXPECT_EQ(dialogskript().offen(), 0u);
    for (int monat = 1; monat <= 12; ++monat) {
        const Monatssatz m = monatssatzvon(1, monat);
        ASSERT_EQ(m.zeilen[7], 72000) << monat;
        EXPECT_EQ(m.arbeitgeberblock[4], 0) << monat;
        EXPECT_EQ(m.zeilen[33], 0) << monat;
    }
    // Shown again, the month says nothing more.
    monatzeigen(1);

    // A mini-job at 500.00 (regular), borne by the employee (option 54) and by the employer (53).
    struct Fall {
        int option;
        int32_t lohn;
        bool geringfuegig;
    };
    constexpr Fall faelle[] = {{53, 50000, false}, {54, 50000, false}, {53, 40000, true}, {54, 40000, true}};
    int fall = 2;
    for (const Fall& f : faelle) {
        fallerfassen(fall, [f](int) {
            Fallkopf[4] = 26;
            Fallkopf[5] = Fallkopf[7] = 0;
            Fallkopf[33] = static_cast<int16_t>(f.option);
            Fallkopf[36] = 3;
            Fallkopf[37] = 126;
            Fallkopf[39] = Fallkopf[40] = 2;
            Fallkopf[46] = 34;
            Eingabespalte[12] = f.lohn;
        });
        monatzeigen(3);
        const Monatssatz m = monatssatzvon(fall, 3);
        const int32_t steuer = f.geringfuegig ? 800 : 0;  // 2 % of 400.00
        EXPECT_EQ(m.arbeitgeberblock[4], f.option == 53 ? steuer : 0) << fall;
        EXPECT_EQ(m.zeilen[33], f.option == 54 ? -steuer : 0) << fall;
        ++fall;
    }
}

// Kind 4 of row 25 clears the Z marks of the pay lines for an employee with another pension
// promise; a civil servant's kind 4 is the allocation of July, which keeps them. Leaving kind 4
// gives back the marks the month had: a civil servant of Land 5, A 9 step 5, kind 1 at the Land's
// rate, comes back to the allocation it had; an employee of fund 5 to its levy and marks.
TEST_F(Gedrucktezahlen, ZeileFuenfundzwanzigBehaeltDieMerker) {
    struct Fall {
        const char* was;
        int land, schema, gruppe, stufe, art;
        bool leert;  // kind 4 clears the marks
    };
    constexpr Fall faelle[] = {{"Beamter A 9", 5, 0, 9, 5, 1, false}, {"Angestellter Fonds 5", 2, 12, 8, 3, 5, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        fallerfassen(1, [f](int) {
            Fallkopf[2] = static_cast<int16_t>(f.land);
            Fallkopf[4] = static_cast<int16_t>(f.schema);
            Fallkopf[5] = static_cast<int16_t>(f.gruppe);
            Fallkopf[7] = static_cast<int16_t>(f.stufe);
            Fallkopf[33] = 0;
        });
        monatzeigen(3);
        test::optionboxwaehlen(25, f.art);
        const Monatssatz vorher = monatssatzvon(1, 3);
        ASSERT_GT(vorher.zeilen[31], 0);
        // A mark of the clerk's own: line 10 counted too.
        test::optionboxwaehlen(25, 4);
        const Monatssatz vier = monatssatzvon(1, 3);
        EXPECT_EQ(vier.zvkmerker == vorher.zvkmerker, !f.leert);
        EXPECT_EQ(vier.svmerker == vorher.svmerker, !f.leert);
        test::optionboxwaehlen(25, f.art);
        const Monatssatz nachher = monatssatzvon(1, 3);
        EXPECT_EQ(nachher.zvkmerker, vorher.zvkmerker);
        EXPECT_EQ(nachher.svmerker, vorher.svmerker);
        EXPECT_EQ(nachher.zeilen[31], vorher.zeilen[31]);
        EXPECT_EQ(Rechenspalte[31], vorher.zeilen[31]);
        EXPECT_EQ(monatssatzvon(1, 7).zeilen[31], monatssatzvon(1, 3).zeilen[31]);
    }
}

// Line 32 of an employee holds the employer's supplementary-pension levy: its button names that,
// and its hover text names the age-relief choice the button still opens, with its state.
TEST_F(Gedrucktezahlen, ZeileZweiunddreissigNenntDieUmlage) {
    fallerfassen(1, [](int) {
        test::optionwaehlen(2, 2);
        test::optionwaehlen(4, 12);
        test::optionwaehlen(5, 8);
        Fallkopf[7] = 3;
        Fallkopf[33] = 0;
    });
    monatzeigen(3);
    ASSERT_GE(Fallkopf[25], 5);
    ASSERT_GT(Rechenspalte[31], 0);
    const std::string knopf = st("z", 31).beschriftung();
    EXPECT_EQ(knopf.find("Geburtsjahrgang"), std::string::npos) << knopf;
    EXPECT_NE(knopf.find("Umlage"), std::string::npos) << knopf;
    const std::string hinweis = zeilenerklaerungtext(31);
    EXPECT_NE(hinweis.find("Altersfreibetrag"), std::string::npos) << hinweis;
    EXPECT_NE(hinweis.find(trimmen(auswahleintrag(31, Fallkopf[31]))), std::string::npos) << hinweis;
    // Without a fund the line holds nothing of a levy, and the button names the choice.
    test::optionboxwaehlen(25, 39);
    EXPECT_EQ(st("z", 31).beschriftung().find("Umlage"), std::string::npos);
}

// The year payslip prints the pay group with the share the months have ("zu 80,00 %"), not the
// 0 the year sum holds in line 51; with months of different shares it prints none.
TEST_F(Gedrucktezahlen, JahresabrechnungMitDemAnteilDerMonate) {
    fallerfassen(1, [](int) {
        Fallkopf[2] = 2;
        Fallkopf[4] = 12;
        Fallkopf[5] = 8;
        Fallkopf[7] = 3;
        Fallkopf[33] = 0;
    });
    monatzeigen(1);
    test::blattfeldeingeben(51, "80");
    ASSERT_EQ(monatssatzvon(1, 12).zeilen[51], 8000);
    auto jahresgruppe = [&]() {
        monatzeigen(13);
        drucker().aufzeichnung().leeren();
        hauptdienste.gehaltsberechnungdrucken(3);
        EXPECT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
        const auto zeilen = test::druckzeilen(drucker().aufzeichnung().auftraege().at(0));
        const auto zeile = test::zeilemit(zeilen, " zu ");
        return zeile ? *zeile : std::string();
    };
    const std::string mit = jahresgruppe();
    EXPECT_NE(mit.find(" zu 80,00 %"), std::string::npos) << mit;
    EXPECT_EQ(mit.find("0,00 %"), mit.find("80,00 %") + 1) << mit;
    monatzeigen(7);
    test::blattfeldeingeben(51, "100");
    EXPECT_EQ(jahresgruppe(), "");
}

// Dates of a person's life and service are no bound of the pay: the master data (page 23), the
// jubilee and service-time window and the experience periods take any year from 1900 to 2099 (a
// reference date of today, an entry after 2020, a pension recipient born before 1930), with the
// Gregorian leap rule over the whole range (2000 a leap year, 1900 none). The sheet's date of row 6
// steers the month's pay and keeps the years the program computes. Each refusal names the years.
TEST_F(Gedrucktezahlen, DatenNachDemZweckDesFeldes) {
    uhrstellen(Kalendertag{2026, 12, 13});
    fallwaehlen(1);
    monatzeigen(3);
    struct Fall {
        const char* text;
        const char* meldung;  // nullptr: taken
    };
    constexpr Fall lebensdaten[] = {{"31.12.2099", nullptr}, {"29.02.2000", nullptr}, {"01.08.2021", nullptr},
                                    {"15.03.1925", nullptr}, {"01.01.2100", "(Jahr 1900 bis 2099)"},
                                    {"29.02.1900", "(Jahr 1900 bis 2099)"}, {"31.12.1899", "(Jahr 1900 bis 2099)"}};
    auto pruefen = [&](Steuerelement& feld, Steuerelement& weiter, const char* wo) {
        for (const Fall& f : lebensdaten) {
            const std::string vorher = feld.text();
            if (f.meldung) dialogskript().antworten(Antwort::ok, f.meldung);
            feld.fokussetzen();
            feld.textsetzen(f.text);
            weiter.fokussetzen();
            EXPECT_EQ(dialogskript().offen(), 0u) << wo << " " << f.text;
            EXPECT_EQ(feld.text(), f.meldung ? vorher : std::string(f.text)) << wo << " " << f.text;
        }
    };

    // Page 23: the birthday and the entry date.
    hauptdienste.tablettseitezeigen(23);
    pruefen(tablett().steuer("Datumsfeld", 0), tablett().steuer("Datumsfeld", 2), "Seite 23 Geburtstag");
    pruefen(tablett().steuer("Datumsfeld", 1), tablett().steuer("Datumsfeld", 2), "Seite 23 Eintritt");
    tablett().tastedruecken(taste::escape);

    // The jubilee and service-time window: the reference date ("benötigt bis", today by default).
    befehlscode = 7;
    menueiconauswerten();
    ASSERT_TRUE(formulargeladen("JDA"));
    Formular& jda = formular("JDA");
    EXPECT_EQ(jda.steuer("Datum", 31).text(), "13.12.2026");
    pruefen(jda.steuer("Datum", 31), jda.steuer("Eingabe", 1), "Stichtag");
    jda.steuer("Schließen").klicken();

    // The experience periods of a civil servant appointed in 2022.
    Fallkopf[2] = 3;
    Fallkopf[4] = 0;
    Fallkopf[5] = 8;
    stammsatz.geburtsdatum = "15.03.1990";
    stammsatz.eintrittsdatum = "01.10.2022";
    jahresdatei.schreiben(1, stammsatzkodieren(stammsatz));
    befehlscode = 1;
    zeileniconauswerten();
    ASSERT_TRUE(formulargeladen("EDZeit"));
    Formular& edz = formular("EDZeit");
    for (auto [name, text] : {std::pair{"von", "01.10.2019"}, std::pair{"bis", "30.09.2021"}}) {
        edz.steuer(name, 0).fokussetzen();
        edz.steuer(name, 0).textsetzen(text);
        edz.steuer("Vorzeiten", 5).fokussetzen();
        EXPECT_EQ(edz.steuer(name, 0).text(), text) << name;
    }
    EXPECT_EQ(dialogskript().offen(), 0u);

    // Row 6 steers the pay: its years stay those the program computes, and the message says so.
    fallwaehlen(2);
    monatzeigen(3);
    Steuerelement& zeile6 = st("bdabeginn");
    const std::string vorher = zeile6.text();
    dialogskript().antworten(Antwort::ok, "(Jahr 1930 bis 2020)");
    zeile6.fokussetzen();
    zeile6.textsetzen("01.01.2021");
    zeile6.tastedruecken(taste::eingabe);
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(zeile6.text(), vorher);
    uhrstellen(std::nullopt);
}

}  // namespace
}  // namespace soldara
