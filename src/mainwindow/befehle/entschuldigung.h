#pragma once
// The one notice for a function that is not part of the program yet: every command, page or
// window whose owner has not registered it answers with it, so a click never goes silently
// nowhere and nothing pretends to work.

namespace soldara {

void entschuldigung();

}  // namespace soldara
