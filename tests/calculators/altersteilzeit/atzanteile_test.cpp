// The part-time-retirement shares of the sheet's rows by category and phase, on plain values.

#include <gtest/gtest.h>

#include "calc/rechenstand.h"
#include "calculators/altersteilzeit/altersteilzeit.h"
#include "mainwindow/hauptdienste.h"

namespace soldara {
namespace {

// The split of the gross lines by category and phase (cents; categories A-F = 0-5, a-g = 6-12).
TEST(Atzanteile, KategorienUndPhasen) {
    struct Fall {
        const char* was;
        int art, schema, zeile18option;
        int16_t kategorie[13];
        int64_t betrag[13];
        int zeile;                  // the sheet row checked
        int64_t voll, anteil, atz;  // columns 1, 2, 3 of that row
        int64_t summe3;             // row 13 of column 3
    };
    const Fall faelle[] = {
        {"halbierte Cent-Reste gleichen sich aus", 2, 12, 7, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 1001, 1001, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 10, 1001, 5000, 500, 1001},
        {"g in der Arbeitsphase zählt nirgends", 2, 12, 7, {0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {200000, 0, 5000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 9, 0, 10000, 0, 100000},
        {"g in der Freizeitphase: Anteil 0", 3, 12, 7, {0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {200000, 0, 5000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 9, 5000, 0, 0, 100000},
        {"F auf Zeile 8 bei Schema 8 ungekürzt", 2, 8, 7, {5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {200000, 12000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 8, 12000, 5000, 12000, 112000},
        {"Zeile 18 unter Option 7: der Monatsbetrag", 2, 12, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 80000, 0}, 18, 80000, 5000, 30000, 30000},
    };
    for (const Fall& f : faelle) {
        Fallkopf = {};
        Fallkopf[4] = static_cast<int16_t>(f.schema);
        Fallkopf[18] = static_cast<int16_t>(f.zeile18option);
        Fallkopf[20] = 4;
        Fallkopf[22] = static_cast<int16_t>(f.art);
        rueckrechnungsmodus = 0;
        tagefaktor = 0.5f;
        teilzeitmerker = {};
        monatsbetraege = {};
        monatsbetraege[11] = Festkomma::ausganzzahl(30000);
        for (int r = 0; r <= 12; ++r) {
            atzmerker[static_cast<size_t>(r)] = f.kategorie[r];
            teilzeitbetraege[static_cast<size_t>(r)] = Festkomma::ausganzzahl(f.betrag[r]);
        }
        for (int c = 1; c <= 9; ++c)
            for (int r = 0; r <= 35; ++r) variantenzelle(c, r) = Festkomma{};
        atzanteileverteilen();
        const int r = f.zeile - 7;
        EXPECT_EQ(variantenzelle(1, r), Festkomma::ausganzzahl(f.voll)) << f.was;
        EXPECT_EQ(variantenzelle(2, r), Festkomma::ausganzzahl(f.anteil)) << f.was;
        EXPECT_EQ(variantenzelle(3, r), Festkomma::ausganzzahl(f.atz)) << f.was;
        EXPECT_EQ(variantenzelle(3, 13), Festkomma::ausganzzahl(f.summe3)) << f.was;
    }
    Fallkopf = {};
    atzmerker = {};
    teilzeitbetraege = monatsbetraege = {};
}

}  // namespace
}  // namespace soldara
