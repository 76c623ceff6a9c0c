#pragma once
// The row-change rules: what follows in the rest of the case when the option of a sheet row has
// changed. Each finds the new option already stored in `Fallkopf` and works on `Fallkopf`, the two
// columns, the line markers and the globals, touching the window only through `auswahlanzeige`,
// so the same rule runs in the month of the choice and again in every later month the change is
// carried into. Rules never write the health-insurance rate table.

#include <cstdint>
#include <optional>

namespace soldara {

// The rule of row `zeile` (1 to 9, 17, 18, 21, 22, 25, 28, 33, 34, 37, 45, 46, 48); other rows
// have none. This is the calculation's hook `regelzeileanwenden`.
void regelzeileanwenden(int zeile);

void regelzeile01();
void regelzeile02();
void regelzeile03();
// When the pay tables of the year are missing the page that says so is shown first.
void regelzeile04();
void regelzeile05();
void regelzeile06();
void regelzeile07();
void regelzeile08();
void regelzeile09();
void regelzeile17();
void regelzeile18();
void regelzeile21();
void regelzeile22();
void regelzeile25();
void regelzeile28();
void regelzeile33();
// Row 33 holds the 2 % flat tax for pay above the marginal limit: tells the clerk and is true.
bool pauschsteuerabgelehnt();
void regelzeile34();
void regelzeile37();
void regelzeile46();
void geringfuegigregelsetzen();
void geringfuegigkvsetzen();

// --- A typed basic pay through a corrected Land or grade -------------------------------------------
// The basic pay the clerk typed in the loaded month: row 7 on its entry "lt. Eingabe" in the month
// as stored before the change at hand; nothing when row 7 stands on a step of the tables.
std::optional<int32_t> getipptesgrundgehalt();
// The entry "lt. Eingabe" of row 7's list for the case as it stands now, -1 when it has none.
int grundgehalteingabeeintrag();
// Runs `regel`, the rule of a corrected Land or grade (rows 2 and 5), which rebuilds row 7's list:
// a basic pay the clerk typed stays on the new list's own entry "lt. Eingabe" with its amount.
void mitgetipptemgrundgehalt(void (*regel)());

// --- Derived case attributes ----------------------------------------------------------------------
void steuerklassezerlegen();     // rows 50, 51 from row 33
// The category (row 50) and the child-allowance index (row 51) that tax-class code `code` of row
// 33 stands for; category -1 for a code outside the list. Row 51 is 0 past category 3.
struct Steuerklassenteile {
    int kategorie;
    int freibetraege;
};
Steuerklassenteile steuerklassenteile(int code);
void kvartableiten();            // rows 52, 53 (and 26) from row 37
// Health-insurance codes of row 37 that leave no additional contribution of the employee (exempt,
// the marginal jobs' flat kinds, a subsidy by entry): showing the month sets row 26 to none.
bool kvohnezusatzbeitrag(int kvcode);
void zusatzkassewaehlen();       // the case's default supplementary-pension fund
// The fund `zusatzkassewaehlen` gives the case as it stands (its Land, area, scheme and group):
// -1 for a civil servant (no fund, the fixed rate), 0 where it leaves the fund as it is.
int zusatzkassevorgabe();
void arbeitszeitvorgeben();      // line 0 (and line 1 after a Land change) of the entries
void eintrittsregelsetzen();     // row 10 of pay scheme 21
void soldatenstatussetzen();     // `soldatenmerker` of the federal soldiers' titles
// The case from the current month to December recalculated and saved, then the current month shown.
void restjahrberechnen();

// Connects the calculation's and storage's hooks to the option model.
void auswahlregistrieren();

}  // namespace soldara
