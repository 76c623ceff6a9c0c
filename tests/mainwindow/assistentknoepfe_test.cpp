// The wizard's start and end buttons and the transition buttons of the sheet.
#include "common/stammsatz.h"
#include "hauptfensterprobe.h"
#include "mainwindow/zeilen/auswahlstand.h"

namespace soldara {
namespace {

class Assistentknoepfe : public test::Hauptfensterprobe {
protected:
    void SetUp() override {
        Hauptfensterprobe::SetUp();
        starten();
    }
    Steuerelement& s(const char* name, int index = -1) { return hauptfenster().steuer(name, index); }
};

TEST_F(Assistentknoepfe, StartImJuniLegtEinenFallAnUndEndeZeigtDasBlattWieder) {
    s("mon", 5).klicken();
    const int vorher = fallanzahl;
    s("Wizard").klicken();
    EXPECT_EQ(monatsnummer, 1);
    EXPECT_EQ(fallanzahl, vorher + 1);
    EXPECT_TRUE(s("Eingabefeld").sichtbar());
    EXPECT_FALSE(s("Abereich", 2).sichtbar());
    EXPECT_FALSE(s("SSPanel1").sichtbar());
    EXPECT_TRUE(s("wiz", 13).sichtbar());

    s("Text1").fokussetzen();
    s("wiz", 13).klicken();
    EXPECT_EQ(assistentschritt, 100);
    EXPECT_TRUE(s("Abereich", 2).sichtbar());
    EXPECT_TRUE(s("SSPanel1").sichtbar());
    EXPECT_TRUE(s("Wizard").sichtbar());
    EXPECT_TRUE(s("tdbnumber1").aktiv());
}

TEST_F(Assistentknoepfe, NameMitEnterFuehrtZumErstenSchritt) {
    s("Wizard").klicken();
    Steuerelement& text = s("Text1");
    text.markierungsetzen(0, 35);
    text.tippen("Neu, Nina");
    // The master-data page of the panel is not part of this build: its notice comes instead.
    skript().antworten(Antwort::ok, "noch nicht gefahrlos");
    text.tastedruecken(taste::eingabe);
    EXPECT_EQ(z(0).beschriftung(), "Neu, Nina");
    EXPECT_TRUE(s("wiz", 2).sichtbar());
    EXPECT_FALSE(s("wiz", 3).sichtbar());
    EXPECT_EQ(seitencode, 23);
}

TEST_F(Assistentknoepfe, UeberleitungOhneDienstalterFragtNachDemDatum) {
    Fallkopf[4] = 0;
    stammsatz.stufenbeginn.clear();
    // The date is asked for where the sheet shows it, line 07, by what the screen shows there.
    skript().antworten(Antwort::ok, "wenn Sie in Zeile 07 den Beginn des");
    s("TVD").sichtbarsetzen(true);
    s("TVD").klicken();
    EXPECT_EQ(skript().protokoll().back().text.find("\"DA\""), std::string::npos);
    Fallkopf[4] = 12;
    skript().antworten(Antwort::ok, "nicht enthalten");
    s("TVD").klicken();
}

}  // namespace
}  // namespace soldara
