#include "storage/meldung.h"

#include <exception>

#include "common/dateisperren.h"
#include "common/satzdatei.h"
#include "storage/speicherdienste.h"

namespace soldara {

Speicherdienste speicherdienste;

Antwort meldungzeigen(const std::string& text, const std::string& titel, Knoepfe knoepfe, Symbol symbol) {
    return meldung(text, titel, knoepfe, symbol);
}

void dateifehlerzeigen(const std::string& text) { meldungzeigen(text, "Dateifehler", Knoepfe::ok, Symbol::kritisch); }

bool dateivorgang(const std::function<void()>& vorgang) {
    try {
        vorgang();
        return true;
    } catch (const Dateifehler& fehler) {
        dateifehlerzeigen(fehler.what());
    } catch (const std::exception& fehler) {
        dateifehlerzeigen(std::string("Der Vorgang wurde abgebrochen: ") + fehler.what());
    }
    return false;
}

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
