#pragma once
// Pages 179 (BAT vested amounts), 300 (salary comparison) and 400 to 402 (end-step worksheets),
// laid out by the transition worksheets; here what their controls do, and the state the panel
// hands to the worksheets.

#include <array>

namespace soldara {

// A side of the salary comparison: working level (0 INFO, 1 PLAN, 2 REAL), month index 0 to 11
// and year. The comparison's loader reads the side `vergleichsseite` names (1 A, 2 B).
struct Vergleichsseite {
    int ebene = 0;
    int monatsindex = 0;
    int jahr = 0;
};
extern std::array<Vergleichsseite, 2> vergleichsseiten;
extern int vergleichsseite;

// The row of the vested-amounts worksheet valid for the current month; its number field
// `tdbnumber`(row) holds the amount a transfer takes into the sheet. Set by the worksheet's chain.
extern int besitzstandszeile;
// Which vested amount the worksheet adjusts: 0 the individual end-step increase, 1 the pay-group
// allowance; and the worksheet's guard, -1 while it recomputes or its fields are set by code.
extern int besitzstandsart;
extern int besitzstandssperre;

// The rows of the vested-amounts worksheet as taken and computed: the chain reads these, never the
// text of a field as it is being typed. Amounts in euros unrounded, as the chain computes them.
inline constexpr int besitzstandszeilen = 12;
extern std::array<double, besitzstandszeilen> besitzstandsbetraege;
extern std::array<double, besitzstandszeilen> besitzstandsfaktoren;
// A row's amount (euros) or factor as the chain takes it, shown in its field; the amount the
// chain holds for a row.
void besitzstandbetragsetzen(int zeile, double euro);
void besitzstandfaktorsetzen(int zeile, double faktor);
double besitzstandbetrag(int zeile);

void arbeitsblattseitenregistrieren();

}  // namespace soldara
