// Page 221: taking the cases of one user folder over from the previous edition in three steps.

#include "panel/uebernahmeseite.h"

#include <algorithm>
#include <string>

#include "common/arbeitsstand.h"
#include "mainwindow/befehle/menuebefehle.h"
#include "panel/seitenaufruf.h"
#include "panel/seitenzweige.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/fenster.h"
#include "storage/fallbestand.h"
#include "storage/jahresabschluss.h"
#include "storage/meldung.h"
#include "storage/jahreswechsel.h"
#include "storage/uebernahme.h"

namespace soldara {

namespace {

constexpr int seite = 221;

// The step button whose caption shows the progress of the running step.
std::string laufenderknopf = "SSCommand1";
bool schrittlaeuft = false;

// Step III changes the working year, and the year change passes its own page codes through
// `seitencode`: the page stays open all along, so its progress still shows and its buttons
// answer afterwards.
void schrittausfuehren(const char* knopf, void (*schritt)()) {
    laufenderknopf = knopf;
    schrittlaeuft = true;
    try {
        schritt();
    } catch (...) {
        schrittlaeuft = false;
        throw;
    }
    schrittlaeuft = false;
    if (formulargeladen("Tablett")) seitencode = seite;
}

std::string quellpfad() { return tablett().steuer("Dir1").pfad(); }

void ordnergewechselt(Steuerelement& ordner) {
    const std::string pfad = ordner.pfad();
    const std::string name = pfad.size() >= 7 ? pfad.substr(pfad.size() - 7) : pfad;
    Formular& f = tablett();
    std::string hinweis;
    if (pfad.find("2010") == std::string::npos)
        hinweis = "Wählen Sie das Programmverzeichnis der Version 2010 aus.";
    else if (name.rfind("User", 0) != 0)
        hinweis = "Wählen Sie das Verzeichnis " + benutzerordner + " aus.";
    f.steuer("zeile", 0).beschriftungsetzen(hinweis);
    f.steuer("zeile", 4).beschriftungsetzen(pfad);
}

}  // namespace

void uebernahmeseitezeigen() {
    Formular& f = tablett();
    const int32_t h = f.hoehe(), w = f.breite();
    const int32_t zwanzigstel = h / 20;
    poolfeldzeigen("SSCommand2", -1, 50, 200, (w - 600) / 2, 400, "Hilfe");
    poolfeldzeigen("SSCommand3", -1, 50, (w - 600) / 2 + 400, (w - 600) / 2, 400, "Schließen");
    poolfeldzeigen("Kasten", 1, 600, 100, 6000, 400, "Übernahme der Personalfälle aus der Version 2010");
    Steuerelement& titel = f.steuer("Kasten", 1);
    titel.schriftgroessesetzen(12);
    titel.fettsetzen(true);
    titel.hintergrundfarbesetzen(f.hintergrundfarbe());
    const int32_t spalte = (w - 800) / 3;
    poolfeldzeigen("zeile", 1, zwanzigstel * 4 - 500, 200, spalte, 800,
         "1. Wählen Sie das Laufwerk, auf dem sich die Version 2010 befindet.");
    f.steuer("zeile", 1).wortumbruchsetzen(true);
    Steuerelement& laufwerk = f.steuer("Drive1");
    poolfeldzeigen("Drive1", -1, zwanzigstel * 6 + 200, 200, spalte, laufwerk.hoehe());
    Steuerelement& hinweis = f.steuer("zeile", 0);
    hinweis.lagesetzen(laufwerk.links(), laufwerk.oben() + 1000, laufwerk.breite(), 1000);
    hinweis.vordergrundfarbesetzen(rgbfarbe(255, 0, 0));
    hinweis.schriftgroessesetzen(10);
    hinweis.fettsetzen(true);
    hinweis.wortumbruchsetzen(true);
    hinweis.beschriftungsetzen("");
    hinweis.sichtbarsetzen(true);
    poolfeldzeigen("zeile", 2, zwanzigstel * 4 - 500, laufwerk.breite() + 400, spalte, 1000,
         "2. Wählen Sie das Verzeichnis \"Soldara2010\" und dann Ihr Userverzeichnis mit D_o_p_p_e_l_k_l_i_c_k .");
    f.steuer("zeile", 2).wortumbruchsetzen(true);
    Steuerelement& ordner = f.steuer("Dir1");
    // The folder list ends above the line with this year's folder at the page's foot, both
    // left of the third column with the steps.
    poolfeldzeigen("Dir1", -1, zwanzigstel * 6 + 200, laufwerk.breite() + 400, (w - 1000) / 3, zwanzigstel * 14 - 800);
    const int32_t r = ordner.links() + ordner.breite();
    poolfeldzeigen("zeile", 4, h - 400, 200, r - 200, 300, datenpfad + benutzerordner);
    f.steuer("zeile", 4).fettsetzen(true);
    poolfeldzeigen("zeile", 3, zwanzigstel * 4 - 500, r + 200, (w - 200) / 3, 300, "3. Datenübernahme");
    const int32_t obeneins = f.steuer("zeile", 3).oben() + 300;
    poolfeldzeigen("SSCommand1", -1, obeneins, r + 100, w / 3, 400, " I. Verzeichnis übernehmen");
    poolfeldzeigen("zeile", 5, obeneins + 450, r + 200, (w - 200) / 3, 1000,
         "Damit werden die Daten aus dem Programmverzeichnis 2010 in das Programmverzeichnis 2011 kopiert und "
         "dabei neu formatiert.");
    poolfeldzeigen("SSCommand4", -1, obeneins + 1500, r + 100, w / 3, 400, " II. Kostenstellen, Kr.Kassen übernehmen");
    poolfeldzeigen("zeile", 7, obeneins + 1500 + 450, r + 200, (w - 200) / 3, 2400,
         "Klicken Sie auf diese Schaltfläche, wenn Sie die Bezeichnungen für\r- 25 Sachbezüge\r- 28 Kostenstellen\r"
         "- 37 Krankenkassen\r- 44 Einbehalte und\r- Userbezeichnungen mit Passwörtern\rübernehmen möchten.\r"
         "Ansonsten kann dieser Schritt übersprungen werden.");
    poolfeldzeigen("SSCommand5", -1, obeneins + 4400, r + 100, w / 3, 400, " III. User001 von Dez 2010 -> Januar 2011");
    poolfeldzeigen("zeile", 6, obeneins + 4400 + 450, r + 200, (w - 200) / 3, std::min(2000, h - obeneins - 4400 - 450 - 100),
         "Damit werden die in Schritt I übernommenen Daten für die Zeit von Januar 2011 bis Dezember 2011 "
         "fortgeschrieben. Maßgeblich dafür ist der Stand vom Dezember 2010. Wenn schon Daten für 2011 angelegt "
         "worden sind, werden diese überschrieben.");
    for (int i : {5, 6, 7}) {
        f.steuer("zeile", i).wortumbruchsetzen(true);
        if (i != 5) f.steuer("zeile", i).fettsetzen(false);
    }
    // Setting the path raises the folder list's change, which writes the hint for it.
    ordner.pfadsetzen(uebernahmestartpfad());
    f.sichtbarsetzen(true);
}

void uebernahmeseiteregistrieren() {
    seitenbauerregistrieren("uebernahmeseitezeigen", uebernahmeseitezeigen);
    uebernahmefortschritt = [](const std::string& text) {
        if (!formulargeladen("Tablett") || (seitencode != seite && !schrittlaeuft)) return;
        tablett().steuer(laufenderknopf).beschriftungsetzen(text);
        jetztzeichnen();
    };
    auto klick = [](const char* knopf, void (*aktion)()) {
        seitenzweigregistrieren(seite, knopf, Poolereignis::klick, [knopf, aktion](Steuerelement&, int&, int) {
            schrittausfuehren(knopf, aktion);
        });
    };
    klick("SSCommand1", [] {
        if (!verzeichnisuebernehmen(quellpfad(), tablett().steuer("zeile", 0).beschriftung())) return;
        // The step put other case files in place (and made 2011 the working year): the working
        // state still held a month of the files before. The year is entered afresh from disk, so
        // that nothing saves that month over a case taken over.
        dateivorgang([] { jahrwaehlen(arbeitsjahr); });
    });
    klick("SSCommand4", [] { listenuebernehmen(quellpfad()); });
    klick("SSCommand5", [] {
        // Step III writes the cases of December 2010 over those 2011 holds at their numbers: they
        // are named before, as the menu's roll-over names them.
        std::string ersetzt;
        if (!dateivorgang([&] { ersetzt = ersetztefaelle(2011, 1, fortzuschreibendefaelle(2010)); })) return;
        if (!ersetzt.empty() && !ueberschreibenbestaetigt(2011, ersetzt)) return;
        uebernahmefortschreiben();
    });
    klick("SSCommand2", [] {
        tablettdienstausfuehren(tablettdienste.internetseiteoeffnen, std::string("111"), std::string("20276"));
    });
    klick("SSCommand3", tablettschliessen);
    seitenzweigregistrieren(seite, "Dir1", Poolereignis::aenderung,
                            [](Steuerelement& ordner, int&, int) { ordnergewechselt(ordner); });
}

}  // namespace soldara
