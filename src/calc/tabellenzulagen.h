#pragma once
// Percentage and formula allowances of the allowance rows 12 to 14 that follow the month's pay
// table: code 30 (the 19 % allowance) and codes 90 to 107 (the percentage allowances).

#include <array>
#include <cstdint>

namespace soldara {

// A civil servants' percentage allowance: the area record of the Land's pay table, the value the
// assistant's tab shows and the value the calculation takes (they differ for code 91 only), and
// the percentage in tenths (125 = 12.5 %). Index = code - 90.
struct Beamtenprozentzulage {
    int16_t gebietssatz;
    int16_t werttab;
    int16_t wertrechnung;
    int16_t zehntelprozent;
};
extern const std::array<Beamtenprozentzulage, 18> beamtenprozentzulagen;

// An employees' percentage allowance: a value of the case's own pay-table row and the percentage in
// tenths. Index = code - 90.
struct Angestelltenprozentzulage {
    int16_t wert;
    int16_t zehntelprozent;
};
extern const std::array<Angestelltenprozentzulage, 18> angestelltenprozentzulagen;

// Sets the entry of allowance row `zulagenzeile` (12 to 14) from the month's pay table by the row's
// option code; the caller multiplies it by the pay-table factor and takes it into the working line.
// Pay schemes 10 to 27 lose a code 30 or 90 to 107 (code and entry 0); a code 17 there is the
// employees' non-dynamic vested allowance, whose amount the lookup takes from the master record, and
// is kept.
void tabellenzulageberechnen();

}  // namespace soldara
