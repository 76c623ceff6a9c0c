#pragma once
// The pay tables beside other programs. The tables are shared by the programs of every user area.
// Each program remembers the working year's table files as it last opened or wrote them (which
// files there are, and of each its inode, length and time), so that a change by another program
// (an archive install, another editor's save) is told apart from its own.

#include <string>
#include <vector>

namespace soldara {

// -1 when the January pay table of the working year is missing.
extern int tarifefehlen;

// Opens the working year's tables afresh under the tables folder's lock (finishing an interrupted
// swap there first) and remembers them; the texts of damaged tables not told before this run are
// added to `beschaedigt`. When the clerk gives up waiting for another program's hold (Riegelbelegt)
// the tables stay closed and the next event tries again.
void tarifdateienoeffnen(std::vector<std::string>& beschaedigt);
// Remembers the tables as they are on disk now: called under the folder's lock right after this
// program wrote them.
void tarifstandmerken();
// Forgets them: no folder's files are open.
void tarifstandvergessen();
// Whether a table file on disk is not the one remembered: another program changed, replaced,
// created or removed it (or the tables wait to be opened). False while no tables are remembered.
bool tarifefremdgeaendert();
// At each user event: tables another program changed are opened afresh and the clerk is told;
// true when it was so. Never throws (a failure is shown).
bool tarifaenderungaufnehmen();

}  // namespace soldara
