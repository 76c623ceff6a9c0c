#include "storage/programmstart.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "calc/fortschreibung.h"
#include "calc/kvcode.h"
#include "calc/monatsberechnung.h"
#include "calc/sonderzahlung.h"
#include "calc/stufenaufstieg.h"
#include "common/arbeitsstand.h"
#include "common/dateisperren.h"
#include "common/monatssatz.h"
#include "common/stammsatz.h"
#include "platform/fenster.h"
#include "storage/benutzerregister.h"
#include "storage/einstellungen.h"
#include "storage/journalabschluss.h"
#include "storage/ordnerstempel.h"
#include "storage/fallbestand.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/jahresvorgaben.h"
#include "storage/jahreswechsel.h"
#include "storage/meldung.h"
#include "storage/ordnerwechsel.h"
#include "storage/speicherdienste.h"
#include "storage/tresor.h"

namespace soldara {

bool startupdateausstehend = false;

namespace {

namespace fs = std::filesystem;

// Set when the splash window loads at the start of the process (seitencode 0); the roll-over's wait
// notice loads it with 333 and must never restart the program.
bool startausstehend = false;

constexpr int kleinstefenstergroesse = 5000;
constexpr std::string_view programmversion = "1.0";

std::string katalogname(int jahr) { return "MyText" + std::string(jahr % 100 < 10 ? "0" : "") + std::to_string(jahr % 100) + ".txt"; }

bool leeroderfehlt(const fs::path& pfad) {
    std::error_code ec;
    return !fs::exists(pfad, ec) || fs::file_size(pfad, ec) == 0;
}

// A new user folder needs the catalogues of every year; the 2011 catalogue stands in where one is
// missing. Catalogues that exist are shared by all folders and are never overwritten.
void katalogeergaenzen() {
    fs::path texte = fs::path(datenpfad) / "Texte";
    fs::path quelle = dateisuchen(texte, katalogname(2011));
    if (leeroderfehlt(quelle)) return;
    for (int jahr : {2008, 2009, 2010, 2012}) {
        fs::path ziel = dateisuchen(texte, katalogname(jahr));
        if (!leeroderfehlt(ziel)) continue;
        dateikopieren(quelle, ziel);
    }
}

bool fallakten(const fs::path& ordner) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(ordner, ec)) {
        std::string name = e.path().filename().string();
        if (name.size() > 7 && (name[0] == 'G' || name[0] == 'g') && e.is_regular_file(ec) && e.file_size(ec) > 0) return true;
    }
    return false;
}

