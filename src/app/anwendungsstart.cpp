#include "app/anwendungsstart.h"

#include "storage/programmstart.h"

namespace soldara {

void anwendungstarten() { programmbeginnen(); }

}  // namespace soldara
