#pragma once
// The pay-table lookup: the case's row of the month's pay table, the allowance rows of lines 12
// to 14, and the gross lines 7, 8, 9, 11 and 52 formed from the row.

#include <array>
#include <cstdint>
#include <string>

namespace soldara {

// Section start of a pay scheme inside a Land area of 660 records; -1 for the schemes without a
// pay section (25 to 27) and for codes outside 0 to 37.
int tarifabschnittstart(int besoldungsart);
// Offset of the pay scheme's allowance section from the civil servants' section.
int zulagenabschnittversatz(int besoldungsart);

// Record number of the case's row in its month's table (after all adjustments); 0 when the pay
// scheme has no row or the lookup stops (pay scheme 11, group 19, before 2010).
int32_t tarifsatznummerermitteln();

void tarifabschnittsetzen();
// `tarifwerte` = `tarifsatzpuffer`, with the job-title reduction of option 4.
void tarifwerteuebernehmen();
// A row of a pay table as the case takes it: with the job-title reduction of option 4.
std::array<int32_t, 27> tarifzeileuebernehmen(const std::array<int32_t, 27>& zeile);
// The whole lookup of the loaded month: record, allowances, lines 7 to 9, 11, 52, multipliers
// and the factor of line 51.
void tarifwertelesen();

// True after a month's lookup that found the case's row missing or empty while the basic pay was
// to come from it (not typed by hand): the month is computed with a basic pay of 0. False for a
// pay scheme without pay tables.
extern bool tarifzeilefehlt;
// True after a month's lookup in a table found damaged when it was opened: what the month shows is
// not what the table held, so it is never stored over the month computed from a sound one.
extern bool tariftabellebeschaedigt;

// Amounts the case's row lacks although the row is there (a table shipped or entered only in
// part): the month pays 0.00 for them. Bits of `fehlendebetraege`, set by the month's lookup.
enum Fehlbetrag : unsigned {
    fehltstufenbetrag = 1,   // the basic pay of the chosen step (a step the group has no amount for)
    fehltfamilienzuschlag = 2,  // the family allowance of the chosen row-8 option
    fehltamtszulage = 4,     // the allowance of A 13 upper service with allowance (row = plain A 13)
};
extern unsigned fehlendebetraege;

// Civil servants: whether the step now chosen in row 7 reads no amount from a row of the month's
// table that holds amounts (a step the group does not have there). False for the step by entry,
// without tables or without the case's row.
bool stufeohnetabellenbetrag();

// Whether the user is to be told now that the loaded month has no pay-table row, or lacks amounts
// of it: once per case month shown (and again when its Land, pay scheme or what is missing
// changes), not again for each recalculation of the same month; a month with all its amounts ends
// the spell. While `tabellenmeldungruht` is set the month counts as told without telling (a run
// that names such cases itself).
bool tabellenmeldungfaellig();
extern bool tabellenmeldungruht;
// Forgets which month was told (a fresh start, another folder).
void tabellenmeldungzuruecksetzen();

}  // namespace soldara
