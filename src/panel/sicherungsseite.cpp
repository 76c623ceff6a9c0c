// Page 1234: the three backup generations of the user folder, their restore, and the switch for
// the copy at program end.

#include "panel/sicherungsseite.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/arbeitsstand.h"
#include "panel/seitenaufruf.h"
#include "panel/seitenzweige.h"
#include "panel/tablett.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "platform/systemdienste.h"
#include "storage/einstellungen.h"
#include "storage/falldateien.h"
#include "storage/programmstart.h"
#include "storage/tresor.h"

namespace soldara {

namespace {

constexpr int seite = 1234;

// The data path and user folder are joined as plain strings, so any separator between them must
// already be in one of them; only the last part is added as a path element. For n = 2 that part is
// "Backup2".
std::filesystem::path generationsordner(int n) {
    return std::filesystem::path(datenpfad + benutzerordner) / ("Backup" + std::to_string(n));
}


// Setting the box's tick by code raises its click; that click must not flip the switch again.
bool schaltersetzend = false;

// The setting is stored inverted: 1 means the copy is off, which gives tick 0 and "Deaktiviert".
// Any other value counts as on.
void schaltersetzen() {
    Steuerelement& kasten = tablett().steuer("Check", 0);
    const bool aus = einstellungssatz.tresoraus == 1;
    kasten.beschriftungsetzen(aus ? "Deaktiviert" : "Aktiviert");
    schaltersetzend = true;
    kasten.wertsetzen(aus ? 0 : 1);
    schaltersetzend = false;
}

// A click flips the switch; the box's own tick follows the state now in force. The settings
// record takes it with its next writing, at the latest at program end.
void schalterklicken() {
    if (schaltersetzend) return;
    // Any value other than 1 turns into 1, so after a click the setting is either 0 or 1.
    einstellungssatz.tresoraus = einstellungssatz.tresoraus == 1 ? 0 : 1;
    schaltersetzen();
}

// Completeness is tested again here, because the folder may have changed since the page was drawn.
// Every answer but yes leaves the files and the panel as they are.
void wiederherstellen(int n) {
    const std::filesystem::path ordner = generationsordner(n);
    if (!generationvollstaendig(ordner)) {
        meldung("Diese Kopie ist nicht vollständig und kann nicht zurückgeladen werden.", "Tresor");
        return;
    }
    const std::string datum = generationsdatum(ordner);
    if (meldung("Sollen die Userdaten auf den Stand der Kopie vom " + datum +
                    " zurückgesetzt werden?\rDer jetzige Stand wird dabei im Ordner \"" + sicherheitskopie +
                    "\" aufbewahrt.",
                "Tresor", Knoepfe::janein, Symbol::frage, Antwort::nein) != Antwort::ja)
        return;
    // Closing comes before the restore because unloading the panel still runs the focus-loss
    // handling of the field in use and the page's leave branch. Whatever these store then happens
    // before the files are put back, not on top of them.
    tablettschliessen();
    // After a failed restore the program start is skipped, and the panel is already closed.
    if (!sicherungzurueckladen(n)) return;
    programmstarten();
}

}  // namespace

std::string generationsdatum(const std::filesystem::path& generation) {
    // A generation counts from the moment its completion marker was written.
    const auto zeit = dateizeitlesen(generation / generationsmarke);
    // Without a readable marker time the result is empty, which callers can put into a text
    // unchecked.
    if (!zeit) return {};
    char text[32];
    // Parts are padded with zeros, so day 3 and month 7 give "03.07."; with a four-digit year the
    // text has 19 characters and fits the buffer.
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", zeit->tag, zeit->monat, zeit->jahr,
                  zeit->stunde, zeit->minute, zeit->sekunde);
    return text;
}

