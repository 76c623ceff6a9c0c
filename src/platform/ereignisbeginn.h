#pragma once
// What runs at the start of each user event, before its handler.

#include <functional>

namespace soldara {

// Called at the start of each outermost event frame, after the files were marked for comparison
// with the disk: a user event may follow another program's change, which the program then takes in
// and tells of before the event's handler runs. It must not throw.
extern std::function<void()> ereignisbeginnhook;

}  // namespace soldara
