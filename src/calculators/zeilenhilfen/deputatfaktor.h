#pragma once
// The part-time factor of a month in which a teacher's weekly teaching load changes: the month
// split into two periods, each with its days, the person's and the full-time weekly time.

#include <array>
#include <cstdint>

namespace soldara {

// The ten fields as numbers: days of period 1 and 2; hours of the person (periods 1, 2) and of
// full time (periods 1, 2); then the minutes in the same order. An empty field counts 0.
using Deputatfelder = std::array<double, 10>;

struct Deputatergebnis {
    float tage = 0;                   // T1 + T2
    float anteil1 = 0, anteil2 = 0;   // T1/T x P1/V1, T2/T x P2/V2
    float faktor = 0;                 // their sum
};
Deputatergebnis deputatberechnen(const Deputatfelder& felder);

// Line 1 (the person's share of line 0 = 100.00000) for a factor, scaled by 100,000.
int32_t deputatzeile1(float faktor);

// The row of the weekly-hours table for a pay scheme and group; -1 where the table has none
// (scheme 6).
int wochenarbeitszeitzeile(int schema, int gruppe);

void deputatfaktorregistrieren();

}  // namespace soldara
