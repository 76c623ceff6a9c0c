#pragma once
// Page 49: the pay tables of the working year and their comments.

namespace soldara {

void tarifuebersichtseitezeigen();
// Page 334: the sheet covered while the working year has no pay tables, with the notice why.
void tarifhinweisseitezeigen();
void tarifuebersichtregistrieren();

}  // namespace soldara
