/*
 * Copies one case's twelve month records and its master record into a single value and serves
 * bounds-checked lookups in it, which give 0 for an index out of range.
 */
#include "overviews/uebersichtsdaten.h"

#include <cstddef>
#include <span>

#include "storage/falldateien.h"

namespace soldara {

int Uebersichtsdaten::element(int monat, int element) const {
    if (monat < 1 || monat > 12 || element < 1 || element > 50) return 0;
    return monate[static_cast<size_t>(monat - 1)].fallkopf[static_cast<size_t>(element - 1)];
}

int32_t Uebersichtsdaten::zeile(int monat, int zeile) const {
    if (monat < 1 || monat > 12 || zeile < 0 || zeile > 55) return 0;
    return monate[static_cast<size_t>(monat - 1)].zeilen[static_cast<size_t>(zeile)];
}

int32_t Uebersichtsdaten::block(int monat, int k) const {
    if (monat < 1 || monat > 12 || k < 0 || k > 50) return 0;
    return monate[static_cast<size_t>(monat - 1)].arbeitgeberblock[static_cast<size_t>(k)];
}

Uebersichtsdaten uebersichtsdatenlesen(int fall) {
    Uebersichtsdaten d;
    d.fall = fall;
    // Nothing is read for a number below 1, which the cast below could wrap to a huge record
    // number; the result keeps its defaults.
    if (fall < 1) return d;
    const auto nummer = static_cast<size_t>(fall);
    std::array<std::byte, monatssatzlaenge> monat{};
    for (size_t m = 0; m < 12; ++m) {
        monatsdateien[m].lesen(nummer, monat);
        d.monate[m] = monatssatzdekodieren(monat);
    }
    std::array<std::byte, stammsatzlaenge> stamm{};
    jahresdatei.lesen(nummer, stamm);
    d.stamm = stammsatzdekodieren(stamm);
    return d;
}

bool arbeitgeberkosten(const std::string& sonderregelcode) {
    // The length is tested first, so a shorter code is never indexed: "000001" gives true, "00001"
    // false.
    return sonderregelcode.size() >= 6 && sonderregelcode[5] == '1';
}

}  // namespace soldara
