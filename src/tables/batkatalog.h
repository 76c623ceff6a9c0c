#pragma once
// The fixed maps of the BAT pay-group catalogue: from a chart of the occupation index (or a row
// of the nursing list) to the chart's category, its caption and the grade buttons that may be
// clicked, the grade the window opens at, the index record of each grade, and the record of the
// link table behind each grade's text page. Nothing here is kept in a file.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "tables/bausteine.h"

namespace soldara {

// The chart for the nursing staff as a whole: it opens the nursing catalogue from every group.
inline constexpr int pflegeschaubild = 115;
// A neighbour grade that is no position of the row.
inline constexpr int keinegruppe = 20;

// State of the open catalogue, kept after the window closes (the next opening overwrites it).
extern int letztergruppenknopf;  // position of the catalogue's last grade button: 17, 14 or 13
extern int kategorienummer;      // the chart's category; set only for a chart that has one
extern int mittelgruppe;         // the clicked grade
extern int linksgruppe;          // the grades named under the left and right column (20: none)
extern int rechtsgruppe;
extern int indexsatznummer;      // the index record on show; 0 none

struct Batkategorie {
    int kategorie = 0;
    std::string_view titel;
    std::array<bool, 18> knoepfe{};  // the grade positions that may be clicked
};

// The catalogue a chart opens for a pay scheme: chart 115 is always the nursing catalogue.
Batkatalog batkatalogwaehlen(int besoldungsart, int schaubild);
// Position of the catalogue's last grade button.
int batletzterknopf(Batkatalog katalog);
// Captions of the grade buttons from position 0.
std::span<const std::string_view> batgruppen(Batkatalog katalog);
// The chart's category in the catalogue; none for a chart the catalogue does not know.
std::optional<Batkategorie> batkategorie(Batkatalog katalog, int schaubild);
// The grade the window opens at; none where the tables give no start.
std::optional<int> batstartgruppe(Batkatalog katalog, int schaubild);
// The index record of a grade of a category; none where the map has no entry (the municipal
// catalogue looks its own positions up in the Bund/Länder map).
std::optional<int> batindexsatz(Batkatalog katalog, int kategorie, int position);
// The record of the link table that names the text page of a grade; for the social and
// educational categories 24 to 30 the chart's own page. 0: the grade has no page.
int batlinksatz(Batkatalog katalog, int kategorie, int position, int schaubild);

}  // namespace soldara
