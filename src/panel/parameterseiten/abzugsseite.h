#pragma once
// The deductions page (panel page 8) and its printed annex: the supplementary pension, the wage
// taxes and the social-insurance contributions of the case month side by side, copied from the
// three explanation pages into one text table.

#include <array>
#include <cstdint>
#include <string>

namespace soldara {

// 6 columns x 37 rows of texts of at most 40 characters: 0/1 tax labels and amounts, 2/3 social
// insurance, 4/5 supplementary pension. Each use overwrites the rows it fills.
extern std::array<std::array<std::string, 37>, 6> anlagetexte;
// 41 while the annex prints, else 0.
extern int16_t anlagedruckmodus;

// Fills `anlagetexte` for the loaded case month; false when the derivations are not available.
bool anlagetexteaufbauen();
// Page 8 on the loaded panel (its builder).
void abzugsseitebauen();
// Prints the annex of the current case month (or the year overview in the year view).
void anlagedrucken();

void abzugsseiteregistrieren();

}  // namespace soldara
