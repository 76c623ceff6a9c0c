#pragma once
// The window `Export`: the one door to the spreadsheet export of the table on screen. The
// opening window sets `seitencode` to the code of its table and shows it; the export button
// writes the table of the code in force at the click.

#include <string>

namespace soldara {

// The file name the dialog proposes for table `code` (without extension), for the main
// window's case and month at the given day and time.
std::string exportnamevorschlagen(int code, int tag, int monat, int jahr, int stunde, int minute);

// Builds the block of the table `seitencode` and appends it to the file named in the dialog;
// false (with a message shown, the dialog open) when the name is refused or the write fails and
// the file is as it was. True, the dialog closed, once the block is in the file, also when only
// the flush after it failed (which the message says).
bool tabelleexportieren();

// Registers the window and the panel's export hook.
void exportfensteranmelden();

}  // namespace soldara
