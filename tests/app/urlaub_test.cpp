// The leave calculator of the assembled program: opened from tool icon 14, its record in
// "Urlaub.011" kept per case and only by "Schliessen", the base days editable only where no pay
// table fixes them, and the one-page print.

#include <gtest/gtest.h>

#include <QString>
#include <cstring>
#include <string>

#include "calc/monatsstand.h"
#include "calculators/zeilenhilfen/urlaubssatz.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/uhr.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/werkzeugicons.h"
#include "platform/qt/qtanwendung.h"
#include "printing/druckrahmen.h"
#include "falscheeingaben.h"
#include "pdfdruck.h"
#include "programmfixture.h"
#include "storage/einstellungen.h"

namespace soldara {
namespace {

class Urlaubsfenster : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        // An employee under the TVöD, January in group 5, from February in group 7.
        fallerfassen(1, [](int monat) {
            test::optionwaehlen(4, 12);
            test::optionwaehlen(5, monat == 1 ? 5 : 7);
        });
        monatzeigen(3);
    }
    void TearDown() override {
        uhrstellen(std::nullopt);
        drucker().ausgabesetzen(nullptr);
        Programmtest::TearDown();
    }
    void geburtstag(const char* datum) {
        stammsatz.geburtsdatum = datum;
        jahresdatei.schreiben(size_t(fallnummer), stammsatzkodieren(stammsatz));
    }
    static void oeffnen() {
        befehlscode = 14;
        menueiconauswerten();
    }
    static Formular& f() { return formular("Urlaubsber"); }
    static Steuerelement& s(std::string_view name, int i = -1) { return f().steuer(name, i); }
    static std::string url(int i) { return s("url", i).beschriftung(); }
    static void tippen(std::string_view name, int i, const std::string& text) {
        Steuerelement& feld = s(name, i);
        feld.fokussetzen();
        feld.markierungsetzen(0, feld.text().size());
        feld.tippen(text);
        s("SSCommand1").fokussetzen();  // leaving takes the field's limits
    }
    static void tippen(std::string_view name, const std::string& text) { tippen(name, -1, text); }
    std::string satzbytes(int fall) const {
        const std::string inhalt = test::dateiinhalt(benutzer() / "Urlaub.011");
        const size_t anfang = size_t(fall - 1) * urlaubssatzlaenge;
        return inhalt.size() < anfang + urlaubssatzlaenge ? std::string() : inhalt.substr(anfang, urlaubssatzlaenge);
    }
    static float f32(const std::string& roh, size_t o) {
        float w;
        std::memcpy(&w, roh.data() + o, 4);
        return w;
    }
};

// Without a birth year the calculator cannot tell the age: the master data come first.
TEST_F(Urlaubsfenster, OhneGeburtsjahrErstDieStammdaten) {
    geburtstag("15.06.____");
    dialogskript().antworten(Antwort::ok, "Für die Urlaubsberechnung ist der Geburtstag erforderlich.\r"
                                          "Bitte ergänzen Sie im folgenden Fenster die Stammdaten.");
    oeffnen();
    EXPECT_FALSE(formulargeladen("Urlaubsber"));
    EXPECT_EQ(seitencode, 23);
}

