#pragma once
// The message that the case's employment has no pay tables yet.

#include <string>

namespace soldara {

// Tells the user that no pay tables exist yet for the case's employment. The result is the link
// code "nnn" (no web page), for a caller that would open the online table next.
std::string keinetabellenmelden();

// After a month is computed and shown: tells the user when its pay-table row is missing, once per
// case month shown. Does nothing while the window's redraw is held; the holder calls it again.
void tabellenmeldungpruefen();

}  // namespace soldara
