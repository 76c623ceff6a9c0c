// The jubilee and service-time window in the assembled program: opened from tool icon 7 on the
// current case, filled from its master record, its record per case in "jda.<yyy>", the checks
// of the dates a user leaves, and the letter and statement it prints.

#include <gtest/gtest.h>

#include <QString>
#include <cstring>
#include <string>

#include "calc/rechenstand.h"
#include "common/jdasatz.h"
#include "common/stammsatz.h"
#include "common/uhr.h"
#include "falscheeingaben.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/werkzeugicons.h"
#include "platform/qt/qtanwendung.h"
#include "platform/qt/qtdrucker.h"
#include "programmfixture.h"
#include "storage/einstellungen.h"
#include "testhilfe/pdftext.h"

namespace soldara {
namespace {

using test::dateiinhalt;

class Jubilaeumsfenster : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        uhrstellen(Kalendertag{2011, 11, 15});
        briefkopf = {"Stadt Musterhausen", "Personalamt", ""};
    }
    void TearDown() override {
        uhrstellen(std::nullopt);
        drucker().aufzeichnung().fehlerbeimende.reset();
        drucker().ausgabesetzen(nullptr);
        Programmtest::TearDown();
    }
    // An employee with birthday and entry date in the master record as the master-data page
    // stores them.
    void angestelltenfall(int fall, const char* geburtstag, const char* eintritt) {
        fallwaehlen(fall);
        monatzeigen(3);
        stammsatz.geburtsdatum = geburtstag;
        stammsatz.eintrittsdatum = eintritt;
        stammsatz.anrede = "c";
        stammsatz.namenszeile1 = "Lindenweg 4";
        stammsatz.namenszeile2 = "53111 Bonn";
        stammsatz.zusatzzeile = "";
        jahresdatei.schreiben(static_cast<size_t>(fall), stammsatzkodieren(stammsatz));
    }
    void oeffnen() {
        befehlscode = 7;
        menueiconauswerten();
        ASSERT_TRUE(formulargeladen("JDA"));
    }
    Formular& jda() { return formular("JDA"); }
    Steuerelement& s(std::string_view name, int i = -1) { return jda().steuer(name, i); }
    std::string datum(int i) { return s("Datum", i).text(); }
    // Types a date into field i and leaves it for field `weiter`.
    void tippen(int i, const std::string& text, int weiter) {
        s("Datum", i).fokussetzen();
        s("Datum", i).textsetzen(text);
        s("Datum", weiter).fokussetzen();
    }
    std::string zeile(int n) {
        return s("Jahr", n).beschriftung() + "/" + s("Monat", n).beschriftung() + "/" + s("Tage", n).beschriftung();
    }
    std::string satzbytes(int fall) {
        const std::string inhalt = dateiinhalt(benutzer() / "jda.011");
        const size_t anfang = static_cast<size_t>(fall - 1) * jdasatzlaenge;
        return inhalt.size() < anfang + jdasatzlaenge ? std::string() : inhalt.substr(anfang, jdasatzlaenge);
    }
    std::string drucken() {
        drucker().aufzeichnung().leeren();
        s("Drucken").klicken();
        const auto& auftraege = drucker().aufzeichnung().auftraege();
        if (auftraege.size() != 1 || auftraege[0].seiten.size() != 1) return "Seiten: " + std::to_string(auftraege.size());
        return auftraege[0].seiten[0].klartext();
    }
    static bool hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }
};

