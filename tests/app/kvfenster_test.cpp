// The health-insurance and levy rate window in the assembled program: what the user types, what
// the window shows and what lands in the yearly settings record on disk.

#include <gtest/gtest.h>

#include "app/programmfixture.h"
#include "calc/rechenstand.h"
#include "common/stammsatz.h"
#include "mainwindow/befehle/menuebefehle.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "panel/parameterseiten/kv.h"
#include "testhilfe/dateistoerung.h"

namespace soldara {
namespace {

class Kvfenster : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        Fallkopf[46] = 5;
    }
    Formular& oeffnen() {
        Formular& f = formular("KV");
        f.zeigen();
        return f;
    }
    void eingeben(std::string_view feld, int monat, std::string_view text) {
        Steuerelement& s = formular("KV").steuer(feld, monat);
        s.fokussetzen();
        // The insolvency box keeps its text on entry; the user empties it with Backspace.
        if (feld == "Umlagesatz") s.tastedruecken(taste::rueck);
        s.tippen(text);
        s.tastedruecken(taste::eingabe);
    }
    // The stored rate of table t, month m, fund f in the record of the working year.
    int16_t gespeichert(int t, int m, int f) const {
        const std::string inhalt = test::dateiinhalt(benutzer() / "soldara11.vee");
        const size_t satz = static_cast<size_t>(arbeitsjahr - 1998 - 1) * 5674;
        const size_t stelle = satz + 2 * static_cast<size_t>(f + 35 * m + 420 * t);
        return static_cast<int16_t>(static_cast<uint8_t>(inhalt.at(stelle)) | (static_cast<uint8_t>(inhalt.at(stelle + 1)) << 8));
    }
    int16_t gespeicherteinsolvenz() const {
        const std::string inhalt = test::dateiinhalt(benutzer() / "soldara11.vee");
        const size_t stelle = static_cast<size_t>(arbeitsjahr - 1998 - 1) * 5674 + 5650;
        return static_cast<int16_t>(static_cast<uint8_t>(inhalt.at(stelle)) | (static_cast<uint8_t>(inhalt.at(stelle + 1)) << 8));
    }
    static constexpr const char* korrektur = "außerhalb des Bereichs";
};

TEST_F(Kvfenster, SaetzeAbDemMonatBisDezemberAufDieGrenzenUndByteGenau) {
    Formular& f = oeffnen();
    EXPECT_EQ(f.steuer("Combo1").listenindex(), 5);
    EXPECT_EQ(f.steuer("Label3").beschriftung(), "2011");

    // January sets the whole year, cut to a tenth of a percent.
    eingeben("kvzahl", 0, "14,95");
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(f.steuer("kvzahl", m).text(), "14,9") << m;
        EXPECT_EQ(gespeichert(0, m, 5), 1490) << m;
    }
    // Above the range in June: the upper limit from June on, the months before untouched.
    const int16_t mai = gespeichert(3, 4, 5);
    dialogskript().antworten(Antwort::ok, korrektur);
    eingeben("kvzahle", 5, "17");
    EXPECT_EQ(gespeichert(3, 4, 5), mai);
    for (int m = 5; m < 12; ++m) EXPECT_EQ(gespeichert(3, m, 5), 1690) << m;
    EXPECT_EQ(dialogskript().protokoll().back().titel, "Korrektor");
    // Below the range: the lower limit, not the upper one.
    dialogskript().antworten(Antwort::ok, korrektur);
    eingeben("kvzahl", 0, "10,5");
    EXPECT_EQ(gespeichert(0, 11, 5), 1100);
    EXPECT_EQ(f.steuer("kvzahl", 11).text(), "11");

    // Levy rates: above 0 up to 10 %, not cut to tenths; other funds untouched.
    const int16_t andere = gespeichert(1, 3, 6);
    dialogskript().antworten(Antwort::ok, korrektur);
    eingeben("u1zahl", 3, "0");
    for (int m = 3; m < 12; ++m) EXPECT_EQ(gespeichert(1, m, 5), 300) << m;
    EXPECT_EQ(gespeichert(1, 3, 6), andere);
    eingeben("u1zahl", 0, "10");
    EXPECT_EQ(gespeichert(1, 0, 5), 1000);
    dialogskript().antworten(Antwort::ok, korrektur);
    eingeben("u2zahl", 0, "10,01");
    EXPECT_EQ(gespeichert(2, 0, 5), 20);
    eingeben("u2zahl", 0, "0,37");
    EXPECT_EQ(gespeichert(2, 7, 5), 37);
    EXPECT_EQ(kvsatztabelle[2][7][5], Festkomma::ausganzzahl(37));
    EXPECT_EQ(dialogskript().offen(), 0u);
}

