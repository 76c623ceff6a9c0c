#pragma once
// The two rows of commands above the sheet: the toolbar `Coolbar1` with its seven menus of menu
// codes, the date button and the help button, and the menu bar `Iconträger` with the picture
// buttons `men`, the following-months switch `men`(20) and the memo field `mencalc`. None shows a
// tooltip of its own: the text explaining the control under the mouse goes into `Tip`.

#include <string>

namespace soldara {

class Formular;

// Creates both bars on `form1`, moves the sheet below them and sets their handlers.
void werkzeugleisteanlegen(Formular& f);

// The size buttons for a window opened `breite` twips wide: "maximise" (`men`(10)) at the sheet's
// design width, "normal size" (`men`(1)) at any other.
void groessenknoepfesetzen(int breite);

// A click on menu-bar button `index`: 20 switches the following months, every other index runs
// its tool command.
void menueknopfklicken(int index);
// Opens the drop-down menu of toolbar button `nummer` (1 to 7), as a click on it does.
void menueoeffnen(int nummer);

// The texts written into `Tip`: of a menu entry by its code ("" for none), of toolbar button 1
// to 9, of menu-bar button 0 to 24.
std::string menueeintragtext(const std::string& code);
std::string werkzeugknopftext(int nummer);
std::string menueknopftext(int index);

// The date of this build, as toolbar button 8 shows it.
std::string programmdatum();

}  // namespace soldara
