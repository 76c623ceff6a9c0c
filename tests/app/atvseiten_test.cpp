// The supplementary-pension pages of the assembled program: the fund parameters of page 65, read
// from and written to atv.vee, and the print of the cost page 201.

#include <gtest/gtest.h>

#include "app/falscheeingaben.h"
#include "app/programmfixture.h"
#include "calc/jahreswerte.h"
#include "calc/parameterdateien.h"
#include "calc/rechenstand.h"
#include "mainwindow/befehle/menuebefehle.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/drucker.h"
#include "storage/einstellungen.h"
#include "testhilfe/dateistoerung.h"

namespace soldara {
namespace {

class Atvseiten : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        fallwaehlen(1);
        monatzeigen(3);
    }
    static Formular& vorgabenoeffnen() {
        zwischentext = "Y44";
        menueauswertung();
        EXPECT_EQ(seitencode, 65);
        return tablett();
    }
    // The user types a new value into a field of the page and confirms it with Enter.
    static void eintippen(int feld, std::string_view text, const char* name = "tdbnumber") {
        Steuerelement& s = tablett().steuer(name, feld);
        s.fokussetzen();
        s.textsetzen("");
        s.tippen(text);
        s.tastedruecken(taste::eingabe);
    }
    Atvkassensatz gespeichert(int jahr, int kasse) const {
        const std::string inhalt = test::dateiinhalt(benutzer() / "atv.vee");
        const size_t stelle = (atvkassensatznummer(jahr, kasse) - 1) * atvkassensatzlaenge;
        std::array<std::byte, atvkassensatzlaenge> roh{};
        std::memcpy(roh.data(), inhalt.data() + stelle, roh.size());
        return atvkassensatzdekodieren(roh);
    }
};

bool gleich(const Atvkassensatz& a, const Atvkassensatz& b) {
    return atvkassensatzkodieren(a) == atvkassensatzkodieren(b);
}

TEST_F(Atvseiten, KasseWaehlenAendernUndMitDenJahreswertenSpeichern) {
    Formular& f = vorgabenoeffnen();
    f.steuer("combo", 0).listenindexsetzen(0);
    EXPECT_FALSE(f.steuer("combo", 1).aktiv());
    // Entry 3 is fund 7: its record of atv.vee fills the lists and fields.
    f.steuer("combo", 0).listenindexsetzen(3);
    const Atvkassensatz vorgabe = atvkassenvorgabe(2011, 7);
    EXPECT_TRUE(f.steuer("combo", 1).aktiv());
    EXPECT_EQ(f.steuer("combo", 1).listenindex(), vorgabe.besteuerungsart);
    EXPECT_DOUBLE_EQ(f.steuer("tdbnumber", 1).wert(), vorgabe.umlagesatz / 100.0);
    EXPECT_DOUBLE_EQ(f.steuer("tdbnumber", 4).wert(), vorgabe.kapitalbeitrag / 100.0);

    eintippen(1, "7,86");
    eintippen(2, "3");  // above 2.51: the share is held there
    EXPECT_DOUBLE_EQ(f.steuer("tdbnumber", 2).wert(), 2.51);
    eintippen(3, "1,5");
    // A rate that does not fit the record's 16-bit column is refused; the stored one stays.
    dialogskript().antworten(Antwort::ok, "höchstens 327,67");
    eintippen(4, "400");
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_DOUBLE_EQ(f.steuer("tdbnumber", 4).wert(), vorgabe.kapitalbeitrag / 100.0);
    f.steuer("combo", 2).listenindexsetzen(1);

    // An amount above what the year's record takes is refused at its box.
    dialogskript().antworten(Antwort::ok, "höchstens 50.000,00");
    eintippen(0, "60000", "Text");
    EXPECT_EQ(dialogskript().offen(), 0u);
    eintippen(0, "50000", "Text");
    eintippen(1, "", "Text");
    eintippen(16, "4166,67", "Text");
    dialogskript().antworten(Antwort::abbrechen, "Neuberechnen");
    f.steuer("SSCommand1").klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_FALSE(formulargeladen("Tablett"));

    Atvkassensatz erwartet = vorgabe;
    erwartet.umlagesatz = 786;
    erwartet.umlageanteilan = 251;
    erwartet.sanierungsgeld = 150;
    erwartet.steuermodell = 1;
    EXPECT_TRUE(gleich(gespeichert(2011, 7), erwartet));
    EXPECT_TRUE(gleich(gespeichert(2011, 8), atvkassenvorgabe(2011, 8)));
    // The year's amounts survive a new start of the program.
    programmstarten(2011);
    EXPECT_EQ(zusatzumlagegrenzen[0], 5000000);
    EXPECT_EQ(zusatzumlagegrenzen[2], 0);
    EXPECT_EQ(umlagebemessungsgrenzen[0], 416667);
}

