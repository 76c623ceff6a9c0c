// The category table of part-time retirement on the main window, as the program wires it.
#include <gtest/gtest.h>

#include <string>

#include "app/programmfixture.h"
#include "common/arbeitsstand.h"
#include "mainwindow/hauptdienste.h"
#include "platform/fenster.h"

namespace soldara {
namespace {

// Drives the category table through clicks on the main window and reads the result back from panel
// visibility and grid cells. The tests share one employee case shown in March, and the table and
// the sheet trade places: when SSPanel6 shows, SSPanel1 is hidden. The table opens from the header
// button or a category letter and closes by the button or a click on the grid. The last test first
// fills the same grid with the occupation index, so leftovers would show.
class Kategorientabelle : public test::Programmtest {
protected:
    Steuerelement& s(const char* name, int index = -1) { return formular("form1").steuer(name, index); }
    Gitter& tabelle() { return s("MSFlexGrid1").gitter(); }
    // An employee (TV-L) whose row 22 the user set to part-time retirement.
    void altersteilzeitfall() {
        fallerfassen(1, [](int) {
            Fallkopf[4] = 12;
            Fallkopf[22] = 2;
        });
        monatzeigen(3);
    }
};

TEST_F(Kategorientabelle, KopfknopfOeffnetUndSchliesst) {
    altersteilzeitfall();
    s("SSCommand2").klicken();
    ASSERT_TRUE(s("SSPanel6").sichtbar());
    EXPECT_FALSE(s("SSPanel1").sichtbar());
    EXPECT_EQ(tabelle().zeilen(), 23);
    EXPECT_EQ(tabelle().festzeilen(), 9);
    EXPECT_EQ(tabelle().textmatrix(10, 0), "B) Ohne Beispiel");
    EXPECT_EQ(tabelle().textmatrix(22, 4), "ja");
    EXPECT_EQ(tabelle().textmatrix(14, 1), "-");
    EXPECT_EQ(tabelle().textmatrix(2, 4), "auf\r83 %\rdes\rVoll-\rzeit-\rNetto-\rentgelts");
    EXPECT_EQ(tabelle().zeilenhoehe(5), 0);
    s("SSCommand2").klicken();
    EXPECT_FALSE(s("SSPanel6").sichtbar());
    EXPECT_TRUE(s("SSPanel1").sichtbar());
}

TEST_F(Kategorientabelle, KategorieklickMarkiertDieZeileDerKategorie) {
    altersteilzeitfall();
    const std::string buchstaben = "ABCDEFabcdefg";
    const size_t vorher = buchstaben.find(s("bru", 11).beschriftung());
    // Without this stop a caption outside the list would go unnoticed: npos + 1 wraps to 0, which
    // reads as category A.
    ASSERT_NE(vorher, std::string::npos);
    s("bru", 11).klicken();  // the next category
    // The letters run in a ring of 13: from f (11) the click leads to g (12), from g back to A
    // (0).
    const int kategorie = static_cast<int>((vorher + 1) % 13);
    EXPECT_EQ(s("bru", 11).beschriftung(), std::string(1, buchstaben[static_cast<size_t>(kategorie)]));
    ASSERT_TRUE(s("SSPanel6").sichtbar());
    // Row 15 lies between the two letter groups and holds no category: F (5) is in row 14, a (6)
    // in row 16, g (12) in row 22.
    const int zeile = kategorie <= 5 ? 9 + kategorie : 10 + kategorie;
    for (int z = 9; z <= 22; ++z) {
        if (z == 15) continue;
        EXPECT_EQ(tabelle().zellhintergrund(z, 0), z == zeile ? grundfarbe(14) : grundfarbe(15)) << z;
    }
    s("MSFlexGrid1").klicken();
    EXPECT_FALSE(s("SSPanel6").sichtbar());
    EXPECT_TRUE(s("SSPanel1").sichtbar());
}

TEST_F(Kategorientabelle, OhneAltersteilzeitTutDerKopfknopfNichts) {
    // Row 22 is left unset here, the one difference from the shared case.
    fallerfassen(1, [](int) { Fallkopf[4] = 12; });
    monatzeigen(3);
    s("SSCommand2").klicken();
    EXPECT_FALSE(s("SSPanel6").sichtbar());
}

// The occupation index draws into the same grid; the category table shown afterwards carries
// none of its marks or fonts.
TEST_F(Kategorientabelle, NachDemBerufsindexOhneDessenMarken) {
    altersteilzeitfall();
    befehlscode = 5;
    hauptdienste.zeileniconauswerten();
    // Proves the index really set bold here; otherwise the later check for its absence would pass
    // for nothing.
    ASSERT_TRUE(tabelle().zellfett(3, 0));
    s("MSFlexGrid1").zelleklicken(3, 0);  // in part-time retirement any click closes the index
    // The header button toggles, so the panel must be closed before the next click can open it.
    ASSERT_FALSE(s("SSPanel6").sichtbar());
    s("SSCommand2").klicken();
    ASSERT_TRUE(s("SSPanel6").sichtbar());
    EXPECT_FALSE(s("MSFlexGrid1").schrift().unterstrichen);
    EXPECT_FALSE(s("MSFlexGrid1").schrift().fett);
    EXPECT_FALSE(tabelle().zellfett(3, 0));
    EXPECT_EQ(tabelle().zellvordergrund(0, 0), -1);
    // Row 29 lies beyond the category table's 23 rows, so cells it doesn't fill itself must be
    // reset too.
    EXPECT_EQ(tabelle().zellhintergrund(29, 2), -1);
    EXPECT_EQ(tabelle().festzeilen(), 9);
}

}  // namespace
}  // namespace soldara
