#pragma once
// Pay-step progression: the step of row 7 from the months since the date of row 1, by the rules of
// the case's pay scheme, Land and group, with the changes of step scheme of some employers.

namespace soldara {

void stufenaufstiegberechnen();

}  // namespace soldara
