#pragma once
// Net-to-gross by sliders: the user sets a gross amount with three sliders, the month is
// calculated in its usual direction without saving, and the employer's cost of that gross is
// shown beside the sliders.

#include <array>
#include <cstdint>

namespace soldara {

// Gross of the sliders in cents: coarse steps of 100 €, medium of 1 €, fine of 1 cent.
int32_t schiebereglerbrutto(int grob, int mittel, int fein);

// The employer's cost of the month, cents: 0 the month's gross (line 22), 1 to 4 the employer's
// health, care, pension and unemployment shares, 5 supplementary pension (levy, capital
// contribution, restructuring money), 6 taxes the employer pays, 7 the levies U1 and U2, 8 the
// part-time-retirement top-up, 9 the sum of 0 to 8.
using Arbeitgeberaufwand = std::array<int64_t, 10>;

// The employer's cost of the month as it stands computed in memory.
Arbeitgeberaufwand arbeitgeberaufwandbilden();

// Calculates the loaded month for a gross in cents (line 20, copied into line 7) in the
// net-to-gross mode, which saves nothing, redraws the sheet and returns the employer's cost.
Arbeitgeberaufwand rueckwaertsrechnen(int32_t brutto);

}  // namespace soldara
