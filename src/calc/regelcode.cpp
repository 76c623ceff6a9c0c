#include "calc/regelcode.h"

#include <cstdlib>

#include "calc/monatsstand.h"

namespace soldara {

Regelziffern regelcodezerlegen(std::string_view code) {
    Regelziffern z{};
    for (size_t i = 0; i < z.size() && i < code.size(); ++i) {
        const char c = code[i];
        z[i] = static_cast<int16_t>(c >= '0' && c <= '9' ? c - '0' : 0);
    }
    return z;
}

std::string regelcodebilden(const Regelziffern& ziffern) {
    std::string code(ziffern.size(), '0');
    for (size_t i = 0; i < ziffern.size(); ++i) {
        const int wert = std::abs(static_cast<int>(ziffern[i]));
        if (wert <= 9) code[i] = static_cast<char>('0' + wert);
    }
    return code;
}

void sonderregelslotzerlegen(int slot, std::string_view code) {
    const Regelziffern z = regelcodezerlegen(code);
    for (int stelle = 1; stelle <= 6; ++stelle) sonderregelziffer(slot, stelle) = z[static_cast<size_t>(stelle - 1)];
}

std::string sonderregelslotbilden(int slot) {
    Regelziffern z{};
    for (int stelle = 1; stelle <= 6; ++stelle) z[static_cast<size_t>(stelle - 1)] = sonderregelziffer(slot, stelle);
    return regelcodebilden(z);
}

void sonderregelnzerlegen() {
    for (int slot = 0; slot < 5; ++slot) sonderregelslotzerlegen(slot, sonderregelcodes[static_cast<size_t>(slot)]);
}

}  // namespace soldara
