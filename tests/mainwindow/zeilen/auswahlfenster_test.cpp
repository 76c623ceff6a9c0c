// The option box on the main window: an option button opens its row's box, a click on an entry
// stores, recalculates and captions it.
#include "common/auswahllisten.h"
#include "mainwindow/hauptfensterprobe.h"

namespace soldara {
namespace {

class Auswahlfenster : public test::Hauptfensterprobe {
protected:
    void SetUp() override {
        Hauptfensterprobe::SetUp();
        starten();
    }
    Steuerelement& kasten() { return hauptfenster().steuer("Kcombo"); }
    Steuerelement& gitter() { return hauptfenster().steuer("zgrid"); }
    // A click on entry i of the box, as the mouse gives it.
    void eintragklicken(int i) {
        Gitter& g = gitter().gitter();
        int32_t y = g.zeilenhoehe(i) / 2;
        for (int r = 0; r < i; ++r) y += g.zeilenhoehe(r);
        gitter().klicken(g.spaltenbreite(0) + 100, y);
    }
};

TEST_F(Auswahlfenster, KnopfOeffnetBoxUndEintragWirdGespeichert) {
    z(28).klicken();
    ASSERT_TRUE(kasten().sichtbar());
    EXPECT_EQ(gitter().gitter().zeilen(), 7);
    EXPECT_EQ(gitter().gitter().textmatrix(0, 0), "01");
    EXPECT_EQ(gitter().gitter().textmatrix(2, 1), auswahleintrag(28, 2));
    // The box of a right-half row covers the left half from the window's edge.
    EXPECT_EQ(kasten().links(), 0);
    eintragklicken(2);
    EXPECT_FALSE(kasten().sichtbar());
    EXPECT_EQ(Fallkopf[28], 2);
    EXPECT_EQ(aenderungscode, 128);
    EXPECT_EQ(z(28).beschriftung(), auswahleintrag(28, 2));
    EXPECT_EQ(monatsauszuglesen(1).fallkopf[28], 2);
}

TEST_F(Auswahlfenster, ListeMitPlatzDarueberZeigtSichGanz) {
    // Row 28's anchor lies low in the box; its seven entries move up rather than scroll.
    z(28).klicken();
    ASSERT_TRUE(kasten().sichtbar());
    const Gitter& g = gitter().gitter();
    EXPECT_FALSE(g.senkrechteleiste());
    EXPECT_LE(gitter().oben() + gitter().hoehe(), kasten().hoehe());
    // Its note keeps clear of the list.
    Steuerelement& hilfe = hauptfenster().steuer("Anleitungstext1");
    if (hilfe.tatsaechlichsichtbar()) {
        EXPECT_LE(hilfe.oben() + hilfe.hoehe(), gitter().oben());
    }
}

TEST_F(Auswahlfenster, ZeileVierZeigtDieDienstverhaeltnisse) {
    z(4).klicken();
    ASSERT_TRUE(kasten().sichtbar());
    EXPECT_EQ(gitter().gitter().zeilen(), 38);
    EXPECT_EQ(gitter().gitter().textmatrix(11, 1), "TV-Länder / TV-Hessen");
    // A left-half row's box lies over the right half.
    EXPECT_EQ(kasten().links(), hauptfenster().steuer("SSPanel1").links());
    // Opening the job-title box leaves the job title alone.
    const int16_t titel = Fallkopf[6];
    z(5).klicken();
    EXPECT_EQ(Fallkopf[6], titel);
}

}  // namespace
}  // namespace soldara
