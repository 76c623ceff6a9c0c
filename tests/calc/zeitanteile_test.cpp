#include "calc/zeitanteile.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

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

// Whole cents between fractions: the remainder carried across them must reach the next fraction
// unchanged, and a whole cent must never be raised by it. The rule is applied line by line here
// as it is written, and the result compared over rows that put whole cents right after a carried
// remainder of every size, with both signs.
TEST(Zeitanteile, UebertragRundungUeberGanzeCentHinweg) {
    auto nachregel = [](std::vector<Festkomma> b) {
        int64_t rest = 0;
        for (Festkomma& x : b) {
            const int64_t ganzteil = x.ganzzahl();
            const int64_t d = (x.roh() % Festkomma::skala) / 1000;
            rest += d;
            const bool auf = (rest > 4 && d > 4) || rest > 5;
            x = Festkomma::ausganzzahl(ganzteil + (auf ? 1 : 0));
            if (auf) rest -= 10;
        }
        return b;
    };
    const std::vector<std::vector<double>> zeilen = {
        {10.5, 7.0, 20.5, 3.0, 30.5},
        {0.45, 1.0, 0.45, 2.0, 0.45, 0.0, 0.45},
        {0.55, 0.55, 100.0, 0.05, 0.0, 0.95},
        {-10.5, 7.0, -20.5, -3.0, 30.5},
        {-0.45, 4.0, -0.45, 0.0, 0.55, 0.55, -1.0, 0.95},
        {0.0999, 5.0, 0.0999, 0.4, 0.4, 1.0, 0.4},
    };
    for (const auto& zeile : zeilen) {
        std::vector<Festkomma> b;
        for (double w : zeile) b.push_back(fk(w));
        const std::vector<Festkomma> erwartet = nachregel(b);
        uebertragrunden(b.data(), static_cast<int>(b.size()));
        for (size_t i = 0; i < b.size(); ++i) EXPECT_EQ(b[i], erwartet[i]) << "Zeile ab " << zeile[0] << ", Stelle " << i;
    }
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
