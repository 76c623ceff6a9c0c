#pragma once
// The commands of the menu-bar buttons `men`(0) to `men`(24) by `befehlscode`: after the shown
// month is saved, the case's roll-over into the next year, the window size, panel pages, prints,
// the screen hard copies, the batch-print, jubilee, leave and social-insurance windows, a web
// page, and the calendar and calculator pad in the panel `Calculator`.

namespace soldara {

void menueiconauswerten();

// Show and hide the keys of the calculator pad (not the panel, not the calendar).
void rechnertastenzeigen();
void rechnertastenverbergen();

}  // namespace soldara
