#pragma once
// The pay-group catalogue window `BATKR`: one chart of a BAT catalogue, the grade buttons along
// its bottom and, for the clicked grade, the text modules of the grade and of its neighbours in
// three columns; the buttons under the columns open the grades' texts on the web. It reads the
// catalogue files and writes nothing.

namespace soldara {

void batkranmelden();

// What the window opened with: the pay scheme and chart it keeps, whatever the occupation index
// sets while it stays open.
struct Batkrstand {
    int besoldungsart = 0;
    int schaubild = 0;
};
const Batkrstand& batkrstand();

// The click on grade button `position` (a disabled one does nothing).
void gruppeklicken(int position);
// The button under column 0 (left), 1 (middle) or 2 (right): the grade's text page.
void spalteklicken(int spalte);

}  // namespace soldara
