#include "storage/meldung.h"

#include "storage/speicherdienste.h"

namespace soldara {

Speicherdienste speicherdienste;

Antwort meldungzeigen(const std::string& text, const std::string& titel, Knoepfe knoepfe, Symbol symbol) {
    return meldung(text, titel, knoepfe, symbol);
}

void dateifehlerzeigen(const std::string& text) { meldungzeigen(text, "Dateifehler", Knoepfe::ok, Symbol::kritisch); }

}  // namespace soldara
