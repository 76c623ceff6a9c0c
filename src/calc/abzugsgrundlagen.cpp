#include "calc/abzugsgrundlagen.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"

namespace soldara {

int32_t sonderzeilevkapa = 0;
int32_t sonderzeilevmt = 0;

namespace {

constexpr int slotzeilen[5] = {24, 47, 42, 43, 44};

int32_t& g(int element) { return abzugsgrundlagen[static_cast<size_t>(element)]; }

// Six bytes compared in place: the month asks five times and needs no string comparison for it.
bool codegesetzt(int slot) {
    const std::string& code = sonderregelcodes[static_cast<size_t>(slot)];
    return code.size() != 6 || std::memcmp(code.data(), "000000", 6) != 0;
}

// Digit 5 and 6: the flat-rate bases and the employer's expense, alike for all five lines.
void pauschalundaufwand(int z5, int z6, int32_t x) {
    constexpr int pauschalelemente[8] = {-1, 32, 33, 34, -1, 35, 36, 37};
    if (z5 >= 1 && z5 <= 7 && pauschalelemente[z5] >= 0) g(pauschalelemente[z5]) += x;
    if (z6 == 1) g(38) = x;
}

void sachbezugszeile(int slot) {
    const int32_t wert = Rechenspalte[static_cast<size_t>(slotzeilen[slot])];
    if (!codegesetzt(slot) && wert == 0) return;
    const int32_t x = std::abs(wert);
    const int z1 = sonderregelziffer(slot, 1);
    if (z1 != 0 && z1 != 1) return;
    const int einmal = z1;  // 0 running pay, 1 one-off pay
    const int z2 = sonderregelziffer(slot, 2);
    const int z3 = sonderregelziffer(slot, 3);
    const int z4 = sonderregelziffer(slot, 4);
    if (z2 == 2) g(8 + einmal) += x;
    if (z2 == 1) g(24 + einmal) -= x;
    if (z3 == 2) g(10 + einmal) += x;
    if (z3 == 1) g(26 + einmal) -= x;
    if (z4 == 3) g(12 + einmal) += x;
    if (z4 == 4) g(14 + einmal) += x;
    if (z4 == 1) g(28 + einmal) -= x;
    if (z4 == 2) g(30 + einmal) -= x;
    pauschalundaufwand(sonderregelziffer(slot, 5), sonderregelziffer(slot, 6), x);
}

void einbehaltszeile(int slot) {
    const int zeile = slotzeilen[slot];
    const int32_t wert = Rechenspalte[static_cast<size_t>(zeile)];
    sonderzeilevkapa = 0;
    sonderzeilevmt = 0;
    if (!codegesetzt(slot) || wert == 0) return;
    const int32_t x = std::abs(wert);
    const int option = Fallkopf[static_cast<size_t>(zeile)];
    const int z1 = sonderregelziffer(slot, 1);
    const int z2 = sonderregelziffer(slot, 2);
    const int z3 = sonderregelziffer(slot, 3);
    const int z4 = sonderregelziffer(slot, 4);
    const int z5 = sonderregelziffer(slot, 5);
    const bool ohnepauschal = z5 == 0 || z5 == 4;
    if (z1 == 1) {
        if (z2 == 1 && ohnepauschal) {
            if (option >= 25) {
                g(17) -= x;
            } else {
                g(17) += x;
                g(16) -= 2 * x;
            }
        }
        if (z2 == 2 && ohnepauschal) g(1) += x;
        if (z3 == 1) g(19) -= x;
        if (z3 == 2) g(3) += x;
        if (z4 == 1) g(21) -= x;
        if (z4 == 2) g(23) -= x;
        if (z4 == 3) g(5) += x;
        if (z4 == 4) g(7) += x;
        pauschalundaufwand(z5, 0, x);
        if (!ohnepauschal) {
            if (wert < 0) {
                g(17) += x;
                g(16) -= x;
            } else {
                g(0) += x;
            }
        }
        pauschalundaufwand(0, sonderregelziffer(slot, 6), x);
    } else if (z1 == 0) {
        if (z2 == 1 && wert < 0) g(16) -= x;
        if (z2 == 2) {
            if (zeile == 44) {
                if (option >= 0 && option <= 42) {
                    if (wert > 0) g(0) += x;
                } else if (option == 44) {
                    sonderzeilevkapa = wert;
                } else if (option == 45) {
                    sonderzeilevmt = wert;
                }
            } else if (wert > 0) {
                g(0) += x;
            }
        }
        if (z3 == 1) g(18) -= x;
        if (z3 == 2) g(2) += x;
        if (z4 == 1) g(20) -= x;
        if (z4 == 2) g(22) -= x;
        if (z4 == 3) g(4) += x;
        if (z4 == 4) g(6) += x;
        pauschalundaufwand(z5, 0, x);
        if (!ohnepauschal && wert >= 0) g(0) += x;
        pauschalundaufwand(0, sonderregelziffer(slot, 6), x);
    }
}

}  // namespace

void abzugsgrundlagenbilden() {
    leeren(abzugsgrundlagen);
    sonderzeilevkapa = 0;
    sonderzeilevmt = 0;
    sachbezugszeile(0);
    sachbezugszeile(1);
    for (int slot = 2; slot <= 4; ++slot) einbehaltszeile(slot);
}

}  // namespace soldara
