// The page of the guaranteed percentages of part-time retirement in the assembled program: opened
// through the panel's page table, stored with the year at once, the defaults one click away.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/programmfixture.h"
#include "calc/jahreswerte.h"
#include "common/jahresvorgaben.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/fenster.h"
#include "storage/jahresvorgaben.h"
#include "storage/jahreswechsel.h"

namespace soldara {
namespace {

class Atzvorgaben : public test::Programmtest {
protected:
    static Steuerelement& s(const char* name, int index = -1) { return tablett().steuer(name, index); }
    static void oeffnen() {
        ASSERT_TRUE(hauptdienste.tablettseitezeigen);
        hauptdienste.tablettseitezeigen(83);
        ASSERT_TRUE(formulargeladen("Tablett"));
        ASSERT_TRUE(tablett().sichtbar());
    }
    // The percentage as the year's record holds it on disk: value - 70 at byte 4624.
    static int32_t gespeichert(int jahr, size_t stelle) {
        const std::vector<std::byte> satz = jahresvorgabendatei.lesen(static_cast<size_t>(jahr - jahresvorgabenersterjahr));
        int32_t wert = 0;
        std::memcpy(&wert, satz.data() + stelle, sizeof wert);
        return wert;
    }
};

TEST_F(Atzvorgaben, WahlWirdGespeichertUndVorgabewerteStellenZurueck) {
    jahrwaehlen(2012);
    fallwaehlen(1);
    const std::vector<std::byte> vorher = jahresvorgabendatei.lesen(static_cast<size_t>(2012 - jahresvorgabenersterjahr));
    oeffnen();
    EXPECT_EQ(s("zeile", 1).beschriftung(), "Altersteilzeit 2012");
    EXPECT_EQ(s("SSCommand5").beschriftung(), "Vorgabewerte");
    for (int liste : {1, 2}) {
        ASSERT_EQ(s("combo", liste).listenanzahl(), 31u) << liste;
        EXPECT_EQ(s("combo", liste).eintrag(13), "83") << liste;
        EXPECT_EQ(s("combo", liste).listenindex(), 13) << liste;
    }
    EXPECT_EQ(jahresvorgabendatei.lesen(static_cast<size_t>(2012 - jahresvorgabenersterjahr)), vorher)
        << "opening the page stores nothing";

    s("combo", 2).listenindexsetzen(0);   // civil servants 70 %
    s("combo", 1).listenindexsetzen(17);  // employees 87 %
    EXPECT_EQ(atzaufstockungbeamte, 70);
    EXPECT_EQ(atzaufstockungangestellte, 87);
    EXPECT_EQ(gespeichert(2012, 4624), 0);
    EXPECT_EQ(gespeichert(2012, 4620), 17);

    s("SSCommand5").klicken();
    EXPECT_EQ(atzaufstockungbeamte, 83);
    EXPECT_EQ(atzaufstockungangestellte, 83);
    EXPECT_EQ(gespeichert(2012, 4624), 13);
    EXPECT_EQ(gespeichert(2012, 4620), 13);

    s("SSCommand4").klicken();
    EXPECT_FALSE(formulargeladen("Tablett") && tablett().sichtbar());
}

// A percentage outside the lists (a damaged or foreign record) is shown and used as 83.
TEST_F(Atzvorgaben, UngueltigerWertGiltAls83) {
    fallwaehlen(1);
    atzaufstockungangestellte = 140;
    atzaufstockungbeamte = 12;
    oeffnen();
    EXPECT_EQ(s("combo", 1).listenindex(), 13);
    EXPECT_EQ(s("combo", 2).listenindex(), 13);
    EXPECT_EQ(atzaufstockungangestellte, 83);
    EXPECT_EQ(atzaufstockungbeamte, 83);
}

}  // namespace
}  // namespace soldara
