#pragma once
// The wage-tax program flow of the finance administration for the working years 2008 to 2012:
// wage tax, solidarity surcharge and church-tax base of one pay period.
//
// The flow is a module with input and output variables under the names of the published flow.
// A caller sets every input, calls `lohnsteuerberechnen` and reads `LSTLZZ`, `SOLZLZZ` and `BK`.
// Inputs and outputs are fixed point holding cents. Inside, every value is a 64-bit integer at the
// fixed scale the published flow gives it (its two-decimal euro amounts in cents, the tax of the
// tariff in whole euros), and every rounding is the flow's own, toward zero or away from it, at the
// same points; products and quotients are formed exactly, so that a result matches the published
// one to the cent.
//
// Besides its variables the flow reads `arbeitsjahr`, `Fallkopf` elements 19, 20, 23 and 32 and
// sheet lines 19 and 23, and writes sheet lines 54 to 56 (taxes by the fifth rule, negative whole
// euros).

#include <cstdint>

#include "common/festkomma.h"

namespace soldara::lohnsteuer {

// --- Inputs (cents unless a code) ------------------------------------------------------------------
extern int16_t LZZ;        // pay period: 1 year, 2 month, 3 week, 4 day; 1 after every call
extern Festkomma RE4;      // wage of the period, pension payments included
extern Festkomma VBEZ;     // pension payments of the period: set by the flow from sheet line 23
extern Festkomma LZZFREIB; // allowance of the period from the tax card
extern Festkomma LZZHINZU; // add-on amount of the period
extern Festkomma JFREIB;   // annual allowance (fifth rule only)
extern Festkomma JHINZU;   // annual add-on amount (fifth rule only)
extern Festkomma JRE4;     // annual wage without the payment for several years (fifth rule)
extern int16_t STKL;       // tax class 1 to 6 (20 and 25 are the flat rates of the month step)
extern Festkomma ZKF;      // number of child allowances, halves allowed
extern int16_t KRV;        // 2008/09: 0 insured, >0 not; from 2010: 0 West, 1 East, 2 not insured
extern int16_t ALTER1;     // not 0: old-age relief applies
extern int16_t AJAHR;      // year after the 64th birthday (before 2006 reads 2005 afterwards)
extern int16_t VJAHR;      // year of the first pension payment (likewise)
extern Festkomma VBEZM;    // monthly pension payment
extern Festkomma VBEZS;    // special pension payments of the year
extern Festkomma PKPV;     // monthly private health and care contribution
extern int16_t PKV;        // 0 statutory, 1 private, 2 private with employer subsidy
extern int16_t PVS;        // 1: care-insurance rates of Saxony
extern int16_t PVZ;        // 1: care surcharge for the childless
extern int16_t R;          // above 0: liable to church tax
extern Festkomma F;        // factor of the factor procedure, 1 when not used
extern Festkomma VMT;      // payment for work over several years (fifth rule)
extern Festkomma VKAPA;    // capital payment of pensions (fifth rule); a negative value becomes 0
extern Festkomma kirchensteueranteil;  // the case's church-tax rate as a fraction, for line 56
extern int16_t ZMVB;       // months of pension payments in the year; 12
extern int16_t KENNVMT;    // 0 ordinary, 1 with the fifth rule, 2 the whole payment at once

// --- Outputs (cents) ----------------------------------------------------------------------------------
extern Festkomma LSTLZZ;   // wage tax of the period, whole cents
extern Festkomma SOLZLZZ;  // solidarity surcharge of the period
extern Festkomma BK;       // church-tax base of the period; 0 when R is 0

// --- Intermediate values of the flow, as the last call left them ---------------------------------
// Euro amounts of the published flow with two decimals are held in cents.
extern int64_t ZRE4J, ZVBEZJ, JLFREIB, JLHINZU;                          // cents
extern int64_t FVB, FVBZ, ALTE, ANP, ZTABFB;                             // cents
extern int16_t KZTAB;
extern int64_t ZRE4, ZRE4VP, ZVBEZ, VSP, ZVE, X;                          // cents
extern int64_t ST, LSTJAHR, JBMG;                                        // whole euros
extern int64_t JW, ANTEIL1;                                              // cents
// The compensations of the last call with the fifth rule, the pension values of the last one
// with pension payments and the relief values of the last one with the old-age relief: the
// other calls need none of them.
extern int64_t JRE4ENT, SONSTENT;                                        // cents
extern int64_t TAB1, TAB4;                                               // thousandths
extern int64_t TAB2, TAB3, TAB5;                                         // cents
extern int64_t STV;          // 1/10,000 cent: the tax on the fifth-rule payment

// The child allowances of § 32 Abs. 6 EStG for one child, both parents together, whole euros a
// year: for the child's subsistence minimum and for care, upbringing and education. The tariff's
// allowance per child is their sum; the help of the children's row names the two parts.
struct Kinderfreibetraege {
    int64_t existenzminimum;
    int64_t betreuung;
    constexpr int64_t summe() const { return existenzminimum + betreuung; }
};
constexpr Kinderfreibetraege kinderfreibetraege(int jahr) {
    if (jahr <= 2008) return {3648, 2160};
    if (jahr == 2009) return {3864, 2160};
    return {4368, 2640};
}

// The whole flow for one pay period.
void lohnsteuerberechnen();
// The annual amount JW (cents) as the amount of one period LZZ, into ANTEIL1 (cents, cut).
void zeitraumanteilberechnen();
// The annual tax ST from ZRE4, ZTABFB and the provision lump sum (by KENNVMT with the fifth rule
// for VMT and VKAPA), and the tariff of `arbeitsjahr` on ZVE alone (STKL, KZTAB).
void jahreslohnsteuerberechnen();
void tarifanwenden();

}  // namespace soldara::lohnsteuer
