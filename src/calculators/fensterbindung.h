#pragma once
// What a helper window was opened for. The windows are modeless: the user may go on to another
// case, month, level or year in the main window while one stays open, and a write from it would
// then land in the wrong record. Each write checks the binding first.

#include <string_view>

#include "common/arbeitsstand.h"
#include "platform/dialoge.h"

namespace soldara {

struct Fensterbindung {
    int fall = 0, monat = 0, ebene = 0, jahr = 0;
    bool operator==(const Fensterbindung&) const = default;
};

inline Fensterbindung jetzigebindung() { return {fallnummer, Fallkopf[20], arbeitsebene, arbeitsjahr}; }

// True when the main window still holds what `bindung` names; otherwise tells the user.
inline bool bindunggilt(const Fensterbindung& bindung, std::string_view titel) {
    if (bindung == jetzigebindung()) return true;
    meldung("Der Fall wurde inzwischen gewechselt. Bitte öffnen Sie das Fenster erneut.", titel);
    return false;
}

}  // namespace soldara
