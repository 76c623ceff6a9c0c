// A choice carried into the later months of a case stored in a real user folder, with the hooks
// the program registers.
#include "mainwindow/auswahlordner.h"

namespace soldara {
namespace {

class Regelfortschreibung : public test::Auswahlordner {};

TEST_F(Regelfortschreibung, SchemaImMaerzErreichtAprilBisDezember) {
    for (int m = 0; m < 12; ++m) kvsatztabelle[0][static_cast<size_t>(m)][1] = Festkomma::ausganzzahl(1550);
    const auto tabelle = kvsatztabelle;
    const int vorher = monatsauszuglesen(1).fallkopf[4];
    ASSERT_NE(vorher, 0);
    waehlen(1, 2, 1);
    waehlen(3, 4, 0);
    for (int monat = 1; monat <= 12; ++monat) {
        const Monatsauszug a = monatsauszuglesen(monat);
        if (monat < 3) {
            EXPECT_EQ(a.fallkopf[4], vorher) << monat;
            continue;
        }
        EXPECT_EQ(a.fallkopf[4], 0) << monat;
        EXPECT_EQ(a.fallkopf[37], kvcodebefreit) << monat;
        EXPECT_EQ(a.fallkopf[46], 35) << monat;
        EXPECT_EQ(a.fallkopf[29], 1) << monat;
    }
    // Back to an employee from June: the fund of the Land and its rate in every later month.
    waehlen(6, 4, 10);
    for (int monat = 6; monat <= 12; ++monat) {
        const Monatsauszug a = monatsauszuglesen(monat);
        EXPECT_EQ(a.fallkopf[4], 10) << monat;
        EXPECT_EQ(a.fallkopf[46], 1) << monat;
        EXPECT_EQ(a.fallkopf[37], 110) << monat;
    }
    EXPECT_EQ(monatsauszuglesen(5).fallkopf[4], 0);
    EXPECT_EQ(kvsatztabelle, tabelle);
}

TEST_F(Regelfortschreibung, FamilienstandJeMonatVonSeinerSteuerklasse) {
    waehlen(1, 4, 0);
    // Tax class IV in May, class I elsewhere: each later month moves from its own option.
    waehlen(1, 33, 5);
    waehlen(5, 33, 38);
    waehlen(3, 8, 3);
    EXPECT_EQ(monatsauszuglesen(3).fallkopf[33], 25);
    EXPECT_EQ(monatsauszuglesen(4).fallkopf[33], 25);
    EXPECT_EQ(monatsauszuglesen(12).fallkopf[33], 38);
    EXPECT_EQ(monatsauszuglesen(12).fallkopf[17], 2);
    EXPECT_EQ(monatsauszuglesen(2).fallkopf[17], 0);
}

TEST_F(Regelfortschreibung, RestjahrVomLaufendenMonatBisDezember) {
    monatsnummer = 4;
    fallmonatladen();
    Eingabespalte[7] = Rechenspalte[7] = 123400;
    Fallkopf[20] = 3;
    fallmonatpacken();
    restjahrberechnen();
    EXPECT_EQ(Fallkopf[20], 3);
    EXPECT_EQ(monatsnummer, 4);
    // Each month from April is recalculated from its own entries and saved; the shown month stays.
    EXPECT_EQ(Rechenspalte[7], 123400);
    EXPECT_EQ(monatsauszuglesen(4).rechenspalte[7], 123400);
    EXPECT_EQ(monatsauszuglesen(5).fallkopf[20], 4);
}

}  // namespace
}  // namespace soldara
