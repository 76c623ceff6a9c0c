#pragma once
// The civil servant's top-up sheet of part-time retirement, page 200 of the panel.

namespace soldara {

// Computes the top-up of the loaded month and lays the sheet out on the panel from it; the caller
// sets `seitencode` to 200 first. Runs again after every change of the sheet's percentages.
void beamtenblattzeigen();

// Hands the sheet to the panel and to the row icon of line 42.
void aufstockungsblattregistrieren();

}  // namespace soldara
