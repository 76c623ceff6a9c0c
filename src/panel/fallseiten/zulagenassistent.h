#pragma once
// The allowance assistant of sheet rows 12 to 14 (pages 112 to 114 and 1112 to 1114).

namespace soldara {

// The chosen category: 0 to 5 on the civil servants' pages, 6 to 11 on the employees'. The row
// icon that opens the page sets it (0 for pay schemes 0 to 7, else 6) and then calls
// `besitzstandszulageberechnen`.
extern int zulagenkategorie;
// The allowance law of the case: 22 the federal areas from July 2009, 23 Land 0 from 2011, else 0.
extern int zulagenrechtskennung;

void zulagenassistentbauen();
// Lays out the 18 rows: amount label and allowance option.
void zulagenassistentzeilenbauen();
// Fills the rows with the names and amounts of category `zulagenkategorie`.
void besitzstandszulageberechnen();
void zulagenassistentregistrieren();

}  // namespace soldara
