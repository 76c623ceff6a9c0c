#pragma once
// Page 38: the bank transfer list of the month on show.

#include <cstdint>
#include <string>
#include <vector>

namespace soldara {

struct Ueberweisung {
    int fall = 0;
    int schema = 0;  // pay scheme: below 10 civil servants' pay
    std::string name, konto, blz;
    int64_t cent = 0;  // the payout, above 0
};

// The cases 1 to `fallanzahl` - 1 of the working year and level with a positive payout in month
// `monat` (1 to 12), in record order.
std::vector<Ueberweisung> ueberweisungenlesen(int monat);
void ueberweisungslisteseitezeigen();
void ueberweisungslisteregistrieren();

}  // namespace soldara
