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

// An opened list starts on the option in force (or on its first shown entry): Return takes that
// row, whatever row another list, the arrow keys or a click left current before.
TEST_F(Auswahlfenster, OeffnenStelltDieAktuelleZeileAufDieGeltendeOption) {
    Gitter& g = gitter().gitter();
    // A former list left its current row far down.
    z(4).klicken();
    for (int i = 0; i < 20; ++i) gitter().tastedruecken(taste::runter);
    ASSERT_GE(g.zeile(), 6);
    kasten().klicken();
    struct Fall {
        int zeile, inkraft, erwartet;
    } const faelle[] = {
        {28, 3, 3},
        {28, 0, 0},
        {28, 40, 0},  // beyond the list: its first entry
        {4, 30, 30},  // far down a list that scrolls: shown
    };
    for (const Fall& f : faelle) {
        Fallkopf[static_cast<size_t>(f.zeile)] = static_cast<int16_t>(f.inkraft);
        z(f.zeile).klicken();
        ASSERT_TRUE(kasten().sichtbar()) << f.zeile;
        EXPECT_EQ(g.zeile(), f.erwartet) << f.zeile << " " << f.inkraft;
        EXPECT_GE(f.erwartet, g.oberstezeile()) << f.zeile;
        EXPECT_LE(g.zeilenoben(f.erwartet) + g.zeilenhoehe(f.erwartet), gitter().hoehe()) << f.zeile;
        kasten().klicken();
    }
    // Return right after opening keeps the option; Down then Return takes the next one.
    Fallkopf[28] = 3;
    z(28).klicken();
    gitter().fokussetzen();
    gitter().tastedruecken(taste::eingabe);
    EXPECT_FALSE(kasten().sichtbar());
    EXPECT_EQ(Fallkopf[28], 3);
    z(28).klicken();
    gitter().fokussetzen();
    gitter().tastedruecken(taste::runter);
    gitter().tastedruecken(taste::eingabe);
    EXPECT_FALSE(kasten().sichtbar());
    EXPECT_EQ(Fallkopf[28], 4);
    EXPECT_EQ(z(28).beschriftung(), auswahleintrag(28, 4));
}

}  // namespace
}  // namespace soldara