TEST_F(Urlaubsfenster, NeuerSatzRechnenSpeichernWiederoeffnen) {
    geburtstag("15.06.1970");
    oeffnen();
    ASSERT_TRUE(formulargeladen("Urlaubsber"));
    EXPECT_EQ(fensterkennung, 6);
    EXPECT_TRUE(f().beschriftung().starts_with("Urlaubsanspruch von ")) << f().beschriftung();
    EXPECT_TRUE(f().beschriftung().ends_with(" im Jahr 2011")) << f().beschriftung();
    EXPECT_EQ(url(0), "15.06.1970");
    EXPECT_EQ(url(1), "41");
    ASSERT_GT(monatsauszuglesen(1).rechenspalte[20], 0);
    ASSERT_EQ(Fallkopf[5], 7);
    EXPECT_EQ(url(2), trimmen(auswahllisten[5].at(5))) << "the group of the first month with pay";
    EXPECT_EQ(Fallkopf[5], 7) << "the month shown stays loaded";
    // The defaults of a case never stored: five-day week, twelve months, line 17 on the base days.
    EXPECT_EQ(s("Combo1").listenindex(), 9);
    EXPECT_EQ(s("Combo3").listenindex(), 25);
    EXPECT_EQ(s("TDBNumber4").wert(), 12);
    EXPECT_EQ(s("Text1", 1).text(), "von .. bis .. = Arb.Tage");
    const std::string grund = url(3);
    EXPECT_EQ(s("tdbnumber12").wert(), std::stoi(grund));
    EXPECT_EQ(url(13), grund) << "twelve months, nothing else: the base days";
    EXPECT_EQ(s("Verhältnis", 7).beschriftung(), "1,000000");
    EXPECT_EQ(satzbytes(1), "") << "nothing stored by opening";

    // Months: 6 with 4 on line 10, then 5 on line 11 gives way to 2; lowering the months below
    // both clears line 11 first.
    tippen("TDBNumber4", "6");
    tippen("TDBNumber2", "4");
    tippen("TDBNumber3", "5");
    EXPECT_EQ(s("TDBNumber3").wert(), 2);
    tippen("TDBNumber4", "5");
    EXPECT_EQ(s("TDBNumber3").wert(), 0);
    EXPECT_EQ(s("TDBNumber2").wert(), 4);
    tippen("TDBNumber4", "12");
    tippen("TDBNumber2", "0");
    dialogskript().antworten(Antwort::ok, "(höchstens 70,0)");
    tippen("tdbnumber11", "80");
    EXPECT_EQ(s("tdbnumber11").wert(), 0) << "at most 70 days from the previous year";
    tippen("tdbnumber11", "5");
    tippen("tdbnumber5", 1, "10");
    tippen("Text1", 1, "von 01.03. bis 12.03. = 10 Arb.Tage");
    s("Combo1").listenindexsetzen(8);
    EXPECT_EQ(url(6), "27") << "4.5 days a week";
    s("SSCheck1").klicken();
    EXPECT_EQ(url(12), "4,5");

    s("SSCommand4").klicken();
    EXPECT_FALSE(formulargeladen("Urlaubsber"));
    const std::string roh = satzbytes(1);
    ASSERT_EQ(roh.size(), urlaubssatzlaenge);
    EXPECT_EQ(roh.substr(0, 10), "01.01.1960") << "written back as read";
    EXPECT_FLOAT_EQ(f32(roh, 49), 8);
    EXPECT_FLOAT_EQ(f32(roh, 65), 12);
    EXPECT_FLOAT_EQ(f32(roh, 77), -1);
    EXPECT_FLOAT_EQ(f32(roh, 81), 5);
    EXPECT_EQ(roh.substr(89, 40), "von 01.03. bis 12.03. = 10 Arb.Tage     ");
    EXPECT_FLOAT_EQ(f32(roh, 329), 10);

    // Esc leaves the record as stored.
    oeffnen();
    EXPECT_EQ(s("Combo1").listenindex(), 8);
    EXPECT_EQ(s("tdbnumber5", 1).wert(), 10);
    EXPECT_EQ(s("SSCheck1").wert(), 1);
    tippen("Zusatzfeld", "3");
    f().tastedruecken(taste::escape);
    EXPECT_FALSE(formulargeladen("Urlaubsber"));
    EXPECT_EQ(satzbytes(1), roh);
    oeffnen();
    EXPECT_EQ(s("Zusatzfeld").wert(), 0);
}

// Only where no pay table fixes the leave (schemes 24 to 27) may the base days be typed.
TEST_F(Urlaubsfenster, GrundurlaubNurOhneTarif) {
    geburtstag("15.06.1970");
    test::optionwaehlen(4, 25);
    oeffnen();
    EXPECT_FALSE(s("Anspruch").gesperrt());
    tippen("Anspruch", "24");
    EXPECT_EQ(url(3), "24");
    EXPECT_EQ(url(13), "24");
    s("SSCommand4").klicken();
    oeffnen();
    EXPECT_EQ(s("Anspruch").wert(), 24);
    s("SSCommand4").klicken();

    test::optionwaehlen(4, 12);
    oeffnen();
    EXPECT_TRUE(s("Anspruch").gesperrt());
    dialogskript().antworten(Antwort::ok,
                             "Eine Änderung ist nur bei folgenden Dienstverhältnissen möglich:\r- Dienstverhältnis mit bes. Tabelle\r"
                             "- Angestellter mit Gehalt nach Vereinbarung\r- Geringfügig Beschäftigter\r- ohne Gehalt");
    s("Anspruch").fokussetzen();
    EXPECT_NE(url(3), "24");
}

