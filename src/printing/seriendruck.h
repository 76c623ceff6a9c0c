#pragma once
// The batch printing window `Seriendruck`: the salary calculation in its three variants, the
// annex or a year-overview view for a range of cases, or for a range of months of the current
// case, printed as one job (one PDF file, one spool job). A failing output stops the batch with a
// message naming the case or month reached, and nothing is reported printed.

#include <string>

namespace soldara {

// The change rules of the range fields, on values: what the field holds after an entry.
// Cases run from 1 to `fallanzahl` - 1 (the last record is the spare).
int anfangregel(int anfang, int ende);
int enderegel(int ende, int anfang, int faelle);
// Months 1 to 12, 13 the year; 0 and 14 become 1; a higher entry is refused (nullopt).
int monatsanfangregel(int anfang, int ende);
int monatsenderegel(int ende, int anfang);
inline constexpr int hoechstermonatswert = 14;

// The batch of `seriendruckart` over the window's ranges; a type outside 0 to 15 prints nothing.
// True when every document went out.
bool seriedrucken();

// Registers the window and fills the print hooks of the main window's table.
void druckregistrieren();

}  // namespace soldara
