#pragma once
// The line layouts of the exportable tables: each copies its grid line by line into an export
// block and puts spreadsheet formulas in place of the grid's sums, so that the spreadsheet
// recomputes subtotals and totals from the exported values. Line n of a block is its n-th line;
// lines 1 to 3 are the header every block begins with.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "exchange/exportdatei.h"

namespace soldara {

class Gitter;

// "Import aus SOLDARA2011", the date and time of the export, an empty line.
void exportkopf(Exportblock& b, int jahr, std::string_view datum, std::string_view uhrzeit);

// Year overview, monthly pay with employer cost (months down the grid).
void jahresexport39(Exportblock& b, const Gitter& g, std::string_view titel, bool einzeln);
// Year overview, employee (40) or employer (41) view. `mittelteil(teila)` fills grid rows 17 to
// 24 with part A or B; part B is written first, part A with the whole view after it.
void jahresexport4041(Exportblock& b, const Gitter& g, std::string_view titel, int ansicht, bool einzeln,
                      const std::function<void(bool teila)>& mittelteil);
// Year overview, print template and part-time calculator.
void jahresexport45(Exportblock& b, const Gitter& g, std::string_view titel);
// Part-time-retirement sheet of employees on the panel.
void atzexport199(Exportblock& b, const Gitter& g, std::string_view titel, std::string_view fallname);
// Annual totals by cost centre; `einzeln`: the window shows single months.
void summenexport205(Exportblock& b, const Gitter& g, std::string_view titel, bool einzeln);
// Salary comparison of two months; `wahl`: the entries chosen in the six side lists.
void vergleichsexport300(Exportblock& b, const Gitter& g, const std::array<std::string, 6>& wahl);
// The calculated month of the current case as a salary statement, rebuilt from the working data
// of the month rather than from a grid. `markertexte`: per gross line 7 to 19 the captions of its
// six marker buttons as the sheet shows them ("LSZ" then two blanks then "WTB").
void blattexport206(Exportblock& b, std::string_view fallname, const std::array<std::string, 13>& markertexte);

}  // namespace soldara
