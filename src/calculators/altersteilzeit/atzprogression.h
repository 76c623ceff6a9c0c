#pragma once
// The window `Progress` of the two top-up sheets: the progression proviso on the tax-free top-ups
// of the month (view 1), and the employer's additional pension contributions with the labour
// office's reimbursements (view 2). It shows what the part-time-retirement computation left in the
// variant table at the moment it loads, computes nothing of its own but the proviso's figures, and
// prints what it shows.

#include <string>

namespace soldara {

// The view the window builds when it loads: 1 the progression proviso, any other value the
// reimbursements. The window's own value: the panel's loop counter steers page 200's bars.
extern int progressansicht;

// Closes an open window and shows it anew in `ansicht`, owned by the main window.
void progressfensterzeigen(int ansicht);

// "D r u c k e n": the view shown, as an annex to the part-time-retirement calculation, on one
// landscape page; a failed job is told in a message box.
void progressdrucken();

// The year's pension rate, both halves, as the texts name it: "19,9", "19,6".
std::string rentensatztext();

// Registers the window and hands the opener to the panel's pages 199 and 200.
void atzprogressionregistrieren();

}  // namespace soldara
