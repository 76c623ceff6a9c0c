#include "calc/besoldungsindex.h"

#include <array>

#include "calc/dienste.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"

namespace soldara {

namespace {

// Grades of pay scheme 0 (A) by pay group 0 to 20.
constexpr std::array<int8_t, 21> indexa = {2, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10, 9, 10, 11, 12, 13, 13, 13, 14, 15, 16};

}  // namespace

void besoldungsindexsetzen() {
    const int schema = Fallkopf[4];
    const int gruppe = Fallkopf[5];
    if (gruppe < 0) return;
    switch (schema) {
    case 0:
        if (gruppe < static_cast<int>(indexa.size())) besoldungsindex = indexa[static_cast<size_t>(gruppe)];
        break;
    case 1: besoldungsindex = 17; break;
    case 2: case 3:
        if (gruppe <= 7) besoldungsindex = 18 + gruppe;
        break;
    case 4: besoldungsindex = gruppe == 0 ? 26 : gruppe == 1 ? 27 : 28; break;
    case 5: besoldungsindex = gruppe <= 2 ? 29 + gruppe : 32; break;
    case 6: case 7: besoldungsindex = gruppe + 1; break;
    default: break;
    }
}

void stufenzahlermitteln() { dienstaufrufen(rechendienste.stufenzahlermitteln); }

}  // namespace soldara
