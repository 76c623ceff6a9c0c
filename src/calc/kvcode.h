#pragma once
// The health-insurance code of sheet row 37: a rate code (even = the employee's contribution,
// the following odd number = the employer's subsidy at the same rate) or one of the fixed codes
// 122 to 129. Every place that derives the code from a fund's rate goes through this module, so
// that the same rate always gives the same code.
//
// Rate codes: 0 to 19 stand for 16.1 % to 17.0 %, 20 to 121 for 11.0 % to 16.0 %, two codes per
// tenth of a percent.

#include <optional>

#include "common/festkomma.h"
#include "common/monatssatz.h"

namespace soldara {

// Fixed codes of row 37.
inline constexpr int kvcodeminijob10 = 122;        // employer flat 10 %
inline constexpr int kvcodebefreit = 123;
inline constexpr int kvcodeeingabe = 124;          // employee amount by entry
inline constexpr int kvcodezuschusseingabe = 125;  // employer subsidy by entry
inline constexpr int kvcodeminijob13 = 126;        // employer flat 13 %
inline constexpr int kvcodeminijob0 = 127;
inline constexpr int kvcodegleitzone = 128;
inline constexpr int kvcodegleitzoneeingabe = 129;

// The rate code of a rate in hundredths of a percent: above 16.00 % counted from 16.10 % into
// codes 0 to 19, otherwise from 10.00 % into codes 20 to 120, (rate - base) / 5 with halves to the
// even code. A rate outside what the codes can show is held at the nearest code that shows one
// (11.0 % or 17.0 %), never turned into another rate or a fixed code.
int kvratencode(Festkomma satz);

// The rate code of fund f in month index m from the general or the reduced rate table; empty when
// the fund has no rate there (0), or the fund keeps its code by entry (33, 35 and above 35).
// The rate table is only read.
std::optional<int> kvratencodeermitteln(int monatsindex, int kasse, bool ermaessigt);

// The rate in percent that a rate code stands for (16.1 + code/2 / 10 below 20, else 10 + ...).
Festkomma kvcodesatz(int code);

// Sets row 37 of the loaded case month from its fund's rate of month `monatsnummer` and the kind
// of contribution in row 52 (0 even, 1 odd, 2 to 9 the fixed codes, 10 and 11 the reduced rate);
// a fund without a rate that month keeps its rate code. Minor employment (pay scheme 26) takes
// its flat codes.
void kvcodesetzen();
// The same for month index 0..11 (the months a carry-forward or a recalculation walks through).
void monatskvcodesetzen(int monatsindex);

// Whether a month is a job of marginal pay (§ 8 Abs. 1 Nr. 1 SGB IV) by its coded rows: the flat
// health contribution or none of a mini-job (row 37 codes 122, 126, 127), or the employer's flat
// pension contribution with or without the employee's top-up (row 39 options 2 and 3). Such a job's
// contributions, levies and uniform flat tax are collected by the mini-job office (§ 28i Satz 5
// SGB IV, § 40a Abs. 6 EStG), whatever insurer row 46 names.
bool geringfuegigentlohnt(int kvcode, int rvoption);

// The uniform 2 % flat tax borne by the employer (§ 40a Abs. 2 EStG) within employer element 4
// of a stored month, cents. A record of an earlier version has no field for it: there element 4 is
// the 2 % where no surcharge or church tax of another flat tax stands beside it; else the 2 % is
// formed again from its base as the month computed it (2 % of the contribution base for a mini-job
// code, else of the taxable pay, half to the even cent), never more than element 4.
int32_t einheitlichepauschsteuervon(const Monatssatz& satz);

// The name the storage subsystem uses for the same rule.
inline void kvcodeermitteln() { kvcodesetzen(); }

}  // namespace soldara
