#pragma once
// The wage-tax statements: of a month over all cases, and of one case over the year. Both end in
// the amount the employer remits: the taxes withheld less the child benefit paid with the pay,
// plus the employer's flat-rate taxes (on the supplementary-pension levy and on the special rows).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/monatssatz.h"

namespace soldara {

// Columns: 0 wage tax, 1 surcharge, 2 to 4 church tax ev./rk./ak. (employee); 5 the employer's
// flat wage taxes, 6 their surcharge, 7 to 9 their church tax ev./rk./ak.; 10 child benefit. Cents, as printed
// (withheld taxes with their sign turned). A church cell of an unknown denomination stays empty.
struct Lohnsteuerzeile {
    std::string text;  // the case name or the month
    std::array<std::optional<int64_t>, 11> betraege{};
};

struct Lohnsteuernachweis {
    int monat = 0;      // 1 to 12 for the month statement, 0 for the year
    std::string name;   // the case of the year statement
    std::vector<Lohnsteuerzeile> zeilen;
    std::array<int64_t, 11> summen{};
    // The amount to remit: withheld taxes less child benefit, and the employer's flat taxes.
    int64_t arbeitnehmerseite() const;
    int64_t arbeitgeberseite() const;
};

// The amounts of one stored month. A church tax shared by two churches is split in whole cents:
// half of it cut toward zero to the first, the rest to the second, so the churches get exactly
// the tax withheld.
Lohnsteuerzeile lohnsteuerbetraege(const Monatssatz& satz);

// Every case with a payout in month `monat` (1 to 12), or with any amount to print.
Lohnsteuernachweis lohnsteuernachweismonat(int monat);
// The twelve months of case `fall`.
Lohnsteuernachweis lohnsteuernachweisjahr(int fall);

void lohnsteuernachweisausgeben(const Lohnsteuernachweis& n);

// The menu commands: the month shown over all cases, and the year of the case shown.
void lohnsteuernachweismonatdrucken();
void lohnsteuernachweisjahrdrucken();

// Sets the menu hooks of the wage-tax statements in `hauptdienste`.
void lohnsteuernachweisregistrieren();

}  // namespace soldara
