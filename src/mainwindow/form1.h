#pragma once
// The layout of the main window `form1`: the numbered sheet of one case month with its option
// buttons, amount fields and marker columns, the year, level and month selectors, the case-number
// field, the bar chart, the footer line and the panels that lie over the sheet (option box,
// caption editor, category table), and the access to its controls. A leaf: it includes no handler
// module, so every handler module may include it.

#include <array>
#include <cstdint>
#include <string>

namespace soldara {

class Formular;
class Steuerelement;

inline constexpr int blattbreite = 11145;  // design size, twips
inline constexpr int blatthoehe = 9450;
inline constexpr int leistenhoehe = 810;  // toolbar and menu bar together, twips

// Lays out the main window's own controls in their design state: the selectors, the sheet with
// its lines, the option box, caption editor and category table over it, and the footer line. The
// handlers and the parts the handler modules add are set by the binding (`form1bindung.h`).
void form1anlegen(Formular& f);

// The printed number of sheet row or line n (the caption of its help button `com`(n)), "" for an
// index that has no line of its own.
std::string zeilennummertext(int n);
// The printed number of the line that amount field n sits on.
std::string betragsnummertext(int n);

// The footer line `Tip`: a hint in black, or in light red for the REAL lock.
void tipzeigen(const std::string& text);
void realtiptext();
// The warning when something would be changed in the year view.
void jahrfix();
// Makes the sheet controls visible.
void allessichtbar();

// Lays a window over the main window: as large as the main window, but never smaller than the
// client area its controls need, centred on the main window and pulled back onto the screen where
// it would leave it. Without a main window it lies in the middle of the screen.
void ueberhauptfensterlegen(Formular& f, int32_t innenbreite, int32_t innenhoehe);

// Controls of the main window by name (loads the window when needed).
Formular& form1();
Steuerelement& blattsteuer(const char* name, int index = -1);

}  // namespace soldara