// A rate box refuses a text that is not wholly a number, whatever its leading figure, and keeps
// the stored rate from the month to December; a point alone is still the decimal mark.
TEST_F(Kvfenster, KeineZahlWirdAbgelehntUndDerSatzBleibt) {
    Formular& f = oeffnen();
    struct Fall {
        const char* feld;
        int tabelle;
        const char* text;
    };
    const Fall faelle[] = {{"u1zahl", 1, "1.2.3"}, {"u1zahl", 1, "2..5"}, {"kvzahl", 0, "14.9.5"},
                           {"u2zahl", 2, "0.3.9"}, {"kvzahle", 3, "."}};
    for (const Fall& fall : faelle) {
        int16_t vorher[12];
        for (int m = 0; m < 12; ++m) vorher[m] = gespeichert(fall.tabelle, m, 5);
        const std::string gezeigt = f.steuer(fall.feld, 5).text();
        dialogskript().antworten(Antwort::ok, "Bitte geben Sie eine Zahl ein.");
        eingeben(fall.feld, 5, fall.text);
        EXPECT_EQ(dialogskript().offen(), 0u) << fall.text;
        for (int m = 0; m < 12; ++m) EXPECT_EQ(gespeichert(fall.tabelle, m, 5), vorher[m]) << fall.text << " " << m;
        EXPECT_EQ(f.steuer(fall.feld, 5).text(), gezeigt) << fall.text;
    }
    EXPECT_EQ(kvsaetzegeaendert, 0);
    dialogskript().antworten(Antwort::ok, "Bitte geben Sie eine Zahl ein.");
    eingeben("Umlagesatz", -1, "0.1.5");
    EXPECT_EQ(dialogskript().offen(), 0u);
    eingeben("u1zahl", 5, "1.950");
    for (int m = 5; m < 12; ++m) EXPECT_EQ(gespeichert(1, m, 5), 195) << m;
    eingeben("kvzahl", 5, "14.950");
    EXPECT_EQ(gespeichert(0, 11, 5), 1490);
    EXPECT_EQ(dialogskript().offen(), 0u);
}

TEST_F(Kvfenster, TastenfilterUndLeereEingabe) {
    Formular& f = oeffnen();
    const int16_t vorher = gespeichert(0, 2, 5);
    Steuerelement& box = f.steuer("kvzahl", 2);
    box.fokussetzen();
    box.tippen("15");
    const int toene = signaltonanzahl();
    box.tastedruecken(taste::rueck);
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(signaltonanzahl(), toene + 1);
    box.tippen("1a");
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(signaltonanzahl(), toene + 2);
    // Enter on an empty box stores nothing but counts as a change.
    box.tastedruecken(taste::eingabe);
    EXPECT_EQ(box.text(), "0");
    EXPECT_EQ(gespeichert(0, 2, 5), vorher);
    EXPECT_EQ(kvsaetzegeaendert, -1);
}

TEST_F(Kvfenster, Insolvenzgeldumlage) {
    Formular& f = oeffnen();
    const Festkomma vorher = insolvenzumlagesatz;
    dialogskript().antworten(Antwort::ok, korrektur);
    eingeben("Umlagesatz", -1, "1,5");
    EXPECT_EQ(f.steuer("Umlagesatz").text(), "0.410");
    EXPECT_EQ(insolvenzumlagesatz, vorher);
    eingeben("Umlagesatz", -1, "0,41");
    EXPECT_EQ(gespeicherteinsolvenz(), 410);
    eingeben("Umlagesatz", -1, "1");
    EXPECT_EQ(gespeicherteinsolvenz(), 1000);
    // The levy rate alone is no change of the rate table.
    EXPECT_EQ(kvsaetzegeaendert, 0);
    f.steuer("SSCommand5").klicken();
    EXPECT_FALSE(formulargeladen("KV"));
}

TEST_F(Kvfenster, KasseMitEingabesatzOeffnetAufPosition32) {
    Fallkopf[46] = 35;
    EXPECT_EQ(oeffnen().steuer("Combo1").listenindex(), 32);
}

TEST_F(Kvfenster, VorgabenMitUndOhneInfo) {
    Formular& f = oeffnen();
    eingeben("kvzahl", 0, "16");
    f.steuer("SSCommand6").klicken();
    EXPECT_TRUE(f.steuer("Gesundheitsfonds").sichtbar());
    EXPECT_NE(f.steuer("Gesundheitstext").beschriftung().find("Erhebung 2011 ausgesetzt"), std::string::npos);
    EXPECT_EQ(gespeichert(0, 0, 5), rundengerade(kvsatztabelle[0][0][5]));
    EXPECT_NE(gespeichert(0, 0, 5), 1600);
    f.steuer("SSCommand2").klicken();
    EXPECT_FALSE(f.steuer("Gesundheitsfonds").sichtbar());
    EXPECT_NE(gesundheitsfondstext(2009).find("in Zeile 42:  0,9 %"), std::string::npos);
    EXPECT_EQ(gesundheitsfondstext(2010).find("Zeile"), std::string::npos);
}