// The fund's rates, its flat-tax limit and the year's amounts take their text by the sheet's rules:
// a refused text leaves the fund's row and the year's amounts as they were, and the field shows
// the stored value again.
TEST_F(Atvseiten, FelderNehmenNurWasDasBlattNimmt) {
    Formular& f = vorgabenoeffnen();
    f.steuer("combo", 0).listenindexsetzen(3);
    f.steuer("combo", 1).listenindexsetzen(5);  // the flat-tax limit is typed
    eintippen(1, "7,86");
    eintippen(6, "1.752");
    eintippen(0, "1000", "Text");
    eintippen(16, "4166,67", "Text");
    struct Feld {
        const char* name;
        int index;
        const char* gezeigt;
    };
    constexpr Feld felder[] = {{"tdbnumber", 1, "7,86"}, {"tdbnumber", 6, "1.752,00"}, {"Text", 0, "1000"}, {"Text", 16, "4166,67"}};
    for (const Feld& feld : felder) {
        Steuerelement& s = f.steuer(feld.name, feld.index);
        test::allefalschen(s, f.steuer("tdbnumber", 3), [&](const char* text) { EXPECT_EQ(s.text(), feld.gezeigt) << text; });
    }
    dialogskript().antworten(Antwort::abbrechen, "Neuberechnen");
    f.steuer("SSCommand1").klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(gespeichert(2011, 7).umlagesatz, 786);
    EXPECT_EQ(gespeichert(2011, 7).pauschalgrenze, Festkomma::ausganzzahl(175200));
    programmstarten(2011);
    EXPECT_EQ(zusatzumlagegrenzen[0], 100000);
    EXPECT_EQ(umlagebemessungsgrenzen[0], 416667);
}

// A fund record the disk refuses is named, and the page stays open with what the user entered.
TEST_F(Atvseiten, MisslungenesSpeichernHaeltDieSeiteOffen) {
    Formular& f = vorgabenoeffnen();
    f.steuer("combo", 0).listenindexsetzen(3);
    eintippen(1, "7,5");
    test::Dateistoerung stoerung;
    stoerung.schreibgeschuetzt();
    dialogskript().antworten(Antwort::ok, "nicht gespeichert");
    f.steuer("SSCommand1").klicken();
    stoerung.aus();
    EXPECT_EQ(dialogskript().offen(), 0u);
    ASSERT_TRUE(formulargeladen("Tablett"));
    EXPECT_EQ(seitencode, 65);
    EXPECT_EQ(atvkassentabellen[7].umlagesatz, 750);
}

TEST_F(Atvseiten, VorgabewerteNurFuerDasArbeitsjahr) {
    Atvkassensatz eigen = atvkassenvorgabe(2011, 7);
    eigen.umlagesatz = 111;
    atvdatei.schreiben(atvkassensatznummer(2011, 7), atvkassensatzkodieren(eigen));
    atvdatei.schreiben(atvkassensatznummer(2010, 7), atvkassensatzkodieren(eigen));
    Formular& f = vorgabenoeffnen();
    f.steuer("combo", 0).listenindexsetzen(3);
    EXPECT_DOUBLE_EQ(f.steuer("tdbnumber", 1).wert(), 1.11);
    f.steuer("SSCommand2").klicken();
    EXPECT_EQ(seitencode, 65);
    EXPECT_TRUE(tablett().sichtbar());
    EXPECT_TRUE(gleich(gespeichert(2011, 7), atvkassenvorgabe(2011, 7)));
    EXPECT_TRUE(gleich(gespeichert(2010, 7), eigen));
    EXPECT_TRUE(gleich(atvkassentabellen[7], atvkassenvorgabe(2011, 7)));
}

