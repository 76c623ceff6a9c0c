#pragma once
// What a link chooser decided for one button: the link code and either a path or a record of the
// link table. An empty path without a record is a button without a page: the opener says so.

#include <string>

#include "mainwindow/befehle/befehlsstand.h"
#include "web/internetseite.h"

namespace soldara {

struct Linkwahl {
    std::string linkcode;
    std::string pfad;
    int satz = 0;  // record of "Links.txt"; 0: the path is given

    bool operator==(const Linkwahl&) const = default;
};

// Hands the choice to the opener. The record goes through `linknummer`, which the opener takes
// and resets at every call, whatever comes of it.
inline void linkwahloeffnen(const Linkwahl& wahl) {
    linknummer = wahl.satz;
    internetseiteoeffnen(wahl.linkcode, wahl.pfad);
}

}  // namespace soldara
