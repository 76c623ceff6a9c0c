#pragma once
// Services case storage calls in other subsystems: the calculation and its carrying forward, the
// main window and the panel (which sit above storage), and the yearly parameters. Each is a hook
// its owner sets when the program is put together; an unset hook does nothing, which is what a
// storage test without those subsystems wants. They are called through `dienstaufrufen`.

#include <functional>
#include <optional>
#include <string>

#include "calc/dienste.h"

namespace soldara {

// Position and size of the main window in twips.
struct Fensterlage {
    int oben = 0;
    int links = 0;
    int hoehe = 0;
    int breite = 0;
};

struct Speicherdienste {
    // Calculation (monthly pay, deductions).
    std::function<void()> monatberechnen;
    std::function<void()> aenderungfortschreiben;
    std::function<void()> folgemonateberechnen;
    std::function<void()> stufenaufstiegberechnen;
    std::function<void()> kvcodeermitteln;
    // Showing the current case month on the main window (loads, calculates and draws it).
    std::function<void()> monatanzeigen;
    std::function<void()> monatwaehlen;
    std::function<void()> monatneuberechnen;
    // Sheet rows.
    std::function<void()> zusatzkassewaehlen;
    std::function<void()> zvktexteaufbauen;
    std::function<void()> auswahllistenladen;
    std::function<void()> geburtsjahrgaengeladen;
    std::function<void()> atzmodusanzeigen;
    std::function<void()> atzmodusbeenden;
    // Main window appearance and state.
    std::function<void()> farbenanwenden;
    std::function<void(const std::string&)> fenstertitelanzeigen;
    std::function<void(const std::string&)> fusszeileanzeigen;
    std::function<void(int)> fallnummerfeldsetzen;  // the case-number field; its change handling loads the case
    std::function<int()> fallnummerfeldwert;
    std::function<std::optional<Fensterlage>()> hauptfensterlage;  // nothing while minimised
    std::function<void(const Fensterlage&)> hauptfensterlagesetzen;  // only in the normal window state
    std::function<void()> hauptfensterzeigen;
    std::function<void()> hauptfensterverbergen;
    std::function<void()> markierungenanzeigen;  // year, level and month marks
    std::function<void()> benutzerseitezeigen;   // the panel's user page (page code 207)
    // After a tidying that failed: the working files opened again and the case month the globals
    // name loaded and shown from them (`arbeitsstandnachbereiten`).
    std::function<void()> arbeitsstandneuladen;
};

extern Speicherdienste speicherdienste;

}  // namespace soldara
