// The controls of the import page (148) and the export page (149). The formats, their record
// layouts and the import and export themselves belong to data exchange and reach the panel through
// `tablettdienste`; the pages only pick the file or folder and start them.

#include "panel/austauschseiten.h"

#include <filesystem>
#include <string>

#include "calc/dienste.h"
#include "panel/seitengitter.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/fenster.h"
#include "storage/speicherdienste.h"

namespace soldara {

namespace {

constexpr int import = 148;
// The underscore is needed because `export` is a reserved word in C++, while `import` is special
// only in certain positions and can serve as a name.
constexpr int export_ = 149;

Steuerelement& s(const char* name, int index = -1) { return tablett().steuer(name, index); }

// Appends the platform's separator only where it is missing: on Windows "C:\Daten" becomes
// "C:\Daten\" and "C:\" stays as it is. An empty folder gives the separator alone.
std::string mittrenner(const std::string& ordner) {
    constexpr char trenner = static_cast<char>(std::filesystem::path::preferred_separator);
    return !ordner.empty() && ordner.back() == trenner ? ordner : ordner + trenner;
}

void lagehilfe() { verweisoeffnen("111", "68"); }

}  // namespace

void austauschseitenregistrieren() {
    // ---- Import
    klickzweig(import, "SSCommand1", lagehilfe);
    // Unlike the export page's close button, this one also calls up the main window, after the
    // panel is closed.
    klickzweig(import, "SSCommand2", [] {
        tablettschliessen();
        dienstaufrufen(speicherdienste.hauptfensterzeigen);
    });
    klickzweig(import, "SSCommand3", [] { tablettdienstausfuehren(tablettdienste.dateiauswahlumschalten); });
    // Entry 0 starts the 2007 import and each later entry the one up to 2006; with nothing chosen
    // (-1) the click does nothing.
    klickzweig(import, "SSCommand4", [] {
        const int format = s("combo", 0).listenindex();
        if (format == 0) tablettdienstausfuehren(tablettdienste.hisab2007importieren);
        else if (format >= 1) tablettdienstausfuehren(tablettdienste.hisbis2006importieren);
    });
    feldzweig(import, "combo", Poolereignis::klick, [](Steuerelement&) {
        if (s("combo", 0).listenindex() >= 0) tablettdienstausfuehren(tablettdienste.importaufbauzeigen);
    });
    // The file field is filled by the file choice only.
    feldzweig(import, "Text", Poolereignis::fokuserhalt, [](Steuerelement&) { s("SSCommand3").fokussetzen(); });
    feldzweig(import, "Dir1", Poolereignis::aenderung, [](Steuerelement& ordner) { s("File1").pfadsetzen(ordner.pfad()); });
    // A click on a file ends the choice: the full path goes into the text field, the three lists
    // make way for the grid, and the import button is enabled. A click beside the entries (-1)
    // changes nothing.
    feldzweig(import, "File1", Poolereignis::klick, [](Steuerelement& dateien) {
        if (dateien.listenindex() < 0) return;
        s("Text", 15).textsetzen(mittrenner(dateien.pfad()) + dateien.eintrag(dateien.listenindex()));
        for (const char* liste : {"Dir1", "Drive1", "File1"}) s(liste).sichtbarsetzen(false);
        s("MSFlexGrid1").sichtbarsetzen(true);
        s("SSCommand4").aktivsetzen(true);
    });

    // ---- Export
    klickzweig(export_, "SSCommand1", lagehilfe);
    klickzweig(export_, "SSCommand2", tablettschliessen);
    klickzweig(export_, "SSCommand3", [] { tablettdienstausfuehren(tablettdienste.ordnerauswahlumschalten); });
    klickzweig(export_, "SSCommand4", [] { tablettdienstausfuehren(tablettdienste.personalfaelleexportieren); });
    // Only puts the folder lists away; the path needs no taking over here, because each change of
    // folder has already written it to the text field.
    klickzweig(export_, "SSCommand5", [] {
        s("Drive1").sichtbarsetzen(false);
        s("Dir1").sichtbarsetzen(false);
        s("MSFlexGrid1").sichtbarsetzen(true);
    });
    feldzweig(export_, "combo", Poolereignis::klick, [](Steuerelement&) {
        if (s("combo", 0).listenindex() >= 0) tablettdienstausfuehren(tablettdienste.exportaufbauzeigen);
    });
    feldzweig(export_, "Dir1", Poolereignis::aenderung, [](Steuerelement& ordner) { s("Text", 15).textsetzen(mittrenner(ordner.pfad())); });
}

}  // namespace soldara
