#pragma once
// The allowance assistant `Zuschläge`: hours of overtime, extra work, standby, shift and time
// allowances of one month, split by their tax and social-insurance treatment and carried into
// lines 14 to 16 of the case. Two assistants, A and B, each with its own defaults of the year
// and its own file of hours per case ("ZuschlägeA.<yyy>", "ZuschlägeB.<yyy>").

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace soldara {

// One case's record of an assistant file.
inline constexpr size_t zuschlagssatzlaenge = 1010;
struct Zuschlagssatz {
    int16_t zuschlagsmonat = 0;              // 22200 + index of the month of work; 222xx = stored
    std::array<int32_t, 252> stundenwerte{};  // [line * 12 + month]: hours x 1000; line 19 the rate x 1000
    bool gespeichert() const { return zuschlagsmonat / 100 == 222; }
    int32_t& wert(int zeile, int monat) { return stundenwerte[static_cast<size_t>(zeile * 12 + monat)]; }
};
std::vector<std::byte> zuschlagssatzkodieren(const Zuschlagssatz& s);
Zuschlagssatz zuschlagssatzdekodieren(std::span<const std::byte> roh);

void zuschlagsfensterregistrieren();

}  // namespace soldara
