#include "storage/meldung.h"

#include <exception>
#include <map>
#include <utility>

#include "common/arbeitsstand.h"
#include "common/dateisperren.h"
#include "common/satzdatei.h"
#include "storage/speicherdienste.h"

namespace soldara {

Speicherdienste speicherdienste;

std::filesystem::path benutzerpfad() { return std::filesystem::path(datenpfad) / benutzerordner; }

Antwort meldungzeigen(const std::string& text, const std::string& titel, Knoepfe knoepfe, Symbol symbol) {
    return meldung(text, titel, knoepfe, symbol);
}

void dateifehlerzeigen(const std::string& text) { meldungzeigen(text, "Dateifehler", Knoepfe::ok, Symbol::kritisch); }

namespace {
int vorgangstiefe = 0;
bool verworfen = false;
bool arbeitsfassungen = false;
std::map<std::filesystem::path, std::function<void()>> ausstehend;
}  // namespace

void arbeitsfassungenoffen(bool offen) { arbeitsfassungen = offen; }
bool arbeitsfassungenoffen() { return arbeitsfassungen; }

void ausstehendvormerken(const std::filesystem::path& ordner, std::function<void()> nachholen) {
    ausstehend[ordner.lexically_normal()] = std::move(nachholen);
}

void ausstehendvergessen(const std::filesystem::path& ordner) { ausstehend.erase(ordner.lexically_normal()); }

void ausstehendesnachholen(const std::filesystem::path& ordner) {
    const auto eintrag = ausstehend.find(ordner.lexically_normal());
    if (eintrag == ausstehend.end()) return;
    // Kept until it has run through: a failure leaves it for the next try.
    const std::function<void()> nachholen = eintrag->second;
    nachholen();
    ausstehendvergessen(ordner);
}

void arbeitsstandverwerfen() { verworfen = true; }
bool arbeitsstandverworfen() { return verworfen; }
void arbeitsstandgeladen() { verworfen = false; }

void arbeitsstandnachbereiten() {
    // The reload runs operations of its own, whose ends must not start it again.
    static bool laeuft = false;
    if (!verworfen || laeuft || !speicherdienste.arbeitsstandneuladen) return;
    laeuft = true;
    try {
        speicherdienste.arbeitsstandneuladen();
    } catch (const std::exception& fehler) {
        dateifehlerzeigen(fehler.what());
    }
    laeuft = false;
}

bool dateivorgang(const std::function<void()>& vorgang) {
    bool gelungen = false;
    ++vorgangstiefe;
    try {
        vorgang();
        gelungen = true;
    } catch (const Dateifehler& fehler) {
        dateifehlerzeigen(fehler.what());
    } catch (const std::exception& fehler) {
        dateifehlerzeigen(std::string("Der Vorgang wurde abgebrochen: ") + fehler.what());
    }
    --vorgangstiefe;
    // Inside another operation its own end does it, when the working state is whole again.
    if (vorgangstiefe == 0) arbeitsstandnachbereiten();
    return gelungen;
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
