#pragma once
// The supplementary-pension levy statements: of a month over all cases that pay into a fund, and
// of one case over the year with the employer's cost.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/monatssatz.h"

namespace soldara {

// Amounts 0 to 7: pay liable to the levy; normal levy AG, AN; capital contribution AG, AN;
// restructuring money; pay of the 9 % additional levy, that levy. Cents.
struct Zvkzeile {
    std::string text;  // the case name or the month
    std::array<int64_t, 8> betraege{};
};

struct Zvknachweis {
    int monat = 0;     // 1 to 12; 0 for the year statement
    std::string name;  // the case of the year statement
    // One entry per case (or month) read: a line, or nothing where nothing is levied (its bar
    // line still prints).
    std::vector<std::optional<Zvkzeile>> eintraege;
    std::array<int64_t, 8> summen{};
    // The employer's cost: normal levy, additional levy, restructuring money, capital contribution.
    int64_t arbeitgeberaufwand() const { return summen[1] + summen[7] + summen[5] + summen[3]; }
};

// The line of a stored month, or nothing when the case pays no levy (a civil servant, no rate
// and no capital contribution). The employee's contribution (line 41) is shown once: under the
// capital contribution where the fund's employee share goes there only, else under the levy.
std::optional<Zvkzeile> zvkbetraege(const Monatssatz& satz);

Zvknachweis zvknachweismonat(int monat);
Zvknachweis zvknachweisjahr(int fall);

void zvknachweismonatdrucken();
void zvknachweisjahrdrucken();

// Sets the menu hooks of the supplementary-pension levy statements in `hauptdienste`.
void zvknachweisregistrieren();

}  // namespace soldara
