#pragma once
// What the option box of a sheet row holds, as a plain value (the entries with their colours and
// hidden lines, the places of the grid and labels, the link buttons), and the entry loop that the
// rows' settings and the box's frame share.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace soldara {

// A top edge inside the box: z(knopf).Top + Abereich(bereich).Top + twips (-1: not added).
struct Boxanker {
    int knopf = -1;
    int bereich = -1;
    int twips = 0;
    bool operator==(const Boxanker&) const = default;
};

struct Auswahlboxeintrag {
    std::string nummer;  // "01" ... "09", "10" ...
    std::string text;
    int32_t farbe = 0;   // back colour of the text cell
    int hoehe = 0;       // twips; 0 hides the entry
};

// How the grid's height is found once the entries stand.
enum class Gitterhoehe {
    eintraege,        // n entries and the margin
    bistip,           // at most down to the status panel, less the margin
    bisbereich4,      // at most down to the bottom of area 4, less the margin
    zeile0,           // at most the top of area 4
    zeile3,           // one twip less per entry
    kasten,           // the whole box
    kasten92,         // 92 % of the box, from the top
    kastenminus700,   // the box less 700 twips
};

// Where the note label stands.
enum class Hinweislage {
    untergitter,  // under the grid, down to the bottom of the right half
    anker,        // at `hinweisoben`
    spalte,       // a full-height column beside the grid (Left 100)
    keine,        // row 0: none
};

struct Auswahlboxlink {
    std::string text;
    std::string adresse;    // an official address, or "hilfe:<key>" for a page of the help links
    bool sichtbar = false;
    Boxanker oben;          // Top, unless a share of the box height is given
    double obenanteil = 0;  // Top as a share of the box height (row 25)
    bool amhilfetext = false;  // Left of the help label instead of the grid's
};

struct Auswahlbox {
    int zeile = 0;
    bool gezeigt = true;          // false: no box (rows 12 to 14 open their assistant, row 20 ...)
    bool assistent = false;       // rows 12 to 14: the row icon's assistant instead
    bool rechts = true;           // the box covers the right half (rows 0 to 22)
    int32_t farbe = 0;            // box colour: `Farbtabelle` entry 15 or 16
    bool knopfmarkieren = true;   // the row's button takes the box colour
    bool ueberschriftleer = false;
    int zeilenhoehe = 0;          // twips of one entry
    Boxanker gitteroben;
    bool gitterunveraendert = false;  // rows without a layout keep the grid as it was
    Gitterhoehe hoehe = Gitterhoehe::eintraege;
    std::vector<Auswahlboxeintrag> eintraege;
    int inkraft = -1;             // the entry of the option in force (-1: none)
    std::string hilfetext;        // help label, lines joined by "\r"
    int32_t hilfefarbe = 0;       // text colour
    bool hilfeuntergitter = true;
    Boxanker hilfeoben;           // when not under the grid
    int hilfehoehe = 0;           // fixed height, 0: what is left under the grid
    bool hilfezeigen = false;     // made visible by this row
    std::string hinweistext;      // note label
    int32_t hinweisfarbe = 0;
    Hinweislage hinweislage = Hinweislage::untergitter;
    Boxanker hinweisoben;
    int hinweisvisible = -1;      // 1 shown, 0 hidden, -1 as it was
    std::array<Auswahlboxlink, 4> links{};
    std::string knopftipp5;       // the tooltip of z(5) (row 4)
    std::string vorabmeldung;     // a notice shown before the box (row 5 of pay scheme 30)

    int anzahl() const { return static_cast<int>(eintraege.size()); }
};

// The entry loop: n entries of the row's list, numbered, the option `markiert` in the box colour.
void eintraegefuellen(Auswahlbox& b, int n, int markiert);
void eintraegefuellen(Auswahlbox& b, int n);  // marking `Fallkopf` element of the row
// Entries von..bis to `hoehe` twips (0 hides them).
void eintraegeverbergen(Auswahlbox& b, int von, int bis, int hoehe = 0);
// Twips of one entry: the window height divided, rounded to whole twips.
int rundezeilenhoehe(int fensterhoehe, int teiler);

}  // namespace soldara
