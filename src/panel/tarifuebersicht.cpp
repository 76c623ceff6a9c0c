// Page 49: the twelve pay tables of the working year with their comment lines; a month opens
// its table in the pay-table editor.

#include "panel/tarifuebersicht.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "common/tarifkommentar.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/zeilen/listenladen.h"
#include "panel/seitenaufruf.h"
#include "panel/seitenzweige.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/fenster.h"

namespace soldara {

namespace {

constexpr int seite = 49;

// The page shows the comment lines trimmed; a never-written record reads as empty lines.
std::array<std::string, 4> kommentarzeilen(int jahr, int monat) {
    Tarifkommentar k = tarifkommentarlesen(std::filesystem::path(datenpfad) / "Tarife" / "Kommentar.txt", jahr, monat);
    std::array<std::string, 4> zeilen;
    for (size_t j = 0; j < 4; ++j) {
        std::string& z = k.zeilen[j];
        std::replace(z.begin(), z.end(), '\0', ' ');
        zeilen[j] = trimmen(z);
    }
    return zeilen;
}

// The editor takes the month from the page code alone: the case keeps the month it has loaded
// and the month tabs show. The editor is shown before the panel goes, so that the main window
// does not become the active window in between (its activation closes the editor).
void monatwaehlen(int i) {
    seitencode = 151 + i;
    if (formularangemeldet("Tarife")) {
        Formular* haupt = formulargeladen("form1") ? &formular("form1") : nullptr;
        formular("Tarife").zeigen(Anzeigeart::nichtmodal, haupt);
        tablettschliessen();
    } else {
        tablettschliessen();
        entschuldigung();
    }
}

}  // namespace

void tarifuebersichtseitezeigen() {
    Formular& f = tablett();
    const int32_t w = f.breite();
    Steuerelement& titel = f.steuer("zeile", 25);
    titel.lagesetzen(100, 100, w / 2 - 200, 350);
    titel.schriftgroessesetzen(12);
    titel.beschriftungsetzen("Übersicht über den Inhalt der Tariftabellen");
    titel.sichtbarsetzen(true);

    const auto b = static_cast<int32_t>(std::nearbyint(w / 6.0 - 200));  // halves to even
    const int32_t x = w / 2 + 100;
    const char* knoepfe[] = {"Faktoren", "Hilfe", "Schließen"};
    for (int k = 0; k < 3; ++k) {
        Steuerelement& knopf = f.steuer("SSCommand" + std::to_string(k + 1));
        knopf.lagesetzen(x + k * b, 0, b, 400);
        knopf.schriftgroessesetzen(12);
        knopf.fettsetzen(false);
        knopf.beschriftungsetzen(knoepfe[k]);
        knopf.sichtbarsetzen(true);
    }

    monatsnamensetzen();
    for (int i = 0; i <= 11; ++i) {
        const auto kommentar = kommentarzeilen(arbeitsjahr, i + 1);
        const int spalte = i / 6;
        const int reihe = i % 6;
        Steuerelement& opt = f.steuer("opt", i);
        // Six months a column, four comment lines each: 1280 twips a month fit the panel's
        // height under the main window's tool bar.
        opt.lagesetzen(spalte == 0 ? 100 : w / 2, 450 + 1280 * reihe, (w - 300) / 2, 270);
        opt.ausrichtungsetzen(0);
        opt.hintergrundfarbesetzen(rgbfarbe(192, 192, 192));
        opt.beschriftungsetzen(trimmen(monatsnamen[static_cast<size_t>(i)]) + " " + std::to_string(arbeitsjahr));
        opt.sichtbarsetzen(true);
        // A comment line has one line of room in its own column: the longest shipped source
        // lines fit it at seven points, where at eight they ran into the other column or wrapped
        // over the line below.
        for (int j = 0; j < 4; ++j) {
            const int32_t oben = 720 + 1280 * reihe + 250 * j;
            if (spalte == 0) {
                Steuerelement& z = f.steuer("zeile", 4 * i + j);
                z.lagesetzen(100, oben, (w - 300) / 2, 250);
                z.schriftgroessesetzen(7);
                z.beschriftungsetzen(kommentar[static_cast<size_t>(j)]);
                z.sichtbarsetzen(true);
            } else {
                Steuerelement& k = f.steuer("Kasten", 4 * i + j - 24);
                k.lagesetzen(w / 2, oben, (w - 300) / 2, 270);
                k.schriftgroessesetzen(7);
                k.hintergrundfarbesetzen(f.hintergrundfarbe());
                k.vordergrundfarbesetzen(0);
                k.ausrichtungsetzen(1);
                k.beschriftungsetzen(kommentar[static_cast<size_t>(j)]);
                k.sichtbarsetzen(true);
            }
        }
    }
    // Unselected although the pool's options form one group: a choice is a click.
    for (int i = 0; i <= 11; ++i) f.steuer("opt", i).wertsetzen(0);
    f.sichtbarsetzen(true);
}

void tarifhinweisseitezeigen() {
    Formular& f = tablett();
    Steuerelement& hinweis = poolfeldzeigen("zeile", 0, 600, 300, std::max(0, f.breite() - 600), 1200,
                                            "Es sind noch keine Tariftabellen für den öffentlichen Dienst installiert.\r"
                                            "Deshalb ist die gewählte Funktion noch deaktiviert.");
    hinweis.schriftgroessesetzen(12);
    hinweis.fettsetzen(true);
    hinweis.wortumbruchsetzen(true);
}

void tarifuebersichtregistrieren() {
    seitenbauerregistrieren("tarifuebersichtseitezeigen", tarifuebersichtseitezeigen);
    seitenbauerregistrieren("tarifhinweisseitezeigen", tarifhinweisseitezeigen);
    seitenzweigregistrieren(seite, "opt", Poolereignis::klick, [](Steuerelement& opt, int&, int) {
        if (opt.index() >= 0 && opt.index() <= 11) monatwaehlen(opt.index());
    });
    seitenzweigregistrieren(seite, "SSCommand1", Poolereignis::klick, [](Steuerelement&, int&, int) {
        seitencode = 47;
        tablettseitezeigen();
    });
    seitenzweigregistrieren(seite, "SSCommand2", Poolereignis::klick, [](Steuerelement&, int&, int) {
        tablettdienstausfuehren(tablettdienste.internetseiteoeffnen, std::string("111"), std::string("20447"));
    });
    seitenzweigregistrieren(seite, "SSCommand3", Poolereignis::klick,
                            [](Steuerelement&, int&, int) { tablettschliessen(); });
}

}  // namespace soldara
