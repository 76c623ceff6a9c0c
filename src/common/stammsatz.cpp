#include "common/stammsatz.h"

namespace soldara {

Stammsatz stammsatz;

}  // namespace soldara
