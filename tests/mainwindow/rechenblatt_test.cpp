// The sheet display: shares, captions by pay scheme, editable cells, limits and the overflow.
#include <cstring>

#include "calc/jahreswerte.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/auswahllisten.h"
#include "common/monatssatz.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "hauptfensterprobe.h"
#include "mainwindow/rechenblatt.h"

namespace soldara {
namespace {

TEST(Balken, AnteileAufHundertstelMitSchwelleUeber50) {
    struct Fall {
        int32_t brutto, steuer, sozial;
        Anteile erwartet;
    };
    const Fall faelle[] = {
        {10000, -1250, 0, {12, 0, 88}},  // exactly 50 in the next two digits stays down
        {10000, -1251, 0, {13, 0, 87}},
        {0, -500, 300, {0, 0, 100}},
        {10000, 400, 2000, {0, 20, 80}},  // a refund is no negative share
        {10000, -9000, 5000, {90, 50, 0}},
    };
    for (const Fall& f : faelle) {
        Anteile a = anteilebilden(f.brutto, f.steuer, 0, 0, f.sozial, 0, 0, 0, 0, 0);
        EXPECT_EQ(a.steuer, f.erwartet.steuer) << f.brutto << " " << f.steuer;
        EXPECT_EQ(a.sozial, f.erwartet.sozial) << f.brutto << " " << f.steuer;
        EXPECT_EQ(a.netto, f.erwartet.netto) << f.brutto << " " << f.steuer;
    }
}

class Rechenblatt : public test::Hauptfensterprobe {
protected:
    void SetUp() override {
        Hauptfensterprobe::SetUp();
        starten();
    }
    Steuerelement& s(const char* name, int index = -1) { return hauptfenster().steuer(name, index); }
    // Draws the sheet for a case of pay scheme p, Land l in year y, the other settings as loaded.
    void zeichnen(int p, int l, int y) {
        Fallkopf[4] = static_cast<int16_t>(p);
        Fallkopf[2] = static_cast<int16_t>(l);
        arbeitsjahr = y;
        rechenblattanzeigen();
    }
};

TEST_F(Rechenblatt, BeschriftungenNachDienstverhaeltnisLandUndJahr) {
    zeichnen(0, 14, 2011);
    EXPECT_FALSE(s("extra", 1).sichtbar());
    zeichnen(0, 14, 2010);
    EXPECT_TRUE(s("extra", 1).sichtbar());
    zeichnen(11, 7, 2010);
    EXPECT_EQ(z(4).beschriftung(), "TV-Hessen");
    zeichnen(11, 6, 2010);
    EXPECT_EQ(z(4).beschriftung(), "TV-Länder");
    zeichnen(14, 6, 2008);
    EXPECT_EQ(s("TVD").beschriftung(), "S und E");
    EXPECT_FALSE(s("TVD").sichtbar());
    Rechenspalte[53] = 0;
    zeichnen(12, 6, 2011);
    EXPECT_EQ(z(3).beschriftung(), "Mon.(Stufenverkürzung)");
    // Row 41's code 401 is the levy: "U" and no exemption box, whatever the fund's employee rate.
    Fallkopf[41] = 401;
    arbeitnehmerumlagesatz = Festkomma::ausganzzahl(1);
    zeichnen(12, 6, 2011);
    EXPECT_EQ(s("dem", 50).beschriftung(), "U");
    EXPECT_FALSE(s("CheckNr63").sichtbar());
}

// Line 12's rate field stands beside the entries that compute from the rate only; entry 6 of a
// civil servant ("Hemmung") or a marginal job showed a stray 0,00 in the caption.
TEST_F(Rechenblatt, SatzfeldDerZeile12NurBeiEintraegenMitSatz) {
    struct Fall {
        int schema, eintrag;
        bool satzfeld;
    };
    const Fall faelle[] = {{0, 13, true}, {0, 6, false}, {3, 13, true}, {11, 6, true}, {24, 6, true},
                           {11, 13, false}, {26, 6, false}, {28, 13, false}, {12, 0, false}};
    for (const Fall& f : faelle) {
        Fallkopf[11] = static_cast<int16_t>(f.eintrag);
        zeichnen(f.schema, 6, 2011);
        EXPECT_EQ(s("t", 60).sichtbar(), f.satzfeld) << f.schema << " " << f.eintrag;
        // Without the field the caption takes the line's whole width, as line 11's does.
        EXPECT_EQ(z(11).links() == z(10).links(), !f.satzfeld) << f.schema << " " << f.eintrag;
    }
}

TEST_F(Rechenblatt, PflegetexteAusDemHalbensatz) {
    pvhalbsatz = Festkomma::ausdouble(0.975);
    rechenblattanzeigen();
    EXPECT_EQ(auswahleintrag(38, 0), "PV 1,95 % / 2");
    EXPECT_EQ(auswahleintrag(38, 2), "PV Sachsen 1,475 von 1,95 %");
    EXPECT_EQ(auswahleintrag(38, 3), "PV-AG-Zusch. 0,475 von 1,95 %");
}

TEST_F(Rechenblatt, EditierbareUndBerechneteZellen) {
    struct Fall {
        int p, element, option, zeile;
        bool editierbar;
    };
    const Fall faelle[] = {
        {25, 25, 3, 25, true},  {25, 25, 2, 25, true},  {25, 25, 4, 25, false}, {25, 37, 124, 37, true},
        {25, 37, 78, 37, false}, {25, 37, 129, 37, true}, {25, 20, 0, 20, false}, {25, 26, 4, 26, true},
        {27, 19, 0, 19, false}, {25, 19, 0, 19, true},  {8, 8, 0, 8, true},     {25, 41, 402, 41, true},
    };
    for (const Fall& f : faelle) {
        Fallkopf[4] = static_cast<int16_t>(f.p);
        Fallkopf[static_cast<size_t>(f.element)] = static_cast<int16_t>(f.option);
        betragsfeldeinstellen(f.zeile);
        EXPECT_EQ(betragsfeldeditierbar(f.zeile), f.editierbar) << f.p << "/" << f.element << "=" << f.option;
        EXPECT_EQ(t(f.zeile).eingabemodus(), f.editierbar ? 3 : 4) << f.zeile;
    }
    // Pay scheme 8 with group 13 has eight steps whatever the step list left.
    Fallkopf[4] = 8;
    Fallkopf[5] = 13;
    Fallkopf[7] = 8;
    stufenzahl = 3;
    betragsfeldeinstellen(7);
    EXPECT_TRUE(betragsfeldeditierbar(7));
    Fallkopf[7] = 3;
    betragsfeldeinstellen(7);
    EXPECT_FALSE(betragsfeldeditierbar(7));
    EXPECT_EQ(s("dem", 25).beschriftung(), "%");
}

TEST_F(Rechenblatt, GrenzenDerArbeitszeitUndZeile24) {
    Fallkopf[21] = 2;
    Rechenspalte[0] = 12000000;
    Rechenspalte[1] = 6000000;
    Rechenspalte[24] = 12000000;
    rechenblattanzeigen();
    EXPECT_EQ(Rechenspalte[0], 10000000);
    EXPECT_EQ(Rechenspalte[1], 5000000);
    EXPECT_FLOAT_EQ(teilzeitfaktor, 0.5f);
    EXPECT_EQ(Rechenspalte[24], 10000000);
    EXPECT_EQ(t(24).text(), "100.000,00");
}

TEST_F(Rechenblatt, UeberlaufMeldetUndBehaeltDenFall) {
    // A payout beyond a million euros: the message, the case's master data stay as they were and
    // the stored month is the one stored before, neither the amount refused nor a blank case.
    auto jahr = test::dateiinhalt(user001() / "G2011I.13");
    // Once, though the month is drawn again after the carry-forward.
    skript().antworten(Antwort::ok, "Der Wertebereich des Programms wurde überschritten");
    // A one-time payment of the month only (line 19), so that the year's sums stay in range.
    t(19).klicken();
    t(19).markierungsetzen(0, 20);
    t(19).tippen("2500000");
    t(19).tastedruecken(taste::eingabe);
    EXPECT_EQ(skript().offen(), 0u);
    EXPECT_EQ(Eingabespalte[19], 0);
    EXPECT_EQ(t(19).text(), "0,00");
    EXPECT_EQ(trimmen(stammsatz.fallname), "Personalfall 1");
    EXPECT_EQ(Fallkopf[4], 25);
    alledateienschliessen();
    auto neu = test::dateiinhalt(user001() / "G2011I.13");
    EXPECT_EQ(neu.substr(1535, 35), jahr.substr(1535, 35));
    std::array<std::byte, monatssatzlaenge> roh{};
    std::string januar = test::dateiinhalt(user001() / "G2011I.1");  // record 1 of case 1
    ASSERT_GE(januar.size(), monatssatzlaenge);
    std::memcpy(roh.data(), januar.data(), monatssatzlaenge);
    EXPECT_EQ(monatssatzdekodieren(roh).zeilen[19], 0);
    EXPECT_EQ(monatssatzdekodieren(roh).fallkopf[3], 25);
}

TEST_F(Rechenblatt, TeilzeitspalteLaesstZeilen15Und16Ungekuerzt) {
    for (int zeile : {15, 16}) {
        s("tei", zeile).klicken();
        EXPECT_EQ(teilzeitmerker[static_cast<size_t>(zeile - 7)], 0);
        EXPECT_EQ(s("tei", zeile).beschriftung(), "-");
        EXPECT_EQ(aenderungscode, 700 + zeile);
    }
    int16_t vorher = steuermerker[0];
    s("lst", 7).klicken();
    EXPECT_NE(steuermerker[0], vorher);
    s("lst", 7).klicken();
    EXPECT_EQ(steuermerker[0], vorher);
    EXPECT_EQ(aenderungscode, 307);
}

TEST_F(Rechenblatt, StufendatumAufDenMonatsersten) {
    Fallkopf[4] = 0;
    Steuerelement& d = s("bdabeginn");
    d.fokussetzen();
    d.markierungsetzen(0, 0);
    d.tippen("15031990");
    d.tastedruecken(taste::eingabe);
    EXPECT_EQ(d.text(), "01.03.1990");
    EXPECT_EQ(datumsfeld, "01.03.1990");
    EXPECT_EQ(aenderungscode, 901);
    alledateienschliessen();
    std::string januar = test::dateiinhalt(user001() / "G2011I.1");
    std::string jahr = test::dateiinhalt(user001() / "G2011I.13");
    EXPECT_EQ(januar.substr(814, 10), "01.03.1990");
    EXPECT_EQ(jahr.substr(20, 10), "01.03.1990");
}

}  // namespace
}  // namespace soldara
