#include "storage/meldung.h"

#include "common/dateisperren.h"
#include "storage/speicherdienste.h"

namespace soldara {

Speicherdienste speicherdienste;

Antwort meldungzeigen(const std::string& text, const std::string& titel, Knoepfe knoepfe, Symbol symbol) {
    return meldung(text, titel, knoepfe, symbol);
}

void dateifehlerzeigen(const std::string& text) { meldungzeigen(text, "Dateifehler", Knoepfe::ok, Symbol::kritisch); }

void sperrhinweiszeigen() {
    const auto ordner = ohnesperrezumelden();
    if (!ordner) return;
    meldungzeigen("Der Datenträger des Ordners " + ordner->string() + " bietet keine Dateisperren (etwa ein "
                  "Netzlaufwerk). Soldara kann dort nicht erkennen, ob ein zweites Programm mit denselben Dateien "
                  "arbeitet. Bitte arbeiten Sie mit diesem Benutzerbereich und den Tariftabellen immer nur in einem "
                  "Programm zugleich, sonst können Personalfälle oder Tariftabellen verloren gehen.",
                  "Keine Dateisperre", Knoepfe::ok, Symbol::ausruf);
}

}  // namespace soldara
