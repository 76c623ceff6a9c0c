// The health-insurance rates a fresh user folder starts with: from 2009 the law's general and
// reduced rate for every fund and month, the funds' own levies beside them; and a case of an
// employee in Nordrhein-Westfalen paying its contribution at the law's rate.

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "calc/kvcode.h"
#include "calc/rechenstand.h"
#include "common/jahresvorgaben.h"
#include "common/satzdatei.h"
#include "programmfixture.h"
#include "storage/jahreswechsel.h"

namespace soldara {
namespace {

// The law's rates (hundredths of a percent) by year and month: general, reduced.
std::array<int, 2> gesetzessatz(int jahr, int monatsindex) {
    if (jahr == 2009) return monatsindex < 6 ? std::array{1460, 1400} : std::array{1400, 1340};
    if (jahr == 2010) return {1400, 1340};
    return {1460, 1400};
}

class Kvsaetze : public test::Programmtest {
protected:
    Jahresvorgaben gespeichert(int jahr) {
        Satzdatei datei(benutzer() / "soldara11.vee", jahresvorgabenlaenge);
        std::array<std::byte, jahresvorgabenlaenge> daten{};
        datei.lesen(static_cast<size_t>(jahr - jahresvorgabenersterjahr), daten);
        return jahresvorgabendekodieren(daten);
    }
};

// Every stored fund 0 to 34 and month of 2009 to 2012, and fund 35 (entered per case, not
// stored) once the year is loaded: the law's two rates, fund 34's reduced rate of 0.99 %.
TEST_F(Kvsaetze, FrischerOrdnerHatDieGesetzlichenSaetze) {
    for (int jahr = 2009; jahr <= 2012; ++jahr) {
        const Jahresvorgaben j = gespeichert(jahr);
        jahrwaehlen(jahr);
        ASSERT_EQ(arbeitsjahr, jahr);
        for (int monat = 0; monat < 12; ++monat) {
            const auto [allgemein, ermaessigt] = gesetzessatz(jahr, monat);
            for (int kasse = 0; kasse <= 34; ++kasse) {
                EXPECT_EQ(j.kvsaetze[kvsatzindex(0, monat, kasse)], allgemein) << jahr << " Monat " << monat << " Kasse " << kasse;
                EXPECT_EQ(j.kvsaetze[kvsatzindex(3, monat, kasse)], kasse == 34 ? 99 : ermaessigt)
                    << jahr << " Monat " << monat << " Kasse " << kasse;
            }
            EXPECT_EQ(kvsatztabelle[0][monat][35], Festkomma::ausganzzahl(allgemein)) << jahr << " Monat " << monat;
            EXPECT_EQ(kvsatztabelle[3][monat][35], Festkomma::ausganzzahl(ermaessigt)) << jahr << " Monat " << monat;
        }
    }
}

// The levies stay each fund's own: the funds whose rates moved keep their U1 and U2.
TEST_F(Kvsaetze, UmlagenBleibenJeKasse) {
    struct Umlage { int jahr, kasse, monat, u1, u2; };
    constexpr Umlage umlagen[] = {
        {2010, 10, 0, 310, 9},  {2011, 10, 11, 310, 9}, {2011, 15, 8, 330, 20}, {2011, 15, 9, 360, 18},
        {2012, 15, 0, 330, 20}, {2011, 0, 6, 370, 23},  {2012, 34, 0, 70, 14},  {2009, 8, 9, 220, 20},
    };
    for (const Umlage& u : umlagen) {
        const Jahresvorgaben j = gespeichert(u.jahr);
        EXPECT_EQ(j.kvsaetze[kvsatzindex(1, u.monat, u.kasse)], u.u1) << u.jahr << " Kasse " << u.kasse;
        EXPECT_EQ(j.kvsaetze[kvsatzindex(2, u.monat, u.kasse)], u.u2) << u.jahr << " Kasse " << u.kasse;
    }
}

// TV-L in Nordrhein-Westfalen, the Land's own fund: 7.3 % of 3,118.96 in July 2011 (half the
// general rate of 14.6 %), not the 7.0 % of 2009's cut.
TEST_F(Kvsaetze, TvlNordrheinWestfalenJuli2011) {
    fallwaehlen(1);
    monatzeigen(7);
    test::optionwaehlen(2, 10);
    test::optionwaehlen(4, 11);
    Fallkopf[5] = 8;
    Fallkopf[7] = 3;
    Fallkopf[46] = 10;
    kvcodesetzen();
    // No supplementary pension, so that the contribution base is the pay alone.
    test::optionwaehlen(25, 39);
    Tarifsatz satz;
    satz.betraege[3] = 311896;
    tarifzeileschreiben(satz);
    aenderungscode = 0;
    monatberechnen();
    const Monatssatz juli = monatssatzvon(1, 7);
    ASSERT_EQ(juli.zeilen[28], 311896);
    EXPECT_EQ(juli.zeilen[37], -22768);
}

}  // namespace
}  // namespace soldara
