// A pay clerk's walk on a fresh folder: a salary by agreement, its gross on line 7, the tax
// class from the option box of row 50, the net on the payout line, the change carried into a
// later month, and a restart that shows the same.
#include "hauptfensterprobe.h"
#include "mainwindow/rechenblatt.h"
#include "platform/zahlformat.h"

namespace soldara {
namespace {

class Durchgang : public test::Hauptfensterprobe {};

TEST_F(Durchgang, GehaltNachVereinbarungVomEintragBisZumNeustart) {
    starten();
    Formular& f = hauptfenster();
    ASSERT_EQ(Fallkopf[4], 25);  // the blank case is a salary by agreement: no pay table needed
    t(7).klicken();
    t(7).markierungsetzen(0, 20);
    t(7).tippen("3000");
    t(7).tastedruecken(taste::eingabe);
    EXPECT_EQ(Rechenspalte[7], 300000);

    // The tax class: the option box of row 50, its fourth entry.
    z(50).klicken();
    ASSERT_TRUE(f.steuer("Kcombo").sichtbar());
    Gitter& g = f.steuer("zgrid").gitter();
    ASSERT_GT(g.zeilen(), 3);
    f.steuer("zgrid").zelleklicken(3, 1);
    EXPECT_FALSE(f.steuer("Kcombo").sichtbar());
    EXPECT_EQ(Fallkopf[50], 3);
    const int32_t netto = Rechenspalte[45];
    EXPECT_GT(netto, 0);
    EXPECT_LT(netto, 300000);
    // The payout in the sheet's amount form, like every other line.
    EXPECT_EQ(t(45).text(), zahlformatieren(netto / 100.0, "###,##0.00"));

    // July carries both changes; its net is its own (the deductions look at the year so far).
    f.steuer("mon", 6).klicken();
    EXPECT_EQ(Rechenspalte[7], 300000);
    EXPECT_EQ(Fallkopf[50], 3);
    const int32_t juli = Rechenspalte[45];
    EXPECT_GT(juli, 0);

    formularezuruecksetzen();
    hauptfensteranmelden();
    starten();
    EXPECT_EQ(monatsnummer, 7);
    EXPECT_EQ(Rechenspalte[7], 300000);
    EXPECT_EQ(Rechenspalte[45], juli);
}

}  // namespace
}  // namespace soldara
