// A new case set up on the sheet of a fresh folder: the pay scheme chosen in its box, the gross
// pay typed on line 7, the tax class chosen through rows 50 and 51; the net pay of line 45 is
// carried into the later months and is the same after a restart.
#include "calc/monatsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "mainwindow/hauptfensterprobe.h"
#include "testhilfe/gitterklick.h"

namespace soldara {
namespace {

class Auswahlablauf : public test::Hauptfensterprobe {
protected:
    void eintragklicken(int i) { test::gitterzeileklicken(hauptfenster().steuer("zgrid"), i); }
    void waehlen(int zeile, int eintrag) {
        z(zeile).klicken();
        ASSERT_TRUE(hauptfenster().steuer("Kcombo").sichtbar()) << zeile;
        eintragklicken(eintrag);
    }
    void eingeben(int n, const std::string& text) {
        Steuerelement& feld = t(n);
        feld.klicken();
        feld.markierungsetzen(0, feld.text().size() + 8);
        feld.tippen(text);
        feld.tastedruecken(taste::eingabe);
    }
};

TEST_F(Auswahlablauf, NeuerFallBisZumNettoUndNachDemNeustart) {
    starten();
    waehlen(4, 25);
    ASSERT_EQ(Fallkopf[4], 25);
    eingeben(7, "3.000,00");
    ASSERT_EQ(Eingabespalte[7], 300000);
    waehlen(50, 2);
    waehlen(51, 2);
    EXPECT_EQ(Fallkopf[33], 23);
    EXPECT_EQ(aenderungscode, 133);
    const int32_t netto = Rechenspalte[45];
    EXPECT_GT(netto, 0);
    EXPECT_LT(netto, 300000);
    // December settles the year's wage tax, so its net may differ; the months before carry it.
    for (int monat : {2, 6, 11}) {
        const Monatsauszug a = monatsauszuglesen(monat);
        EXPECT_EQ(a.fallkopf[4], 25) << monat;
        EXPECT_EQ(a.fallkopf[33], 23) << monat;
        EXPECT_EQ(a.rechenspalte[7], 300000) << monat;
        EXPECT_EQ(a.rechenspalte[45], netto) << monat;
    }

    // A restart: the program's state gone, the same folder opened again.
    formularezuruecksetzen();
    hauptfensterdienstetrennen();
    alledateienschliessen();
    arbeitsstandzuruecksetzen();
    rechenstandzuruecksetzen();
    monatsstandzuruecksetzen();
    auswahlstandzuruecksetzen();
    programmpfad = ordner.pfad().string() + "/";
    hauptfensteranmelden();
    auswahlregistrieren();
    auswahlfensteranmelden();
    starten();
    EXPECT_EQ(Fallkopf[4], 25);
    EXPECT_EQ(Fallkopf[33], 23);
    EXPECT_EQ(Rechenspalte[7], 300000);
    EXPECT_EQ(Rechenspalte[45], netto);
    EXPECT_EQ(z(4).beschriftung(), trimmen(auswahleintrag(4, 25)));
}

}  // namespace
}  // namespace soldara
