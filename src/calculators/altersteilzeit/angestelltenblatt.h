#pragma once
// Page 199: an employee's month of part-time retirement as one sheet, every gross line at full
// time, its share and its amount in the phase, beside the statutory and the agreement's side
// calculations that fix the top-up.

namespace soldara {

// Lays the sheet out over the whole screen from what `atzberechnen` left in the variant table,
// at the guaranteed percentage `atzaufstockungangestellte`; sets `seitencode` 199.
void angestelltenblattzeigen();

}  // namespace soldara
