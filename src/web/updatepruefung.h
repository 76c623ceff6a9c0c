#pragma once
// The update check: the update information of the maker's site against the installed program
// and pay tables; anything newer opens the update page with the figures.

#include <optional>
#include <string>
#include <string_view>

namespace soldara {

// The program's own date, "TT.MM.JJJJ": the day it was built (there is no program file to ask).
extern std::string programmdatum;

// Days since a fixed day of a "TT.MM.JJJJ" date, or nothing when it is no calendar date.
std::optional<long> kalendertag(std::string_view datum);
// A size field of the update information as the user reads numbers: digits up to the first
// character that cannot continue the number, "." as the decimal point shown as ",".
std::string groesselesen(std::string_view feld);

// Fetches the update information, fills `updatestand` and shows the update page when the site
// has something newer; says in a message why it cannot when it cannot. True when the information
// was read.
bool internetupdatepruefen();
// The menu command: checks and then shows the update page with the figures, also when the
// installed files are the newest (the page says so).
void updatebefehlausfuehren();
// After the program start (the main window's first tick), when the user switched the search at
// every start on and web pages are not switched off: the check, which shows the page only when
// something is newer.
void startupdatepruefen();

}  // namespace soldara
