#pragma once
// Services the main window calls in subsystems built on top of it (the panel and its pages, the
// web links, the calculators, the tables) and in the option model of the sheet rows, which is
// built beside the sheet. The main window may not depend on the libraries above it, so each is
// a hook that its owner sets when the program is put together.
//
// Two kinds of hooks: a command the user started (a page, a link, a calculator) answers with a
// `entschuldigung` when its owner has not set it, so a click never goes silently nowhere
// (`befehlausfuehren`); a computation or a list rebuild does nothing when unset
// (`dienstaufrufen`), which is what a test of the sheet alone wants.
//
// Add a hook here when the main window needs a service from above; the owning module assigns it
// in its registration function.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "calc/dienste.h"
#include "mainwindow/befehle/entschuldigung.h"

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
    // The law page of a row (row 0: the export); `eintrag` the row's entry to take in place of the
    // case's, -1 the case's own.
    std::function<void(int zeile, int eintrag)> vorschriftoeffnen;
    // A page by path or "@name" that opens also with web pages switched off.
    std::function<void(const std::string& pfad)> regelungsseiteoeffnen;
    // The update check of the menu: the installed program and pay tables against the last update
    // on the server, shown on the update page.
    std::function<void()> updatepruefen;
    // The special-rules window for row `zeilenwahl`; `allgemein`: the general rules of the year.
    std::function<void(bool allgemein)> sonderregelnzeigen;

    // The keyboard command machine idle and its display emptied (a key typed into a caption).
    std::function<void()> tastenmaschinezuruecksetzen;
    // Where the previous year's edition lies: the program's site as the office set it up, or the
    // line of the site table where its address goes.
    std::function<std::string()> programmseitehinweis;

    // The update search of every program start, when the user switched it on (unset: nothing).
    std::function<void()> startupdatepruefen;

    // ---- Option model of the sheet rows (unset: nothing happens)
    std::function<void()> auswahlboxzeigen;   // the option box of row `zeilenwahl` on `Kcombo`/`zgrid`
    std::function<void()> restjahrberechnen;  // the case from the current month to December
    std::function<void()> zusatzkasseabgleichen;
    std::function<void()> assistentbeenden;          // ends a running new-case wizard

    // ---- Checks of files that other windows own (unset: no finding)
    // What is wrong with the user folder's "BesÜG.ttt", as the sentence the user reads; nothing
    // when it is sound or missing. A damaged file is never written over.
    std::function<std::optional<std::string>()> besuegschaden;

    // ---- Targets of the menus, tool icons and row icons (unset: `entschuldigung`)
    // Statutory statements of the shown month or year.
    std::function<void()> beitragsnachweisealledrucken;
    std::function<void()> lohnsteuernachweismonatdrucken;
    std::function<void()> zvknachweismonatdrucken;
    std::function<void()> zvknachweisjahrdrucken;
    std::function<void()> beitragsnachweisjahrdrucken;
    std::function<void()> lohnsteuernachweisjahrdrucken;
    // One insurer's statement of month `monat` (1 to 12) in the insurer's layout `kasse`; the
    // caller ends the print job.
    std::function<void(int monat, int kasse, const std::string& kassenname)> beitragsnachweiskassedrucken;
    // The payslip: 1 gross and employer cost, 2 gross and net, 3 gross, net and employer cost.
    std::function<void(int variante)> gehaltsberechnungdrucken;
    std::function<void()> anlagedrucken;  // the annex deriving the deductions
    std::function<void()> notizdrucken;   // the memo of the print frame at its column
    std::function<void()> dienstalterzeigen;  // the seniority-date window
    // The occupation index of pay scheme `zeilenwahl` into `MSFlexGrid1`.
    std::function<void()> berufsindexzeigen;
    // Part-time-retirement sheet 199 (employees, computed first) or 200 (civil servants), built
    // on the emptied panel and shown.
    std::function<void(int seite)> atzblattzeigen;
    // The page name of the pay table in force for the case in `jahr` into `zwischentext`.
    std::function<void(int jahr)> tabellenseitewaehlen;
    // The amounts of the allowance assistant's page just shown, for category `kategorie`.
    std::function<void(int kategorie)> besitzstandszulageberechnen;
    // The panel's password input area hidden (the user page keeps only its list).
    std::function<void()> eingabefelderausblenden;
    // The year overview window: prints the view it holds and ends the job; refills the middle
    // part of the employee and employer views for the part its button names.
    std::function<void()> jahresuebersichtdrucken;
    std::function<void()> mittelteilfuellen;
};

extern Hauptdienste hauptdienste;

// Runs a command hook, or shows `entschuldigung` when its owner has not registered it. `was`
// names the command where it is called, for the reader.
template <typename Befehl, typename... Args>
void befehlausfuehren(const Befehl& befehl, [[maybe_unused]] std::string_view was, Args&&... args) {
    if (befehl)
        befehl(std::forward<Args>(args)...);
    else
        entschuldigung();
}

// Shows the window `name` modeless over the main window when it is part of the program, else
// `entschuldigung`; true when it was shown. The windows of the calculators and tables register
// themselves by name, so the sheet's rows and commands open them without knowing their owners.
bool fensteroeffnen(const char* name);

// Opens a web page through the link opener: `linkcode`, with `linknummer` or a path.
void linkoeffnen(const std::string& linkcode, int nummer, const std::string& pfad = {});

}  // namespace soldara
