#pragma once
// The menu commands of the main window: a code "Y" and two digits in `zwischentext`, from a
// toolbar menu entry, the toolbar's help button or the keyboard, becomes its action: a panel
// page, a window, a statement print, a web page, a year roll-over or deletion, or a change of the
// program state. A code the table does not know does nothing.

#include <string>

namespace soldara {

void menueauswertung();
// The command code "Y" and the two digits of `zahl` (0 to 99).
std::string menuecode(int zahl);

// Opens panel page `seite`, or `entschuldigung` when the panel is not part of the program.
void seitezeigen(int seite);

// The question of the roll-over from December of `jahr` - 1 into January of `jahr`, built from
// the text catalogue of the working year as it stands (five records of 35 characters each).
std::string fortschreibungsfrage();

// The warning before a roll-over writes into year `jahr`, whose January file exists: it names that
// file's date and, where given, `ersetzt` (what the roll-over replaces); true when the user answers
// "Ja".
bool ueberschreibenbestaetigt(int jahr, const std::string& ersetzt);

// The sentence that names the cases `von` to `bis` of year `jahr` a roll-over would replace (those
// the year holds a case in, but not where the year before holds a blank record, which is not
// carried over a case), by number and name; empty when it replaces none.
std::string ersetztefaelle(int jahr, int von, int bis);

}  // namespace soldara
