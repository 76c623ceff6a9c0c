#include "storage/meldung.h"

#include "storage/speicherdienste.h"

namespace soldara {

Speicherdienste speicherdienste;
Meldungsdienst meldungsdienst;

Meldungsantwort meldungzeigen(const std::string& text, const std::string& titel, Meldungsknoepfe knoepfe,
                              Meldungssymbol symbol) {
    if (meldungsdienst) return meldungsdienst(text, titel, knoepfe, symbol);
    switch (knoepfe) {
        case Meldungsknoepfe::ok: return Meldungsantwort::ok;
        case Meldungsknoepfe::okabbrechen: return Meldungsantwort::abbrechen;
        case Meldungsknoepfe::janein: return Meldungsantwort::nein;
    }
    return Meldungsantwort::abbrechen;
}

void dateifehlerzeigen(const std::string& text) {
    meldungzeigen(text, "Dateifehler", Meldungsknoepfe::ok, Meldungssymbol::fehler);
}

}  // namespace soldara