// A TVöD case of 2011: the base days by the year of life completed in 2011 (§ 26 Abs. 1 TVöD:
// 26 "bis zum vollendeten 30. Lebensjahr"), and five months of 29 days rounded as § 26 Abs. 1
// Satz 4 TVöD says, a fraction below half a day left out.
TEST_F(Urlaubsfenster, TvoedAltersstaffelUndRundung) {
    geburtstag("15.06.1981");  // completes the 30th year in 2011
    oeffnen();
    EXPECT_EQ(url(1), "30");
    EXPECT_EQ(url(3), "26");
    // Last year's rest is weighed against the same 26 days, not against 30.
    EXPECT_EQ(s("tdbnumber12").wert(), 26);
    s("SSCommand4").klicken();

    geburtstag("15.06.1980");  // the 31st: 29 days
    oeffnen();
    EXPECT_EQ(url(3), "29");
    EXPECT_EQ(s("Label63").beschriftung(), "(Rundung nach § 26 Abs. 1 TVöD)");
    tippen("TDBNumber4", "5");
    EXPECT_EQ(url(8), "12,083");
    EXPECT_EQ(url(11), "12") << "29 x 5/12 = 12.083: the fraction is left out";
    EXPECT_EQ(url(13), "12");
    s("SSCommand4").klicken();
}

// Every day and amount field takes what the sheet takes: letters, "1e9", a negative figure,
// twenty nines and more than the field holds are refused with the sheet's message, confirmed
// with Enter or left; the figure taken before stays in the field, the computation and the record.
TEST_F(Urlaubsfenster, FelderNehmenNurWasDasBlattNimmt) {
    geburtstag("15.06.1970");
    test::optionwaehlen(4, 25);  // no pay table: the base days are typed too
    oeffnen();
    const struct {
        const char* name;
        int index;
        const char* text;
        const char* gezeigt;
    } felder[] = {{"Anspruch", -1, "24", "24"},      {"Zusatzfeld", -1, "3", "3"},        {"TDBNumber9", -1, "2", "2"},
                  {"TDBNumber4", -1, "10", "10"},    {"TDBNumber2", -1, "1", "1"},        {"TDBNumber3", -1, "1", "1"},
                  {"tdbnumber11", -1, "5", "5,0"},   {"tdbnumber12", -1, "20", "20,0"},   {"tdbnumber5", 1, "4", "4,0"},
                  {"tdbnumber6", 1, "20", "20,0"},   {"tdbnumber7", -1, "3000", "3.000,00"}, {"TDBNumber10", -1, "5", "5"}};
    for (const auto& feld : felder) {
        Steuerelement& e = s(feld.name, feld.index);
        test::eingeben(e, feld.text);
        ASSERT_EQ(e.text(), feld.gezeigt) << feld.name;
        const std::string anspruch = url(13), rest = url(14), abgeltung = s("Label36").beschriftung();
        // The monthly pay holds up to 999.999,99 euros.
        const bool gross = std::string_view(feld.name) == "tdbnumber7";
        test::allefalschen(
            e, s("SSCommand1"),
            [&](const char* text) {
                EXPECT_EQ(e.text(), feld.gezeigt) << feld.name << " " << text;
                EXPECT_EQ(url(13), anspruch) << feld.name << " " << text;
                EXPECT_EQ(url(14), rest) << feld.name << " " << text;
                EXPECT_EQ(s("Label36").beschriftung(), abgeltung) << feld.name << " " << text;
            },
            gross);
    }
    s("SSCommand4").klicken();
    const std::string roh = satzbytes(1);
    ASSERT_EQ(roh.size(), urlaubssatzlaenge);
    EXPECT_FLOAT_EQ(f32(roh, 57), 3);
    EXPECT_FLOAT_EQ(f32(roh, 61), 2);
    EXPECT_FLOAT_EQ(f32(roh, 65), 10);
    EXPECT_FLOAT_EQ(f32(roh, 81), 5);
    EXPECT_FLOAT_EQ(f32(roh, 85), 20);
    EXPECT_FLOAT_EQ(f32(roh, 329), 4);
    EXPECT_FLOAT_EQ(f32(roh, 353), 20);
}

