// The user-area pages in the assembled program, on a page laid out as its builder lays it out
// (ten list boxes of ten areas, the administrator's code field, the group labels): entering an
// area with its password, a wrong one, a change of it, the administrator's first use, renaming
// and the reset.

#include <gtest/gtest.h>

#include <string>

#include "common/satzkodierung.h"
#include "mainwindow/hauptdienste.h"
#include "panel/seitenverteiler.h"
#include "panel/tablett.h"
#include "programmfixture.h"
#include "storage/benutzerregister.h"

namespace soldara {
namespace {

// The fixture registers its own short page builder, gives area 5 a password and opens the page, so
// each test begins with area 1 still active. The tests then act through the controls: a list
// choice picks the area, and Enter in a password field submits it. Results are read from the page,
// the global area number and folder, and the password check.
class Benutzerverwaltung : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        seitenbauerregistrieren("benutzerseitezeigen", [] {
            Formular& f = tablett();
            for (int b = 0; b <= 9; ++b) {
                Steuerelement& liste = f.steuer("combo", b);
                liste.listeleeren();
                // List b holds areas 10b+1 to 10b+10, so list 3 shows 31 to 40.
                for (int n = 10 * b + 1; n <= 10 * b + 10; ++n)
                    liste.eintraghinzufuegen(std::to_string(n) + "." + zeichenanfang(registersatzlesen(n).bezeichnung + std::string(35, ' '), 35));
                liste.sichtbarsetzen(true);
                f.steuer("Text", b + 1).sichtbarsetzen(true);
                f.steuer("Text", b + 1).textsetzen(trimmen(registersatzlesen(101 + b).bezeichnung));
            }
            f.steuer("Text", 0).sichtbarsetzen(true);
            f.steuer("SSCommand7").beschriftungsetzen("Schließen");
            f.steuer("SSCommand7").sichtbarsetzen(true);
            seitencode = 208;
        });
        ASSERT_TRUE(bereichspasswortsetzen(5, "geheim"));
        hauptdienste.tablettseitezeigen(207);
    }
    // Subtracting one first keeps multiples of ten in their own list: area 10 is list 0, index 9,
    // and area 11 is list 1, index 0.
    static void bereichwaehlen(int nummer) { tablett().steuer("combo", (nummer - 1) / 10).listenindexsetzen((nummer - 1) % 10); }
    static void eintippen(const char* feld, const std::string& text, int index = -1) {
        Steuerelement& f = tablett().steuer(feld, index);
        f.fokussetzen();
        f.textsetzen("");
        f.tippen(text);
        f.tastedruecken(taste::eingabe);
    }
};

TEST_F(Benutzerverwaltung, FalschesUndRichtigesPasswort) {
    bereichwaehlen(5);
    EXPECT_TRUE(tablett().steuer("Eingabe1").sichtbar());
    EXPECT_FALSE(tablett().steuer("Label", 2).sichtbar()) << "no default password to show";
    EXPECT_EQ(benutzernummer, 1) << "the choice alone switches nothing";

    // The answer is queued before typing because the dialog comes up during Enter. "Geheim"
    // differs from the password only in its capital, so case must count.
    dialogskript().antworten(Antwort::ok, "stimmt mit dem Paßwort nicht überein");
    eintippen("Eingabe1", "Geheim");
    EXPECT_FALSE(tablett().steuer("Eingabe1").sichtbar());
    EXPECT_EQ(benutzernummer, 1);
    EXPECT_EQ(benutzerordner, "User001");

    // The refusal hid the password field, so the area is chosen again.
    bereichwaehlen(5);
    eintippen("Eingabe1", "geheim");
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_EQ(benutzernummer, 5);
    EXPECT_EQ(benutzerordner, "User005");
}

TEST_F(Benutzerverwaltung, PasswortAendern) {
    bereichwaehlen(5);
    // The new password and its repeat go in first, as Enter in Eingabe1 with the old password
    // triggers the change.
    eintippen("Eingabe2", "neu1");
    eintippen("Eingabe3", "neu2");
    dialogskript().antworten(Antwort::ok, "stimmt mit dem Paßwort nicht überein");
    eintippen("Eingabe1", "geheim");
    // A mismatched repeat must leave the old password valid.
    EXPECT_TRUE(bereichspasswortpruefen(5, "geheim"));

    bereichwaehlen(5);
    eintippen("Eingabe2", "neu");
    eintippen("Eingabe3", "neu");
    eintippen("Eingabe1", "geheim");
    EXPECT_TRUE(bereichspasswortpruefen(5, "neu"));
    EXPECT_FALSE(bereichspasswortpruefen(5, "geheim"));
    // A successful change also enters the area.
    EXPECT_EQ(benutzerordner, "User005");
}

}  // namespace
}  // namespace soldara
