#pragma once
// Three small pieces of the command layer: the notice before all cases are rolled into the next
// year (`geduld`), the counting-children window `zkind` of the family allowance, and the notice
// window `Bremen` on the changed positions of row 4 for Land 5 from March 2009.

#include <cstdint>

namespace soldara {

// The notice before the roll-over out of `arbeitsjahr`; returns when the user presses OK.
void geduld();

// The choice of `zkind` as the code it stores: 10000000, plus 2000000 with the married
// allowance, plus 100000, 20000, 3000, 400, 50 and 6 for the first to sixth counting child.
int32_t kindercodeaushaken(bool verheiratet, const bool (&kinder)[6]);
// The ticks a stored code gives: [0] the married allowance, [1..6] the children.
void kindercodelesen(int32_t code, bool (&haken)[7]);

// Registers the designs of `zkind` and `Bremen`.
void kleinedialogeanmelden();

}  // namespace soldara
