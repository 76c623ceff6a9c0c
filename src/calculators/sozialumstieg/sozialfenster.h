#pragma once
// The transfer window `Sozialumstieg`: an employee of the social and educational services moves
// into table S as of 1 November 2009. The window takes the old group, step, step date and carried-
// over amounts, shows the comparison pay and the S step that the transfer computation gives, checks
// the result month by month, prints the transition sheet, keeps its inputs per case in "SundE.ttt"
// and writes the result into the case's November and December.
//
// It computes on a copy of its own (pay scheme, group, Land, step date and the pay tables of
// October and November 2009): the main window's working state is left alone unless the user
// transfers. The main window's buttons `TVD` and `ueberleiten` open it by name.

#include <string>

namespace soldara {

inline constexpr const char* sozialumstiegname = "Sozialumstieg";

void sozialumstiegregistrieren();

}  // namespace soldara
