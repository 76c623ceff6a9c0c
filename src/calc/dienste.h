#pragma once
// Services the calculation calls in subsystems built on top of it (storage, part-time retirement,
// the panel's explanation pages). The calculation may not depend on those libraries, so each is a
// hook that its owner sets at start-up; an unset hook does nothing, which is what a test of the
// calculation alone wants.
//
// Add a hook here when the calculation needs a service from above; the owning module assigns it
// in its start-up or registration function.

#include <functional>
#include <string>

#include "common/monatssatz.h"

namespace soldara {

struct Rechendienste {
    std::function<void()> fallmonatladen;     // load month `monatsnummer` of case `fallnummer`
    std::function<void()> fallmonatpacken;    // pack the working state and save month and master record
    // The stored record of case `fallnummer` in month file 1 to 12 of the working year and level;
    // the month buffer and the working state stay as they are.
    std::function<Monatssatz(int monat)> monatssatzlesen;
    std::function<void()> stammsatzschreiben;  // `stammsatz` as record `fallnummer` of the year file

    // Year totals of the case for the year view (monthly calculation).
    std::function<void()> jahressummebilden;
    // Main window: the caption of the church-tax icon of the flat-rate taxes ("P 9 %").
    std::function<void(const std::string&)> pauschalkirchensteueranzeigen;
};

extern Rechendienste rechendienste;

// Calls a hook when it is set.
template <typename... Args>
void dienstaufrufen(const std::function<void(Args...)>& dienst, Args... args) {
    if (dienst) dienst(args...);
}

}  // namespace soldara
