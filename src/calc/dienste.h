#pragma once
// Services the calculation calls in subsystems built on top of it (storage, part-time retirement,
// the panel's explanation pages). The calculation may not depend on those libraries, so each is a
// hook that its owner sets at start-up; an unset hook does nothing, which is what a test of the
// calculation alone wants.
//
// Add a hook here when the calculation needs a service from above; the owning module assigns it
// in its start-up or registration function.

#include <functional>

namespace soldara {

struct Rechendienste {
    std::function<void()> fallmonatladen;     // load month `monatsnummer` of case `fallnummer`
    std::function<void()> fallmonatpacken;    // pack the working state and save month and master record
};

extern Rechendienste rechendienste;

// Calls a hook when it is set.
template <typename... Args>
void dienstaufrufen(const std::function<void(Args...)>& dienst, Args... args) {
    if (dienst) dienst(args...);
}

}  // namespace soldara
