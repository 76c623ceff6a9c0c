#pragma once
// The structural-compensation window `Struktur`: a case's status on the BAT transfer day in seven
// steps, the compensation of sixteen years from the installed table, the admissible options in
// white, the choice kept in the case's master record and the notice printed. Row icon 9 of the
// main window opens it by name; it works on a case of its own list and writes only that case's
// two choice fields.

namespace soldara {

void strukturregistrieren();

}  // namespace soldara
