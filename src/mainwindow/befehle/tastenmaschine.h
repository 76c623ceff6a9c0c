#pragma once
// The keyboard command machine of the main window: a command letter and two digits (H22, Y62,
// F04 ...) run the very handlers a mouse click runs; A takes two more digits, the entry to choose
// in the row's option list; Y and a letter opens a toolbar menu. The main window sees every key
// first (key preview) and shows what has been typed so far in `Tastenstand`.

namespace soldara {

class Formular;

// One key-down of the main window (key code as the toolkit gives it).
void tasteab(int code);
// Runs the command of `tastenstatus` 3 or 101 to 107.
void tastenauswertung();

// The typed line, icon or F number to the row, row-icon or menu-bar button index.
int tastencode(int n);
int tastencodeicon(int n);
int tastencodemenue(int n, bool maximiert);

// Idle and the display emptied: what another window's key handling, the panel's Escape and an
// applied option do to a half-typed command. The next key the main window gets starts afresh.
void tastenmaschinezuruecksetzen();

// The key preview handler on `form1` and the machine idle with its switch off.
void tastenmaschinesetzen(Formular& f);

}  // namespace soldara
