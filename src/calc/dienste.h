#pragma once
// Services the calculation calls in subsystems built on top of it (storage, part-time retirement,
// the panel's explanation pages). The calculation may not depend on those libraries, so each is a
// hook that its owner sets at start-up; an unset hook does nothing, which is what a test of the
// calculation alone wants.
//
// Add a hook here when the calculation needs a service from above; the owning module assigns it
// in its start-up or registration function.

#include <functional>
#include <optional>
#include <string>

#include "calc/monatsauszug.h"
#include "common/monatssatz.h"

namespace soldara {

struct Rechendienste {
    std::function<void()> fallmonatladen;     // load month `monatsnummer` of case `fallnummer`
    std::function<void()> fallmonatpacken;    // pack the working state and save month and master record
    // Month 1 to 12 of the current case, level and year, read into a record of its own; the
    // loaded month and the working state stay as they are.
    std::function<Monatsauszug(int monat)> monatsauszuglesen;
    // A mark of month 1 to 12 of the current case as last read: it changes whenever the month may
    // read differently (written, another case, level or year, changed by another program); 0 when
    // storage cannot tell.
    std::function<uint64_t(int monat)> monatsmarke;
    // Month 1 to 12 of the current case in the year before, at the same level, where its files are
    // at hand and hold the same case; nothing otherwise.
    std::function<std::optional<Monatssatz>(int monat)> vorjahresmonatlesen;
    std::function<void()> stammsatzspeichern;  // write the case's master record from `stammwerte`
    // Runs `aenderung`, a change of the loaded month (the month and the master record written, and
    // each later month where it is carried), as one change of the case's files forced to the disk:
    // all of them stored, or none and the clerk told so, the month on screen shown again as stored.
    std::function<void(const std::function<void()>& aenderung)> fortschreibungsvorgang;
    std::function<void()> jahresvorgabenspeichern;  // write the year's settings record
    // Year totals of the case for the year view (monthly calculation).
    std::function<void()> jahressummebilden;

    // Main window and its option model.
    std::function<void()> rechenblattanzeigen;            // redraw the sheet from the working state
    std::function<void(int zeile)> regelzeileanwenden;    // the rule of a row after its option changed
    std::function<void(int zeile)> auswahllisteladen;     // rebuild the option list of row 1, 5 or 7
    std::function<void(int fondsoption)> kassensaetzeladen;  // supplementary-pension fund parameters
    std::function<void()> atvkassenladen;                 // fund tables of the year
    std::function<void()> stufenzahlermitteln;            // `stufenzahl` from the step row's list
    std::function<void(const std::string&)> statuszeilezeigen;  // the main window's status panel
    // The caption of the church-tax icon of the flat-rate taxes ("P 9 %").
    std::function<void(const std::string&)> pauschalkirchensteueranzeigen;
    std::function<void(int seite)> tablettseiteaktualisieren;   // refresh an open explanation page
    std::function<void()> avtexteaufbauen;  // renew the option texts of row 40 from the AV rate
    // A message box with an OK button: text, title.
    std::function<void(const std::string&, const std::string&)> hinweiszeigen;

    // Part-time retirement.
    std::function<void()> aufstockungberechnen;
    std::function<void()> teilzeitfaktorensetzen;
    std::function<void()> atzberechnen;

    // Deduction steps of the month, registered by their modules.
    std::function<void()> zvkberechnen;
    std::function<void()> steuerberechnen;
    std::function<void()> svberechnen;
    std::function<void()> zvkanteilberechnen;
};

extern Rechendienste rechendienste;

// While one lives, the calculation writes no file: the hooks that save the month record, the
// master record and the year's settings do nothing. A comparison of variants computes the loaded
// month under it and puts the working state back itself. Unlike the net-to-gross mode it leaves
// every step of the calculation as it is, so a variant computes what the month would.
class Rechenschreibsperre {
public:
    Rechenschreibsperre();
    ~Rechenschreibsperre();
    Rechenschreibsperre(const Rechenschreibsperre&) = delete;
    Rechenschreibsperre& operator=(const Rechenschreibsperre&) = delete;

private:
    std::function<void()> fallmonatpacken_, stammsatzspeichern_, jahresvorgabenspeichern_;
};

// Calls a hook when it is set.
template <typename... Args>
void dienstaufrufen(const std::function<void(Args...)>& dienst, Args... args) {
    if (dienst) dienst(args...);
}

}  // namespace soldara
