#pragma once
// The rates of a case's supplementary-pension fund for the calculation: a fund of the year's fund
// tables (funds 5 to 39), or, for funds below 5, the case's own levy rate of line 25 with the
// yearly values of an own fund. They are set when a month is loaded, when a fund is chosen in row
// 25 and when a change is carried into the later months, so every case month computes with its
// own fund and never with the fund of the case computed before.

#include <cstdint>

namespace soldara {

// Fund 5 to 39 from `atvkassentabellen` into `umlagesatz` and the other fund values; sets row 25
// to the fund, line 25 of the entries to its levy rate and the employee's share code of row 41;
// a rate the clerk typed for this fund (`getipptekasse`) keeps line 25 and row 41 as they are.
void kassensaetzeladen(int fonds);

// A levy rate the clerk typed into line 25 for fund 5 to 39, in millionths of a percent, where the
// cell showed `bisher` (hundredths): the rate the cell showed changes nothing; another rate sets
// the employee's share code of row 41 from it and marks line 25 as typed (`getipptekasse`) unless
// it is the table's rate; 0 gives the fund's own rate and share back (`Eingabespalte` line 25).
void kassensatzgetippt(int64_t millionstel, int32_t bisher);

// After a month is loaded, for row 25 below 5: the case's own levy rate of line 25 with the
// yearly own-fund values, and the employee's share code of row 41 from it.
void zusatzkasseabgleichen();

// The employee's share code of row 41 (hundredths of a percent) that the loaded fund gives: a
// fund of the tables its employee's levy and capital shares, or the share of a rate typed for it;
// an own fund below 5 what of line 25's rate the employer does not bear.
int16_t arbeitnehmeranteilcode();

// What the month loader runs: row 25 below 5 `zusatzkasseabgleichen`, otherwise
// `kassensaetzeladen` for the fund of row 25.
void zusatzkasseladen();

}  // namespace soldara
