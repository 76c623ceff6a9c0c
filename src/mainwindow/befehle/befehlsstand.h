#pragma once
// State of the main window's command layer that outlives one command: the keyboard command
// machine, the window a command opened last, and the values a command hands to the window it
// opens. Defined once here; `befehlsstandzuruecksetzen` gives the state of a fresh start.

#include <array>
#include <string>

namespace soldara {

// --- Keyboard command machine --------------------------------------------------------------------
// 0 idle; 1 letter typed; 2 first digit; 3 second digit (an A command then waits for its entry
// number); 4 third digit of an A command; 101 to 107 a toolbar menu to open.
extern int tastenstatus;
// On: the next key-down the main window receives is dropped. Nothing switches it on any more: a
// key that ends in another window never reaches the main window, so dropping one lost a key the
// user meant (the Y of "Y52" after an option chosen with the mouse).
extern bool tastensperre;
extern int tastenbuchstabe;              // key code of the command letter, 0 when cleared
extern std::array<int, 4> tastenziffern;  // the two digits of the number, then an A command's entry
extern int tastenzahl;                   // the key, the number, its mapped index, the entry number
extern int betragszeile;                 // the amount row last addressed by E

// --- Windows and values handed on ----------------------------------------------------------------
// The window a command of the main window opened last: 0 page 118, 5 allowance assistant, 6 leave,
// 7 jubilee, 8 page 555, 9 year overview view 45, 12 annual totals, 14 social insurance, 17 year
// overview views 39 to 42, 24 user page.
extern int fensterkennung;
extern int uebersichtsfall;      // the case the year overview shows
extern int strukturfall;         // the case of the structural-compensation window
extern std::string monatneuladen;  // "ja": reload the shown month when the main window is active again
extern int linknummer;           // record of the link data for the link opener; 0: the path given
// The chart the pay-group catalogue opens at: 1 to 173 from the occupation index (115 the nursing
// staff), the clicked row of the nursing list; 0 none.
extern int schaubildnummer;
extern int arbeitgebersicht;     // salary comparison: 1 employer's view, 0 employee's
extern bool eingabemerker;       // the memo field takes a manual entry

void befehlsstandzuruecksetzen();

}  // namespace soldara
