#pragma once
// The part-time-retirement category table over the sheet's right half: opened by the `bru`
// column's header and its category clicks, closed by a click on the table.

namespace soldara {

class Formular;

// Shows the table with the category cells marked: `kategorie` 0 to 12 is painted as the line's
// new category, -1 (the header button) marks none.
void kategorientabelleoeffnen(int kategorie);
// Paints the open table's category cells the same way, without opening or closing anything: the
// mouse over a `bru` button shows where its line's category lies.
void kategorienmarkieren(int kategorie);
void kategorientabelleschliessen();
// The header button of the `bru` column: opens or closes the table in part-time retirement.
void kategorienkopfklicken();
void atztabelleereignissesetzen(Formular& f);

}  // namespace soldara