TEST_F(Atvseiten, KassenseiteImInternet) {
    Formular& f = vorgabenoeffnen();
    std::string geoeffnet;
    tablettdienste.linknummeroeffnen = [&](const std::string& code, int nummer) { geoeffnet = code + "/" + std::to_string(nummer); };
    f.steuer("combo", 0).listenindexsetzen(3);
    f.steuer("SSCommand5").klicken();
    EXPECT_EQ(geoeffnet, "000/915");
    // The fund whose own site is opened directly obeys the switch for web pages too.
    einstellungssatz.internetsperre = 1;
    f.steuer("combo", 0).listenindexsetzen(24);
    dialogskript().antworten(Antwort::ok, "deaktiviert");
    f.steuer("SSCommand5").klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    std::string seite;
    tablettdienste.internetseiteoeffnen = [&](const std::string& code, const std::string& pfad) { seite = code + "/" + pfad; };
    einstellungssatz.internetsperre = 0;
    f.steuer("SSCommand5").klicken();
    EXPECT_EQ(seite, "000/Kassenseite/index.php?id=73");
    tablettdienste.internetseiteoeffnen = nullptr;
    tablettdienste.linknummeroeffnen = nullptr;
}

// Row icon 41 opens the cost page; "Drucken" prints its grid as a landscape letter with bars after
// the amounts, and a failed print says so.
TEST_F(Atvseiten, AufwandsseiteDrucktIhrGitterAlsBrief) {
    const test::Eingaben eingaben = [](int) {
        Fallkopf[4] = 12;
        Fallkopf[5] = 8;
        Fallkopf[7] = 3;
        Fallkopf[46] = 5;
        test::optionwaehlen(25, 5);
    };
    fallerfassen(1, eingaben);
    monatzeigen(3);
    befehlscode = 41;
    zeileniconauswerten();
    ASSERT_EQ(seitencode, 201);
    const Gitter& g = tablett().steuer("MSFlexGrid1").gitter();
    drucker().aufzeichnung().leeren();
    tablett().steuer("SSCommand2").klicken();
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    const Druckauftrag& auftrag = drucker().aufzeichnung().auftraege()[0];
    EXPECT_EQ(auftrag.ausrichtung, Ausrichtung::querformat);
    ASSERT_EQ(auftrag.seiten.size(), 1u);
    const std::string text = auftrag.seiten[0].klartext();
    EXPECT_NE(text.find("hier: Aufwendungen für die ATV-Betriebsrente"), std::string::npos);
    EXPECT_NE(text.find(" für " + fallnamen[0]), std::string::npos);
    EXPECT_NE(text.find("   | GEHALT"), std::string::npos);
    EXPECT_NE(text.find("23. Summe"), std::string::npos);
    const std::string summe = g.textmatrix(29, 1);
    ASSERT_FALSE(summe.empty());
    EXPECT_NE(text.find(std::string(10 - summe.size(), ' ') + summe + " |"), std::string::npos);
    // Four rules across the page (each ends at its edge at the latest).
    size_t regeln = 0;
    const std::string regel(100, '_');
    for (size_t p = text.find(regel); p != std::string::npos; p = text.find(regel, text.find_first_not_of('_', p))) ++regeln;
    EXPECT_EQ(regeln, 4u);

    // A line printer keeps its natural spacing: the rows are not pulled up as on a laser printer.
    auto summenhoehe = [](const Druckauftrag& a) {
        for (size_t n = 0; n < a.seiten.size(); ++n)
            for (const Drucktext& t : a.seiten[n].texte)
                if (t.text == "23. Summe") return static_cast<int32_t>(n) * a4breite + t.y;
        return -1;
    };
    const int32_t laser = summenhoehe(auftrag);
    einstellungssatz.druckerart = 1;
    tablett().steuer("SSCommand2").klicken();
    einstellungssatz.druckerart = 0;
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 2u);
    EXPECT_GT(summenhoehe(drucker().aufzeichnung().auftraege()[1]), laser);
    EXPECT_GT(laser, 0);

    drucker().aufzeichnung().fehlerbeimbeginn = "Kein Drucker eingerichtet.";
    dialogskript().antworten(Antwort::ok, "Kein Drucker");
    tablett().steuer("SSCommand2").klicken();
    drucker().aufzeichnung().fehlerbeimbeginn.reset();
    EXPECT_EQ(dialogskript().offen(), 0u);
}

}  // namespace
}  // namespace soldara
