// Page 210: deletes one case from INFO, PLAN and REAL of the working year, after asking.

#include <algorithm>
#include <string>

#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "panel/fallseiten/fallordnung.h"
#include "panel/fallseiten/fallseiten.h"
#include "panel/fallseitenhilfe.h"
#include "panel/seitenzweige.h"
#include "platform/dialoge.h"
#include "storage/fallbestand.h"
#include "storage/fallverwaltung.h"
#include "storage/speicherdienste.h"

namespace soldara {

namespace {

using namespace fallseite;

constexpr int seite = 210;

std::string fallname(int fall) {
    const size_t i = static_cast<size_t>(fall - 1);
    return i < fallnamen.size() ? fallnamen[i] : std::string();
}

// The cases 1 to `fallanzahl` - 1: the spare record at the end holds no case to delete.
void listefuellen(int auswahl) {
    Steuerelement& liste = tablett().steuer("combo", 1);
    liste.listeleeren();
    for (int fall = 1; fall <= fallanzahl - 1; ++fall) {
        std::string name = fallname(fall);
        const size_t n = zeichenanzahl(name);
        if (n < 35) name.append(35 - n, ' ');
        liste.eintraghinzufuegen(std::to_string(fall) + ". " + name);
    }
    if (!liste.eintraege().empty()) liste.listenindexsetzen(std::clamp(auswahl, 0, static_cast<int>(liste.eintraege().size()) - 1));
    tablett().steuer("SSCommand3").aktivsetzen(!liste.eintraege().empty());
}

void loeschen() {
    const int index = tablett().steuer("combo", 1).listenindex();
    const int fall = index + 1;
    if (index < 0 || fall > fallanzahl - 1) return;
    const std::string name = trimmen(fallname(fall));
    if (meldung("Soll der Personalfall " + std::to_string(fall) + " (" + name +
                    ") in INFO, PLAN und REAL des Jahres " + std::to_string(arbeitsjahr) + " endgültig gelöscht werden?",
                "Personalfall löschen", Knoepfe::janein, Symbol::frage, Antwort::nein) != Antwort::ja)
        return;
    const int bisher = fallnummer;
    const int vorher = fallanzahl;
    fallloeschen(fall);
    if (fallanzahl == vorher) return;  // refused or failed; the message has been shown
    // The records behind the deleted one moved up: the current case follows to its new number.
    aktuellenfallzeigen(fall < bisher ? bisher - 1 : bisher);
    listefuellen(index);
}

}  // namespace

void fallloeschenseitezeigen() {
    // The list ends before the blank spare: a case typed into the last record gets a spare behind
    // it first, so that it is listed and can be deleted like any other.
    reservesichern();
    beschriften(legen("zeile", 1, 50, 300, 4000, 300), "Einzelne Personalfälle löschen", 12, true);
    const char* erklaerung[] = {"Sie können einzelne Personalfälle löschen.",
                                "Wählen Sie unten aus, welcher Datensatz",
                                "gelöscht werden soll. Mit dem Anklicken der Schalt-",
                                "fläche \"Datensatz löschen\" wird der angezeigte",
                                "Datensatz in INFO, PLAN und REAL des eingestellten ",
                                "Jahres gelöscht."};
    for (int i = 2; i <= 7; ++i) beschriften(legen("zeile", i, 50, 300 * i, 4800, 300), erklaerung[i - 2], 10, false);
    legen("combo", 1, 50, 2500, 4500, tablett().steuer("combo", 1).hoehe());
    knopf(3, "Personalfall endgültig löschen", 50, 3000, 4500, 350);
    knopf(4, "Schließen", 50, 3500, 4500, 300);
    listefuellen(0);
}

void fallloeschseiteregistrieren() {
    seitenbauerregistrieren("fallloeschenseitezeigen", fallloeschenseitezeigen);
    seitenzweigregistrieren(seite, "SSCommand3", Poolereignis::klick, [](Steuerelement&, int&, int) { loeschen(); });
    seitenzweigregistrieren(seite, "SSCommand4", Poolereignis::klick, [](Steuerelement&, int&, int) { schliessenundblattzeigen(); });
}

}  // namespace soldara
