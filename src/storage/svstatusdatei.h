#pragma once
// The social-insurance status file "SV.<yyy>" of the user folder: one record per case, shared by
// the three working levels of the year.

#include <filesystem>
#include <optional>

#include "common/svstatussatz.h"

namespace soldara {

std::filesystem::path svstatusdateipfad();
// The saved entries of case `fall`, or nothing when the case has none yet (a record beyond the
// end of the file or of zero bytes only); the caller then fills the defaults.
std::optional<Svstatussatz> svstatuslesen(int fall);
// Writes the record of one case; the file is created when missing and never lengthened ahead.
void svstatusschreiben(int fall, const Svstatussatz& satz);

}  // namespace soldara