// An older installation may have left the registry (passwords' hashes, the areas' places) and the
// user folders readable by others; what is written from now on is private, and the start takes the
// others' bits from what was left once: every user folder of the data path, and every area's
// folder with all it holds wherever the registry puts it.
void benutzerdatenprivatmachen() {
    privatmachen(registerpfad());
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(datenpfad), ec)) {
        const std::string name = e.path().filename().string();
        if (name.size() == 7 && name.starts_with("User") &&
            std::all_of(name.begin() + 4, name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            ordnerprivatmachen(e.path());
    }
    // A registry that cannot be read here is met, and said, by the start's own reading of it.
    std::array<std::string, 100> pfade;
    try {
        pfade = alledatenpfadelesen();
    } catch (const std::exception&) {
        return;
    }
    for (int nummer = 1; nummer <= 100; ++nummer) {
        const std::string& pfad = pfade[static_cast<size_t>(nummer - 1)];
        if (pfad.empty()) continue;
        const fs::path ordner = fs::path(pfad) / benutzerordnername(nummer);
        if (fs::is_directory(ordner, ec) && !fs::is_symlink(ordner, ec)) ordnerprivatmachen(ordner);
    }
}

void fenstergeometrieanwenden() {
    Fensterlage& l = hauptfenstergeometrie;
    // The window opens whole on this screen: a place stored on a larger screen, or a window dragged
    // away, comes back into view at the size that fits.
    const int schirmbreite = std::max(bildschirmbreite(), kleinstefenstergroesse);
    const int schirmhoehe = std::max(bildschirmhoehe(), kleinstefenstergroesse);
    l.breite = std::clamp(l.breite, kleinstefenstergroesse, schirmbreite);
    l.hoehe = std::clamp(l.hoehe, kleinstefenstergroesse, schirmhoehe);
    if (einstellungenneu) {
        // No place stored yet: centred at the size of a new folder's record.
        l.links = (schirmbreite - l.breite) / 2;
        l.oben = (schirmhoehe - l.hoehe) / 2;
    }
    l.links = std::clamp(l.links, 0, schirmbreite - l.breite);
    l.oben = std::clamp(l.oben, 0, schirmhoehe - l.hoehe);
    if (speicherdienste.hauptfensterlagesetzen) speicherdienste.hauptfensterlagesetzen(l);
}

void starten() {
    datenpfad = programmpfad;
    verzeichnissichern();
    if (benutzernummer == 0) benutzernummer = 1;
    arbeitsjahr = 2011;
    folgemonate = true;
    korrekturenfaellig = -1;
    alledateienschliessen();
    if (!registervorhanden()) {
        registerbereitstellen();
    } else {
        registerpruefen();
        datenpfad = datenpfadlesen(benutzernummer);
        verzeichnissichern();
        tabellenschutzlesen();
    }
    if (benutzernummer >= 1 && benutzernummer <= 100) benutzerordner = benutzerordnername(benutzernummer);
    fs::path ordner = benutzerpfad();
    const bool neuerordner = !ordnervorhanden(ordner);
    if (neuerordner) ordneranlegen(ordner);
    // Before any clean-up: a second program would take the working versions of a running
    // operation for leftovers.
    ordnersperren(ordner);
    benutzerdatenprivatmachen();
    if (neuerordner) katalogeergaenzen();
    journalabschliessen(ordner);
    // Once its journals are settled, a folder without a stamp of its state gets one.
    ordnerstempelanlegen(ordner);
    tresorabschliessen(ordner);
    const bool einstellungenbeiseite = beschaedigtevorgabenbeiseitelegen(ordner);
    bool einstellungenfehlten = !einstellungenbeiseite && leeroderfehlt(ordner / "soldara11.dim") && fallakten(ordner);
    alledateienschliessen();
    arbeitsjahr = 2011;
    fallanzahl = 1;
    vorlagefallladen();
    einstellungenladen();
    if (einstellungenfehlten)
        meldungzeigen("Die Einstellungen dieses Benutzerbereichs (soldara11.dim) fehlten. Sie wurden mit den "
                      "Standardwerten neu angelegt; die Personalfälle sind davon nicht betroffen.",
                      "Einstellungen neu angelegt");
    jahresindex = arbeitsjahr - 2008;
    kinderbetrag = Festkomma::ausganzzahl(2556);
    if (monatsnummer == 13) {
        monatsnummer = 1;
        Fallkopf[20] = 0;
    }
    fallbestandpruefen(arbeitsjahr, arbeitsebene);
    arbeitsdateienoeffnen();
    nichtstun();
    int gemerkt = arbeitsjahr;
    jahresvorgabenladen();
    arbeitsjahr = gemerkt;
    vorlagefallladen();
    dienstaufrufen(speicherdienste.farbenanwenden);
    fenstergeometrieanwenden();
    // The case count comes from the month files themselves; the stored count is only a note.
    fallanzahl = std::max(1, fallanzahlermitteln());
    fallnummer = std::clamp(fallnummer, 1, fallanzahl);
    fallnummereingabe = fallnummer;
    fallnamenladen();
    // The cost centres' names belong to the year's catalogue as the names of the cases do: the
    // first sheet shows line 28 named, not only after a change of year.
    kostenstellennamenladen();
    if (speicherdienste.monatanzeigen)
        speicherdienste.monatanzeigen();
    else
        fallmonatladen();
    fenstertitelsetzen();
    dienstaufrufen(speicherdienste.markierungenanzeigen);
    sperrhinweiszeigen();
}

// The build's date from the compiler ("Dec 12 2026") as a German date.
std::string builddatum() {
    constexpr std::string_view monate = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const std::string_view d = __DATE__;
    const size_t monat = monate.find(d.substr(0, 3)) / 3 + 1;
    const int tag = std::atoi(std::string(d.substr(4, 2)).c_str());
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02zu.%.4s", tag % 100, monat % 100, d.substr(7, 4).data());
    return text;
}

void splashentwerfen(Formular& f) {
    f.beschriftungsetzen("");
    f.lagesetzen(0, 0, 4605, 2595);
    f.rahmenstilsetzen(1);
    f.startpositionsetzen(Formular::start_bildschirm);
    f.kontrollfeldsetzen(false);
    f.minimierknopfsetzen(false);
    f.maximierknopfsetzen(false);
    f.intaskleistesetzen(false);
    f.hintergrundfarbesetzen(rgbfarbe(0, 128, 0));
    f.mauszeigersetzen(Mauszeiger::sanduhr);
    Schrift arial{"Arial", 12, false, false, false};
    Schrift arialfett = arial;
    arialfett.fett = true;
    auto zeile = [&f](const char* name, int32_t oben, int32_t hoehe, const char* text, const Schrift& schrift) {
        auto& l = f.anlegen(Steuerart::beschriftung, name);
        l.lagesetzen(120, oben, 4365, hoehe);
        l.wortumbruchsetzen(true);
        l.textsetzen(text);
        l.schriftsetzen(schrift);
        l.ausrichtungsetzen(2);
        l.vordergrundfarbesetzen(rgbfarbe(0x80, 0xFF, 0x80));
        l.hintergrundfarbesetzen(rgbfarbe(0, 128, 0));
    };
    // Two lines' room for the slogan: in Arial 12 it is wider than the window and wraps instead of
    // losing its ends. The name's one line ends above the window's lower edge.
    zeile("Label1", 120, 620, "Ihr Gehalt mit wenigen Klicks ganz im Blick", arial);
    zeile("Label2", 1800, 360, "Soldara 2011", arialfett);
    auto& l7 = f.anlegen(Steuerart::beschriftung, "Label7");
    // Wide enough for "Stand" and the date on one line, below "Version".
    l7.lagesetzen(2520, 1080, 1940, 560);
    l7.textsetzen(versionstext());
    l7.ausrichtungsetzen(2);
    l7.wortumbruchsetzen(true);
    l7.schriftsetzen(Schrift{"Arial", 9.75, true, false, false});
    l7.hintergrundfarbesetzen(grundfarbe(15));
    auto& uhr = f.anlegen(Steuerart::zeitgeber, "Timer1");
    uhr.intervallsetzen(1000);
    uhr.beiZeitgeber([](Steuerelement&) {
        if (seitencode == 333 || !startausstehend) return;
        startausstehend = false;
        startupdateausstehend = true;
        programmstarten();
    });
    f.beiLaden([](Formular&) { startausstehend = seitencode == 0; });
    f.beiDeaktivieren([](Formular&) { seitencode = 97; });
    f.beiFokusverlust([](Formular&) { seitencode = 97; });
}

// The shared folder (the pay tables) is held by another program longer than the wait: this
// program's own folder is not, so the clerk may wait again or give the change up and work on.
bool riegelweiterwartenfragen(const fs::path& ordner) {
    const std::string was = ordner.filename() == "Tarife" ? "die Tariftabellen (" + ordner.string() + ")"
                                                          : "den Ordner " + ordner.string();
    return meldungzeigen("Ein anderes Soldara-Programm ändert gerade " + was + ", die alle Benutzerbereiche "
                         "gemeinsam nutzen, und ist damit nach " + std::to_string(riegelwartezeit) +
                         " Sekunden noch nicht fertig. Nur diese Tabellen sind belegt; Ihr Benutzerbereich ist "
                         "frei.\r\rMöchten Sie weiter warten? Mit „Nein“ wird der Vorgang abgebrochen, ohne etwas "
                         "zu verändern, und Sie arbeiten weiter.",
                         "Tariftabellen belegt", Knoepfe::janein, Symbol::frage, Antwort::ja) == Antwort::ja;
}

}  // namespace