// The numbers passed for each control are top, left, width and height, in that order. This builder
// only places and shows controls; it hides nothing a previous page left visible.
void sicherungsseitezeigen() {
    poolfeldzeigen("zeile", 1, 200, 200, 5000, 500, "Auf einen frühren Stand zurücksetzen");
    tablett().steuer("zeile", 1).fettsetzen(true);
    poolfeldzeigen("zeile", 2, 1000, 200, 7000, 1000,
               "Bei jedem Beenden des Programms werden Ihre Userdaten in ein besonderes Verzeichnis kopieren, "
               "damit Sie darauf zurückgreifen können, wenn die zwischenzeitlichen Änderungen verworfen werden "
               "sollen. Die Dateien mit den Tariftabellen und Programmtexten werden nicht so gesichert.");
    poolfeldzeigen("zeile", 3, 2500, 200, 7000, 1500,
               "Da die Kopien auf dem gleichen Datenträger gespeichert werden wie die Originaldateien, nutzt diese "
               "Funktion bei einem Defekt des Datenträgers   n i c h t s .  Für diesen Extremfall sollten Sie die "
               "Userdaten in Ihre allgemeine Backup-Routine einbeziehen. Es handelt sich um die Verzeichnisse "
               "User001 bis User??? im Programmverzeichnis.");
    // Label 4 gets its wrapping here before it is placed further down, which works because the
    // pool's controls exist as soon as the panel is loaded.
    for (int i = 2; i <= 4; ++i) tablett().steuer("zeile", i).wortumbruchsetzen(true);
    poolfeldzeigen("SSCommand4", -1, 200, 8000, 2000, 500, "Schließen");
    poolfeldzeigen("Check", 0, 800, 8000, 2000, 300, "");
    // Replaces the empty caption just given to the box and sets its tick from the settings.
    schaltersetzen();
    poolfeldzeigen("zeile", 4, 1200, 8000, 3000, 1500,
               "Nach dem Deaktivieren werden keine weiteren Kopien angelegt. Die bisherigen Kopien bleiben aber "
               "verfügbar.");
    // The first word of each text is reused for an incomplete copy: cutting at the first space
    // turns the second entry into "Mittlere Kopie: nicht vollständig".
    const char* namen[] = {"Jüngeste Kopie vom ", "Mittlere Kopie vom ", "Älteste Kopie vom "};
    for (int n = 1; n <= 3; ++n) {
        // The rows stand at 5000, 6000 and 7000, below the switch and its explanation.
        const int32_t oben = 4000 + 1000 * n;
        const std::filesystem::path ordner = generationsordner(n);
        const bool vollstaendig = generationvollstaendig(ordner);
        // Only a complete generation can be restored; an incomplete one is named as such.
        poolfeldzeigen("Kasten", n, oben, 200, 4500, 500,
                   vollstaendig ? namen[n - 1] + generationsdatum(ordner)
                                : std::string(namen[n - 1]).substr(0, std::string(namen[n - 1]).find(' ')) +
                                      " Kopie: nicht vollständig");
        Steuerelement& knopf = tablett().steuer("SSCommand" + std::to_string(n));
        poolfeldzeigen(knopf.name(), -1, oben, 5000, 2000, 500, "Wiederherstellen");
        // Set in both cases, so that drawing the page again also unlocks a button whose copy has
        // become complete.
        knopf.aktivsetzen(vollstaendig);
    }
}

// The branches are bound to the page code and stay registered while the panel opens and closes.
// Each restore button captures its own n by value, since the loop variable is gone when the click
// arrives.
void sicherungsseiteregistrieren() {
    seitenbauerregistrieren("sicherungsseitezeigen", sicherungsseitezeigen);
    for (int n = 1; n <= 3; ++n)
        seitenzweigregistrieren(seite, "SSCommand" + std::to_string(n), Poolereignis::klick,
                                [n](Steuerelement&, int&, int) { wiederherstellen(n); });
    seitenzweigregistrieren(seite, "SSCommand4", Poolereignis::klick, [](Steuerelement&, int&, int) { tablettschliessen(); });
    seitenzweigregistrieren(seite, "Check", Poolereignis::klick, [](Steuerelement& kasten, int&, int) {
        // Branches are found by the array's name without index, so every box of the array arrives
        // here; only box 0 is the switch.
        if (kasten.index() == 0) schalterklicken();
    });
}

}  // namespace soldara
