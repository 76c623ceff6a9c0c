#pragma once
// Pages 1237 and 1238: updates of the program and the pay tables, and the pay-table download.

#include <array>
#include <string>

namespace soldara {

// Entries 1 to 12: installed dates of the program and the tables 2010 to 2012, the last main
// update's dates of the same, and its download sizes in kB (entry 0 unused).
extern std::array<std::string, 13> updatestand;
// The year whose pay-table archive `tarifeladen` fetches.
extern int ladejahr;

void updateseitezeigen();
void updatehinweiszeigen();
void updateseiteerneuern();
// Downloads the archive of `ladejahr`, swaps its whole tables into "Tarife" and opens the working
// year's tables again; a failure keeps the old tables and names its cause.
void tarifeladen();
void updateseiteregistrieren();

}  // namespace soldara
