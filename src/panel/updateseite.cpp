// Pages 1237 (updates from the internet) and 1238 (from the office server): the installed program
// and pay tables against the last main update, and the pay-table download.

#include "panel/updateseite.h"

#include <exception>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <system_error>
#include <vector>

#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/tarifsatz.h"
#include "panel/seitenverteiler.h"
#include "panel/seitenzweige.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "platform/systemdienste.h"
#include "storage/einstellungen.h"
#include "storage/ersetzungsjournal.h"
#include "storage/falldateien.h"
#include "storage/programmstart.h"

namespace fs = std::filesystem;

namespace soldara {

std::array<std::string, 13> updatestand;
int ladejahr = 0;
std::string herstellerendpunkt = "https://updates.soldara.de/";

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

// No archive of one year's pay tables holds more than its twelve tables and a few notes: an
// archive of more members is not ours.
constexpr size_t hoechsteeintraege = 64;

void tarifefehlersagen(const std::string& ursache) {
    meldung("Die Tariftabellen " + std::to_string(ladejahr) + " konnten nicht geladen werden:\r" + ursache +
                "\rDie bisherigen Tariftabellen bleiben unverändert.",
            "Tariftabellen laden", Knoepfe::ok, Symbol::ausruf);
}

std::string klein(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A table of the archive's own year: "<year><1-12>.ttt".
bool tabelledesjahres(const std::string& name) {
    static const std::regex muster(R"(20[0-9]{2}(1[0-2]|[1-9])\.ttt)", std::regex::icase);
    return std::regex_match(name, muster) && name.compare(0, 4, std::to_string(ladejahr)) == 0;
}

// Checked as opening a table checks it: complete 108-byte records, every amount credible.
// Returns the cause of a refusal, empty when the table is whole.
std::string tabellepruefen(const fs::path& tabelle) {
    std::error_code ec;
    const auto groesse = fs::file_size(tabelle, ec);
    const std::string name = tabelle.filename().string();
    if (ec || groesse == 0 || groesse % tarifsatzlaenge != 0)
        return "Tariftabelle beschädigt: " + name + " besteht nicht aus vollständigen Sätzen.";
    Satzdatei datei(tabelle, tarifsatzlaenge);
    if (const size_t satz = tarifdateipruefen(datei); satz != 0)
        return "Tariftabelle beschädigt: " + name + " enthält in Satz " + std::to_string(satz) +
               " Beträge von einer Million Euro oder mehr.";
    return {};
}

// Download and unpack beside the tables; the tables of the archive's year, every one of them
// checked, replace the old ones in one swap through the journal, so that a failure at any step
// keeps every old table. Returns the cause of a failure, empty on success.
std::string tarifeholen(const fs::path& tarife) {
    std::error_code ec;
    fs::create_directories(tarife, ec);
    const fs::path arbeit = tarife / (".laden" + std::to_string(ladejahr));
    fs::remove_all(arbeit, ec);
    if (!fs::create_directories(arbeit, ec)) return "Der Ordner " + arbeit.string() + " kann nicht angelegt werden.";
    struct Aufraeumen {
        fs::path ordner;
        ~Aufraeumen() {
            std::error_code e;
            fs::remove_all(ordner, e);
        }
    } aufraeumen{arbeit};

    const std::string name = "Tarife" + std::to_string(ladejahr) + ".zip";
    const fs::path archiv = arbeit / name;
    Dienstergebnis geladen = herunterladen(herstellerendpunkt + "2011/" + name, archiv);
    if (!geladen.ok) return geladen.meldung;
    const fs::path entpackt = arbeit / "inhalt";
    fs::create_directories(entpackt, ec);
    Ladegrenzen grenzen;
    grenzen.hoechsteintraege = hoechsteeintraege;
    Dienstergebnis ausgepackt = archiventpacken(archiv, entpackt, grenzen);
    if (!ausgepackt.ok) return ausgepackt.meldung;

    // Two members of one name in different folders would both land on one table.
    std::map<std::string, fs::path> tabellen;  // by the name in lower case
    for (fs::recursive_directory_iterator it(entpackt, ec), ende; !ec && it != ende; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string datei = it->path().filename().string();
        if (!tabelledesjahres(datei)) continue;
        if (!tabellen.emplace(klein(datei), it->path()).second)
            return "Das Archiv enthält die Datei " + datei + " mehrfach in verschiedenen Ordnern.";
    }
    if (ec) return "Das Archiv kann nicht gelesen werden.";
    if (tabellen.empty()) return "Das Archiv enthält keine Tariftabelle des Jahres " + std::to_string(ladejahr) + ".";
    for (const auto& [schluessel, tabelle] : tabellen)
        if (std::string ursache = tabellepruefen(tabelle); !ursache.empty()) return ursache;
    try {
        Ersetzungsjournal journal(tarife);
        for (const auto& [schluessel, tabelle] : tabellen)
            journal.kopievorbereiten(dateisuchen(tarife, tabelle.filename().string()), tabelle);
        journal.vollziehen();
    } catch (const std::exception& fehler) {
        return fehler.what();
    }
    return {};
}

void tarifeoeffnen() {
    const fs::path tarife = fs::path(datenpfad) / "Tarife";
    for (int m = 1; m <= 12; ++m) {
        tarifdateien[static_cast<size_t>(m - 1)].schliessen();
        const fs::path pfad = dateisuchen(tarife, std::to_string(arbeitsjahr) + std::to_string(m) + ".ttt");
        std::error_code ec;
        // Only a table that is there is opened: opening would create an empty one.
        if (fs::exists(pfad, ec)) tarifdateien[static_cast<size_t>(m - 1)].oeffnen(pfad, tarifsatzlaenge);
    }
    std::error_code ec;
    tarifefehlen = fs::exists(dateisuchen(tarife, std::to_string(arbeitsjahr) + "1.ttt"), ec) ? 0 : -1;
}

}  // namespace

void tarifeladen() {
    Sanduhr sanduhr;
    const fs::path tarife = fs::path(datenpfad) / "Tarife";
    for (auto& datei : tarifdateien) datei.schliessen();
    const std::string ursache = tarifeholen(tarife);
    tarifeoeffnen();
    if (!ursache.empty()) {
        tarifefehlersagen(ursache);
        return;
    }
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