// A case without a record opens from its master record with every row ticked, the statutory
// retirement age of its birth year and today as the reference date; nothing is written before
// "Schließen".
TEST_F(Jubilaeumsfenster, WerkzeugiconOeffnetAusDemStammsatz) {
    angestelltenfall(1, "15.03.1960", "01.08.1990");
    oeffnen();
    EXPECT_EQ(fensterkennung, 7);
    EXPECT_TRUE(jda().sichtbar());
    EXPECT_EQ(datum(0), "15.03.1960");
    EXPECT_EQ(datum(1), "01.08.1990");
    EXPECT_EQ(datum(31), "15.11.2011");
    for (int i = 1; i <= 14; ++i) {
        EXPECT_NE(s("box", i).wert(), 0) << i;
        EXPECT_EQ(s("Zähler", i).beschriftung(), "60") << i;
    }
    EXPECT_EQ(s("Alter").beschriftung(), "66");
    EXPECT_EQ(s("month").beschriftung(), "4");
    EXPECT_EQ(s("Text", 13).beschriftung(), "Erreichen der Regelaltersgrenze");
    EXPECT_EQ(datum(32), "01.08.1990");
    EXPECT_EQ(datum(33), "01.08.2015");
    EXPECT_EQ(datum(34), "01.08.2030");
    EXPECT_EQ(datum(38), "14.07.2026");  // the 66 years 4 months end with the day before the birthday
    EXPECT_EQ(datum(39), "01.08.2026");  // retired at the end of that month
    EXPECT_FALSE(s("Text", 5).sichtbar());
    EXPECT_TRUE(s("Text", 6).sichtbar());  // 2030 lies after the retirement in 2026
    EXPECT_EQ(zeile(15), "21/3/15");
    EXPECT_EQ(jda().beschriftung().find("Wann erhält"), 0u);
    EXPECT_FALSE(s("Aufkleber").sichtbar());
    EXPECT_EQ(s("Kündigung", 6).hintergrundfarbe(), rgbfarbe(255, 255, 192));  // 21 years, over 40, West
    EXPECT_TRUE(dialogskript().protokoll().empty());
    EXPECT_TRUE(satzbytes(1).empty());
    // Closing the main window closes the helper window too, without storing.
    formular("form1").entladen();
    EXPECT_FALSE(formulargeladen("JDA"));
    EXPECT_TRUE(satzbytes(1).empty());
}

// The notice lines of § 34 TVöD/TV-L in the service-time view: an employee past 15 years and 40 in
// the West can no longer be given ordinary notice, so no date stands beside "nur kündbar bei
// wichtigem Grund" (it showed six months to a quarter's end); one under 40 gets the six months'
// date. A federal civil servant has no notice periods: neither the caption of § 34 nor its lines.
TEST_F(Jubilaeumsfenster, KuendigungsfristenNurWoEsSieGibt) {
    struct Fall {
        const char* wer;
        int schema;
        const char* geburtstag;
        bool fristen;
        int zeile;
        const char* termin;
        const char* ziel;
    };
    const Fall faelle[] = {
        {"Angestellter über 40", 10, "15.03.1960", true, 6, "", ""},
        // Six months to a quarter's end: 30.06. and 30.09.2011 have passed on 15.11.2011.
        {"Angestellter unter 40", 10, "15.03.1975", true, 5, "31.12.2011 *)", "30.06.2012"},
        {"Bundesbeamter", 0, "15.03.1960", false, -1, "", ""},
    };
    int nummer = 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wer);
        fallerfassen(nummer, [&f](int) {
            test::optionwaehlen(2, 3);
            test::optionwaehlen(4, f.schema);
        });
        angestelltenfall(nummer++, f.geburtstag, "01.08.1990");
        oeffnen();
        s("Opt", 1).klicken();
        EXPECT_EQ(jda().beschriftung().find("§ 34") != std::string::npos, f.fristen) << jda().beschriftung();
        EXPECT_TRUE(s("Aufkleber").sichtbar());
        EXPECT_EQ(s("Label8").sichtbar(), f.fristen);
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(s("Kündigung", k).sichtbar(), f.fristen) << k;
            EXPECT_EQ(s("Kündigung", k).hintergrundfarbe() == rgbfarbe(255, 255, 192), k == f.zeile) << k;
        }
        EXPECT_EQ(s("Termin").beschriftung(), f.termin);
        EXPECT_EQ(s("Ziel").beschriftung(), f.ziel);
        const bool termin = *f.termin != 0;
        for (const char* name : {"Label10", "Label11", "Label12", "Termin", "Ziel"}) EXPECT_EQ(s(name).sichtbar(), termin) << name;
        s("Schließen").klicken();
        ASSERT_FALSE(formulargeladen("JDA"));
    }
}

