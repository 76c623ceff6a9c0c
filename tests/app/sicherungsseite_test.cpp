// Page 1234 in the assembled program: three generations made as at program end, the restore of
// one after the question with its date, the program started anew on it, and the switch for the
// copy at program end.

#include <gtest/gtest.h>

#include <string>

#include "mainwindow/zeilen/beschriftungseditor.h"
#include "mainwindow/hauptdienste.h"
#include "panel/sicherungsseite.h"
#include "panel/tablett.h"
#include "programmfixture.h"
#include "storage/einstellungen.h"
#include "storage/tresor.h"

namespace soldara {
namespace {

class Sicherungsseite : public test::Programmtest {
protected:
    void fallbenennen(int fall, const std::string& name) {
        fallwaehlen(fall);
        zeilenwahl = 0;
        beschriftungseditoroeffnen();
        beschriftungspeichern(name);
    }
};

TEST_F(Sicherungsseite, ZuruecksetzenNachFrageUndNeustart) {
    // Three program ends, each after another name of case 1: "Drei" is the newest generation.
    for (const char* name : {"Eins", "Zwei", "Drei"}) {
        fallbenennen(1, name);
        alledateienschliessen();
        tresoraktivieren();
        arbeitsdateienoeffnen();
    }
    fallbenennen(1, "Heute");

    hauptdienste.tablettseitezeigen(1234);
    Formular& t = tablett();
    const std::string mitte = generationsdatum(benutzer() / "Backup2");
    ASSERT_FALSE(mitte.empty());
    EXPECT_EQ(t.steuer("Kasten", 2).beschriftung(), "Mittlere Kopie vom " + mitte);
    EXPECT_TRUE(t.steuer("SSCommand3").aktiv());

    dialogskript().antworten(Antwort::nein, mitte);
    t.steuer("SSCommand2").klicken();
    EXPECT_EQ(fallnamelesen(1), "Heute");

    dialogskript().antworten(Antwort::ja, mitte);
    t.steuer("SSCommand2").klicken();
    EXPECT_FALSE(formulargeladen("Tablett"));
    // The program runs again on the restored folder; the state before is kept aside.
    EXPECT_EQ(fallnamen[0], "Zwei");
    EXPECT_EQ(fallnamelesen(1), "Zwei");
    EXPECT_TRUE(generationvollstaendig(benutzer() / "Backup1")) << "the generations are untouched";
    EXPECT_TRUE(std::filesystem::exists(benutzer() / sicherheitskopie));
}

TEST_F(Sicherungsseite, UnvollstaendigeGenerationNichtWiederherstellbar) {
    alledateienschliessen();
    tresoraktivieren();
    arbeitsdateienoeffnen();
    hauptdienste.tablettseitezeigen(1234);
    Formular& t = tablett();
    EXPECT_TRUE(t.steuer("SSCommand1").aktiv());
    EXPECT_FALSE(t.steuer("SSCommand2").aktiv());
    EXPECT_EQ(t.steuer("Kasten", 3).beschriftung(), "Älteste Kopie: nicht vollständig");
}

TEST_F(Sicherungsseite, SchalterWechseltNurBeimKlick) {
    einstellungssatz.tresoraus = 1;
    hauptdienste.tablettseitezeigen(1234);
    Steuerelement& kasten = tablett().steuer("Check", 0);
    EXPECT_EQ(kasten.beschriftung(), "Deaktiviert");
    EXPECT_EQ(kasten.wert(), 0);
    kasten.fokussetzen();
    EXPECT_EQ(einstellungssatz.tresoraus, 1) << "the focus alone flips nothing";
    kasten.klicken();
    EXPECT_EQ(einstellungssatz.tresoraus, 0);
    EXPECT_EQ(kasten.beschriftung(), "Aktiviert");
    EXPECT_EQ(kasten.wert(), 1);
    kasten.klicken();
    EXPECT_EQ(einstellungssatz.tresoraus, 1);
    EXPECT_EQ(kasten.beschriftung(), "Deaktiviert");
    tablett().steuer("SSCommand4").klicken();
    EXPECT_FALSE(formulargeladen("Tablett"));
}

}  // namespace
}  // namespace soldara
