#pragma once
// The sliding zone for low pay (400.01 to 800.00 euros a month): the employer pays its half on the
// actual pay, the employee the rest of the full contribution on a reduced base. One call computes
// one branch of the social insurance; the caller sets the two inputs right before the call and
// reads the results right after it.

#include "common/festkomma.h"

namespace soldara::gleitzone {

// Inputs.
extern Festkomma beitragssatz;    // rate of the branch in percent, borne by both sides in halves
extern Festkomma beitragsentgelt; // liable pay of the month, cents

// Results, cents.
extern Festkomma arbeitgeberbeitrag;   // employer's half on the actual pay
extern Festkomma bemessungsgrundlage;  // base after the sliding-zone rule
extern Festkomma gesamtbeitrag;        // full contribution on that base
extern Festkomma arbeitnehmerbeitrag;  // gesamtbeitrag - arbeitgeberbeitrag

}  // namespace soldara::gleitzone

namespace soldara {

// Lower and upper end of the zone in cents, both included in it.
inline constexpr int64_t gleitzoneanfang = 40001;
inline constexpr int64_t gleitzoneende = 80000;

// The factor F of the sliding-zone rule for the working year (later years keep the last one).
Festkomma gleitzonenfaktor(int jahr);

// The reduced base of a pay in cents: above the zone the pay itself; in the zone
// (pay - 400 EUR) x (2 - F) + 400 EUR x F, a half cent up, not below 0; below the zone pay x F to
// four decimals (not taken to the cent, the contribution on it is).
Festkomma gleitzonenbemessung(Festkomma entgelt, int jahr);

// One branch: reads beitragssatz, beitragsentgelt and arbeitsjahr, writes the results and reduces
// the levy bases arbeitgeberanteile 28 (U1/U2) and 34 (insolvency money) by the same rule, starting
// from the unreduced pay in svzeilen 8 and 16.
void gleitzoneberechnen();

}  // namespace soldara
