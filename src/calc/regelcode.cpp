#include "calc/regelcode.h"

#include <cstdlib>

#include "calc/monatsstand.h"

namespace soldara {

namespace {
// Place i of a code; a place that is missing or no digit reads 0.
int16_t regelziffer(std::string_view code, size_t i) {
    const char c = i < code.size() ? code[i] : '0';
    return static_cast<int16_t>(c >= '0' && c <= '9' ? c - '0' : 0);
}
}  // namespace

Regelziffern regelcodezerlegen(std::string_view code) {
    Regelziffern z{};
    for (size_t i = 0; i < z.size(); ++i) z[i] = regelziffer(code, i);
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
    // Straight into the digit table without an array in between: every month load takes all five
    // codes apart.
    for (int stelle = 1; stelle <= 6; ++stelle) sonderregelziffer(slot, stelle) = regelziffer(code, static_cast<size_t>(stelle - 1));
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
