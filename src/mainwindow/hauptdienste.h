#pragma once
// Services the main window calls in subsystems built on top of it (the panel and its pages, the
// web links, the calculators, the tables) and in the option model of the sheet rows, which is
// built beside the sheet. The main window may not depend on the libraries above it, so each is
// a hook that its owner sets when the program is put together.
//
// Two kinds of hooks: a command the user started (a page, a link, a calculator) answers with a
// German notice when its owner has not set it, so a click never goes silently nowhere
// (`befehlausfuehren`); a computation or a list rebuild does nothing when unset
// (`dienstaufrufen`), which is what a test of the sheet alone wants.
//
// Add a hook here when the main window needs a service from above; the owning module assigns it
// in its registration function.

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "calc/dienste.h"

namespace soldara {

struct Hauptdienste {
    // ---- Commands (unset: the notice of `befehlausfuehren`)
    std::function<void(int seite)> tablettseitezeigen;   // a page of the multi-purpose panel
    std::function<void(int zeile)> zeilenhilfeoeffnen;   // the help page of a sheet line
    // A web page by the link code and path the caller put in `linkcode`/`zwischentext`.
    std::function<void(const std::string& linkcode, const std::string& pfad)> internetseiteoeffnen;
    std::function<void()> zeileniconauswerten;      // the command of row icon or tool `befehlscode`
    std::function<void()> kategorientabellezeigen;  // part-time-retirement categories into `MSFlexGrid1`
    std::function<void()> berufsindexklickauswerten;
    std::function<void()> druckangabenseitezeigen;  // panel page 62 (the REAL lock is switched there)
    std::function<void(int zeile)> vorschriftoeffnen;  // the law page of a row (row 0: the export)
    // The special-rules window for row `zeilenwahl`; `allgemein`: the general rules of the year.
    std::function<void(bool allgemein)> sonderregelnzeigen;
    // The deductions annex of the current case month (tool icon 13, the print commands).
    std::function<void()> anlagedrucken;

    // ---- Option model of the sheet rows (unset: nothing happens)
    std::function<void()> auswahlboxzeigen;   // the option box of row `zeilenwahl` on `Kcombo`/`zgrid`
    std::function<void()> restjahrberechnen;  // the case from the current month to December
    std::function<void()> zusatzkasseabgleichen;
    std::function<void()> assistentbeenden;          // ends a running new-case wizard
};

extern Hauptdienste hauptdienste;

// The notice of a command whose window or page is not part of this build.
void nichtverfuegbarmelden(std::string_view was);

// Runs a command hook, or tells the user that the command is not available.
template <typename Befehl, typename... Args>
void befehlausfuehren(const Befehl& befehl, std::string_view was, Args&&... args) {
    if (befehl)
        befehl(std::forward<Args>(args)...);
    else
        nichtverfuegbarmelden(was);
}

}  // namespace soldara