// A case without a birthday has no statutory retirement age yet: the age stays empty and asks for
// the birthday instead of offering 55 years (the law's age is 65 rising to 67 by year of birth);
// the birthday then brings the age of its year, here 1960: 66 years and 4 months.
TEST_F(Jubilaeumsfenster, OhneGeburtstagBleibtDasRuhestandsalterLeer) {
    angestelltenfall(1, "", "01.08.1990");
    oeffnen();
    EXPECT_EQ(s("Alter").beschriftung(), "");
    EXPECT_EQ(s("month").beschriftung(), "");
    EXPECT_NE(s("Text", 13).beschriftung().find("Geburtstag"), std::string::npos);
    EXPECT_EQ(datum(38), "__.__.____");
    tippen(0, "10.05.1960", 1);
    EXPECT_EQ(s("Alter").beschriftung(), "66");
    EXPECT_EQ(s("month").beschriftung(), "4");
    EXPECT_EQ(s("Text", 13).beschriftung(), "Erreichen der Regelaltersgrenze");
    EXPECT_EQ(datum(38), "09.09.2026");
    EXPECT_EQ(datum(39), "01.10.2026");
    jda().entladen();

    // The first click on the empty age sets the general limit of 65 years; a stored record without
    // an age opens empty again.
    angestelltenfall(2, "", "01.08.1990");
    oeffnen();
    s("Altern").klicken();
    EXPECT_EQ(s("Alter").beschriftung(), "65");
    EXPECT_EQ(s("month").beschriftung(), "0");
    jda().entladen();
}

// Periods typed and left: rows, sums and the jubilee start follow at once; "Schließen" stores the
// record byte for byte with its spare room as it was; Escape drops what was changed since.
TEST_F(Jubilaeumsfenster, SchliessenSpeichertEscapeVerwirft) {
    angestelltenfall(1, "10.05.1960", "01.08.1990");
    // A record of an older case 1 whose spare room holds bytes of another program version.
    {
        Satzdatei datei(benutzer() / "jda.011", jdasatzlaenge);
        std::array<std::byte, jdasatzlaenge> roh{};
        for (size_t i = 1202; i < 1260; ++i) roh[i] = std::byte(0x41 + i % 26);
        datei.schreiben(1, roh);
    }
    oeffnen();
    tippen(2, "01.05.1986", 3);
    tippen(3, "30.06.1986", 4);
    tippen(4, "01.08.1986", 5);
    tippen(5, "31.07.1989", 6);
    s("Eingabe", 2).textsetzen("Angestellte beim Land");
    EXPECT_EQ(zeile(1), "0/2/0");
    EXPECT_EQ(zeile(2), "3/0/0");
    EXPECT_EQ(zeile(16), "3/2/0");
    EXPECT_EQ(datum(32), "01.06.1987");
    s("Altern").klicken();
    EXPECT_EQ(s("Alter").beschriftung(), "67");
    EXPECT_EQ(s("Text", 13).beschriftung(), "Eintritt in den Ruhestand");
    s("Opt", 1).klicken();
    EXPECT_TRUE(s("Aufkleber").sichtbar());
    s("Schließen").klicken();
    EXPECT_FALSE(formulargeladen("JDA"));

    const std::string roh = satzbytes(1);
    ASSERT_EQ(roh.size(), jdasatzlaenge);
    EXPECT_EQ(roh.substr(0, 2), std::string("\x43\x00", 2));  // 67 years
    EXPECT_EQ(roh.substr(2, 20), "10.05.196001.08.1990");
    EXPECT_EQ(roh.substr(22, 10), "01.05.1986");
    EXPECT_EQ(roh.substr(322, 10), "01.06.1987");  // the jubilee start is stored too
    EXPECT_EQ(roh.substr(422, 21), "Angestellte beim Land");
    for (size_t i = 1202; i < 1260; ++i) EXPECT_EQ(static_cast<unsigned char>(roh[i]), 0x41 + i % 26) << i;
    EXPECT_EQ(roh.substr(1260, 2), std::string("\x04\x00", 2));
    EXPECT_EQ(roh.substr(1262, 2), "\xff\xff");
    EXPECT_EQ(roh.substr(1290, 2), std::string("\x01\x00", 2));

    // Reopened: the stored state, the service-time view. Changes dropped by Escape.
    oeffnen();
    EXPECT_EQ(datum(4), "01.08.1986");
    EXPECT_NE(s("Opt", 1).wert(), 0);
    EXPECT_EQ(s("Alter").beschriftung(), "67");
    EXPECT_EQ(zeile(16), "3/2/0");
    s("box", 2).klicken();
    EXPECT_EQ(zeile(2), "0/0/0");
    EXPECT_EQ(zeile(16), "0/2/0");
    jda().tastedruecken(taste::escape);
    EXPECT_FALSE(formulargeladen("JDA"));
    EXPECT_EQ(satzbytes(1), roh);
    oeffnen();
    EXPECT_EQ(zeile(16), "3/2/0");
}

