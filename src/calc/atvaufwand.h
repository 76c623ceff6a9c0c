#pragma once
// The month's supplementary-pension cost split between employer and employee: the capital
// contributions, the social-insurance contributions on the contribution-liable part of the levy,
// the levy, the restructuring money and the taxes it causes, with totals per column. The cost
// page shows the grid this builds.

#include <array>
#include <cstdint>
#include <string>

#include "common/festkomma.h"

namespace soldara {

struct Atvaufwand {
    Festkomma p;                  // the employee's social-insurance percentage
    int64_t kapitalan = 0;        // cents
    int64_t umlagean = 0;         // cents
    double steuerquote = 0;       // (line 35 + line 33) / line 27; 0 without taxable pay
    Festkomma steuernrest, kircherest, svpflicht, svumlage, steuernumlage, kircheumlage;  // cents
    // Per column 1 to 7: employer and employee part in euros (column 0 unused).
    std::array<Festkomma, 8> arbeitgeber{}, arbeitnehmer{};
};

// The values of the loaded month.
Atvaufwand atvaufwandberechnen();

inline constexpr int atvaufwandzeilen = 32;
inline constexpr int atvaufwandspalten = 8;
struct Atvaufwandgitter {
    std::array<std::array<std::string, atvaufwandspalten>, atvaufwandzeilen> text{};
    std::array<std::array<int32_t, atvaufwandspalten>, atvaufwandzeilen> farbe{};  // -1 the grid's
};
// The grid's texts and cell colours (month number 1..12 and year for the heading).
Atvaufwandgitter atvaufwandgitterbilden(const Atvaufwand& w, int monat, int jahr);

}  // namespace soldara