std::string versionstext() { return "Version " + std::string(programmversion) + "\nStand " + builddatum(); }

void speicherdiensteverbinden() {
    speicherregistrieren();
    ordnerriegelweiterwarten = riegelweiterwartenfragen;
    speicherdienste.monatneuberechnen = monatneuberechnen;
    speicherdienste.kvcodeermitteln = kvcodesetzen;
    speicherdienste.arbeitsstandneuladen = arbeitsstandneuladen;
}

void startfensteranmelden() {
    speicherdiensteverbinden();
    formularanmelden("Splash", splashentwerfen);
}

void programmbeginnen() {
    startfensteranmelden();
    formular("Splash").zeigen();
}

void programmstarten() {
    // A restored backup, a new data path or password starts again: nothing of before may stay.
    ordnerschliessen();
    std::string belegt, fehlertext;
    try {
        starten();
    } catch (const Ordnerbelegt& fehler) {
        belegt = fehler.what();
    } catch (const std::exception& fehler) {
        fehlertext = fehler.what();
    }
    if (!belegt.empty()) {
        // Every file is closed and none was changed; with no window left open the program ends.
        meldungzeigen(belegt + "\r\rBitte arbeiten Sie im bereits geöffneten Programm weiter. Dieses Programm wird "
                               "beendet, ohne eine Datei zu ändern.",
                      "Soldara läuft bereits", Knoepfe::ok, Symbol::ausruf);
        if (formulargeladen("Splash")) formular("Splash").entladen();
        dienstaufrufen(speicherdienste.hauptfensterverbergen);
        return;
    }
    if (!fehlertext.empty()) {
        // Whatever the start loaded before the failure is not the folder's whole state: computed
        // and stored, a month would lose its entries or its pay. The window shows, and takes
        // nothing, until a start opens every file.
        const std::string grund = "Soldara konnte beim Start nicht alle Dateien öffnen:\r" + fehlertext +
                                  "\r\rSolange nicht alle Dateien geöffnet sind, nimmt Soldara keine Eingaben an und "
                                  "speichert nichts; Ihre Personalfälle bleiben, wie sie gespeichert sind. Bitte beheben "
                                  "Sie die Ursache (etwa einen vollen oder schreibgeschützten Datenträger, fehlende "
                                  "Zugriffsrechte oder eine nicht erreichbare Netzwerkfreigabe) und starten Sie Soldara "
                                  "neu.";
        arbeitsdateiensperren(grund);
        dateifehlerzeigen(grund);
        try {
            fenstertitelsetzen();
        } catch (const std::exception&) {
        }
    }
    if (formulargeladen("Splash")) formular("Splash").entladen();
    dienstaufrufen(speicherdienste.hauptfensterzeigen);
}

}  // namespace soldara
