#pragma once
// The allowance assistant's arithmetic: overtime, extra work, standby, shift and time allowances
// of one month, each split by its treatment into the amount liable to tax and social insurance,
// the amount free of both, and the amount liable to social insurance only.

#include <array>
#include <cstdint>
#include <string>

namespace soldara {

inline constexpr int zuschlagszeilen = 19;

// Lines whose rate is euros per hour; all others are percentages of the hourly rate.
constexpr bool betragszeile(int zeile) {
    return zeile == 0 || zeile == 10 || zeile == 12 || zeile == 14 || zeile == 16 || zeile == 17 || zeile == 18;
}
// Percentage lines whose percentage includes the basic pay of the hour.
constexpr bool grundlohnzeile(int zeile) { return zeile == 6 || zeile == 8; }

struct Zuschlagseingabe {
    std::array<int64_t, zuschlagszeilen> stunden{};  // hours x 1000
    std::array<int64_t, zuschlagszeilen> saetze{};   // percent x 100, or cents an hour
    std::array<bool, zuschlagszeilen> pflichtig{};   // "<--": pay liable to tax and social insurance
    int64_t stundensatz = 0;                         // hourly rate of the percentage lines, cents
    int schema = 0;                                  // pay scheme of the case
};

struct Zuschlagsergebnis {
    // Per line: liable to tax and SI, free of both, liable to SI only; ten-thousandths of a cent.
    std::array<std::array<int64_t, 3>, zuschlagszeilen> spalten{};
    // The column totals in whole cents (fractions of a cent dropped).
    std::array<int64_t, 3> summen{};
};

// Of an hourly rate only this much counts for an amount free of tax and social insurance.
inline constexpr int64_t steuerfreigrenze = 2500;  // cents an hour

Zuschlagsergebnis zuschlaegeberechnen(const Zuschlagseingabe& e);

// The overtime or time-allowance rate of an employee from a monthly amount: amount / weekly
// hours / 4.348 weeks, to the cent. `betrag` in cents, `wochenstunden` x 100000; 0 without hours.
int64_t tarifstundensatz(int32_t betrag, int32_t wochenstunden);

}  // namespace soldara
