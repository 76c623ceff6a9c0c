#pragma once
// The employer's levies of a case over the year: U1 (continued pay in sickness), U2 (maternity)
// and the insolvency-money levy, month by month with the base, the rate and the amount as the
// levy window shows them. The bases and the U1 and U2 amounts are what the monthly calculation
// stored; the insolvency levy is computed here from its stored base.

#include <array>
#include <cstdint>
#include <string>

#include "common/festkomma.h"

namespace soldara {

// What one stored month holds for the levies (employer block elements 28, 29, 30, 34 and the
// fund position the month was computed with).
struct Umlagemonat {
    int32_t basis = 0;             // levy base of U1 and U2, cents
    int32_t umlage1 = 0;           // cents
    int32_t umlage2 = 0;           // cents
    int32_t insolvenzbasis = 0;    // cents
    int kasse = 0;                 // Fallkopf 46 as stored in that month
};

// The fund position whose levy rates a month reads: positions 33 and 35 (rates by entry) have no
// rates of their own and use position 32.
int umlagekasse(int kasse);

// The rate of levy block 1 (U1) or 2 (U2) of month index m at the fund the month was computed
// with, hundredths of a percent.
Festkomma umlagesatzdesmonats(int block, int monatsindex, int kasse);

// The cell texts of one levy grid: rows 0 heading, 1 to 12 the months, 13 the year; columns base,
// rate, amount.
using Umlagegitter = std::array<std::array<std::string, 3>, 14>;

// U1 (block 1) or U2 (block 2) from the twelve stored months.
Umlagegitter umlagegitterbilden(int block, const std::array<Umlagemonat, 12>& monate);
// The insolvency-money levy from the twelve stored months at `insolvenzumlagesatz`.
Umlagegitter insolvenzgitterbilden(const std::array<Umlagemonat, 12>& monate);

}  // namespace soldara
