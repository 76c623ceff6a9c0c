#include "calc/zeitanteile.h"

#include <gtest/gtest.h>

#include "calc/monatsberechnung.h"
#include "rechenfall.h"

namespace soldara {
namespace {

Festkomma fk(double wert) { return Festkomma::ausdouble(wert); }

void vereinbarungsfall() {
    test::rechenfallvorbereiten();
    Fallkopf[4] = 25;
}

TEST(Zeitanteile, ErsteDezimaleEntscheidet) {
    struct Fall { double wert; int64_t erwartet; };
    const Fall faelle[] = {{150000.5, 150001}, {150000.4999, 150000}, {123.45, 123}, {123.95, 124}, {7.0, 7}};
    for (auto f : faelle) EXPECT_EQ(erstedezimalerunden(fk(f.wert)), Festkomma::ausganzzahl(f.erwartet)) << f.wert;
}

TEST(Zeitanteile, UebertragRundung) {
    // Three amounts ending in .5: raised, cut, raised.
    std::array<Festkomma, 3> b = {fk(10.5), fk(20.5), fk(30.5)};
    uebertragrunden(b.data(), 3);
    EXPECT_EQ(b[0], Festkomma::ausganzzahl(11));
    EXPECT_EQ(b[1], Festkomma::ausganzzahl(20));
    EXPECT_EQ(b[2], Festkomma::ausganzzahl(31));
    // .45 is cut; .95 to .99 are raised (a rounded tenth would lose the cent).
    std::array<Festkomma, 1> c = {fk(123.45)};
    uebertragrunden(c.data(), 1);
    EXPECT_EQ(c[0], Festkomma::ausganzzahl(123));
    std::array<Festkomma, 1> d = {fk(123.97)};
    uebertragrunden(d.data(), 1);
    EXPECT_EQ(d[0], Festkomma::ausganzzahl(124));
}

TEST(Zeitanteile, TeilzeitGrundgehalt) {
    for (bool markiert : {true, false}) {
        vereinbarungsfall();
        Eingabespalte[7] = 300001;
        Eingabespalte[1] = 1925000;
        teilzeitmerker[0] = markiert ? -1 : 0;
        monatberechnen();
        EXPECT_EQ(teilzeitbetraege[0], Festkomma::ausganzzahl(markiert ? 150001 : 300001));
    }
}

TEST(Zeitanteile, VolleZeitNimmtSummeAuchUnmarkierter) {
    vereinbarungsfall();
    Eingabespalte[7] = 300000;
    Eingabespalte[15] = 1234;
    teilzeitmerker[0] = 0;
    monatberechnen();
    EXPECT_EQ(Rechenspalte[20], 301234);
    EXPECT_EQ(Rechenspalte[21], 301234);
    EXPECT_EQ(Rechenspalte[22], 301234);
}

TEST(Zeitanteile, UeberstundenNieNachTeilzeit) {
    vereinbarungsfall();
    Eingabespalte[1] = 1925000;
    Eingabespalte[15] = 5000;
    monatberechnen();
    EXPECT_EQ(teilzeitbetraege[8], Festkomma::ausganzzahl(5000));
}

TEST(Zeitanteile, OhneArbeitszeitNurUngekuerzteZeilen) {
    vereinbarungsfall();
    Eingabespalte[1] = 0;
    Eingabespalte[7] = 300000;
    monatberechnen();
    EXPECT_EQ(Rechenspalte[21], 0);
    EXPECT_EQ(Rechenspalte[22], 0);
}

TEST(Zeitanteile, AltersteilzeitAngestellteNachKategorie) {
    for (int kategorie : {3, 7}) {
        test::rechenfallvorbereiten();
        Fallkopf[4] = 25;
        Fallkopf[22] = 2;
        Eingabespalte[9] = 10001;
        atzmerker[2] = static_cast<int16_t>(kategorie);
        monatberechnen();
        EXPECT_EQ(monatsbetraege[2], Festkomma::ausganzzahl(kategorie == 3 ? 5001 : 10001)) << kategorie;
    }
}

TEST(Zeitanteile, Land11KinderanteilUngekuerzt) {
    test::rechenfallvorbereiten(2010);
    Fallkopf[2] = 11;
    Fallkopf[4] = 0;
    Fallkopf[8] = 4;
    Fallkopf[3] = 0;
    Fallkopf[25] = 39;
    // The proration alone, on a family allowance of 400.00 at half time.
    Rechenspalte[0] = 3850000;
    Rechenspalte[1] = 1925000;
    Rechenspalte[2] = Rechenspalte[3] = 3000000;
    faktorenbilden();
    Rechenspalte[8] = 40000;
    zeitanteilebilden();
    EXPECT_EQ(teilzeitbetraege[1], Festkomma::ausganzzahl(20000 + 819));
}

}  // namespace
}  // namespace soldara
