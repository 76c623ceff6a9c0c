// Typed amounts on the sheet: one routine for Enter, Tab and leaving the field.
#include <cstring>

#include "calc/monatsstand.h"
#include "common/monatssatz.h"
#include "hauptfensterprobe.h"
#include "mainwindow/betragseingabe.h"

namespace soldara {
namespace {

class Betragseingabe : public test::Hauptfensterprobe {
protected:
    void SetUp() override {
        Hauptfensterprobe::SetUp();
        starten();
    }
    // The user clicks into field n, types the text and presses the key.
    void eingeben(int n, const std::string& text, int taste = taste::eingabe) {
        Steuerelement& feld = t(n);
        feld.klicken();
        feld.markierungsetzen(0, feld.text().size() + 8);
        feld.tippen(text);
        feld.tastedruecken(taste);
    }
};

TEST_F(Betragseingabe, EnterTabUndVerlassenNehmenDenBetragMitSeinerSkala) {
    eingeben(2, "21,5");
    EXPECT_EQ(Eingabespalte[2], 2150000);
    EXPECT_EQ(aenderungscode, 202);
    eingeben(7, "12,34", taste::tab);  // Tab is Enter
    EXPECT_EQ(Eingabespalte[7], 1234);
    EXPECT_EQ(aenderungscode, 207);
    EXPECT_TRUE(z(0).hatfokus());
    // Leaving a changed field takes it too; the focus move after Enter stores nothing again.
    t(15).klicken();
    t(15).tippen("5");
    z(0).fokussetzen();
    EXPECT_EQ(Eingabespalte[15], 500);
    EXPECT_EQ(aenderungscode, 215);
}

TEST_F(Betragseingabe, StundenUeber200WerdenZu100) {
    // 250 full-time hours are taken as 100; the sheet then shows at most 50 (its limit for
    // hours entered as hours), while the entry keeps the 100.
    eingeben(0, "250");
    EXPECT_EQ(Eingabespalte[0], 10000000);
    EXPECT_EQ(Rechenspalte[0], 5000000);
    EXPECT_EQ(t(0).text(), "50,00");
}

TEST_F(Betragseingabe, KeineZahlWirdAbgelehntUndNichtsGespeichert) {
    auto vorher = Eingabespalte;
    auto januar = test::dateiinhalt(user001() / "G2011I.1");
    skript().antworten(Antwort::ok, "Bitte geben Sie eine Zahl ein.");
    eingeben(7, "abc");
    EXPECT_EQ(Eingabespalte, vorher);
    EXPECT_EQ(test::dateiinhalt(user001() / "G2011I.1"), januar);
}

TEST_F(Betragseingabe, AbgelehnterTextWeichtDemGespeichertenBetrag) {
    eingeben(15, "12,50");
    ASSERT_EQ(Eingabespalte[15], 1250);
    for (const char* text : {"abc", "99999999"}) {
        skript().antworten(Antwort::ok, "");
        eingeben(15, text);
        EXPECT_EQ(Eingabespalte[15], 1250) << text;
        EXPECT_EQ(t(15).text(), "12,50") << text;
    }
}

TEST_F(Betragseingabe, Zeile58Vor2010SpeichertNull) {
    arbeitsjahr = 2009;
    Fallkopf[52] = 1;
    eingeben(58, "99");
    EXPECT_EQ(Eingabespalte[58], 0);
    EXPECT_EQ(Rechenspalte[58], 0);
}

}  // namespace
}  // namespace soldara

namespace soldara {
namespace {

class Fortschreibung : public test::Hauptfensterprobe {};

TEST_F(Fortschreibung, BetragImMaerzGiltBisDezemberUndNachNeustart) {
    starten();
    hauptfenster().steuer("mon", 2).klicken();
    Steuerelement& feld = t(7);
    feld.klicken();
    feld.markierungsetzen(0, 20);
    feld.tippen("2500");
    feld.tastedruecken(taste::eingabe);
    EXPECT_EQ(Eingabespalte[7], 250000);
    alledateienschliessen();
    auto zeile7 = [this](int monat) {
        std::string inhalt = test::dateiinhalt(user001() / ("G2011I." + std::to_string(monat)));
        std::array<std::byte, monatssatzlaenge> roh{};
        if (inhalt.size() < monatssatzlaenge) return -1;
        std::memcpy(roh.data(), inhalt.data(), monatssatzlaenge);
        return monatssatzdekodieren(roh).zeilen[7];
    };
    EXPECT_NE(zeile7(2), 250000);
    for (int monat = 3; monat <= 12; ++monat) EXPECT_EQ(zeile7(monat), 250000) << monat;
    // A restart opens on the month last shown, with the same amount.
    formularezuruecksetzen();
    hauptfensteranmelden();
    starten();
    EXPECT_EQ(monatsnummer, 3);
    EXPECT_EQ(t(7).text(), "2.500,00");
}

}  // namespace
}  // namespace soldara
