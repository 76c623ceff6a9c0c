#pragma once
// The small windows of the BAT pay-group catalogue: `BATedit` edits one text module, `BATAno`
// one pay group's arrangement of modules, `BATHilfe` explains how to find a pay group.

namespace soldara {

void bausteinfensteranmelden();

}  // namespace soldara
