// Applying a choice on a stored case: the rows' immediate rules, the change code of the tail, the
// recalculations, the January redirection and the new-case wizard.
#include "mainwindow/auswahlordner.h"
#include "calc/jahreswerte.h"
#include "mainwindow/assistent.h"
#include "mainwindow/zeilen/auswahlanwenden.h"

namespace soldara {
namespace {

class Auswahlanwenden : public test::Auswahlordner {
protected:
    void SetUp() override {
        Auswahlordner::SetUp();
        rechendienste.rechenblattanzeigen = [this] { ++neuberechnungen; };
        folgemonate = false;
    }
    // As a click in the box does: the entry stored, then applied.
    static void klicken(int zeile, int eintrag) {
        zeilenwahl = zeile;
        Fallkopf[static_cast<size_t>(zeile)] = static_cast<int16_t>(eintrag);
        auswahlanwenden();
    }
    static void kassensatz(int fonds, int allgemein, int ermaessigt) {
        for (int m = 0; m < 12; ++m) {
            kvsatztabelle[0][static_cast<size_t>(m)][static_cast<size_t>(fonds)] = Festkomma::ausganzzahl(allgemein);
            kvsatztabelle[3][static_cast<size_t>(m)][static_cast<size_t>(fonds)] = Festkomma::ausganzzahl(ermaessigt);
        }
    }
    int neuberechnungen = 0;
};

TEST_F(Auswahlanwenden, AenderungscodeUndNeuberechnungen) {
    klicken(28, 2);
    EXPECT_EQ(aenderungscode, 128);
    EXPECT_EQ(aenderungswert, 2);
    EXPECT_EQ(neuberechnungen, 1);
    neuberechnungen = 0;
    Fallkopf[4] = 0;
    klicken(25, 2);
    EXPECT_EQ(aenderungscode, 125);
    EXPECT_EQ(neuberechnungen, 2);
    // The month row and a choice of case record nothing.
    neuberechnungen = 0;
    aenderungscode = 0;
    klicken(20, 3);
    EXPECT_EQ(aenderungscode, 0);
    EXPECT_EQ(neuberechnungen, 0);
}

TEST_F(Auswahlanwenden, SteuerklasseUndKrankenversicherungUeberIhreHilfszeilen) {
    Fallkopf[50] = 1;
    klicken(51, 0);
    EXPECT_EQ(Fallkopf[51], 1);
    EXPECT_EQ(Fallkopf[33], 9);
    EXPECT_EQ(aenderungscode, 133);
    EXPECT_EQ(aenderungswert, 9);
    klicken(50, 3);
    EXPECT_EQ(Fallkopf[33], 35);
    EXPECT_EQ(Rechenspalte[57], 1000);

    kassensatz(1, 1490, 1430);
    const auto tabelle = kvsatztabelle;
    Fallkopf[46] = 1;
    Fallkopf[4] = 10;
    klicken(52, 1);
    EXPECT_EQ(Fallkopf[37], 99);
    EXPECT_EQ(Fallkopf[53], 49);
    EXPECT_EQ(aenderungscode, 137);
    EXPECT_EQ(aenderungswert, 99);
    klicken(52, 11);
    EXPECT_EQ(Fallkopf[37], 87);
    kassensatz(1, 1650, 1430);
    klicken(52, 0);
    EXPECT_EQ(Fallkopf[37], 8);
    EXPECT_EQ(Fallkopf[53], 4);
    klicken(52, 9);
    EXPECT_EQ(Fallkopf[37], 129);
    // A rate step chosen for a subsidy gives the odd code of that rate.
    Fallkopf[52] = 1;
    klicken(53, 30);
    EXPECT_EQ(Fallkopf[37], 61);
    kassensatz(1, 1650, 1430);
    kvsatztabelle[0][0][2] = Festkomma::ausganzzahl(0);
    Fallkopf[46] = 2;
    Fallkopf[37] = 40;
    klicken(52, 0);
    EXPECT_EQ(Fallkopf[37], 40);  // no rate that month: the code stays
    kassensatz(1, 1490, 1430);
    EXPECT_EQ(kvsatztabelle, tabelle);
}

TEST_F(Auswahlanwenden, MeldungenDerZeilen) {
    Fallkopf[4] = 10;
    dialogskript().antworten(Antwort::ok, "Diese Option steht nicht zur Verfügung.");
    klicken(22, 5);
    EXPECT_EQ(Fallkopf[22], 0);
    EXPECT_EQ(aenderungscode, 122);
    EXPECT_EQ(aenderungswert, 0);

    Fallkopf[4] = 36;
    neuberechnungen = 0;
    aenderungscode = 0;
    dialogskript().antworten(Antwort::ok, "Keine Altersteilzeitarbeit");
    klicken(22, 3);
    EXPECT_EQ(Fallkopf[22], 3);
    EXPECT_EQ(neuberechnungen, 0);
    EXPECT_EQ(aenderungscode, 0);

    Rechenspalte[23] = 0;
    dialogskript().antworten(Antwort::ok, "Lohnsteuerjahresausgleich ist nicht zugelassen");
    klicken(30, 1);
    EXPECT_EQ(Fallkopf[30], 1);
    klicken(30, 0);
    EXPECT_EQ(Fallkopf[30], 0);

    klicken(41, 2);
    EXPECT_EQ(Fallkopf[41], 401);
    klicken(41, 4);
    EXPECT_EQ(Fallkopf[41], 403);

    // In part-time retirement a child-benefit entry of row 34 is taken as chosen, without a word:
    // the row's rule then leaves the phase.
    Fallkopf[22] = 2;
    klicken(34, 3);
    EXPECT_EQ(Fallkopf[34], 3);
}

// Missing pay tables are said on their page, and the choice is still recorded, computed and
// carried on: the year is then worked with amounts entered by hand.
TEST_F(Auswahlanwenden, FehlendeTabellenZeigenDenHinweisUndDieWahlGilt) {
    int seiten = 0;
    auswahlanzeige.tablettseitezeigen = [&](int seite) { seiten += seite == 334 ? 1 : 0; };
    tarifefehlen = -1;
    seitencode = 49;
    neuberechnungen = 0;
    aenderungscode = 0;
    klicken(4, 10);
    EXPECT_EQ(seiten, 1);
    EXPECT_EQ(aenderungscode, 104);
    EXPECT_EQ(neuberechnungen, 1);
    EXPECT_EQ(seitencode, 49);
    tarifefehlen = 0;
    klicken(28, 1);
    EXPECT_EQ(aenderungscode, 128);
    EXPECT_EQ(neuberechnungen, 2);
}

TEST_F(Auswahlanwenden, EinbehaltImMaerzGiltAbJanuar) {
    folgemonate = true;
    einbehaltsregeln[18] = "123456";
    monatsnummer = 3;
    fallmonatladen();
    Fallkopf[20] = 2;
    dialogskript().antworten(Antwort::ok, "den Einbehalt");
    klicken(42, 18);
    EXPECT_EQ(Fallkopf[20], 0);
    EXPECT_EQ(sonderregelcodes[2], "123456");
    EXPECT_EQ(sonderregelziffer(2, 1), 1);
    EXPECT_EQ(sonderregelziffer(2, 6), 6);
    for (int monat = 1; monat <= 12; ++monat) EXPECT_EQ(monatsauszuglesen(monat).fallkopf[42], 18) << monat;
}

TEST_F(Auswahlanwenden, AssistentFuehrtDurchDieZeilenUndEndetEinmal) {
    int boxen = 0;
    std::vector<int> geoeffnet;
    auswahlanzeige.auswahlboxzeigen = [&] {
        ++boxen;
        geoeffnet.push_back(zeilenwahl);
    };
    datumsfeld.clear();
    assistentschritt = 2;
    const int reihe[] = {2, 4, 5, 6, 1, 3, 7, 9, 8, 11, 10};
    const int werte[] = {1, 0, 4, 1, 0, 0, 2, 0, 1, 0, 0};
    dialogskript().antworten(Antwort::ok, "Hier endet die Hilfe");
    for (size_t i = 0; i < std::size(reihe); ++i) {
        if (i > 0) {
            ASSERT_EQ(assistentschritt, reihe[i]) << i;
        }
        klicken(reihe[i], werte[i]);
    }
    EXPECT_EQ(assistentschritt, 100);
    EXPECT_EQ(geoeffnet, (std::vector<int>{4, 5, 6, 1, 3, 7, 9, 8, 11, 10}));
    EXPECT_EQ(dialogskript().protokoll().back().titel, "Viel Erfolg ...");
    // With a step-start date line 8 is passed over.
    geoeffnet.clear();
    datumsfeld = "01.01.2005";
    assistentschritt = 3;
    klicken(3, 0);
    EXPECT_EQ(assistentschritt, 9);
    EXPECT_EQ(geoeffnet, (std::vector<int>{9}));
}

}  // namespace
}  // namespace soldara