// The window stays open while the user goes on to another case: its entries would land in the
// other case's record. Refused, nothing written.
TEST_F(Urlaubsfenster, NachFallwechselWirdNichtsGespeichert) {
    geburtstag("15.06.1970");
    oeffnen();
    tippen("Zusatzfeld", "3");
    fallwaehlen(2);
    monatzeigen(3);
    const auto vorher = test::ordnerinhalt(ordner.pfad());
    dialogskript().antworten(Antwort::ok, "Der Fall wurde inzwischen gewechselt. Bitte öffnen Sie das Fenster erneut.");
    s("SSCommand4").klicken();
    EXPECT_FALSE(formulargeladen("Urlaubsber"));
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(ordner.pfad())).empty());
}

TEST_F(Urlaubsfenster, DruckEinerSeite) {
    uhrstellen(Kalendertag{2011, 11, 15});
    briefkopf = {"Stadt Musterhausen", "Personalamt", ""};
    geburtstag("15.06.1995");  // 15 at the start of 2011: 30 Werktage under JArbSchG § 19
    oeffnen();
    ASSERT_EQ(url(16), "25");
    drucker().aufzeichnung().leeren();
    s("SSCommand1").klicken();
    const auto& auftraege = drucker().aufzeichnung().auftraege();
    ASSERT_EQ(auftraege.size(), 1u);
    ASSERT_EQ(auftraege[0].seiten.size(), 1u);
    const Druckseite& seite = auftraege[0].seiten[0];
    EXPECT_EQ(seite.ausrichtung, Ausrichtung::querformat);
    const std::string text = seite.klartext();
    for (const char* teil : {"Berechnung des Urlaubsanspruchs für", "1.  Geboren am", "15.06.1995", "14.  Mindesturlaub nach § 19 JArbSchG",
                             "19. Resturlaub", "20. Höhe einer etwaigen Urlaubsabgeltung: "})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    EXPECT_EQ(text.find("15.  Zusatzurlaub"), std::string::npos) << "not ticked";
    bool heute = false;
    int32_t strich = 0, summe = 0;
    for (const Drucktext& t : seite.texte) {
        if (t.text == "15.11.2011") heute = t.x == 13000;
        if (t.text == "________") strich = t.y;
        if (t.text == s("Verhältnis", 8).beschriftung() && t.x == 13000) summe = t.y;
        EXPECT_EQ(t.schrift.name, "arial") << t.text;
    }
    EXPECT_TRUE(heute) << "no preset date: today at the right";
    EXPECT_GT(summe - strich, 250) << "the rule lifted on a laser printer";

    // Of age, not severely disabled: no line 14; ticked: line 15.
    s("SSCommand4").klicken();
    geburtstag("15.06.1970");
    oeffnen();
    s("SSCheck1").klicken();
    drucker().aufzeichnung().leeren();
    s("SSCommand1").klicken();
    const std::string zweiter = drucker().aufzeichnung().auftraege().at(0).seiten.at(0).klartext();
    EXPECT_EQ(zweiter.find("14.  Mindesturlaub"), std::string::npos) << zweiter;
    EXPECT_NE(zweiter.find("15.  Zusatzurlaub f. Schwerbehinderte § 125 SGB IX"), std::string::npos) << zweiter;
}

TEST_F(Urlaubsfenster, DruckAlsPdf) {
    test::qtanwendung();
    geburtstag("15.06.1970");
    oeffnen();
    const std::string inhalt = test::indiepdf(ordner.pfad() / "urlaub.pdf", [&] { s("SSCommand1").klicken(); });
    for (const char* teil : {"Berechnung des Urlaubsanspruchs", "Zwischensumme", "Resturlaub aus dem Vorjahr"})
        EXPECT_NE(inhalt.find(teil), std::string::npos) << teil << "\n" << inhalt;
}

}  // namespace
}  // namespace soldara
