// Pages 1237 (updates from the internet) and 1238 (from the office server): the installed program
// and pay tables against the last main update, and the pay-table download.

#include "panel/updateseite.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/dateisperren.h"
#include "common/satzdatei.h"
#include "common/tarifsatz.h"
#include "panel/seitenaufruf.h"
#include "panel/seitenzweige.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "platform/systemdienste.h"
#include "storage/einstellungen.h"
#include "storage/falldateien.h"
#include "storage/programmstart.h"
#include "storage/tarifstand.h"

namespace fs = std::filesystem;

namespace soldara {

std::array<std::string, 13> updatestand;
int ladejahr = 0;

namespace {

// Off while the builder sets the box's tick, which raises its click.
bool updateseitegebaut = false;

constexpr int32_t updatehintergrund = rgbfarbe(236, 236, 236);
constexpr int32_t spalten[] = {3000, 5000, 7000, 9000};


void verknuepfung(const std::string& code, const std::string& pfad) {
    tablettdienstausfuehren(tablettdienste.internetseiteoeffnen, code, pfad);
}

void programmupdaten() {
    if (seitencode != 1237) {
        entschuldigung();
        return;
    }
    tablettschliessen();
    verknuepfung("110", "2011/Programm");
    // The program ends as the user would end it, with the settings stored and the backup made.
    if (formulargeladen("form1")) formular("form1").entladen();
}

void tabellenupdaten(int jahr) {
    if (seitencode != 1237) {
        // The server variant has no download of its own for the older tables; 2012 does nothing.
        if (jahr != 2012) entschuldigung();
        return;
    }
    ladejahr = jahr;
    tarifeladen();
}

void wasistneu(int spalte) {
    if (spalte == 0) {
        tablettdienstausfuehren(tablettdienste.linknummeroeffnen, std::string("110"), 753);
        return;
    }
    if (seitencode != 1237) return;
    verknuepfung("110", "2011/Tarifdateien" + std::to_string(2009 + spalte));
}

void suchschalterklicken(Steuerelement& kasten) {
    if (kasten.index() != 0) return;
    einstellungssatz.updatealarm = kasten.wert() == 1 ? 1 : 0;
    einstellungenspeichern();
}

void tarifefehlersagen(const std::string& ursache) {
    meldung("Die Tariftabellen " + std::to_string(ladejahr) + " konnten nicht geladen werden:\r" + ursache +
                "\rDie bisherigen Tariftabellen bleiben unverändert.",
            "Tariftabellen laden", Knoepfe::ok, Symbol::ausruf);
}

// Downloads the year's archive beside the tables and hands it to the one install of pay-table
// archives, which checks every table and swaps them in whole, so that a failure at any step keeps
// every old table. Returns the cause of a failure, or none and the tables installed.
Tablettdienste::Tarifeinspielung tarifeholen(const fs::path& tarife) {
    if (!tablettdienste.tarifarchiveinspielen) return {"Das Einspielen von Tarifarchiven ist nicht eingerichtet."};
    std::error_code ec;
    fs::create_directories(tarife, ec);
    // A folder of this download alone: a second program loading the same year keeps its own.
    std::optional<Laufordner> lauf;
    try {
        lauf.emplace(tarife.parent_path(), ".laden" + std::to_string(ladejahr));
    } catch (const std::exception& fehler) {
        return {fehler.what()};
    }
    const fs::path arbeit = lauf->pfad();

    // The archive's address is a file of the site table, as the update information's is.
    const auto adresse = tablettdienste.dateiadresse ? tablettdienste.dateiadresse("tarifarchiv", ladejahr) : std::nullopt;
    if (!adresse) {
        const std::string hinweis = tablettdienste.adresshinweis ? tablettdienste.adresshinweis("tarifarchiv") : "";
        return {"Für das Laden der Tariftabellen ist keine Adresse eingerichtet." + (hinweis.empty() ? "" : "\r" + hinweis)};
    }
    const fs::path archiv = arbeit / ("Tarife" + std::to_string(ladejahr) + ".zip");
    Dienstergebnis geladen = herunterladen(*adresse, archiv);
    if (!geladen.ok) return {geladen.meldung};
    return tablettdienste.tarifarchiveinspielen(archiv, tarife, ladejahr);
}

// The tables as the download left them, opened afresh and remembered as this program's own.
void tarifeoeffnen() {
    std::vector<std::string> beschaedigt;
    tarifdateienoeffnen(beschaedigt);
    for (const std::string& text : beschaedigt) meldung(text, "Tariftabelle beschädigt");
}

}  // namespace

void tarifeladen() {
    Sanduhr sanduhr;
    const fs::path tarife = fs::path(datenpfad) / "Tarife";
    for (auto& datei : tarifdateien) datei.schliessen();
    const Tablettdienste::Tarifeinspielung ergebnis = tarifeholen(tarife);
    tarifeoeffnen();
    if (!ergebnis.ursache.empty()) {
        tarifefehlersagen(ergebnis.ursache);
        return;
    }
    // Success is said before the check that refreshes the page's dates: a check failing after it
    // speaks for itself and takes nothing back.
    meldung("Die Tariftabellen " + std::to_string(ladejahr) + " wurden geladen und eingespielt (" +
                std::to_string(ergebnis.tabellen) + (ergebnis.tabellen == 1 ? " Tabelle)." : " Tabellen)."),
            "Tariftabellen laden", Knoepfe::ok, Symbol::information);
    if (tablettdienste.internetupdatepruefen) tablettdienste.internetupdatepruefen();
    updateseiteerneuern();
    updatehinweiszeigen();
}

void updateseitezeigen() {
    Formular& f = tablett();
    const int32_t w = f.breite();
    f.hintergrundfarbesetzen(updatehintergrund);
    poolfeldzeigen("Kasten", 21, 0, 0, w / 2, 600, "Hilfe");
    poolfeldzeigen("SSCommand5", -1, 0, w / 2, w / 2, 600, "Schließen");
    // One row every 300 twips, each no higher than its row.
    poolfeldzeigen("zeile", 1, 650, 200, 7000, 350, "");
    Steuerelement& kopf = f.steuer("zeile", 1);
    kopf.fettsetzen(true);
    kopf.schriftgroessesetzen(12);
    poolfeldzeigen("zeile", 2, 1050, 200, 6000, 300, "Die Suche nach einem neuen Update bei jedem Programmstart ist");
    poolfeldzeigen("Check", 0, 1050, 6200, 2000, 300, "aktiviert");
    f.steuer("Check", 0).hintergrundfarbesetzen(updatehintergrund);
    const char* koepfe[] = {"Hauptmodul", "Tarifdatei 2010", "Tarifdatei 2011", "Tarifdatei 2012"};
    for (int s = 0; s < 4; ++s) {
        poolfeldzeigen("zeile", 3 + s, 1400, spalten[s], 2000, 300, koepfe[s]);
        f.steuer("zeile", 3 + s).fettsetzen(true);
    }
    poolfeldzeigen("zeile", 7, 1700, 200, spalten[0] - 250, 300, "Ihre Version ist vom");
    poolfeldzeigen("zeile", 8, 2000, 200, spalten[0] - 250, 300, "Das letzte Hauptupdate ist vom");
    poolfeldzeigen("zeile", 9, 2300, 200, spalten[0] - 250, 300, "Größe in kB");
    for (int reihe = 0; reihe < 3; ++reihe)
        for (int s = 0; s < 4; ++s) {
            const int k = 1 + 4 * reihe + s;
            poolfeldzeigen("Kasten", k, 1700 + 300 * reihe, spalten[s], 1200, 300, "");
            Steuerelement& wert = f.steuer("Kasten", k);
            wert.vordergrundfarbesetzen(grundfarbe(9));
            wert.hintergrundfarbesetzen(updatehintergrund);
        }
    for (int s = 0; s < 4; ++s) {
        poolfeldzeigen(("SSCommand" + std::to_string(6 + s)), -1, 2600, spalten[s], 1500, 500, "Was ist neu?");
        poolfeldzeigen(("SSCommand" + std::to_string(1 + s)), -1, 3200, spalten[s], 1500, 500, "Updaten");
    }
    poolfeldzeigen("zeile", 10, 4000, 3000, 6000, 300, "Ein neues Update-Datum wird nur für Haupt-Updates vergeben.");
    poolfeldzeigen("zeile", 11, 4300, 3000, 7000, 300, "Mit \"Was ist neu?\" können Sie nachschauen, ob es Zwischen-Updates gibt.");
    poolfeldzeigen("zeile", 12, 4600, 3000, 7000, 300, "Mit \"Updaten\" erhalten Sie immer das aktuellste Zwischen-Update.");
    // The tick is set before the page answers clicks, so setting it stores nothing.
    updateseitegebaut = false;
    f.steuer("Check", 0).wertsetzen(einstellungssatz.updatealarm == 1 ? 1 : 0);
    updateseitegebaut = true;
    f.sichtbarsetzen(true);
}

void updatehinweiszeigen() {
    seitencode = einstellungssatz.updatequelle == 0 ? 1237 : 1238;
    Formular& f = tablett();
    f.hintergrundfarbesetzen(updatehintergrund);
    Steuerelement& kopf = f.steuer("zeile", 1);
    kopf.lagesetzen(200, 650, 10000, 350);
    kopf.fettsetzen(true);
    kopf.schriftgroessesetzen(12);
    for (int k = 1; k <= 12; ++k) f.steuer("Kasten", k).beschriftungsetzen(updatestand[static_cast<size_t>(k)]);
    bool wartet = false;
    for (int k = 1; k <= 4; ++k)
        if (updatestand[static_cast<size_t>(k)] != updatestand[static_cast<size_t>(k + 4)]) wartet = true;
    if (!wartet)
        kopf.beschriftungsetzen("Sie benutzen bereits das neueste Haupt-Update.");
    else if (seitencode == 1237)
        kopf.beschriftungsetzen("Ein Update steht im Internet bereit:");
    else
        kopf.beschriftungsetzen("Ein Update steht auf dem Server Ihrer Dienststelle bereit:");
}

void updateseiteerneuern() {
    if (seitencode == 1237) tablettseitezeigen();
}

void updateseiteregistrieren() {
    seitenbauerregistrieren("updateseitezeigen", updateseitezeigen);
    for (int seite : {1237, 1238}) {
        auto klick = [seite](const std::string& feldname, std::function<void()> aktion) {
            seitenzweigregistrieren(seite, feldname, Poolereignis::klick,
                                    [aktion = std::move(aktion)](Steuerelement&, int&, int) { aktion(); });
        };
        klick("SSCommand1", programmupdaten);
        for (int s = 1; s <= 3; ++s) klick("SSCommand" + std::to_string(1 + s), [s] { tabellenupdaten(2009 + s); });
        klick("SSCommand5", tablettschliessen);
        for (int s = 0; s < 4; ++s) klick("SSCommand" + std::to_string(6 + s), [s] { wasistneu(s); });
        seitenzweigregistrieren(seite, "Check", Poolereignis::klick, [](Steuerelement& kasten, int&, int) {
            if (updateseitegebaut) suchschalterklicken(kasten);
        });
        seitenzweigregistrieren(seite, "Kasten", Poolereignis::klick, [](Steuerelement& kasten, int&, int) {
            if (kasten.index() == 21 && seitencode == 1237) verknuepfung("111", "5");
        });
    }
}

}  // namespace soldara