// The checks of a date left by the user: an impossible date is refused and keeps the focus, an
// empty field may be left, a period date outside its place is refused with its message.
TEST_F(Jubilaeumsfenster, DatumspruefungenBeimVerlassen) {
    angestelltenfall(1, "15.03.1960", "01.08.1990");
    oeffnen();
    dialogskript().antworten(Antwort::ok, "\"31.04.2000\" ist kein gültiges Datum");
    tippen(5, "31.04.2000", 6);
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_TRUE(s("Datum", 5).hatfokus());
    EXPECT_EQ(datum(5), "__.__.____");
    s("Datum", 7).fokussetzen();
    s("Datum", 8).fokussetzen();
    EXPECT_TRUE(s("Datum", 8).hatfokus());

    dialogskript().antworten(Antwort::ok, "liegt   v o r   dem Geburtstag am 15.03.1960.");
    tippen(2, "01.01.1959", 3);
    EXPECT_EQ(datum(2), "__.__.____");
    dialogskript().antworten(Antwort::ok, "liegt   n a c h   dem Beginn der Dienstbezüge am 01.08.1990");
    tippen(2, "01.08.1990", 3);
    EXPECT_EQ(datum(2), "__.__.____");
    tippen(2, "10.05.1988", 3);
    dialogskript().antworten(Antwort::ok, "nicht in der richtigen Zeitrichtung.");
    tippen(3, "09.05.1988", 4);
    EXPECT_EQ(datum(3), "__.__.____");
    EXPECT_EQ(zeile(1), "0/0/0");
    tippen(3, "10.05.1988", 4);
    EXPECT_EQ(zeile(1), "0/0/1");
    dialogskript().antworten(Antwort::ok, "bereits verwendeten Zeitspanne vom 10.05.1988 bis 10.05.1988");
    tippen(4, "10.05.1988", 5);
    EXPECT_EQ(datum(4), "__.__.____");
    // A new birthday brings its year's statutory age, replacing one set by hand.
    s("weniger").klicken();
    EXPECT_EQ(s("month").beschriftung(), "3");
    tippen(0, "15.03.1964", 1);
    EXPECT_EQ(s("Alter").beschriftung(), "67");
    EXPECT_EQ(s("month").beschriftung(), "0");
}

// Born on the 1st: the 66 years 4 months are completed at the end of 31.01.2027 (§ 187 Abs. 2,
// § 188 Abs. 2 BGB), retirement follows at the end of January (§ 51 Abs. 1 BBG), and a 25-year
// jubilee on 15.02.2027 falls in retirement.
TEST_F(Jubilaeumsfenster, GeborenAmErstenErreichtDieGrenzeEinenMonatFrueher) {
    angestelltenfall(1, "01.10.1960", "15.02.2002");
    oeffnen();
    EXPECT_EQ(s("Text", 13).beschriftung(), "Erreichen der Regelaltersgrenze");
    EXPECT_EQ(datum(38), "31.01.2027");
    EXPECT_EQ(datum(39), "01.02.2027");
    EXPECT_EQ(datum(33), "15.02.2027");
    EXPECT_TRUE(s("Text", 5).sichtbar()) << "(wird nicht erreicht)";
    tippen(1, "31.01.2002", 2);
    EXPECT_FALSE(s("Text", 5).sichtbar()) << "31.01.2027, the last day of service";
}

