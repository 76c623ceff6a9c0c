#pragma once
// The allowance assistant's print-out: its table as a one-page landscape annex ("Anlage") to the
// salary calculation of the case and month, taken from what the window shows. It computes,
// saves and changes nothing; a failed print is reported and leaves everything as it was.

namespace soldara {

void zuschlagsanlagedrucken();

}  // namespace soldara
