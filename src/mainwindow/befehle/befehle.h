#pragma once
// Puts the command layer of the main window together: the row-icon dispatcher as the hook the
// sheet calls, and the keyboard machine's reset as the option model's hook.

namespace soldara {

void befehleregistrieren();

}  // namespace soldara
