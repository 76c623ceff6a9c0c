#pragma once
// What the month's pay-table lookup found missing or damaged, and whether the clerk is to be told
// of it now. Below the lookup, so that resetting the calculation's state forgets the notice
// without reaching up into the lookup.

namespace soldara {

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

// Whether the user is to be told now that the loaded month has no pay-table row, or lacks amounts
// of it: a missing row once per employment (Land and pay scheme) and year, whichever case shows it
// first; missing amounts once per case and year (again when what is missing changes); neither at
// each month change or recalculation; a damaged table once per case month shown. While
// `tabellenmeldungruht` is set the month counts as told without telling (a run that names such
// cases itself).
bool tabellenmeldungfaellig();
extern bool tabellenmeldungruht;
// Forgets which month was told (a fresh start, another folder).
void tabellenmeldungzuruecksetzen();

}  // namespace soldara
