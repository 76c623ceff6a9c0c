// The main window as the program opens it on a fresh folder.
#include "hauptfensterprobe.h"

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
