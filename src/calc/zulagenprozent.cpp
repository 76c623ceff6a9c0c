#include "calc/zulagenprozent.h"

#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/festkomma.h"

namespace soldara {

std::array<int32_t, 18> zulagenseitenbetraege{};
bool bundeszulagenrecht = false;

void zulagenprozentzuruecksetzen() {
    zulagenseitenbetraege = {};
    bundeszulagenrecht = false;
}

namespace {

// Percent x 10 of codes 90 to 99 (of element 0) and 100 to 107 (of element 3).
constexpr std::array<int16_t, 10> satzvon0 = {50, 55, 60, 65, 70, 75, 80, 90, 95, 100};
constexpr std::array<int16_t, 8> satzvon3 = {45, 50, 60, 65, 70, 80, 90, 100};

int32_t prozentvon(int32_t betrag, int zehntelprozent) { return zuint32(betrag * (zehntelprozent / 1000.0)); }

}  // namespace

void zulagenprozentberechnen() {
    const int schema = Fallkopf[4];
    for (int r = 12; r <= 14; ++r) {
        const size_t z = static_cast<size_t>(r);
        const int c = Fallkopf[z];
        if (c == 30) {
            if (bundeszulagenrecht) continue;
            if (schema <= 7 || schema == 28 || schema == 29) {
                // The post allowance by entry counts with its entered amount.
                const int32_t zeile9 = Fallkopf[9] <= 1 ? Rechenspalte[9] : Eingabespalte[9];
                Eingabespalte[z] = zuint32((static_cast<double>(Rechenspalte[7]) + zeile9) * 0.19);
            }
            Rechenspalte[z] = Eingabespalte[z];
        } else if (c >= 90 && c <= 107) {
            if (schema >= 4) {
                Eingabespalte[z] = c <= 99 ? prozentvon(tarifwerte[0], satzvon0[static_cast<size_t>(c - 90)])
                                           : prozentvon(tarifwerte[3], satzvon3[static_cast<size_t>(c - 100)]);
            } else if (schema >= 0) {
                Eingabespalte[z] = zulagenseitenbetraege[static_cast<size_t>(c - 90)];
            }
        }
    }
}

}  // namespace soldara
