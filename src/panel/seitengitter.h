#pragma once
// What the panel's pages that lay out buttons, labels and the grid share: the panel's controls by
// name, the grid that the key handler edits key by key (there is no edit box: the page builds the
// current cell's text from the typed keys, Enter checks and stores), the registration of a page's
// branches, and the help and law links. The parameter pages, the case pages and the panel's own
// pages all build on it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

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

// Nearest whole number, a half to the even neighbour (the rounding of every stored rate).
int64_t ganzgerade(double wert);
// Whole-number text without grouping ("184", "-3").
std::string ganztext(int64_t wert);

// Help and law pages through the panel's link hook: a site code with a path, or a record of the
// link table.
void verweisoeffnen(const std::string& linkcode, const std::string& pfad);
void linksatzoeffnen(const std::string& linkcode, int linknummer);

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
