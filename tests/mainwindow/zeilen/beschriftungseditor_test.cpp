// Captions edited in place: the case name across the three levels, the free first entry of a row.
#include <cstring>

#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "mainwindow/hauptfensterprobe.h"
#include "storage/fallverwaltung.h"

namespace soldara {
namespace {

// Drives the started program and checks an edit on the sheet, in the working state and in the
// files of the user folder.
class Beschriftungseditor : public test::Hauptfensterprobe {
protected:
    void SetUp() override {
        Hauptfensterprobe::SetUp();
        starten();
    }
    // The record of a case starts at (fall - 1) * stammsatzlaenge and holds the name in 35 bytes
    // from offset 1535, so case 5 is read behind four whole records. A file that ends before the
    // field gives "<fehlt>", which fails the comparison instead of reading out of range.
    std::string fallname(const char* datei, int fall) {
        std::string inhalt = test::dateiinhalt(user001() / datei);
        size_t anfang = static_cast<size_t>(fall - 1) * stammsatzlaenge + 1535;
        return inhalt.size() >= anfang + 35 ? trimmen(inhalt.substr(anfang, 35)) : "<fehlt>";
    }
    void rechtsklicken(int zeile) { z(zeile).mausdruecken(10, 10, maus_rechts); }
};

TEST_F(Beschriftungseditor, FallnameInPlanErreichtAlleDreiEbenen) {
    hauptfenster().steuer("modi", 1).klicken();
    ASSERT_EQ(arbeitsebene, 1);
    // Visits cases 2 to 6 so that case 5 has neighbours; case 4 is checked at the end for an edit
    // that hit the wrong record.
    for (int fall = 2; fall <= 6; ++fall) {
        fallnummereingabe = fall;
        fallwechseln();
    }
    hauptfenster().steuer("tdbnumber1").textsetzen("5");
    ASSERT_EQ(fallnummer, 5);
    rechtsklicken(0);
    Steuerelement& text = hauptfenster().steuer("Text1");
    ASSERT_TRUE(hauptfenster().steuer("Eingabefeld").sichtbar());
    EXPECT_TRUE(text.hatfokus());
    // Marks the whole 35-character field so that typing replaces the old name.
    text.markierungsetzen(0, 35);
    text.tippen("Müller, Anna");
    text.tastedruecken(taste::eingabe);
    EXPECT_FALSE(hauptfenster().steuer("Eingabefeld").sichtbar());
    EXPECT_EQ(z(0).beschriftung(), "Müller, Anna");
    EXPECT_EQ(trimmen(fallnamen[4]), "Müller, Anna");
    // Closed first because fallname reads the files directly.
    alledateienschliessen();
    // On disk in Windows-1252.
    for (const char* datei : {"G2011I.13", "G2011P.13", "G2011R.13"}) EXPECT_EQ(fallname(datei, 5), "M\xFCller, Anna") << datei;
    EXPECT_EQ(fallname("G2011P.13", 4), "Personalfall 4");
}

TEST_F(Beschriftungseditor, OeffnenWaehltNichtsUndVerlassenSpeichertNichts) {
    // A choice other than 0, so that an editor selecting the free entry on opening would be
    // noticed.
    Fallkopf[12] = 2;
    rechtsklicken(12);
    ASSERT_TRUE(hauptfenster().steuer("Eingabefeld").sichtbar());
    EXPECT_EQ(Fallkopf[12], 2);
    Steuerelement& text = hauptfenster().steuer("Text1");
    text.markierungsetzen(0, 35);
    text.tippen("Schichtzulage");
    z(0).fokussetzen();  // leaving without Enter
    EXPECT_FALSE(hauptfenster().steuer("Eingabefeld").sichtbar());
    EXPECT_EQ(Fallkopf[12], 2);
    EXPECT_NE(trimmen(auswahleintrag(12, 0)), "Schichtzulage");

    rechtsklicken(12);
    text.markierungsetzen(0, 35);
    text.tippen("Schichtzulage");
    // Enter takes the text over and selects entry 0, unlike the loss of focus above.
    text.tastedruecken(taste::eingabe);
    EXPECT_EQ(Fallkopf[12], 0);
    EXPECT_EQ(trimmen(auswahleintrag(12, 0)), "Schichtzulage");
    EXPECT_EQ(trimmen(stammsatz.beschriftungen[0]), "Schichtzulage");
}

TEST_F(Beschriftungseditor, RechtsklickAufZeileOhneFreienTextOeffnetNichts) {
    rechtsklicken(2);
    EXPECT_FALSE(hauptfenster().steuer("Eingabefeld").sichtbar());
    Fallkopf[4] = 0;  // a civil servant: row 3 is no free caption
    rechtsklicken(3);
    EXPECT_FALSE(hauptfenster().steuer("Eingabefeld").sichtbar());
}

}  // namespace
}  // namespace soldara
