// The pay-seniority window in the assembled program: opened from row icon 1, filled from the
// case's master record, its record per case, and the transfer of the start date into the case.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/auswahllisten.h"
#include "common/bdasatz.h"
#include "common/stammsatz.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "platform/systemdienste.h"
#include "storage/einstellungen.h"
#include "falscheeingaben.h"
#include "programmfixture.h"

namespace soldara {
namespace {

using test::dateiinhalt;

class Dienstalterfenster : public test::Programmtest {
protected:
    // A civil servant of a Land (pay scheme 0, group A 9) in March, with birthday and appointment
    // in the master record as the master-data page stores them.
    void beamtenfall(int fall, const char* geburtstag, const char* ernennung) {
        fallwaehlen(fall);
        monatzeigen(3);
        Fallkopf[2] = 2;
        Fallkopf[4] = 0;
        Fallkopf[5] = 8;
        stammsatz.geburtsdatum = geburtstag;
        stammsatz.eintrittsdatum = ernennung;
        jahresdatei.schreiben(static_cast<size_t>(fall), stammsatzkodieren(stammsatz));
    }
    void zeileicon1() {
        befehlscode = 1;
        zeileniconauswerten();
    }
    Formular& bda() { return formular("BDAform"); }
    std::string datum(int i) { return bda().steuer("Datum", i).text(); }
    std::optional<Bdasatz> gespeichert(int fall) {
        std::string inhalt = dateiinhalt(benutzer() / "bda.011");
        size_t anfang = static_cast<size_t>(fall - 1) * bdasatzlaenge;
        if (inhalt.size() < anfang + bdasatzlaenge) return std::nullopt;
        std::array<std::byte, bdasatzlaenge> roh{};
        std::memcpy(roh.data(), inhalt.data() + anfang, bdasatzlaenge);
        return bdasatzauswerten(roh);
    }
};

TEST_F(Dienstalterfenster, ZeileniconOeffnetUndRechnetAusDemStammsatz) {
    beamtenfall(1, "15.03.1960", "01.10.1993");
    zeileicon1();
    ASSERT_TRUE(formulargeladen("BDAform"));
    EXPECT_TRUE(bda().sichtbar());
    EXPECT_EQ(fensterkennung, 22);
    EXPECT_EQ(datum(0), "15.03.1960");
    EXPECT_EQ(datum(2), "01.10.1993");
    EXPECT_EQ(datum(24), "14.03.1981");
    EXPECT_EQ(datum(1), "01.03.1981");
    EXPECT_EQ(datum(19), "01.10.1981");
    EXPECT_EQ(bda().steuer("BDADatum").beschriftung(), "01.10.1981.");
    EXPECT_EQ(bda().steuer("Eingangsamt", 0).wert(), 1);  // A 9 suggests the first entry grade
    EXPECT_TRUE(bda().steuer("SSFrame1").sichtbar());
    EXPECT_FALSE(bda().steuer("SSFrame2").sichtbar());
    EXPECT_TRUE(bda().steuer("Datum", 3).hatfokus());
    EXPECT_EQ(bda().steuer("Zähler", 0).beschriftung(), "60");
    EXPECT_NE(bda().beschriftung().find("§ 28 BBesG"), std::string::npos);
    // Opening writes nothing: the record is written with the user's first change.
    EXPECT_FALSE(gespeichert(1));

    // A creditable period moves the date by a month and is stored at once, byte for byte.
    bda().steuer("Datum", 3).textsetzen("01.04.1991");
    bda().steuer("Datum", 4).fokussetzen();
    bda().steuer("Datum", 4).textsetzen("30.09.1991");
    bda().steuer("Eingabe", 0).fokussetzen();
    EXPECT_EQ(datum(19), "01.09.1981");
    auto satz = gespeichert(1);
    ASSERT_TRUE(satz);
    EXPECT_EQ(satz->bdadaten[0], "15.03.1960");
    EXPECT_EQ(satz->bdadaten[3], "01.04.1991");
    EXPECT_EQ(satz->bdadaten[19], "01.09.1981");
    EXPECT_EQ(satz->bdadaten[5], std::string(10, ' '));
    const std::string roh = dateiinhalt(benutzer() / "bda.011");
    ASSERT_EQ(roh.size(), bdasatzlaenge);
    EXPECT_EQ(roh.substr(190, 10), "01.09.1981");  // Datum(19) at 19 x 10
    EXPECT_EQ(roh.substr(250, 60), std::string(60, ' '));
}

// On a small screen with the main window to the right, the window still lies whole on it: its
// result line is at its bottom.
TEST_F(Dienstalterfenster, GanzAufDemSchirm) {
    beamtenfall(1, "15.03.1960", "01.10.1993");
    Formular& haupt = formular("form1");
    haupt.lagesetzen(bildschirmbreite() - haupt.breite(), bildschirmhoehe() - haupt.hoehe(), haupt.breite(), haupt.hoehe());
    zeileicon1();
    ASSERT_TRUE(formulargeladen("BDAform"));
    EXPECT_GE(bda().links(), 0);
    EXPECT_GE(bda().oben(), 0);
    EXPECT_LE(bda().links() + bda().breite(), bildschirmbreite());
    EXPECT_LE(bda().oben() + bda().hoehe(), bildschirmhoehe());
}

TEST_F(Dienstalterfenster, EingangsamtUndFalscheEingaben) {
    beamtenfall(1, "15.03.1960", "01.10.1997");
    zeileicon1();
    EXPECT_EQ(datum(19), "01.06.1983");
    bda().steuer("Eingangsamt", 1).klicken();
    EXPECT_EQ(datum(19), "01.06.1982");
    EXPECT_FALSE(bda().steuer("SSFrame1").sichtbar());
    EXPECT_NE(bda().steuer("Text", 3).beschriftung().find("35.    Lebensj."), std::string::npos);
    bda().steuer("Eingangsamt", 0).klicken();
    EXPECT_EQ(datum(19), "01.06.1983");

    // An end before its start: message, the end emptied.
    Steuerelement& von = bda().steuer("Datum", 3);
    von.fokussetzen();
    von.textsetzen("01.06.1993");
    bda().steuer("Datum", 4).fokussetzen();
    bda().steuer("Datum", 4).textsetzen("01.05.1993");
    dialogskript().antworten(Antwort::ok, "liegt   v o r   dem Datum 01.06.1993 und damit nicht in der richtigen Zeitrichtung.");
    bda().steuer("Eingabe", 0).fokussetzen();
    EXPECT_EQ(datum(4), "__.__.____");
    EXPECT_TRUE(bda().steuer("Datum", 4).hatfokus());
    // A date outside the frame's span.
    bda().steuer("Datum", 4).textsetzen("01.06.1996");
    dialogskript().antworten(Antwort::ok, "liegt   n a c h   der hier zu prüfenden Zeitspanne vom 15.03.1991 bis 14.03.1995.");
    bda().steuer("Eingabe", 0).fokussetzen();
    EXPECT_EQ(datum(4), "__.__.____");
    // An impossible date is refused with the sheet's message and keeps the focus.
    bda().steuer("Datum", 4).textsetzen("31.02.1994");
    dialogskript().antworten(Antwort::ok, "\"31.02.1994\" ist kein gültiges Datum");
    bda().steuer("Eingabe", 0).fokussetzen();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(datum(4), "__.__.____");
    EXPECT_TRUE(bda().steuer("Datum", 4).hatfokus());
    // An empty field may be left.
    bda().steuer("Eingabe", 0).fokussetzen();
    EXPECT_TRUE(bda().steuer("Eingabe", 0).hatfokus());
    EXPECT_EQ(datum(19), "01.06.1983");
}

// Every date field a clerk types into takes only what the sheet's date field takes: a text that
// is no date, or a period date out of its place, is refused with its message, the field shows the
// date taken before, and the result and the record keep it. Only an emptied field deletes a date.
TEST_F(Dienstalterfenster, FelderNehmenNurWasDasBlattNimmt) {
    beamtenfall(1, "15.03.1960", "01.10.1993");
    zeileicon1();
    Steuerelement& weiter = bda().steuer("Eingabe", 0);
    bda().steuer("Datum", 3).textsetzen("01.04.1991");
    bda().steuer("Datum", 4).fokussetzen();
    bda().steuer("Datum", 4).textsetzen("30.09.1991");
    weiter.fokussetzen();
    ASSERT_EQ(datum(19), "01.09.1981");
    const std::string satz = dateiinhalt(benutzer() / "bda.011");
    const auto ergebnis = [&] {
        return datum(1) + " " + datum(19) + " " + bda().steuer("Jahr1", 1).beschriftung() + "/" +
               bda().steuer("Monat1", 1).beschriftung() + "/" + bda().steuer("Tag1", 1).beschriftung();
    };
    const std::string vorher = ergebnis();
    ASSERT_EQ(vorher, "01.03.1981 01.09.1981 0/6/0");
    for (const auto& [i, gespeichert] : {std::pair{0, "15.03.1960"}, std::pair{2, "01.10.1993"}, std::pair{3, "01.04.1991"},
                                         std::pair{4, "30.09.1991"}, std::pair{5, "__.__.____"}, std::pair{19, "01.09.1981"}})
        test::allefalschendaten(bda().steuer("Datum", i), weiter, [&, i = i, gespeichert = gespeichert](const char* text) {
            EXPECT_EQ(datum(i), gespeichert) << i << " " << text;
            EXPECT_TRUE(bda().steuer("Datum", i).hatfokus()) << i << " " << text;
            EXPECT_EQ(ergebnis(), vorher) << i << " " << text;
            EXPECT_EQ(dateiinhalt(benutzer() / "bda.011"), satz) << i << " " << text;
        });
    // Out of its place: a start before the birthday, an end before its start. The date taken
    // before comes back.
    for (const auto& [i, text, meldung, gespeichert] :
         {std::tuple{3, "01.01.1959", "liegt   v o r   dem Geburtstag am 15.03.1960.", "01.04.1991"},
          std::tuple{4, "20.03.1991", "nicht in der richtigen Zeitrichtung.", "30.09.1991"}}) {
        bda().steuer("Datum", i).fokussetzen();
        bda().steuer("Datum", i).textsetzen(text);
        dialogskript().antworten(Antwort::ok, meldung);
        weiter.fokussetzen();
        EXPECT_EQ(dialogskript().offen(), 0u) << text;
        EXPECT_EQ(datum(i), gespeichert) << text;
    }
    EXPECT_EQ(ergebnis(), vorher);
    EXPECT_EQ(dateiinhalt(benutzer() / "bda.011"), satz);

    // Emptied, the end of the period is deleted: the period counts nothing and the record says so.
    bda().steuer("Datum", 4).fokussetzen();
    bda().steuer("Datum", 4).textsetzen("__.__.____");
    weiter.fokussetzen();
    EXPECT_EQ(datum(4), "__.__.____");
    EXPECT_EQ(datum(19), "01.10.1981");
    EXPECT_EQ(gespeichert(1)->bdadaten[4], std::string(10, ' '));
}

TEST_F(Dienstalterfenster, UebertragSchreibtStammsatzUndZeileEins) {
    beamtenfall(1, "15.03.1960", "01.10.1993");
    zeileicon1();
    bda().steuer("Übertrag").klicken();
    EXPECT_FALSE(formulargeladen("BDAform"));
    EXPECT_EQ(Fallkopf[1], 0);
    EXPECT_EQ(formular("form1").steuer("bdabeginn").text(), "01.10.1981");
    EXPECT_EQ(formular("form1").steuer("z", 1).beschriftung(), auswahleintrag(1, 0));
    std::array<std::byte, stammsatzlaenge> roh{};
    jahresdatei.lesen(1, roh);
    const Stammsatz st = stammsatzdekodieren(roh);
    EXPECT_EQ(st.geburtsdatum, "15.03.1960");
    EXPECT_EQ(st.eintrittsdatum, "01.10.1993");
    EXPECT_EQ(st.stufenbeginn, "01.10.1981");
    // The main window's own Enter stored the date with the month.
    EXPECT_EQ(monatssatzvon(1, 3).datumsfeld.substr(0, 10), "01.10.1981");
}

TEST_F(Dienstalterfenster, UebertragOhneErgebnisUndNachFallwechselVerweigert) {
    beamtenfall(1, "15.03.1960", "");
    zeileicon1();
    dialogskript().antworten(Antwort::ok, "Bitte vorher Daten eingeben");
    bda().steuer("Übertrag").klicken();
    EXPECT_TRUE(formulargeladen("BDAform"));

    beamtenfall(2, "01.01.1970", "01.10.2005");
    const std::string stamm2 = dateiinhalt(benutzer() / "bda.011");
    // The change's save and the transfer both refuse.
    bda().steuer("Datum", 2).fokussetzen();
    bda().steuer("Datum", 2).textsetzen("01.10.1993");
    const char* gewechselt = "Der Fall wurde inzwischen gewechselt. Bitte öffnen Sie das Fenster erneut.";
    dialogskript().antworten(Antwort::ok, gewechselt);
    dialogskript().antworten(Antwort::ok, gewechselt);
    bda().steuer("Übertrag").klicken();
    EXPECT_EQ(datum(19), "01.10.1981");
    EXPECT_EQ(dateiinhalt(benutzer() / "bda.011"), stamm2);
    EXPECT_NE(formular("form1").steuer("bdabeginn").text(), "01.10.1981");

    // Opened again, the window belongs to case 2 and starts from its master record.
    zeileicon1();
    EXPECT_EQ(datum(0), "01.01.1970");
    EXPECT_EQ(datum(2), "01.10.2005");
}

TEST_F(Dienstalterfenster, SatzMitAnderemGeburtstagWirdGeleert) {
    beamtenfall(1, "01.01.1961", "01.10.1993");
    zeileicon1();
    bda().steuer("Eingabe", 0).fokussetzen();
    bda().steuer("Eingabe", 0).textsetzen("Wehrdienst");
    bda().steuer("Datum", 3).fokussetzen();
    ASSERT_TRUE(gespeichert(1));
    EXPECT_EQ(gespeichert(1)->bdatexte[0].substr(0, 10), "Wehrdienst");
    bda().tastedruecken(taste::escape);
    EXPECT_FALSE(formulargeladen("BDAform"));

    // The case's birthday changed: the stored periods belonged to another person.
    stammsatz.geburtsdatum = "15.03.1960";
    jahresdatei.schreiben(1, stammsatzkodieren(stammsatz));
    zeileicon1();
    EXPECT_EQ(datum(0), "15.03.1960");
    EXPECT_EQ(datum(2), "01.10.1993");
    EXPECT_EQ(bda().steuer("Eingabe", 0).text(), "");
    EXPECT_EQ(gespeichert(1)->bdatexte[0], std::string(60, ' '));
    EXPECT_EQ(datum(19), "01.10.1981");
}

// A stored description can be typed on: the record's padding blanks do not fill the box.
TEST_F(Dienstalterfenster, GespeicherteBeschreibungLaesstSichTippen) {
    beamtenfall(1, "15.03.1960", "01.10.1993");
    zeileicon1();
    bda().steuer("Eingabe", 0).fokussetzen();
    bda().steuer("Eingabe", 0).tippen("Land");
    bda().steuer("Datum", 3).fokussetzen();
    ASSERT_EQ(gespeichert(1)->bdatexte[0], "Land" + std::string(56, ' '));
    bda().entladen();
    zeileicon1();
    bda().steuer("Eingabe", 0).fokussetzen();
    bda().steuer("Eingabe", 0).tippen("X");
    EXPECT_EQ(bda().steuer("Eingabe", 0).text().size(), 5u) << bda().steuer("Eingabe", 0).text();
}

// Enter in a period date passes the focus on along the row, as a clerk types it.
TEST_F(Dienstalterfenster, EingabetasteGehtZumNaechstenFeld) {
    beamtenfall(1, "15.03.1960", "01.10.1993");
    zeileicon1();
    ASSERT_TRUE(bda().steuer("Datum", 3).hatfokus());
    bda().steuer("Datum", 3).textsetzen("01.04.1991");
    bda().steuer("Datum", 3).tastedruecken(taste::eingabe);
    EXPECT_TRUE(bda().steuer("Datum", 4).hatfokus());
    bda().steuer("Datum", 4).textsetzen("30.09.1991");
    bda().steuer("Datum", 4).tastedruecken(taste::eingabe);
    EXPECT_TRUE(bda().steuer("Eingabe", 0).hatfokus());
    EXPECT_EQ(datum(19), "01.09.1981");
}

// The help button of the strip opens the seniority help page of the site table, even with web
// pages switched off: the clerk asked for exactly that page.
TEST_F(Dienstalterfenster, HilfeOeffnetDieSeiteDesSeitenverzeichnisses) {
    // The office's server for the program's own pages, which ship without a host.
    test::dateischreiben(ordner.pfad() / "Seiten.txt", "seite\tprodukt\thttps\thandbuch.example.org\n");
    std::vector<std::string> adressen;
    systemhaken.oeffnen = [&adressen](std::string_view adresse) {
        adressen.emplace_back(adresse);
        return Dienstergebnis{};
    };
    beamtenfall(1, "15.03.1975", "01.10.2000");
    zeileicon1();
    ASSERT_TRUE(formulargeladen("BDAform"));
    Steuerelement& hilfe = bda().steuer("Hilfe");
    EXPECT_TRUE(hilfe.tatsaechlichsichtbar());
    EXPECT_EQ(hilfe.text(), "Hilfe");
    einstellungssatz.internetsperre = 1;
    hilfe.klicken();
    einstellungssatz.internetsperre = 0;
    EXPECT_EQ(adressen, std::vector<std::string>{"https://www.handbuch.example.org/Besoldungsdienstalter/Hilfe.htm"});
    systemhaken = Systemhaken{};
}

}  // namespace
}  // namespace soldara
