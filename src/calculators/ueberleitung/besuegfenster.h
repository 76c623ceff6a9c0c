#pragma once
// The window `BesÜG`: a federal civil servant's June 2009 pay (grade A, or R 1 and R 2) transferred
// into the July 2009 table, the later step dates, the old and the new course compared, the
// notice printed, and on request the result carried into the case from July 2009 on. The inputs
// are kept per case in "BesÜG.ttt" of the user folder, written only by the carry. The main
// window's transition buttons open it by name.

namespace soldara {

void besuegregistrieren();

}  // namespace soldara
