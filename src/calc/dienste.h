#pragma once
// Services the calculation calls in subsystems built on top of it (storage, part-time retirement,
// the panel's explanation pages). The calculation may not depend on those libraries, so each is a
// hook that its owner sets at start-up; an unset hook does nothing, which is what a test of the
// calculation alone wants.
//
// Add a hook here when the calculation needs a service from above; the owning module assigns it
// in its start-up or registration function.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace soldara {

// What the supplementary-pension step needs of an earlier month of the case: its deductions and
// payments 1 to 3 with their row options, the employer's capital contribution (line 5) and the
// total levy (line 31), as stored.
struct Monatsauszug {
    std::array<int32_t, 3> zeilen42bis44{};
    std::array<int16_t, 3> optionen42bis44{};
    int32_t zeile5 = 0;
    int32_t zeile31 = 0;
};

struct Rechendienste {
    std::function<void()> fallmonatladen;     // load month `monatsnummer` of case `fallnummer`
    std::function<void()> fallmonatpacken;    // pack the working state and save month and master record
    std::function<void()> stammsatzschreiben;       // write `stammsatz` as the case's master record
    std::function<void()> jahresvorgabenspeichern;  // write the year's settings record
    // Reads month index 0..11 of the current case without touching the loaded month; false when
    // the month cannot be read (then nothing of it counts).
    std::function<bool(int, Monatsauszug&)> monatsauszuglesen;
    std::function<void()> avtexteaufbauen;          // renew the option texts of row 40
    std::function<void(const std::string& text, const std::string& titel)> hinweiszeigen;  // OK box
};

extern Rechendienste rechendienste;

// Calls a hook when it is set.
template <typename... Args>
void dienstaufrufen(const std::function<void(Args...)>& dienst, Args... args) {
    if (dienst) dienst(args...);
}

}  // namespace soldara
