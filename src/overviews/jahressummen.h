#pragma once
// The annual totals window `Form2`: the employer's costs of all cases of the working year and
// level by month, by case and by cost centre; single or accumulated months, the case order, the
// blocks of all cost centres or one of them; its prints; and a row click that opens the case's
// year. It reads the stored months and writes no case data.

#include <array>
#include <cstdint>

#include "overviews/kostensummen.h"

namespace soldara {

// -1: a case list printed by cost centre starts a page for each group after the first. Set by the
// page-break question of the annual case list and kept for the program's run.
extern int16_t seitenwechsel;
// The cost-centre entry the last block was built for; 121 after the blocks of all of them.
extern int kostenstellenwahl;

// Registers the window for the row icon of the cost-centre line.
void jahressummenanmelden();

// The month rows as the window shows them now (single or running totals) and the single months
// they come from; the table the spreadsheet export takes is the window's grid `MSFlexGrid1`.
const std::array<Kostenzeile, 12>& jahressummenmonate();
const std::array<Kostenzeile, 12>& jahressummeneinzelmonate();

}  // namespace soldara
