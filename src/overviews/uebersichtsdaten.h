#pragma once
// What the year views read of one case: its master record and its twelve stored month records,
// read into the views' own copies. The shared record buffers, `fallnummer` and the main window's
// working state stay as they are, so a later save of the main window still writes its own case.

#include <array>
#include <string>

#include "common/monatssatz.h"
#include "common/stammsatz.h"

namespace soldara {

struct Uebersichtsdaten {
    int fall = 0;
    Stammsatz stamm;
    std::array<Monatssatz, 12> monate{};  // January at 0

    // `Fallkopf` element `element` (1 to 50) of month `monat` (1 to 12) as stored.
    int element(int monat, int element) const;
    // Stored sheet line `zeile` of month `monat`, cents.
    int32_t zeile(int monat, int zeile) const;
    // Employer block entry `k` of month `monat`, cents (7 to 19: the gross amounts).
    int32_t block(int monat, int k) const;
};

// Reads case `fall` from the open month files 1 to 12 and the year file of the working year and
// level. A read failure reaches the caller as a Dateifehler.
Uebersichtsdaten uebersichtsdatenlesen(int fall);

// A stored special-rule code marks its line as an employer cost when its sixth character is "1".
bool arbeitgeberkosten(const std::string& sonderregelcode);

}  // namespace soldara
