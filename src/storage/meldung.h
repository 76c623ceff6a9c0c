#pragma once
// Message boxes of case storage, through the platform's dialog service (tests answer them from
// the headless script), and the run of an operation the user started, whose file failure ends in
// such a box.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/dialoge.h"

namespace soldara {

// The user folder, where a user's operations run: `datenpfad` followed by `benutzerordner`.
std::filesystem::path benutzerpfad();

Antwort meldungzeigen(const std::string& text, const std::string& titel, Knoepfe knoepfe = Knoepfe::ok,
                      Symbol symbol = Symbol::keins, std::optional<Antwort> vorgabe = std::nullopt);

// A failed file operation: the German text of the error in a box titled "Dateifehler".
void dateifehlerzeigen(const std::string& text);

// Runs a storage operation started by the user: a file failure stops it and is shown as a
// message box; the result says whether it ran to its end. The outermost run ends with
// `arbeitsstandnachbereiten`.
bool dateivorgang(const std::function<void()>& vorgang);

// After an operation whose files are in place but whose tidying failed (the working files not
// opened again, the settings not written): what memory holds of the case, its month and master
// record may no longer be what the files hold, and stored it would put a month under another case,
// a blank case or a state the files never had. `nachdemtausch` sets the working state aside so;
// from then on no case month is stored (`arbeitsdateienbereit` is false) until one is loaded from
// the files again with every working file open. Any operation that leaves its working state behind
// a completed change calls `arbeitsstandverwerfen` and, at its end, `arbeitsstandnachbereiten`.
void arbeitsstandverwerfen();
bool arbeitsstandverworfen();
// A case month was loaded from the files with every working file open.
void arbeitsstandgeladen();
// At the end of an operation (the outermost `dateivorgang` does it by itself): a working state set
// aside is loaded again from the files and shown, at the year, level, case and month the globals
// name (`speicherdienste.arbeitsstandneuladen`); should the files not open, nothing is taken until
// they are, and the next entry says so.
void arbeitsstandnachbereiten();

// Whether an operation on whole-file working versions runs (one at a time): what is written while it
// runs goes into its working versions, and a record operation begun inside it joins it.
void arbeitsfassungenoffen(bool offen);
bool arbeitsfassungenoffen();

// What an operation left undone in a folder and that must be done before the folder's files change
// again (the old bytes of a record journal that could not go back while the program ran): the one
// that left it puts it down here, and an operation about to change the folder's files runs it first
// (`ausstehendesnachholen`, which throws what it throws: then nothing may change). Done, or done
// otherwise (the folder's journals settled when its files are opened), it is forgotten.
void ausstehendvormerken(const std::filesystem::path& ordner, std::function<void()> nachholen);
void ausstehendvergessen(const std::filesystem::path& ordner);
void ausstehendesnachholen(const std::filesystem::path& ordner);

// Runs an operation on one case that the user started (a new case from the template, a copy
// between levels, a save from a window into the case, a row icon, a transfer, a carry into the
// later months) as `dateivorgang` runs it. Whatever it set in memory (a template month, a mark, a
// master record, another case's or month's number) does not outlive its failure: the year, level,
// case and month the clerk was on when it began are set again and, once the failure is told,
// loaded from the files and shown (`arbeitsstandnachbereiten`), or, should the files not open,
// nothing is taken until they are. The whole-file operations come back the same way after a
// failed tidying. True when it ran to its end.
bool fallvorgang(const std::function<void()>& vorgang);
// A step behind such an operation whose change is stored (the month shown again after a copy into
// its level): a failure is no failure of the operation. It is told in a box titled "Vorgang
// abgeschlossen" as `erledigt`, followed by what failed after it, and the clerk's case and month
// are loaded again as after a failed operation.
bool folgeschritt(const std::function<void()>& schritt, const std::string& erledigt);

// Once a run, where a folder's file system offered no lock: that a second program there would go
// unnoticed, rather than working on without a word.
void sperrhinweiszeigen();

}  // namespace soldara
