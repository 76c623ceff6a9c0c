#pragma once
// The leave entitlement of a case for the working year: the base days by pay scheme, group and
// age, their conversion to the working days of the week, proration by months, the statutory
// minimums (BUrlG § 3, JArbSchG § 19), the additional leave of the severely disabled (SGB IX
// § 125), then the remaining leave, the days to compensate and the compensation amount.
// Plain values in, plain values out: the window reads its fields into `Urlaubseingabe`.

#include <array>
#include <string>

#include "common/uhr.h"

namespace soldara {

// The agreement whose § 26 governs the leave of a pay scheme: the TVöD (federation and
// municipalities, with the trainees' and interns' agreements that follow it), the TV-L (the
// Länder, their hospitals and drivers), or neither.
enum class Urlaubstarif { keiner, tvoed, tvl };
Urlaubstarif urlaubstarif(int schema);

// Base days of line 3 for the pay scheme and group of the first month with pay, the year of life
// completed in the working year and the working year.
int grundurlaubberechnen(int schema, int gruppe, int lebensjahr, int jahr);

// JArbSchG § 19 (2): 30 Werktage under 16, 27 under 17, 25 under 18, by the age at the start
// of the calendar year; 0 from 18. A year of life ends with the day before the birthday, so one
// born on 1 January has it completed when the year begins.
int jugendwerktage(const Kalendertag& geburtstag, int jahr);

// The working days of a year for the list indexes of the days a week (k stands for (k + 1) / 2
// days) and of the yearly correction (k stands for k - 25 days).
int jahresarbeitstageberechnen(int tageindex, int korrekturindex);

struct Urlaubseingabe {
    int grundurlaub = 30;        // line 3
    int lebensjahr = 0;          // age reached in the working year
    int jugendwerktage = 0;      // JArbSchG base, 0 when it does not apply
    int schema = 0;              // pay scheme of the month shown
    double zusatz4 = 0;          // line 4
    double zusatz7 = 0;          // line 7
    int monate = 12;             // line 9: months of employment
    int rentenmonate = 0;        // line 10
    int sonderurlaubsmonate = 0; // line 11
    int tageindex = 9;           // days a week (9: five days)
    int korrekturindex = 25;     // yearly correction (25: none)
    bool schwerbehindert = false;
    // Lines 17 and 18.
    float vorjahresrest = 0, vorjahresbasis = 30;
    std::array<float, 6> genommen{}, basis{};
    // Line 20.
    double monatsverguetung = 0;  // euros
    int abzugeltendetage = 0;     // as the field holds it
};

struct Urlaubsergebnis {
    int zeile4 = 0, zeile5 = 0, jahresarbeitstage = 260;
    float zeile6 = 0;
    int zeile8 = 0;
    float zeile9 = 0, zeile10 = 0, zeile11 = 0, zeile12 = 0;
    float zeile13voll = 0, zeile13 = 0;
    bool jugend = false;  // line 14 applies
    float zeile14voll = 0, zeile14 = 0;
    float zeile15 = 0, jahresanspruch = 0;
    bool markiert12 = true, markiert13 = false, markiert14 = false;
    std::string formel13, formel14, formel15;
    // Remaining leave.
    float anteilvorjahr = 0;
    std::array<float, 6> anteile{};
    float gesamtanteil = 1, restanteil = 1;
    float bezugsanspruch = 0, resturlaub = 0;  // resturlaub rounded to hundredths as shown
    float kuerzungstage = 0;
    std::string kuerzungshinweis;  // "(lt. Zeile 12)" ...
    int abzugeltendetage = 0;
    float abgeltungsbetrag = 0;
    std::string abgeltungszeile;
};

Urlaubsergebnis urlaubberechnen(const Urlaubseingabe& e);

// The compensation of line 20 alone (the pay or the days changed).
void abgeltungberechnen(const Urlaubseingabe& e, Urlaubsergebnis& r);

// A number as the window's labels show it: shortest form, decimal comma, no trailing zeros.
std::string kurzzahl(double x);

}  // namespace soldara