// Service counts to the reference date "benötigt bis": one after the first day in retirement is
// named beside the date, in both views; a date before it says nothing.
TEST_F(Jubilaeumsfenster, StichtagNachDemRuhestandWirdGenannt) {
    angestelltenfall(1, "15.02.1955", "01.08.1990");
    oeffnen();
    ASSERT_EQ(datum(39), "01.12.2020");
    EXPECT_FALSE(s("Stichtaghinweis").tatsaechlichsichtbar()) << "15.11.2011 lies before the retirement";
    tippen(31, "31.12.2025", 0);
    EXPECT_EQ(datum(31), "31.12.2025");
    EXPECT_TRUE(s("Stichtaghinweis").tatsaechlichsichtbar());
    EXPECT_NE(s("Stichtaghinweis").beschriftung().find("01.12.2020"), std::string::npos) << s("Stichtaghinweis").beschriftung();
    s("Opt", 1).klicken();
    EXPECT_TRUE(s("Stichtaghinweis").tatsaechlichsichtbar());
    tippen(31, "30.11.2020", 0);
    EXPECT_FALSE(s("Stichtaghinweis").tatsaechlichsichtbar());
}

// Every date field a clerk types into takes only what the sheet's date field takes: a text that
// is no date is refused with the sheet's message, the field shows the date taken before, and the
// rows, the jubilees and the record keep it. Only an emptied field deletes a date.
TEST_F(Jubilaeumsfenster, FelderNehmenNurWasDasBlattNimmt) {
    angestelltenfall(1, "15.03.1960", "01.08.1990");
    oeffnen();
    tippen(2, "01.05.1986", 3);
    tippen(3, "30.06.1986", 4);
    const auto ergebnis = [&] {
        return zeile(1) + " " + zeile(15) + " " + zeile(16) + " " + zeile(17) + " " + datum(32) + " " + datum(33) + " " +
               datum(38) + " " + s("Alter").beschriftung() + "/" + s("month").beschriftung();
    };
    const std::string vorher = ergebnis();
    ASSERT_EQ(vorher, "0/2/0 21/3/15 0/2/0 21/5/15 01.06.1990 01.06.2015 14.07.2026 66/4");
    for (const auto& [i, gespeichert] : {std::pair{0, "15.03.1960"}, std::pair{1, "01.08.1990"}, std::pair{2, "01.05.1986"},
                                         std::pair{3, "30.06.1986"}, std::pair{31, "15.11.2011"}, std::pair{4, "__.__.____"}})
        test::allefalschendaten(s("Datum", i), s("Eingabe", 1), [&, i = i, gespeichert = gespeichert](const char* text) {
            EXPECT_EQ(datum(i), gespeichert) << i << " " << text;
            EXPECT_TRUE(s("Datum", i).hatfokus()) << i << " " << text;
            EXPECT_EQ(ergebnis(), vorher) << i << " " << text;
        });
    s("Schließen").klicken();
    std::string roh = satzbytes(1);
    ASSERT_EQ(roh.size(), jdasatzlaenge);
    EXPECT_EQ(roh.substr(2, 40), "15.03.196001.08.199001.05.198630.06.1986");
    EXPECT_EQ(roh.substr(42, 10), std::string(10, ' '));
    EXPECT_EQ(roh.substr(312, 10), "15.11.2011");

    // Emptied, the end of the period is deleted and its row counts nothing.
    oeffnen();
    tippen(3, "__.__.____", 4);
    EXPECT_EQ(datum(3), "__.__.____");
    EXPECT_EQ(zeile(1), "0/0/0");
    s("Schließen").klicken();
    EXPECT_EQ(satzbytes(1).substr(32, 10), std::string(10, ' '));

    // The reference date the window sets itself is today, here beyond the years a user may type:
    // passing through its field without typing refuses nothing and keeps it.
    uhrstellen(Kalendertag{2026, 12, 13});
    angestelltenfall(2, "15.03.1960", "01.08.1990");
    oeffnen();
    ASSERT_EQ(datum(31), "13.12.2026");
    s("Datum", 31).fokussetzen();
    s("Eingabe", 1).fokussetzen();
    EXPECT_TRUE(s("Eingabe", 1).hatfokus());
    EXPECT_EQ(datum(31), "13.12.2026");
}

