#pragma once
// Part-time-retirement mode of a case's month on the sheet: rows 22 and 34 switch it on and off,
// the case switch and the reload of a year, level or month rebuild its look. The routines change
// the month in memory only; the next calculation saves it.

namespace soldara {

// Into the mode for the case's pay scheme: employees get the start categories of the gross rows,
// the top-up row becomes the phase's computed top-up, lines 2 and 3 the phase's share.
void atzmodusstarten();

// Back to the normal sheet: day-proration markers, the month's days in lines 2 and 3 and the
// top-up line an input again when the month leaves the mode.
void atzmodusbeenden();

// The look of the category column, its header and line 34 from the month as loaded. A month in
// the phase gets its share in lines 2 and 3, row 34's phase option and the fixed categories of
// lines 15, 16 and 19 again; a month outside it keeps every entry.
void atzanzeigewiederherstellen();

// Hands the three routines to the rules of the sheet and to case storage.
void atzmodusregistrieren();

}  // namespace soldara
