#pragma once
// The deduction bases of the special lines 24, 47 and 42 to 44: their amounts summed by the
// digits of their special-rule codes into `abzugsgrundlagen` (calc/rechenstand.h), which the
// wage-tax, social-insurance and supplementary-pension steps and the employer's flat taxes read.

#include <cstdint>

namespace soldara {

void abzugsgrundlagenbilden();

// Line 44 as a capitalised pension payment (row option 44) or as pay for work over several years
// (option 45), cents; handed to the wage-tax flow as VKAPA and VMT.
extern int32_t sonderzeilevkapa;
extern int32_t sonderzeilevmt;

}  // namespace soldara
