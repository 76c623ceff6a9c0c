// A whole month from a fixture pay table to the gross lines and the payout, without the deduction
// steps: an employee under the municipal agreement at half time, and a married civil servant.

#include <gtest/gtest.h>

#include "calc/monatsberechnung.h"
#include "rechenfall.h"
#include "testhilfe/monatsspeicher.h"
#include "testhilfe/tariftabellen.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

class Monatsablauf : public ::testing::Test {
protected:
    test::Tempordner ordner;
    void tabelle(const test::Tarifinhalt& inhalt) {
        test::jahrestabellenschreiben(ordner.pfad(), 2011, inhalt);
        test::tarifdateienoeffnen(ordner.pfad(), 2011);
    }
    void TearDown() override { test::tarifdateienschliessen(); }
};

TEST_F(Monatsablauf, AngestellteTeilzeitImMaerz) {
    Tarifsatz entgelt;
    for (int s = 0; s <= 5; ++s) entgelt.betraege[static_cast<size_t>(s)] = 250000 + 5000 * s;
    Tarifsatz zulagen;
    zulagen.betraege[4] = 5000;
    tabelle({{200 + 8, entgelt}, {627 + 30, zulagen}});

    test::rechenfallvorbereiten(2011, 2);
    test::Monatsspeicher speicher;
    Fallkopf[4] = 12;   // municipal agreement
    Fallkopf[5] = 8;
    Fallkopf[7] = 3;
    Fallkopf[8] = 1;    // no family allowance
    Fallkopf[10] = 2;   // capital-forming benefit 6.65
    Fallkopf[13] = 40;  // allowance band 2, column 4
    Eingabespalte[1] = 1925000;
    monatberechnen();

    EXPECT_EQ(tarifsatznummer, 208);
    EXPECT_EQ(Rechenspalte[7], 265000);
    EXPECT_EQ(Rechenspalte[8], 0);
    EXPECT_EQ(Rechenspalte[10], 665);
    EXPECT_EQ(Rechenspalte[13], 5000);
    EXPECT_EQ(Rechenspalte[17], 0);
    EXPECT_EQ(Rechenspalte[20], 270665);
    EXPECT_EQ(Rechenspalte[21], 132500 + 333 + 2500);
    EXPECT_EQ(Rechenspalte[22], 135333);
    EXPECT_EQ(Rechenspalte[45], 135333);
    EXPECT_EQ(speicher.schreibungen, 1);
    EXPECT_EQ(speicher.monate[3].spalte[22], 135333);
}

TEST_F(Monatsablauf, VerheirateterBeamterMitVersorgungsumlage) {
    Tarifsatz besoldung;
    besoldung.betraege[5] = 310000;
    besoldung.betraege[16] = 12000;
    besoldung.betraege[17] = 10000;
    besoldung.betraege[25] = 2000;
    tabelle({{5 * 660 + 1 + 9, besoldung}});

    test::rechenfallvorbereiten(2011, 2);
    test::Monatsspeicher speicher;
    Fallkopf[2] = 5;
    Fallkopf[4] = 0;
    Fallkopf[5] = 9;
    Fallkopf[7] = 5;
    Fallkopf[8] = 2;    // married, one child
    Fallkopf[25] = 0;   // pension allocation by the Land's rate
    stufenzahl = 12;
    versorgungssaetze.fill(3000);
    sonderzahlungssatzpuffer = Sonderzahlungssatz{};
    sonderzahlungssatzpuffer.laufendgehaltprozent[9] = 2.5f;  // A 11 is besoldungsindex 9
    monatberechnen();

    EXPECT_EQ(besoldungsindex, 9);
    EXPECT_EQ(Rechenspalte[7], 310000);
    EXPECT_EQ(Rechenspalte[8], 22000);
    EXPECT_EQ(Rechenspalte[9], 2000);
    EXPECT_EQ(Rechenspalte[17], 7800);
    EXPECT_EQ(Rechenspalte[20], 341800);
    EXPECT_EQ(Rechenspalte[22], 341800);
    EXPECT_EQ(Rechenspalte[25], 3000);
    EXPECT_EQ(Rechenspalte[30], 341800);
    EXPECT_EQ(Rechenspalte[31], 102540);
    EXPECT_EQ(Rechenspalte[45], 341800);
}

}  // namespace
}  // namespace soldara
