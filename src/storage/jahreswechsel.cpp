#include "storage/jahreswechsel.h"

#include <algorithm>
#include <filesystem>

#include "calc/sonderzahlung.h"
#include "common/arbeitsstand.h"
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
#include "storage/programmstart.h"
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

void benutzerbereichwechseln() {
    const std::string neuerpfad = datenpfadlesen(benutzernummer);
    const std::filesystem::path ordner = std::filesystem::path(neuerpfad) / benutzerordnername(benutzernummer);
    if (!ordnervorhanden(ordner)) ordneranlegen(ordner);
    try {
        ordnersperren(ordner);
    } catch (const Ordnerbelegt&) {
        // The area another program works in stays closed here; this one stays where it was.
        const std::string bisher = benutzerordner.size() > 3 ? benutzerordner.substr(benutzerordner.size() - 3) : "";
        if (bisher.size() == 3 && std::all_of(bisher.begin(), bisher.end(), [](char c) { return c >= '0' && c <= '9'; }))
            benutzernummer = std::stoi(bisher);
        throw;
    }
    // An area whose place was set after the start is made private as the start does the others.
    ordnerprivatmachen(ordner);
    // Nothing of the user area left behind may reach the next one.
    ordnerschliessen();
    benutzerordner = benutzerordnername(benutzernummer);
    datenpfad = neuerpfad;
    alledateienschliessen();
    beschaedigtevorgabenbeiseitelegen(ordner);
    arbeitsjahr = 0;
    einstellungenladen();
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
    sperrhinweiszeigen();
}

void jahrwechseln() {
    zieljahr = arbeitsjahr;
    arbeitsjahr = jahresindex + 2008;
    fallanzahl = monatsdateisatzanzahl(arbeitsjahr, ebeneinfo);
    if (fallnummereingabe > fallanzahl) fallnummereingabe = fallanzahl;
    if (fallnummereingabe < 1) fallnummereingabe = 1;
    if (programmaenderung) {
        if (speicherdienste.fallnummerfeldsetzen) speicherdienste.fallnummerfeldsetzen(fallnummereingabe);
        return;
    }
    zieljahr = arbeitsjahr;
    if (arbeitsjahr >= 2008 && arbeitsjahr <= 2012) jahrwaehlen(arbeitsjahr);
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

void ebenewechseln() {
    Sanduhr sanduhr;
    int ebene = arbeitsebene;
    int monat = monatsnummer;
    int fall = fallnummer;
    const int bisherigesjahr = arbeitsjahr;
    einstellungssatz.jahr = static_cast<int16_t>(zieljahr);
    einstellungenspeichern();
    einstellungenladen();
    monatsnummer = monat;
    einstellungssatz.monat = static_cast<int16_t>(monat);
    arbeitsjahr = zieljahr;
    Fallkopf[20] = static_cast<int16_t>(std::min(monat, 13) - 1);
    arbeitsebene = ebene;
    einstellungssatz.ebene = static_cast<int16_t>(ebene);
    try {
        fallbestandpruefen(arbeitsjahr, arbeitsebene);
    } catch (...) {
        // A damaged year is not entered: the files of the year before stay the working set.
        arbeitsjahr = zieljahr = bisherigesjahr;
        einstellungssatz.jahr = static_cast<int16_t>(bisherigesjahr);
        try {
            arbeitsdateienoeffnen();
            einstellungenspeichern();
        } catch (...) {
        }
        throw;
    }
    arbeitsdateienoeffnen();
    fallanzahl = fallanzahlermitteln();
    if (fallanzahl == 0) {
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
    dienstaufrufen(speicherdienste.farbenanwenden);
    auswahlknoepfemarkieren();
    ebenenknoepfemarkieren();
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