// Enter in a date field passes the focus on along the rows, as a clerk types them.
TEST_F(Jubilaeumsfenster, EingabetasteGehtZumNaechstenFeld) {
    angestelltenfall(1, "", "");
    oeffnen();
    s("Datum", 0).fokussetzen();
    for (auto [feld, text, weiter] : {std::tuple{0, "15.03.1960", "Datum1"}, std::tuple{1, "01.08.1990", "Datum2"},
                                      std::tuple{2, "01.01.1985", "Datum3"}, std::tuple{3, "31.12.1985", "Eingabe1"}}) {
        ASSERT_TRUE(s("Datum", feld).hatfokus()) << feld;
        s("Datum", feld).textsetzen(text);
        s("Datum", feld).tastedruecken(taste::eingabe);
        Steuerelement* f = jda().fokus();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->name() + std::to_string(f->index()), weiter);
        if (feld == 3) break;
    }
    EXPECT_EQ(zeile(1), "1/0/0");
    EXPECT_EQ(datum(32), "01.08.1989");
}

// A description can be typed into a fresh row and into a stored one: the record's padding
// blanks do not fill the box.
TEST_F(Jubilaeumsfenster, BeschreibungLaesstSichTippen) {
    angestelltenfall(1, "15.03.1960", "01.08.1990");
    oeffnen();
    s("Eingabe", 1).fokussetzen();
    s("Eingabe", 1).tippen("Stadtwerke");
    EXPECT_EQ(s("Eingabe", 1).text(), "Stadtwerke");
    EXPECT_EQ(s("Zähler", 1).beschriftung(), "50");
    s("Schließen").klicken();
    oeffnen();
    s("Eingabe", 1).fokussetzen();
    s("Eingabe", 1).tippen("X");
    EXPECT_EQ(s("Eingabe", 1).text().size(), 11u) << s("Eingabe", 1).text();
}

// Rows move with everything they hold; the sums stay.
TEST_F(Jubilaeumsfenster, ZeilenTauschenIhrenInhalt) {
    angestelltenfall(1, "15.03.1960", "01.08.1990");
    oeffnen();
    tippen(2, "01.01.1985", 3);
    tippen(3, "31.12.1985", 4);
    s("Eingabe", 1).textsetzen("Land");
    s("ab", 1).klicken();
    EXPECT_EQ(datum(4), "01.01.1985");
    EXPECT_EQ(datum(2), "__.__.____");
    EXPECT_EQ(s("Eingabe", 2).text(), "Land");
    EXPECT_EQ(zeile(2), "1/0/0");
    EXPECT_EQ(zeile(1), "0/0/0");
    EXPECT_EQ(zeile(16), "1/0/0");
    s("auf", 2).klicken();
    EXPECT_EQ(datum(2), "01.01.1985");
    EXPECT_EQ(zeile(1), "1/0/0");
}

// A window left open while the main window moved to another case writes nothing.
TEST_F(Jubilaeumsfenster, FallwechselVerweigertDasSpeichern) {
    angestelltenfall(2, "15.03.1960", "01.08.1990");
    angestelltenfall(1, "15.03.1960", "01.08.1990");
    oeffnen();
    tippen(2, "01.01.1985", 3);
    fallwaehlen(2);
    dialogskript().antworten(Antwort::ok, "Der Fall wurde inzwischen gewechselt. Bitte öffnen Sie das Fenster erneut.");
    s("Schließen").klicken();
    EXPECT_TRUE(satzbytes(1).empty() || satzbytes(1).substr(22, 10) != "01.01.1985");
    EXPECT_TRUE(satzbytes(2).empty());
}

