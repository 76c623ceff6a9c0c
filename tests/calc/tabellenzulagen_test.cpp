#include "calc/tabellenzulagen.h"

#include <gtest/gtest.h>

#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "testhilfe/tariftabellen.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

// Land 7 (Hessen), 2011: the case's own row is record 7 * 660 + 20, the allowance bases lie in the
// civil servants' area records.
constexpr int land = 7;
constexpr int eigenersatz = land * 660 + 20;

class Tabellenzulagen : public ::testing::Test {
protected:
    void SetUp() override {
        arbeitsstandzuruecksetzen();
        rechenstandzuruecksetzen();
        Tarifsatz eigen;
        for (int i = 0; i < 27; ++i) eigen.betraege[static_cast<size_t>(i)] = 100000 + 1000 * i;
        eigen.betraege[25] = 5000;
        Tarifsatz basis10;
        basis10.betraege[9] = 80000;
        basis10.betraege[10] = 90001;
        Tarifsatz basis29;
        basis29.betraege[0] = 33333;
        test::jahrestabellenschreiben(ordner.pfad(), 2011, {{eigenersatz, eigen}, {land * 660 + 10, basis10}, {land * 660 + 29, basis29}});
        test::tarifdateienoeffnen(ordner.pfad(), 2011);
        arbeitsjahr = 2011;
        Fallkopf[2] = land;
        Fallkopf[7] = 3;  // step index
        Fallkopf[20] = 4; // May
        tarifsatznummer = eigenersatz;
        zulagenzeile = 13;
    }
    void TearDown() override { test::tarifdateienschliessen(); }
    int32_t berechnen(int schema, int code) {
        Fallkopf[4] = static_cast<int16_t>(schema);
        Fallkopf[13] = static_cast<int16_t>(code);
        Eingabespalte[13] = -1;
        tabellenzulageberechnen();
        return Eingabespalte[13];
    }

    test::Tempordner ordner;
};

struct Fall {
    int schema, code;
    int32_t eintrag;   // -1: unchanged
    int16_t codedanach;
};
// Own row: value i = 100000 + 1000 i, value 25 = 5000.
constexpr Fall faelle[] = {
    {0, 30, 20520, 30},   // 19 % of (step value 103000 + value 25)
    {5, 30, 0, 30},       // candidates get none
    {2, 91, 11250, 91},   // 12.5 % of value 10 of area record 10 (90001 cents, half to even)
    {1, 107, 4500, 107},  // 13.5 % of value 0 of area record 29 (33333 cents)
    {0, 12, -1, 12},      // a table allowance: not this routine's
    {10, 30, 0, 0},       // employees' schemes 10 to 27 lose the code and the amount
    {27, 95, 0, 0},
    {12, 17, -1, 17},     // the non-dynamic vested allowance survives
    {28, 30, 41800, 30},  // 19 % of values 0 + 15 + 25
    {29, 30, 0, 30},
    {30, 95, 7500, 95},   // 7.5 % of value 0
    {33, 100, 4635, 100}, // 4.5 % of value 3 (103000)
};

TEST_F(Tabellenzulagen, BetragNachCodeUndDienstverhaeltnis) {
    for (const auto& f : faelle) {
        EXPECT_EQ(berechnen(f.schema, f.code), f.eintrag) << f.schema << "/" << f.code;
        EXPECT_EQ(Fallkopf[13], f.codedanach) << f.schema << "/" << f.code;
    }
}

TEST_F(Tabellenzulagen, EingetrageneZeileNeunErsetztWert25) {
    Fallkopf[9] = 2;
    Eingabespalte[9] = 15000;
    EXPECT_EQ(berechnen(0, 30), 22420);  // 19 % of (103000 + 15000)
    EXPECT_EQ(Rechenspalte[13], 0);      // the working line is the caller's
}

}  // namespace
}  // namespace soldara
