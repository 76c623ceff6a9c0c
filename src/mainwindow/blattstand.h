#pragma once
// State of the main window's sheet that other modules read: which amount field, row and month tab
// is being handled, the caption editor and the wizard steps, and the switches of the window's
// life (the redisplay after another window changed the case, the case-switch lock while loading).

namespace soldara {

extern int betragsfeldnummer;   // amount field 0 to 60 being handled
extern int monatsreiterwahl;    // month tab to select: 0 to 11, 12 the year view
extern int bearbeitungszeile;   // row whose caption the editor works on
extern int editoroffen;         // -1 once the caption editor was opened from the keyboard command
extern int rechtsklickmerker;   // -1: the next click on an option button belongs to a right click
extern int umbenennungszeile;   // row renamed by the inline editor
extern int neuanzeigemerker;    // 1: another window changed the shown case; redisplay on activation
extern int fallnummerwahl;      // the case number shown in `tdbnumber1`
extern int fallwechselsperre;   // -1 while the main window loads: the case field switches nothing
extern int jahrknopf;           // index of the chosen year button
extern int markierungsauswahl;  // selector of the amount-cell marking; 100 = all rows
// 22 once the case was transferred by the pay-scheme transition (written by the option rules and
// the transition worksheets; the sheet only tests it).
extern int ueberleitungsstand;

// Puts every value above back to the state of a fresh start.
void blattstandzuruecksetzen();

// True while the REAL level is locked against changes and shown: the hint is written into the
// footer and the caller changes nothing.
bool realgesperrt();

}  // namespace soldara