// The letter in both modes: only ticked rows with a start, the retirement age's months, the marks
// of unreached jubilees, the statement's totals.
TEST_F(Jubilaeumsfenster, BriefUndBescheinigung) {
    angestelltenfall(1, "15.03.1960", "01.08.1990");
    oeffnen();
    tippen(2, "01.01.1985", 3);
    tippen(3, "31.12.1985", 4);
    s("Eingabe", 1).textsetzen("Stadtwerke");
    tippen(4, "01.01.1987", 5);
    tippen(5, "31.12.1987", 6);
    s("Eingabe", 2).textsetzen("Nicht angerechnet");
    s("box", 2).klicken();
    std::string text = drucken();
    for (const char* teil : {"Stadt Musterhausen 15.11.2011", "Frau", "Lindenweg 4", "53111 Bonn",
                             "Festsetzung des Beginns Ihres Jubiläumsdienstalters", "festgesetzt auf 01.08.1989 .",
                             "01.01.1985  - 31.12.1985 Stadtwerke 0 0 1", "4. Beginn des Jubiläumsdienstalters 01.08.1989",
                             "5. Erreichen der Regelaltersgrenze 14.07.2026", "im Alter von 66 Jahren und 4 Monaten", "Ruhestand ab 01.08.2026",
                             "25-jähriges Dienstjubiläum 01.08.2014", "40-jähriges Dienstjubiläum (wird nicht erreicht)  01.08.2029"})
        EXPECT_TRUE(hat(text, teil)) << teil << "\n" << text;
    EXPECT_FALSE(hat(text, "Nicht angerechnet")) << text;
    EXPECT_FALSE(hat(text, "Dienstanschrift")) << text;
    EXPECT_FALSE(hat(text, "25-jähriges Dienstjubiläum (wird")) << text;
    s("weniger").klicken();
    s("weniger").klicken();
    s("weniger").klicken();
    EXPECT_TRUE(hat(drucken(), "im Alter von 66 Jahren und 1 Monat\n"));

    s("Label7").klicken();
    text = drucken();
    for (const char* teil : {"Berechnung der Beschäftigungszeit", "bis zum 15.11.2011 folgende Beschäftigungszeit erreichen:",
                             "22 Jahre, 3 Monate und 15 Tage.", "+ aktuelle Beschäftigungszeit bei uns vom 01.08.1990 bis 15.11.2011 15 3 21",
                             "= anrechenbare Beschäftigungszeiten insgesamt 15 3 22", "Sachlich und rechnerisch richtig:"})
        EXPECT_TRUE(hat(text, teil)) << teil << "\n" << text;
    EXPECT_FALSE(hat(text, "Jubiläum")) << text;

    // A printer that fails says so; without a pay start there is nothing to print.
    drucker().aufzeichnung().fehlerbeimende = "Die Druckdatei konnte nicht geschrieben werden.";
    dialogskript().antworten(Antwort::ok, "Die Druckdatei konnte nicht geschrieben werden.");
    s("Drucken").klicken();
    drucker().aufzeichnung().fehlerbeimende.reset();
    s("Datum", 1).fokussetzen();
    s("Datum", 1).textsetzen("");
    s("Datum", 2).fokussetzen();
    dialogskript().antworten(Antwort::ok, "Bitte vorher Daten eingeben");
    EXPECT_EQ(drucken(), "Seiten: 0");
    EXPECT_TRUE(s("Datum", 0).hatfokus());
}

// The letter as a real PDF file, read back as text.
TEST_F(Jubilaeumsfenster, BriefAlsPdf) {
    test::qtanwendung();
    angestelltenfall(1, "15.03.1960", "01.08.1990");
    oeffnen();
    const auto pdf = ordner.pfad() / "jubilaeum.pdf";
    {
        qt::Pdfausgabe ausgabe(QString::fromStdString(pdf.string()));
        drucker().ausgabesetzen(&ausgabe);
        s("Drucken").klicken();
        drucker().ausgabesetzen(nullptr);
    }
    const std::string inhalt = test::pdftext(pdf);
    for (const char* teil : {"Festsetzung des Beginns Ihres Jubiläumsdienstalters", "01.08.1990", "Lindenweg 4",
                             "50-jähriges Dienstjubiläum"})
        EXPECT_TRUE(hat(inhalt, teil)) << teil << "\n" << inhalt;
}

}  // namespace
}  // namespace soldara
