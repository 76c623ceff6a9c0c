#pragma once
// The months of a case in the year before the working year, read-only: what the decision whether
// a job is marginal reads of the twelve months before the month it judges. Only where the year
// before's files are at hand at the same level and the record there is the same case (its name).

#include <optional>

#include "common/monatssatz.h"

namespace soldara {

// Month `monat` (1 to 12) of case `fall` in the year before the working year; nothing where the
// files are missing, shorter, unreadable or hold another case.
std::optional<Monatssatz> vorjahresmonat(int fall, int monat);

// Lets go of the year before's files (a folder, year or level left behind).
void vorjahresdateienschliessen();

}  // namespace soldara
