#pragma once
// Pictures by name: toolbar and menu-bar buttons, row icons, window icons and picture boxes name
// a picture (Steuerelement::bildnamesetzen, Werkzeugknopf::bild), and the renderer and the hard
// copy fetch it here. The program's own icons are compiled in; a picture that is not among them
// is looked for as "<name>.xpm" in the picture folder installed beside the program.
//
// Names are lower case without extension (case is ignored); the files are XPM text with one
// character a pixel, 16 x 16 for the icons. What each compiled-in icon shows:
//   lupe (magnifier), bueroklammer (paper clip), fernglas (binoculars), doppelkopf (two heads),
//   pfeilegruen (green up/down arrows), pfeilrechts (arrow to the right), werkzeugschluessel
//   (wrench), da (the letters DA),
//   tabelle (table), ia and ib (the row pictures of the pay groups: table with A, table with B),
//   hilfe (question mark), info (i), drucker, druckerfarbe, seiten (two pages), seitebrutto
//   (page with E), seiteag (page with E and plus), seriendruck (stacked pages), kalender,
//   rechner (calculator), fenstergross and fensterklein (window size), folgejahr (calendar and
//   arrow), folgemonate (double arrow), benutzer (person with key), internet (globe), vorgabe
//   (page with gear), jubilaeum (star), urlaub (sun), vergleich (scales), paragraph (page with
//   S sign), sozialversicherung (three persons), umlage (U1 U2), euro (coin), kosten (bar chart),
//   liste (list), abfindung (bank note), kirche (cross), netto (arrow to a line), haken (tick),
//   schliessen (cross), stift (pencil; a custom pointer), soldara (the program's icon).

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fenster.h"

namespace soldara {

// The picture of that name (case ignored), or nothing when there is none.
std::optional<Bild> bildladen(std::string_view name);
bool bildvorhanden(std::string_view name);
// Names of the compiled-in pictures, sorted.
std::vector<std::string> eingebautebilder();

// Folder searched after the compiled-in pictures; empty: "bilder" in the program's folder.
extern std::filesystem::path bilderordner;

// Decodes XPM lines (header, colours, rows; one character a pixel, colours "#RRGGBB" or "None"
// for transparent); nothing when the lines do not describe a whole picture.
std::optional<Bild> xpmdekodieren(std::span<const std::string_view> zeilen);
// The quoted strings of an XPM file's text, in order.
std::vector<std::string> xpmzeilen(std::string_view text);

}  // namespace soldara
