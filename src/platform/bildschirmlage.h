#pragma once
// Where a window may lie: whole on the screen it opens on.

#include "platform/fenster.h"

namespace soldara {

// Keeps the window whole on the screen: a place that would put it partly off the screen moves
// onto it, and a sizable window larger than the screen shrinks to it; a place that fits stays.
// Applied when a window is first shown after loading; the renderer checks it again with the
// desktop's own frame once the desktop has placed the window.
void aufdenschirmlegen(Formular& f);

}  // namespace soldara
