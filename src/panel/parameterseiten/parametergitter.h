#pragma once
// What the pages of the yearly parameters share: the panel's controls by name, the grid that the
// key handler edits key by key (there is no edit box: the page builds the current cell's text from
// the typed keys, Enter checks and stores), reading typed numbers, and the help and law links.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/festkomma.h"
#include "panel/seitenzweige.h"
#include "platform/fenster.h"

namespace soldara {

Steuerelement& tablettfeld(std::string_view name, int index = -1);
// The panel's grid `MSFlexGrid1`.
Steuerelement& tablettgitterfeld();
Gitter& tablettgitter();
// Shapes the grid for a page: size and fixed rows and columns; no cell is typed into yet.
Gitter& gitteranlegen(int zeilen, int spalten, int festzeilen, int festspalten);

// A button of the page: caption, place and size, shown.
void knopfsetzen(const char* name, std::string_view beschriftung, int32_t links, int32_t oben, int32_t breite,
                 int32_t hoehe);
// A label `zeile`(i): caption, place and size, shown.
Steuerelement& zeilesetzen(int index, std::string_view text, int32_t links, int32_t oben, int32_t breite, int32_t hoehe);

// The number a typed text begins with: blanks, a sign, digits and at most one decimal point, the
// point being the only decimal sign; 0 when the text begins with no number.
double zahlwert(std::string_view text);
// Replaces the first comma by a point, so that a German number reads with `zahlwert`.
std::string kommazupunkt(std::string_view text);
// A grid cell's typed text as a number by the sheet's rules, in 1/`skala`: no letters, no second
// decimal mark, no sign unless `negativ`, not more than `hoechst`. The grids' keys write a point or
// a comma for the decimal mark, so here each point is one: "1.2.3" is no number, not 1,2. A refused
// text is said with the sheet's message and nothing is returned; `format` shows the limit in it.
std::optional<int64_t> zellzahlannehmen(std::string text, int64_t skala, int64_t hoechst, bool negativ = false,
                                        std::string_view format = "");
// A percentage share typed into a grid cell (annual special payment, pay by employment): 0 to 101
// percent with four decimals kept. A text of more than seven characters is taken only when it
// begins with "100." (as 100); any other text too long for the four decimals is refused with a
// message, as every text `zellzahlannehmen` refuses.
std::optional<Festkomma> anteilzellenehmen(std::string_view text);
// Nearest whole number, a half to the even neighbour (the rounding of every stored rate).
int64_t ganzgerade(double wert);
// Whole-number text without grouping ("184", "-3").
std::string ganztext(int64_t wert);

// The name of Land code 0..17 as the option list of sheet row 2 holds it, trimmed.
std::string landname(int land);

// Help and law pages through the panel's link hook: a site code with a path, or a record of the
// link table.
void verweisoeffnen(const std::string& linkcode, const std::string& pfad);
void linksatzoeffnen(const std::string& linkcode, int linknummer);
// The special-payment law of the case's Land (`Fallkopf` element 2).
void sonderzahlungsgesetzoeffnen();

// Closes the panel.
void seiteschliessen();
// Closes the panel and shows the main window's sheet panel again.
void seiteschliessenblattzeigen();

// Registration of a page's branches: a button click, a grid key (the typed character, may be
// set to 0), any other event of a control.
void klickzweig(int seite, const char* feld, std::function<void()> zweig);
void gittertastenzweig(int seite, std::function<void(Gitter& g, int& taste)> zweig);
void feldzweig(int seite, const char* feld, Poolereignis art, std::function<void(Steuerelement& feld)> zweig);

// Whether a key changed the current cell's text since the page drew or took it: the grid keys of
// every page set it, a page clears it where it takes or draws a cell's text.
void zellegeaendert();
void zelleunberuehrt();
// A cell left: `zweig(g, getippt)` learns whether its text was typed into since it was drawn or
// taken; the cell entered next starts untouched.
void zelleverlassenzweig(int seite, std::function<void(Gitter& g, bool getippt)> zweig);

// The common key rules of the grids: Backspace removes the last character, digits are appended.
// True when the key was one of them.
bool gittergrundtaste(Gitter& g, int taste);

}  // namespace soldara
