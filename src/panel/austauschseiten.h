#pragma once
// Pages 148 and 149: the import and the export of personnel cases, laid out by data exchange;
// here what their controls do.

namespace soldara {

void austauschseitenregistrieren();

}  // namespace soldara
