#pragma once
// Whether a record of the case files holds a case: the test every operation asks before it takes
// the last record for the blank spare.

#include <cstddef>
#include <span>
#include <vector>

namespace soldara {

// Whether record `nummer` of the case files of `jahr` holds a case on any level: master data, an
// option or an amount that the blank case made there from the template would not hold, whatever
// its name. The last record is the spare only while this is false. Reads that record alone.
bool satzhaeltfall(int jahr, int nummer);
// How many of the first `saetze` records of `jahr` are cases: all but the last, unless the last
// holds a case and so is no spare.
int faelleohnereserve(int jahr, int saetze);
// The same test on one level's records of a case as read: months 1 to 12, then the master record.
bool saetzehaltenfall(std::span<const std::vector<std::byte>> saetze);

}  // namespace soldara
