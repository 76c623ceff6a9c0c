#pragma once
// Today's date, from the one clock of the program. Letterheads and lists that print the day ask
// here, so that a test (or a demonstration) can fix the day and every print agrees on it.

#include <optional>
#include <string>

namespace soldara {

struct Kalendertag {
    int jahr = 0, monat = 0, tag = 0;  // monat 1 to 12
};

// The day the clock is set to, or the system's local date when it is not set.
Kalendertag heutigertag();
// Fixes the clock on a day; nothing returns it to the system's date.
void uhrstellen(std::optional<Kalendertag> tag);

// "TT.MM.JJJJ".
std::string kurzdatum(const Kalendertag& tag);
// "TT. Monat JJJJ" (05. März 2011).
std::string langdatum(const Kalendertag& tag);

}  // namespace soldara
