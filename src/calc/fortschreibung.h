#pragma once
// Recalculation after every change and the carry-forward of the change into the later months of
// the working year.

#include <cstdint>
#include <optional>
#include <vector>

namespace soldara {

// Recalculates and redraws the loaded month; for January to November carries the change into the
// later months (when the user wants it) and writes the master record. Never while the
// net-to-gross sliders are open.
void monatneuberechnen();
// Carries the change described by `aenderungscode` into months `monatsnummer` + 1 to 12 of the
// case; the current month is loaded, recalculated and shown again at the end.
void aenderungfortschreiben();
// The last month (1 to 12) the next change is carried into: 12 carries to December. The sheet
// lowers it for one change where the clerk keeps a later month's own amount; every change resets it.
extern int fortschreibungbis;

// The line a change code carries its amount into in every later month as that month's own, and
// whether it lands in the computed column (a factor, the step months) rather than the typed one;
// nothing for a code that carries no amount (an option, a one-time line, a marker).
struct Getragenerbetrag {
    int zeile;
    bool rechenspalte;
};
std::optional<Getragenerbetrag> getragenerbetrag(int code);

// The later months of the loaded month whose own amount the change `code` from `bisher` to `neu`
// would replace: each stored month whose entry of line 7 to 47 takes the line's amount (a fund's
// rate: typed there) and holds neither the amount the change replaces nor the new one, with what
// it holds.
struct Eigenerbetrag {
    int monat;  // 1 to 12
    int32_t betrag;
};
std::vector<Eigenerbetrag> eigenebetraege(int code, int32_t bisher, int32_t neu);

// Overwrites the later months with the current month and recalculates them.
void folgemonateberechnen();
// Lines 2 and 3 (both columns) = the calendar days of the loaded month.
void monatstagesetzen();
// Days of month index 0 to 11 in `jahr`; 0 outside.
int kalendertage(int monatsindex, int jahr);

}  // namespace soldara
