#pragma once
// What line 34 holds by the option of row 34, the one rule every employer-cost sum and statement
// reads it by.

namespace soldara {

// Options 8 to 10 put the part-time-retirement top-up into line 34 (working phase, release phase,
// by entry), every other option child benefit. The top-up is the employer's cost; child benefit is
// not: the employer pays it out of the wage tax withheld and sets it off against the tax it
// remits (§ 72 Abs. 7 EStG), so no employer-cost sum counts it.
constexpr bool aufstockungsoption(int option) { return option >= 8 && option <= 10; }

}  // namespace soldara
