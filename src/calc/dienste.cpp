#include "calc/dienste.h"

namespace soldara {

Rechendienste rechendienste;

}  // namespace soldara
