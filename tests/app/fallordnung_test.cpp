// Page 150 in the assembled program: a clerk names four cases, marks one by clicking its name,
// moves it up and down, deletes one after the question, sorts all and leaves the page; the case
// files of every level follow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/stammsatz.h"
#include "mainwindow/beschriftungseditor.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "programmfixture.h"
#include "storage/fallverwaltung.h"

namespace soldara {
namespace {

class Fallordnung : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        const char* namen[] = {"Dora", "Anton", "Cäsar", "Berta"};
        for (int n = 1; n <= 4; ++n) {
            fallwaehlen(n);
            zeilenwahl = 0;
            beschriftungseditoroeffnen();
            beschriftungspeichern(namen[n - 1]);
        }
    }
    // The names of records 1 to `fallanzahl` in the year file of level `ebene`.
    std::vector<std::string> namenin(int ebene) const {
        const std::string inhalt = test::dateiinhalt(benutzer() / falldateiname(arbeitsjahr, ebene, 13));
        std::vector<std::string> namen;
        for (size_t r = 0; (r + 1) * stammsatzlaenge <= inhalt.size(); ++r) {
            std::array<std::byte, stammsatzlaenge> roh{};
            std::memcpy(roh.data(), inhalt.data() + r * stammsatzlaenge, roh.size());
            namen.push_back(trimmen(stammsatzdekodieren(roh).fallname));
        }
        return namen;
    }
    static Formular& seite() { return tablett(); }
    static std::string zeile10() { return tablett().steuer("Kasten", 10).beschriftung(); }
};

TEST_F(Fallordnung, VerschiebenLoeschenSortierenUndVerlassen) {
    hauptdienste.tablettseitezeigen(150);
    ASSERT_TRUE(seite().sichtbar());
    EXPECT_EQ(seite().steuer("Kasten", 21).beschriftung(), "N A M E N");
    // The page opens at the current case, the last one named.
    EXPECT_EQ(zeile10(), "Berta");
    EXPECT_EQ(seite().steuer("zeile", 10).beschriftung(), "4");
    EXPECT_EQ(seite().steuer("Kasten", 11).beschriftung(), "") << "the spare is not listed";
    EXPECT_EQ(seite().steuer("zeile", 11).beschriftung(), "5");

    // A click on the name two rows up marks record 2.
    seite().steuer("Kasten", 8).klicken();
    EXPECT_EQ(zeile10(), "Anton");
    seite().steuer("SSCommand1").klicken();  // nach oben
    EXPECT_EQ(zeile10(), "Anton");
    EXPECT_EQ(seite().steuer("zeile", 10).beschriftung(), "1");
    for (int ebene = 0; ebene <= 2; ++ebene)
        EXPECT_EQ(namenin(ebene), (std::vector<std::string>{"Anton", "Dora", "Cäsar", "Berta", "Personalfall 5"})) << ebene;
    // Up on the first record changes nothing.
    const auto vorher = test::ordnerinhalt(benutzer());
    seite().steuer("SSCommand1").klicken();
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(benutzer())).empty());
    seite().steuer("SSCommand2").klicken();  // nach unten: back again
    EXPECT_EQ(namenin(1)[0], "Dora");
    EXPECT_EQ(seite().steuer("zeile", 10).beschriftung(), "2");

    // Deleting asks with number and name; "Nein" keeps everything.
    dialogskript().antworten(Antwort::nein, "Personalfall 2 (Anton)");
    seite().steuer("SSCommand5").klicken();
    EXPECT_EQ(fallanzahl, 5);
    dialogskript().antworten(Antwort::ja, "Personalfall 2 (Anton)");
    seite().steuer("SSCommand5").klicken();
    EXPECT_EQ(fallanzahl, 4);
    EXPECT_EQ(namenin(2), (std::vector<std::string>{"Dora", "Cäsar", "Berta", "Personalfall 4"}));
    EXPECT_TRUE(seite().sichtbar()) << "the page is built again";

    seite().steuer("SSCommand6").klicken();
    EXPECT_EQ(seite().steuer("SSCommand6").beschriftung(), "Sortierung abgeschlossen.");
    EXPECT_EQ(namenin(0), (std::vector<std::string>{"Berta", "Cäsar", "Dora", "Personalfall 4"}));
    EXPECT_EQ(zeile10(), "Berta");

    // Leaving by a click on the main window keeps a blank spare and shows the current case.
    formular("form1").aktivieren();
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_EQ(fallanzahl, 4) << "the spare left by the deletion serves, no second one";
    EXPECT_EQ(fallnamen[3], "Personalfall 4");
}

TEST_F(Fallordnung, SchliessenZeigtFallEins) {
    hauptdienste.tablettseitezeigen(150);
    seite().steuer("SSCommand3").klicken();
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_EQ(fallnummer, 1);
    EXPECT_EQ(fallnamen[0], "Dora");
}

}  // namespace
}  // namespace soldara
