#pragma once
// Routines of the libraries built on top of the panel (prints, the link opener, import and
// export, worksheets) that the panel's pages call. The panel may not depend on those libraries,
// so each is a hook their owner sets in its registration function. A page action whose hook is
// unset shows `entschuldigung`, so a click never goes silently nowhere (`tablettdienstausfuehren`).

#include <functional>
#include <string>
#include <utility>

namespace soldara {

struct Tablettdienste {
    // A web page by link code and path (`linkcode`, `zwischentext`). A record of the link table
    // (`linknummer`) is handed as the path `linksatzpfad(n)`.
    std::function<void(const std::string& linkcode, const std::string& pfad)> internetseiteoeffnen;
    // Leaving the salary comparison: the working year, level and month it replaced come back and
    // their case files are opened again.
    std::function<void()> gehaltsvergleichverlassen;
    // The keyboard command machine of the main window: idle, the next key of the main window
    // swallowed once (Escape on the panel).
    std::function<void()> tastenmaschinezuruecksetzen;
    // Annexes printed from an open page: the employees' annual special payment (page 118) and the
    // employer's annual tax adjustment (page 130), each from the page's grid and work table.
    std::function<void()> jahressonderzahlungdrucken;
    std::function<void()> jahresausgleichanlagedrucken;
};

extern Tablettdienste tablettdienste;

// The path that names record `linknummer` of the link table: "#" and the number.
inline std::string linksatzpfad(int linknummer) { return "#" + std::to_string(linknummer); }

void entschuldigung();

// Runs a hook of `tablettdienste`, or shows `entschuldigung` when its owner has not set it.
template <typename Dienst, typename... Args>
void tablettdienstausfuehren(const Dienst& dienst, Args&&... args) {
    if (dienst)
        dienst(std::forward<Args>(args)...);
    else
        entschuldigung();
}

}  // namespace soldara
