// The lines of the statements from stored month records made by hand: which columns a stored
// field reaches, with which sign, and what a line adds to the totals.

#include <gtest/gtest.h>

#include "calc/jahreswerte.h"
#include "calc/rechenstand.h"
#include "printing/beitragsnachweis.h"
#include "printing/lohnsteuernachweis.h"
#include "printing/nachweisrahmen.h"

namespace soldara {
namespace {

using Felder = std::array<std::optional<int64_t>, 11>;

// Church tax of 10,01 withheld and 10,01 on the flat-rate tax, by denomination.
TEST(Nachweiswerte, KirchensteuerJeBekenntnisInGanzenCent) {
    struct Fall {
        int code;
        std::array<std::optional<int64_t>, 3> anteile;
    };
    const Fall faelle[] = {{0, {1001, 0, 0}},    {1, {0, 1001, 0}},  {2, {0, 0, 1001}}, {3, {500, 501, 0}},
                           {4, {500, 0, 501}},   {5, {0, 500, 501}}, {6, {0, 0, 0}},    {9, {}}};
    for (const Fall& f : faelle) {
        Monatssatz s;
        s.fallkopf[27] = static_cast<int16_t>(f.code);
        s.zeilen[36] = -1001;
        s.zeilen[6] = 1001;
        const Lohnsteuerzeile z = lohnsteuerbetraege(s);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(z.betraege[2 + i], f.anteile[i]) << f.code << " AN " << i;
            EXPECT_EQ(z.betraege[7 + i], f.anteile[i]) << f.code << " AG " << i;
        }
    }
}

// Line 34 is child benefit except for the part-time-retirement top-up (options 8 to 10); a
// positive wage tax (a refund) prints negative.
TEST(Nachweiswerte, KindergeldUndErstattung) {
    for (const auto& [option, kindergeld] : {std::pair{0, 18400}, std::pair{1, 18400}, std::pair{7, 18400}, std::pair{8, 0},
                                             std::pair{9, 0}, std::pair{10, 0}, std::pair{11, 18400}}) {
        Monatssatz s;
        s.fallkopf[33] = static_cast<int16_t>(option);
        s.zeilen[34] = 18400;
        s.zeilen[33] = 2500;
        const Lohnsteuerzeile z = lohnsteuerbetraege(s);
        EXPECT_EQ(z.betraege[10], kindergeld) << option;
        EXPECT_EQ(z.betraege[0], -2500);
    }
}

// Nursing-care kinds, the pension columns by pay scheme and the sign of line 39, the U3 switch.
TEST(Nachweiswerte, BeitragszeileJeArtUndSchema) {
    const Festkomma satz = insolvenzumlagesatz;
    insolvenzumlagesatz = Festkomma::ausganzzahl(410);
    struct Fall {
        int pflege, schema;
        int32_t zeile38, zeile39;
        bool u3;
        std::optional<int64_t> pvag, pvzusatz, rvag, rvan;
        int64_t u3cent;
        int32_t u3basis = 30487;
    };
    const Fall faelle[] = {
        {0, 12, -2925, -29850, true, 2925, 750, 29850, 29850, 125},  // 30487 at 0.41 %: 1,2499... up to 1,25
        {3, 12, -2925, -29850, false, 0, 0, 29850, 29850, 0},        // Saxony's kind: no share shown
        {9, 12, -2925, 0, false, std::nullopt, std::nullopt, 4500, 0, 0},  // unknown kind; employer-only pension
        {2, 12, 0, 4500, false, 0, 750, 0, 0, 0},                     // a pension subsidy paid out counts nowhere
        {0, 3, -2925, -29850, false, 2925, 750, std::nullopt, std::nullopt, 0},  // civil servant
        {0, 12, -2925, -29850, true, 2925, 750, 29850, 29850, 1236, 301512},  // 1236,199 cents: 12,36, half up
    };
    for (const Fall& f : faelle) {
        Monatssatz s;
        s.fallkopf[37] = static_cast<int16_t>(f.pflege);
        s.fallkopf[3] = static_cast<int16_t>(f.schema);
        s.zeilen[38] = f.zeile38;
        s.zeilen[39] = f.zeile39;
        s.arbeitgeberblock[1] = 2925;
        s.arbeitgeberblock[27] = -750;
        s.arbeitgeberblock[2] = f.zeile39 == 0 ? 4500 : 29850;
        s.arbeitgeberblock[34] = f.u3basis;
        const Beitragszeile z = beitragsbetraege(s, f.u3);
        EXPECT_EQ(z.felder[5], f.pvag) << f.pflege << "/" << f.schema;
        EXPECT_EQ(z.felder[7], f.pvzusatz) << f.pflege << "/" << f.schema;
        EXPECT_EQ(z.felder[8], f.rvag) << f.pflege << "/" << f.schema;
        EXPECT_EQ(z.felder[9], f.rvan) << f.pflege << "/" << f.schema;
        EXPECT_EQ(z.felder[14], f.u3cent) << f.pflege << "/" << f.schema;
    }
    insolvenzumlagesatz = satz;
}

// The mini-job line: the flat-rate tax by who bears it, the one pension insurance by exemption
// (0500 for the flat contribution, 0100 for the full one), workers and salaried employees alike.
TEST(Nachweiswerte, MinijobzeileJeSchemaUndOption) {
    struct Fall {
        int schema, rv, steuer;
        std::array<std::optional<int64_t>, 3> rente;
        int64_t ag, an;
    };
    const Fall faelle[] = {
        {26, 2, 54, {6000, 0, 0}, 0, 800},
        {26, 0, 53, {0, 6000, 1960}, 800, 0},
        {12, 2, 0, {6000, 0, 0}, 0, 0},
        {12, 3, 0, {0, 6000, 1960}, 0, 0},
        {2, 2, 54, {}, 0, 800},
    };
    for (const Fall& f : faelle) {
        Monatssatz s;
        s.fallkopf[3] = static_cast<int16_t>(f.schema);
        s.fallkopf[38] = static_cast<int16_t>(f.rv);
        s.fallkopf[32] = static_cast<int16_t>(f.steuer);
        s.arbeitgeberblock[2] = 6000;
        s.arbeitgeberblock[4] = 800;
        s.zeilen[39] = -1960;
        s.zeilen[33] = -800;
        const Minijobzeile z = minijobbetraege(s, false);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(z.felder[3 + i], f.rente[i]) << f.schema << "/" << f.rv << " " << i;
        EXPECT_EQ(z.pauschalag, f.ag);
        EXPECT_EQ(z.pauschalan, f.an);
        EXPECT_EQ(z.felder[1], f.ag + f.an);
    }
}

// Amounts keep every digit; the last character stands in the given column.
TEST(Nachweiswerte, BetragstexteBehaltenJedeZiffer) {
    EXPECT_EQ(nachweisbetrag(0), "0,00");
    EXPECT_EQ(nachweisbetrag(-123456789), "-1.234.567,89");
    EXPECT_EQ(nachweisbetrag(25500), "255,00");
}

}  // namespace
}  // namespace soldara
