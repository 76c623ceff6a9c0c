#pragma once
// The sheet display: puts the working column and the coded settings of the current case month on
// the main window after every calculation, with the captions and visibility of the case's pay
// scheme, the editable or computed state of every amount cell, the bar chart and the marker
// columns of the gross lines.

#include <cstdint>
#include <string>

namespace soldara {

// Fills the whole sheet from `Rechenspalte` and `Fallkopf`.
void rechenblattanzeigen();
// What drawing the sheet settles in the working state (limits of the working-time lines, option
// texts that follow the month's rates, the special-rule codes, marks of some kinds of
// employment): the first step of `rechenblattanzeigen`, and all a computed month needs to be
// printed without being drawn.
void rechenblattabgleichen();
// The caption of row k's option button after the month is drawn, from the case and the lists.
std::string knopfbeschriftung(int k);
// The message of a payout beyond the program's range.
void wertebereichmelden();

// Shares of tax and social insurance of the month's gross (line 22) as whole percentages, the
// rest net: what the bar chart shows.
struct Anteile {
    int steuer = 0;
    int sozial = 0;
    int netto = 100;
};
Anteile anteilebilden(int32_t brutto, int32_t lohnsteuer, int32_t soli, int32_t kirchensteuer, int32_t kv, int32_t pv,
                      int32_t rv, int32_t av, int32_t zvk, int32_t zeile26);

// An amount in cents as a plain number: decimal comma, no thousands points, no trailing zeros.
std::string schlichtbetrag(int64_t cent);

// Editable or computed amount cells.
void betragsfeldfreigeben(int n);
void betragsfeldsperren(int n);
void betragsfeldeinstellen(int n);
// Whether the amount cell of line `n` (7 to 47, the lines whose entry decides) takes typing: where
// the month's computation takes the typed amount of the line's entry.
bool betragszelleoffen(int n);
void betragsfeldereinstellen();
void zeilenknoepfefaerben();
// True when the cell of line n takes typing (its unit label is not white).
bool betragsfeldeditierbar(int n);

// Marker columns of the gross lines 7 to 19.
void steuerspalteanzeigen();
void sozialspalteanzeigen();
void teilzeitspalteanzeigen();
void weihnachtsspalteanzeigen();
void atzspalteanzeigen();
// Rows 10 to 16 and 19: the gross rows whose part-time-retirement category a click changes.
bool atzkategoriezeile(int n);
void entgeltartanzeigen();
void zvkspalteanzeigen();
// The caption of part-time-retirement category 0 to 12 ("A" to "F", "a" to "g"), "" outside.
std::string atzkategorietext(int kategorie);

// True while the sheet is being drawn: the fields' change events are the program's own.
bool blattzeichnetgerade();

}  // namespace soldara
