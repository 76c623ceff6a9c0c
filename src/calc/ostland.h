#pragma once
// The East areas among the Länder of `Fallkopf` element 2: Brandenburg, Mecklenburg-Vorpommern,
// Sachsen, Sachsen-Anhalt, Thüringen and the federal East area. `ostschalterableiten` derives the
// month's switch from it, and the rules that a Land's area decides read it for another month.

namespace soldara {

bool ostland(int land);

}  // namespace soldara
