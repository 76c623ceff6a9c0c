#pragma once
// The master record of the loaded case (one per case, year and working level): the fields the
// calculation reads and writes. Loaded with the case month and written back by the month save and
// by the steps that change it.

#include <array>
#include <cstdint>

namespace soldara {

struct Stammsatz {
    // Remaining contribution ceilings carried into a month, cents: [month 0..11][level 0..2].
    std::array<std::array<int32_t, 3>, 12> kvgrenzrest{};
    std::array<std::array<int32_t, 3>, 12> rvgrenzrest{};
    // Per working level, from an earlier employment in the year (cents).
    std::array<int32_t, 3> vorarbeitsentgelt{};
    std::array<int32_t, 3> vorkvgrenzrest{};
    std::array<int32_t, 3> vorrvgrenzrest{};
    int16_t atzaltvereinbarung = 0;   // -1: part-time retirement agreed before the cut-off date
    int16_t zusatzumlagegezahlt = 0;  // -1: the additional levy of 12/01 and 01/02 was paid
    int16_t u1pflicht = 0;            // -1: the employer owes levy U1 for the case
    int16_t u2pflicht = 0;            // -1: levy U2
    int16_t u3pflicht = 0;            // -1: the insolvency-money levy
};

extern Stammsatz stammsatz;

}  // namespace soldara
