#pragma once
// What the calculation reads of another month of the loaded case: the stored record as loading it
// gives it, never the working state of the loaded month. Storage reads it through the hook of
// `Rechendienste` (calc/dienste.h); without one the month reads as never stored.

#include <array>
#include <cstdint>
#include <string>

#include "common/arbeitsstand.h"

namespace soldara {

// What the calculation reads of other months; never the working state of the loaded month.
struct Monatsauszug {
    std::array<int16_t, 56> fallkopf{};
    Spalte rechenspalte{};
    std::array<int32_t, 13> teilzeitbetraege{};   // whole cents, lines 7 to 19
    std::array<int32_t, 13> monatsbetraege{};     // whole cents, lines 7 to 19
    Zeilenmerker sonderzahlungsmerker{};
    Zeilenmerker steuermerker{};
    Zeilenmerker svmerker{};  // -1 liable to social insurance
    // The employer block's shares and levies 0 to 34 (levy bases 28 and 34, levies 29 and 30).
    std::array<int32_t, 35> arbeitgeberanteile{};
    // The employer's side as stored: 0..6 and 20..34 as in `arbeitgeberanteile`, 7..19 the
    // month amounts of lines 7 to 19; and the month's flat-rate taxes (negative cents).
    std::array<int32_t, 51> arbeitgeberblock{};
    std::array<int32_t, 3> pauschalsteuern{};
    // What the clerk entered in that month, as loading it gives it: the amounts (lines a factor
    // scaled as typed), the date field and the fund whose rate was typed (0: none).
    Spalte eingabespalte{};
    std::string datumsfeld;
    int16_t getipptekasse = 0;
};

// Month 1 to 12 of the current case, level and year through the storage hook; zeros when no hook
// is set or the month was never stored.
Monatsauszug monatsauszuglesen(int monat);

}  // namespace soldara