TEST_F(Kvfenster, JederWegHinausBietetNachEinerAenderungDieNeuberechnungAn) {
    const auto fragen = [] {
        size_t n = 0;
        for (const auto& d : dialogskript().protokoll()) n += d.titel == "Möchten Sie neu durchrechnen lassen?";
        return n;
    };
    // Without a change no question.
    oeffnen().steuer("SSCommand5").klicken();
    EXPECT_EQ(fragen(), 0u);
    using Verlassen = void (*)(Formular&);
    const Verlassen wege[] = {
        [](Formular& f) { f.steuer("SSCommand5").klicken(); },
        [](Formular& f) { f.tastedruecken(taste::escape); },
        [](Formular& f) { f.ereignisse().fokusverlust(f); },
    };
    size_t erwartet = 0;
    for (auto weg : wege) {
        Formular& f = oeffnen();
        eingeben("kvzahl", 0, "15,5");
        dialogskript().antworten(Antwort::abbrechen, "Neuberechnen");
        weg(f);
        EXPECT_FALSE(formulargeladen("KV"));
        EXPECT_EQ(fragen(), ++erwartet);
    }
}

}  // namespace
}  // namespace soldara

namespace soldara {
namespace {

// A changed January levy rate, "Schließen" and the answer OK: the stored months of the cases are
// computed again at the new rate.
TEST_F(Kvfenster, SchliessenMitJaRechnetAlleFaelleNeu) {
    const test::Eingaben eingaben = [](int) {
        Fallkopf[4] = 12;
        Fallkopf[5] = 8;
        Fallkopf[7] = 3;
        Fallkopf[46] = 5;
        stammsatz.umlage1pflicht = -1;
    };
    fallerfassen(1, eingaben);
    fallwaehlen(2);  // the recalculation runs over every case but the last, the spare
    const int32_t vorher = monatssatzvon(1, 2).arbeitgeberblock[29];
    ASSERT_GT(vorher, 0);
    zwischentext = "Y42";  // the menu entry "KV-Beiträge, Umlagen"
    menueauswertung();
    ASSERT_TRUE(formulargeladen("KV"));
    Formular& f = formular("KV");
    f.steuer("Combo1").listenindexsetzen(5);  // the fund of case 1; case 2 is shown
    eingeben("u1zahl", 0, "9");
    dialogskript().antworten(Antwort::ok, "Neuberechnen");
    f.steuer("SSCommand5").klicken();
    EXPECT_FALSE(formulargeladen("KV"));
    EXPECT_GT(monatssatzvon(1, 2).arbeitgeberblock[29], vorher);
}

}  // namespace
}  // namespace soldara

namespace soldara {
namespace {

// A rate the disk refuses is not passed over in silence.
TEST_F(Kvfenster, MisslungenesSpeichernWirdGemeldet) {
    oeffnen();
    test::Dateistoerung stoerung;
    stoerung.schreibgeschuetzt();
    dialogskript().antworten(Antwort::ok, "nicht gespeichert");
    eingeben("kvzahl", 0, "15");
    stoerung.aus();
    EXPECT_EQ(dialogskript().offen(), 0u);
}

// After a refused save the stored rates hold again, in memory and in the window: a recalculation
// on leaving computes nothing with rates that never reached the disk.
TEST_F(Kvfenster, NachMisslungenemSpeichernGeltenDieGespeichertenSaetze) {
    Formular& f = oeffnen();
    const auto saetze = kvsatztabelle;
    const std::string angezeigt = f.steuer("kvzahl", 3).text();
    {
        test::Dateistoerung stoerung;
        stoerung.schreibgeschuetzt();
        dialogskript().antworten(Antwort::ok, "gespeicherten Sätze");
        eingeben("kvzahl", 3, "15,5");
    }
    EXPECT_TRUE(kvsatztabelle == saetze);
    EXPECT_EQ(f.steuer("kvzahl", 3).text(), angezeigt);
    dialogskript().antworten(Antwort::abbrechen, "Neuberechnen");
    f.steuer("SSCommand5").klicken();
    EXPECT_FALSE(formulargeladen("KV"));
    EXPECT_EQ(dialogskript().offen(), 0u);
}

}  // namespace
}  // namespace soldara
