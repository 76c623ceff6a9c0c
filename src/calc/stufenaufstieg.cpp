#include "calc/stufenaufstieg.h"

namespace soldara {

void stufenaufstiegberechnen() {}

}  // namespace soldara
