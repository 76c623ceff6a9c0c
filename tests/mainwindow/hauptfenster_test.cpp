// The main window as the program opens it on a fresh folder.
#include "hauptfensterprobe.h"
#include "storage/einstellungen.h"

namespace soldara {
namespace {

class Hauptfenster : public test::Hauptfensterprobe {};

TEST_F(Hauptfenster, FrischerOrdnerStartetAufDemGezeichnetenBlatt) {
    starten();
    Formular& f = hauptfenster();
    EXPECT_TRUE(f.sichtbar());
    EXPECT_EQ(f.beschriftung(), "SOLDARA 2011");
    EXPECT_EQ(fallnummer, 1);
    EXPECT_EQ(monatsnummer, 1);
    EXPECT_EQ(f.steuer("tdbnumber1").text(), "1");
    EXPECT_EQ(f.steuer("z", 0).beschriftung(), "Personalfall 1");
    // January's tab is the selected one, and the sheet shows the blank case's working time.
    EXPECT_EQ(f.steuer("mon", 0).aussenfase(), 1);
    EXPECT_EQ(f.steuer("mon", 1).aussenfase(), 2);
    EXPECT_EQ(t(0).text(), "38,50");
    EXPECT_EQ(f.steuer("SSPanel12").beschriftung().substr(0, 5), "Netto");
}

}  // namespace
}  // namespace soldara

namespace soldara {
namespace {

class Auswahlknoepfe : public test::Hauptfensterprobe {
protected:
    void SetUp() override {
        Hauptfensterprobe::SetUp();
        starten();
    }
};

TEST_F(Auswahlknoepfe, MonatsreiterZeigtDenMonatUndDasJahr) {
    Formular& f = hauptfenster();
    f.steuer("mon", 2).klicken();
    EXPECT_EQ(monatsnummer, 3);
    EXPECT_EQ(Fallkopf[20], 2);
    EXPECT_EQ(f.steuer("mon", 2).aussenfase(), 1);
    EXPECT_EQ(f.steuer("mon", 0).aussenfase(), 2);
    EXPECT_TRUE(f.steuer("tdbnumber1").aktiv());
    // The year view disables the case field; a year button there is refused with a message.
    f.steuer("mon", 12).klicken();
    EXPECT_EQ(monatsnummer, 13);
    EXPECT_FALSE(f.steuer("tdbnumber1").aktiv());
    skript().antworten(Antwort::ok, "Ein Jahreswechsel ist nur möglich");
    f.steuer("year", 2).klicken();
    EXPECT_EQ(arbeitsjahr, 2011);
}

TEST_F(Auswahlknoepfe, FallnummerfeldBleibtImBereich) {
    Steuerelement& fall = hauptfenster().steuer("tdbnumber1");
    fall.hochdrehen();  // the spare case 1 is the last record
    EXPECT_EQ(fallnummer, 1);
    EXPECT_EQ(fall.text(), "1");
    // Beyond the last record: refused with a message, no case made, the case shown stays.
    skript().antworten(Antwort::ok, "Einen Personalfall 2 gibt es nicht: die Liste reicht von 1 bis 1.");
    fall.textsetzen("2");
    EXPECT_EQ(skript().offen(), 0u);
    EXPECT_EQ(fallnummer, 1);
    EXPECT_EQ(fallanzahl, 1);
    EXPECT_EQ(fall.text(), "1");
    fall.textsetzen("abc");
    EXPECT_EQ(fallnummer, 1);
    EXPECT_EQ(fall.text(), "1");
}

}  // namespace
}  // namespace soldara

namespace soldara {
namespace {

class Fensterleben : public test::Hauptfensterprobe {};

TEST_F(Fensterleben, SchliessenSpeichertLageUndSichertNachSchalter) {
    starten();
    hauptfenster().lagesetzen(300, 450, 11000, 9000);
    ASSERT_TRUE(hauptfenster().schliessenanfragen());
    EXPECT_TRUE(std::filesystem::exists(user001() / "Backup1" / "G2011I.1"));
    hauptfenstergeometrie = {};
    einstellungenladen();
    EXPECT_EQ(hauptfenstergeometrie.links, 300);
    EXPECT_EQ(hauptfenstergeometrie.oben, 450);
    EXPECT_EQ(hauptfenstergeometrie.breite, 11000);
    EXPECT_EQ(hauptfenstergeometrie.hoehe, 9000);

    // With the backup switched off the program ends without one.
    std::filesystem::remove_all(user001() / "Backup1");
    starten();
    einstellungssatz.tresoraus = 1;
    ASSERT_TRUE(hauptfenster().schliessenanfragen());
    EXPECT_FALSE(std::filesystem::exists(user001() / "Backup1"));
}

TEST_F(Fensterleben, AktivierenZeigtNeuWennEinAnderesFensterDenFallGeaendertHat) {
    starten();
    formularanmelden("Nebenfenster", [](Formular&) {});
    formular("Nebenfenster").zeigen();  // another window, which changes the case
    Rechenspalte[7] = 123456;
    neuanzeigemerker = 1;
    hauptfenster().aktivieren();  // the user returns to the main window
    EXPECT_EQ(neuanzeigemerker, 0);
    EXPECT_NE(Rechenspalte[7], 123456);
}

}  // namespace
}  // namespace soldara
