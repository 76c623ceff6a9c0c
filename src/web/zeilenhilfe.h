#pragma once
// The help button of a sheet line: the page of the online manual (or of the product site) that
// explains the line for the case's pay scheme, year and chosen options.

#include <array>
#include <cstdint>

#include "web/linkwahl.h"

namespace soldara {

// The page of the help button of row `zeile` for a case with `fallkopf` in working year `jahr`.
Linkwahl zeilenhilfewaehlen(int zeile, const std::array<int16_t, 56>& fallkopf, int jahr);
// The help button of row `zeile` of the loaded case: chooses and opens its page.
void zeilenhilfeoeffnen(int zeile);

}  // namespace soldara
