#include "storage/jahreswechsel.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calc/sonderzahlung.h"
#include "common/arbeitsstand.h"
#include "common/ebenen.h"
#include "common/dateisperren.h"
#include "common/satzdatei.h"
#include "platform/fenster.h"
#include "storage/benutzerregister.h"
#include "storage/einstellungen.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/jahresvorgaben.h"
#include "storage/meldung.h"
#include "storage/ordnerwechsel.h"
#include "storage/speicherdienste.h"

namespace soldara {

int jahresindex = 3;
int zieljahr = 2011;

namespace {

void monatzeigen() {
    if (speicherdienste.monatanzeigen)
        speicherdienste.monatanzeigen();
    else
        fallmonatladen();
}

}  // namespace

void jahrwechseln() {
    const int jahr = jahresindex + 2008;
    const int faelle = monatsdateisatzanzahl(jahr, ebeneinfo);
    if (fallnummereingabe > faelle) fallnummereingabe = faelle;
    if (fallnummereingabe < 1) fallnummereingabe = 1;
    if (programmaenderung) {
        zieljahr = arbeitsjahr;
        arbeitsjahr = jahr;
        fallanzahl = faelle;
        if (speicherdienste.fallnummerfeldsetzen) speicherdienste.fallnummerfeldsetzen(fallnummereingabe);
        return;
    }
    // The program stays in its year until the year step has the new one open: a step that fails
    // goes back to it, and the settings saved on the way keep the year it is in.
    zieljahr = jahr;
    if (jahr >= 2008 && jahr <= 2012) {
        jahrwaehlen(jahr);
    } else {
        arbeitsjahr = jahr;
        fallanzahl = faelle;
    }
    jahresknoepfemarkieren();
}

void jahrwaehlen(int jahr) {
    einstellungenspeichern();
    kinderbetrag = Festkomma::ausganzzahl(2556);
    zieljahr = jahr;
    ebenewechseln();
}

void jahr2008waehlen() { jahrwaehlen(2008); }
void jahr2009waehlen() { jahrwaehlen(2009); }
void jahr2010waehlen() { jahrwaehlen(2010); }
void jahr2011waehlen() { jahrwaehlen(2011); }
void jahr2012waehlen() { jahrwaehlen(2012); }

Arbeitsort jetzigerarbeitsort() { return {arbeitsjahr, arbeitsebene, monatsnummer, fallnummer, fallanzahl}; }

namespace {

// The level the program goes back to after a failure held cases. One none of whose month files
// holds a record now has lost them (a drive that came back without them, a take-back that could
// not finish): it is not opened, which would make them anew and a new case 1 in them. Empty when
// some month file holds records; else what the clerk is told, with the files named.
std::string verlorenedateien(int jahr, int ebene) {
    std::vector<std::string> namen;
    fs::path ordner;
    for (const fs::path& pfad : ebenendateien(jahr, ebene)) {
        std::error_code ec;
        const auto laenge = fs::file_size(pfad, ec);
        const bool monat = pfad.extension() != ".13";
        if (monat && !ec && laenge > 0) return {};
        if (ec || laenge == 0) namen.push_back(pfad.filename().string());
        ordner = pfad.parent_path();
    }
    std::string liste;
    if (namen.size() == 13)
        liste = namen.front() + " bis " + namen.back();
    else
        for (const std::string& name : namen) liste += (liste.empty() ? "" : ", ") + name;
    return "Die Dateien von " + ebenenname(ebene) + " " + std::to_string(jahr) + " fehlen oder sind leer: " + liste + " im Ordner " +
           ordner.string() + ". Soldara legt dort keinen neuen Personalfall an und hat nichts geschrieben.\r"
           "Liegt der Ordner auf einem Netz- oder Wechsellaufwerk, verbinden Sie es wieder und starten Sie Soldara neu. "
           "Sind die Dateien verloren, setzen Sie die Userdaten im Tresor (\"Auf einen früheren Stand zurücksetzen\") "
           "auf die jüngste Kopie zurück oder spielen Sie Ihre eigene Datensicherung des Ordners zurück.";
}

// Opens the files of the working year and level as they are set and shows case `fall` in the month
// set. A year without cases gets case 1 where the clerk enters it (`neuerfall`), never on the way
// back after a failure.
void jahroeffnen(int fall, bool neuerfall = true) {
    if (!neuerfall)
        if (const std::string verloren = verlorenedateien(arbeitsjahr, arbeitsebene); !verloren.empty()) throw Dateifehler(verloren);
    arbeitsdateienoeffnen();
    fallanzahl = fallanzahlermitteln();
    if (fallanzahl == 0) {
        if (!neuerfall) throw Dateifehler(verlorenedateien(arbeitsjahr, arbeitsebene));
        fallanzahl = 1;
        fallnummer = 1;
        fallanlegen();
    }
    if (fallanzahl < fall) fall = fallanzahl;
    einstellungssatz.fall = static_cast<int16_t>(fall);
    fallnummer = fall;
    fallnummereingabe = fall;
    seitencode = 49;
    jahresvorgabenladen();
    fenstertitelsetzen();
    // The year's colours and marks go on before its month is shown: a box the month's display
    // opens (a notice of missing table amounts) would otherwise stand over the new year's sheet
    // with the button, month tab and colours of the year left.
    dienstaufrufen(speicherdienste.farbenanwenden);
    jahresknoepfemarkieren();
    dienstaufrufen(speicherdienste.auswahllistenladen);
    fallnamenladen();
    kostenstellennamenladen();
    if (speicherdienste.fallnummerfeldwert && speicherdienste.fallnummerfeldsetzen &&
        speicherdienste.fallnummerfeldwert() != fallnummer)
        speicherdienste.fallnummerfeldsetzen(fallnummer);
    else
        monatzeigen();
    // The month as loaded keeps its entries: leaving the mode here would reset the proration
    // markers and the days a user entered into a month that was never in it.
    dienstaufrufen(speicherdienste.atzmodusanzeigen);
    dienstaufrufen(speicherdienste.geburtsjahrgaengeladen);
    auswahlknoepfemarkieren();
    ebenenknoepfemarkieren();
}

}  // namespace

void zurueckkehren(const Arbeitsort& ort) {
    arbeitsjahr = zieljahr = ort.jahr;
    jahresindex = ort.jahr - 2008;
    arbeitsebene = ort.ebene;
    monatsnummer = ort.monat;
    Fallkopf[20] = static_cast<int16_t>(std::clamp(ort.monat, 1, 13) - 1);
    fallnummer = ort.fall;
    fallanzahl = ort.faelle;
    einstellungssatz.jahr = static_cast<int16_t>(ort.jahr);
    einstellungssatz.ebene = static_cast<int16_t>(ort.ebene);
    einstellungssatz.monat = static_cast<int16_t>(ort.monat);
    try {
        jahroeffnen(ort.fall, false);
        einstellungenspeichern();
        jahresknoepfemarkieren();
    } catch (const std::exception& fehler) {
        arbeitsdateiensperren("Die Dateien des Jahres " + std::to_string(ort.jahr) + " konnten nach dem Fehler nicht wieder "
                              "geöffnet werden:\r" + fehler.what() + "\r\rSolange nicht alle Dateien geöffnet sind, nimmt "
                              "Soldara keine Eingaben an und speichert nichts; Ihre Personalfälle bleiben, wie sie gespeichert "
                              "sind. Bitte beheben Sie die Ursache und starten Sie Soldara neu.");
    }
}

void arbeitsstandneuladen() {
    if (!arbeitsstandverworfen()) return;
    const Arbeitsort ort = jetzigerarbeitsort();
    zurueckkehren(ort);
    // Loaded from the files, or closed and refusing every entry with the reason: either way nothing
    // of before is left to store. The reason is told now, while the clerk still knows what failed.
    if (arbeitsdateienbereit()) return;
    arbeitsstandgeladen();
    arbeitsdateiensperrepruefen();
}

void ebenewechseln() {
    arbeitsdateiensperrepruefen();
    Sanduhr sanduhr;
    const Arbeitsort bisher = jetzigerarbeitsort();
    const int jahr = zieljahr;
    try {
        int ebene = arbeitsebene;
        int monat = monatsnummer;
        int fall = fallnummer;
        einstellungssatz.jahr = static_cast<int16_t>(zieljahr);
        einstellungenspeichern();
        einstellungenladen();
        monatsnummer = monat;
        einstellungssatz.monat = static_cast<int16_t>(monat);
        arbeitsjahr = zieljahr;
        Fallkopf[20] = static_cast<int16_t>(std::min(monat, 13) - 1);
        arbeitsebene = ebene;
        einstellungssatz.ebene = static_cast<int16_t>(ebene);
        // A damaged year is not entered, nor one whose files do not all open.
        fallbestandpruefen(arbeitsjahr, arbeitsebene);
        jahroeffnen(fall);
        // The year the next start opens, once it is open here.
        einstellungenspeichern();
    } catch (const std::exception& fehler) {
        zurueckkehren(bisher);
        std::string text = fehler.what();
        if (jahr != bisher.jahr && arbeitsdateienbereit())
            text += "\r\rDas Jahr " + std::to_string(jahr) + " wurde nicht geöffnet; Soldara arbeitet weiter im Jahr " +
                    std::to_string(bisher.jahr) + ".";
        else if (!arbeitsdateienbereit())
            text += "\r\rSoldara nimmt keine Eingaben an und speichert nichts, bis es neu gestartet ist und alle Dateien "
                    "öffnen konnte.";
        throw Dateifehler(text);
    }
}

namespace {

// Opens the user area that `benutzerordner` and `datenpfad` name, whose lock the program holds:
// its settings, files and parameters, and the year, month and case its settings name, or those of
// `ort` when given; the main window shows its month.
void bereichoeffnen(const std::filesystem::path& ordner, const std::optional<Arbeitsort>& ort) {
    alledateienschliessen();
    beschaedigtevorgabenbeiseitelegen(ordner);
    arbeitsjahr = 0;
    einstellungenladen();
    if (ort) {
        arbeitsjahr = ort->jahr;
        arbeitsebene = ort->ebene;
        monatsnummer = ort->monat;
        fallnummer = ort->fall;
        Fallkopf[20] = static_cast<int16_t>(std::clamp(ort->monat, 1, 13) - 1);
    }
    dienstaufrufen(speicherdienste.hauptfensterverbergen);
    fallbestandpruefen(arbeitsjahr, arbeitsebene);
    arbeitsdateienoeffnen();
    jahresvorgabenladen();
    dienstaufrufen(speicherdienste.farbenanwenden);
    fallanzahl = std::max(1, fallanzahlermitteln());
    fallnamenladen();
    jahresindex = arbeitsjahr - 2008;
    jahrwechseln();
    fenstertitelsetzen();
    monatzeigen();
    dienstaufrufen(speicherdienste.hauptfensterzeigen);
}

}  // namespace

void benutzerbereichwechseln() {
    // Where the program works now: a switch that fails leaves it there, with the number, folder,
    // lock and files of that area, and the month it showed.
    const int neu = benutzernummer;
    const std::string bisherigerordner = benutzerordner, bisherigerpfad = datenpfad;
    const Arbeitsort ort = jetzigerarbeitsort();
    const std::string ziffern = bisherigerordner.size() > 3 ? bisherigerordner.substr(bisherigerordner.size() - 3) : "";
    const bool nummerlesbar = ziffern.size() == 3 && std::all_of(ziffern.begin(), ziffern.end(), [](char c) { return c >= '0' && c <= '9'; });
    const int bisherigenummer = nummerlesbar ? std::stoi(ziffern) : benutzernummer;
    std::optional<Sperrwechsel> sperre;
    try {
        const std::string neuerpfad = datenpfadlesen(neu);
        const std::filesystem::path ordner = std::filesystem::path(neuerpfad) / benutzerordnername(neu);
        if (!ordnervorhanden(ordner)) ordneranlegen(ordner);
        sperre.emplace(ordner);
        // An area whose place was set after the start is made private as the start does the others.
        ordnerprivatmachen(ordner);
        // Nothing of the user area left behind may reach the next one.
        ordnerschliessen();
        benutzerordner = benutzerordnername(neu);
        datenpfad = neuerpfad;
        bereichoeffnen(ordner, std::nullopt);
        sperre->behalten();
    } catch (const std::exception& fehler) {
        benutzernummer = bisherigenummer;
        benutzerordner = bisherigerordner;
        datenpfad = bisherigerpfad;
        std::string text = fehler.what();
        if (sperre) {
            // The area left is opened again as it was, under the lock that was never let go.
            sperre.reset();
            try {
                ordnerschliessen();
                bereichoeffnen(std::filesystem::path(datenpfad) / benutzerordner, ort);
            } catch (const std::exception& zweiter) {
                arbeitsdateiensperren("Die Dateien des Benutzerbereichs " + benutzerordner + " konnten nach dem Fehler "
                                      "nicht wieder geöffnet werden:\r" + zweiter.what() + "\r\rSolange nicht alle "
                                      "Dateien geöffnet sind, nimmt Soldara keine Eingaben an und speichert nichts; Ihre "
                                      "Personalfälle bleiben, wie sie gespeichert sind. Bitte beheben Sie die Ursache und "
                                      "starten Sie Soldara neu.");
                text += "\r\r" + std::string(zweiter.what());
            }
        }
        if (arbeitsdateienbereit())
            text += "\r\rDer Benutzerbereich " + benutzerordnername(neu) + " wurde nicht geöffnet; Soldara arbeitet "
                    "weiter im Benutzerbereich " + benutzerordner + ".";
        else
            text += "\r\rSoldara nimmt keine Eingaben an und speichert nichts, bis es neu gestartet ist und alle "
                    "Dateien öffnen konnte.";
        dienstaufrufen(speicherdienste.hauptfensterzeigen);
        if (dynamic_cast<const Ordnerbelegt*>(&fehler)) throw Ordnerbelegt(text);
        throw Dateifehler(text);
    }
    sperrhinweiszeigen();
}

void jahresknoepfemarkieren() {
    jahresindex = arbeitsjahr - 2008;
    dienstaufrufen(speicherdienste.markierungenanzeigen);
}

void ebenenknoepfemarkieren() { dienstaufrufen(speicherdienste.markierungenanzeigen); }

void auswahlknoepfemarkieren() {
    Fallkopf[0] = static_cast<int16_t>(fallnummer - 1);
    Fallkopf[20] = static_cast<int16_t>(monatsnummer - 1);
    dienstaufrufen(speicherdienste.markierungenanzeigen);
}

}  // namespace soldara
