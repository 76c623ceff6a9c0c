#pragma once
// Routines of the libraries built on top of the panel (prints, the link opener, import and
// export, worksheets) that the panel's pages call. The panel may not depend on those libraries,
// so each is a hook their owner sets in its registration function. A page action whose hook is
// unset shows `entschuldigung`, so a click never goes silently nowhere (`tablettdienstausfuehren`).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/befehle/entschuldigung.h"

namespace soldara {

struct Tablettdienste {
    // ---- Help links and updates
    // A web page by link code and path (`linkcode`, `zwischentext`).
    std::function<void(const std::string& linkcode, const std::string& pfad)> internetseiteoeffnen;
    // A web page by link code and a record of the link table.
    std::function<void(const std::string& linkcode, int linknummer)> linknummeroeffnen;
    std::function<void()> vorschriftoeffnen;            // the regulation page of row `befehlscode`
    std::function<void()> internetupdatepruefen;
    // The whole address of a file of the site table ("tarifarchiv" of `jahr`); none when the
    // table gives its site no host.
    std::function<std::optional<std::string>(const std::string& name, int jahr)> dateiadresse;
    // What the clerk does so that file `name` has an address: the line of the site table to fill.
    std::function<std::string(const std::string& name)> adresshinweis;
    // Installs a downloaded pay-table archive of `jahr` into the folder `tarife`, whole or not at
    // all; the German cause of a refusal, or none and the number of tables installed.
    struct Tarifeinspielung {
        std::string ursache;
        int tabellen = 0;
    };
    std::function<Tarifeinspielung(const std::filesystem::path& archiv, const std::filesystem::path& tarife, int jahr)>
        tarifarchiveinspielen;

    // ---- Annex prints and explanation pages
    std::function<void()> steueranlagedrucken;              // page 6
    std::function<void()> sozialversicherungsanlagedrucken;  // page 29
    std::function<void()> atvaufwandanlagedrucken;          // page 201
    std::function<void()> jahressonderzahlungdrucken;       // page 118
    std::function<void()> jahresausgleichanlagedrucken;     // page 130
    std::function<void()> stufenleistungsentgeltdrucken;    // page 273
    std::function<void()> ueberweisungslistedrucken;        // page 38

    // ---- Part-time retirement
    std::function<void()> angestelltenblattzeigen;  // page 199 into the panel grid
    std::function<void()> beamtenblattzeigen;       // page 200
    std::function<void()> atzberechnungdrucken;
    std::function<void()> atzhinweisdrucken;
    std::function<void()> aufstockungdrucken;
    std::function<void(int ansicht)> progressfensterzeigen;  // 1 progression, 2 reimbursements

    // ---- Transition worksheets and the salary comparison
    std::function<void()> besitzstandsketteberechnen;  // keeps its own guard `besitzstandssperre`
    std::function<void()> besitzstandsblattzeigen;     // lays page 179 out for the area of button 4
    std::function<void()> besitzstandsblattdrucken;
    std::function<void()> vergleichsspalteladen;
    std::function<void()> vergleichszeilenbeschriften;
    std::function<void()> gehaltsvergleichdrucken;

    // ---- Data exchange
    std::function<void()> dateiauswahlumschalten;    // page 148
    std::function<void()> ordnerauswahlumschalten;   // page 149
    std::function<void()> importaufbauzeigen;
    std::function<void()> exportaufbauzeigen;
    std::function<void()> hisab2007importieren;
    std::function<void()> hisbis2006importieren;
    std::function<void()> personalfaelleexportieren;
    std::function<void()> exportfensterzeigen;       // the spreadsheet export of the panel grid

    // ---- Same library, set by the pages' owners
    // Stores the master-data fields of the open page into the `Stammsatz` (Enter in a date field).
    std::function<void()> stammdatenspeichern;

    // The keyboard command machine of the main window: idle, the next key of the main window
    // swallowed once (Escape on the panel).
    std::function<void()> tastenmaschinezuruecksetzen;
    // Prints the special-payment month table of the open page as it shows it.
    std::function<void()> sonderzahlungsmonatedrucken;
    // The tax and the social-insurance derivation of the loaded month as their explanation pages
    // show them, line by line caption and amount text (tax lines 0 to 33, social-insurance lines 0
    // to 24). The deductions page and its annex copy them.
    std::function<std::vector<std::pair<std::string, std::string>>()> steuerableitungbilden;
    std::function<std::vector<std::pair<std::string, std::string>>()> svableitungbilden;
};

extern Tablettdienste tablettdienste;

// Runs a hook of `tablettdienste`, or shows `entschuldigung` when its owner has not set it.
template <typename Dienst, typename... Args>
void tablettdienstausfuehren(const Dienst& dienst, Args&&... args) {
    if (dienst)
        dienst(std::forward<Args>(args)...);
    else
        entschuldigung();
}

}  // namespace soldara
