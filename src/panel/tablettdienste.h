#pragma once
// Routines of the libraries built on top of the panel (prints, the link opener, import and
// export, worksheets) that the panel's pages call. The panel may not depend on those libraries,
// so each is a hook their owner sets in its registration function. A page action whose hook is
// unset shows `entschuldigung`, so a click never goes silently nowhere (`tablettdienstausfuehren`).

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace soldara {

struct Tablettdienste {
    // A web page by link code and path (`linkcode`, `zwischentext`).
    std::function<void(const std::string& linkcode, const std::string& pfad)> internetseiteoeffnen;
    // Leaving the salary comparison: the working year, level and month it replaced come back and
    // their case files are opened again.
    std::function<void()> gehaltsvergleichverlassen;
    // The keyboard command machine of the main window: idle, the next key of the main window
    // swallowed once (Escape on the panel).
    std::function<void()> tastenmaschinezuruecksetzen;
    // The tax and the social-insurance derivation of the loaded month as their explanation pages
    // show them, line by line caption and amount text (tax lines 0 to 33, social-insurance lines 0
    // to 24). The deductions page and its annex copy them.
    std::function<std::vector<std::pair<std::string, std::string>>()> steuerableitungbilden;
    std::function<std::vector<std::pair<std::string, std::string>>()> svableitungbilden;
};

extern Tablettdienste tablettdienste;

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
