// Page 61: the current calculation becomes the template of new cases, and ten new cases are made
// from it at once. The template files are the only ones the take-over writes.

#include <string>

#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/stammsatz.h"
#include "common/textsatz.h"
#include "panel/fallseiten/fallseiten.h"
#include "panel/fallseitenhilfe.h"
#include "panel/seitenzweige.h"
#include "storage/fallbestand.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/speicherdienste.h"

namespace soldara {

namespace {

using namespace fallseite;

constexpr int seite = 61;
constexpr int neuefaelle = 10;
constexpr int zusatzkassenzeile = 25;

void anzahlzeigen(const std::string& zusatz = {}) {
    tablett().steuer("zeile", 13).beschriftungsetzen(std::to_string(fallanzahl) + zusatz);
}

// Packs the shown month and writes it, as January, and the master record as the template.
void alsvorlageuebernehmen() {
    const bool gelungen = dateivorgang([] {
        fallmonatpacken();
        Monatssatz vorlage = monatssatz;
        vorlage.fallkopf[19] = 0;  // the month index: a new case starts in January
        if (Fallkopf[zusatzkassenzeile] != 3) Eingabespalte[25] = Rechenspalte[25];
        if (!vorlagemonatsdatei.offen()) vorlagemonatsdatei.oeffnen(benutzerpfad() / "soldara11.vaa", monatssatzlaenge);
        if (!vorlagestammdatei.offen()) vorlagestammdatei.oeffnen(benutzerpfad() / "soldara11.vbb", stammsatzlaenge);
        vorlagemonatsdatei.schreiben(1, monatssatzkodieren(vorlage));
        vorlagestammdatei.schreiben(1, stammsatzkodieren(stammsatz));
    });
    if (gelungen) tablettschliessen();
}

// Ten new cases from the template: the spare record at the end becomes the first of them, nine
// follow it, and a blank spare is appended behind them.
void zehnfaelleanlegen() {
    const int gemerkterfall = fallnummer, gemerktermonat = monatsnummer;
    const int16_t gemerkterindex = Fallkopf[20];
    for (int k = 0; k < neuefaelle; ++k) {
        fallanzahl += 1;
        if (fallnamen.size() < static_cast<size_t>(fallanzahl)) fallnamen.resize(static_cast<size_t>(fallanzahl) + 100);
        fallnamen[static_cast<size_t>(fallanzahl - 1)] = leerfallname(fallanzahl);
        anzahlzeigen();
        if (!dateivorgang(fallanlegen)) {
            fallanzahl -= 1;
            break;
        }
    }
    fallnummer = gemerkterfall;
    monatsnummer = gemerktermonat;
    Fallkopf[20] = gemerkterindex;
    Fallkopf[0] = static_cast<int16_t>(fallnummer - 1);
    dateivorgang([] {
        fallnamenladen();
        fallmonatladen();
    });
    anzahlzeigen(" (fertig)");
}

}  // namespace

void voreinstellungseitezeigen() {
    const int32_t x = breite() / 2 - 2000;
    for (int i = 0; i <= 12; ++i)
        beschriften(legen("zeile", i, x, 500 + 270 * i, 5000, 270), textsatzlesen(textkatalog, static_cast<size_t>(3971 + i)), 12);
    knopf(1, "Aktuelle Berechnung als Voreinstellung übernehmen", x - 1000, 5500, 6000, 400);
    knopf(4, "10 neue Personalfälle anlegen", x, 6000, 4000, 400);
    beschriften(legen("zeile", 13, x + 4200, 6100, 1500, 400), "", 12, true);
    anzahlzeigen();
    knopf(3, "Hilfe", x, 6500, 4000, 400);
    knopf(2, "Schließen", x, 7000, 4000, 400);
}

void voreinstellungseiteregistrieren() {
    seitenbauerregistrieren("voreinstellungseitezeigen", voreinstellungseitezeigen);
    seitenzweigregistrieren(seite, "SSCommand1", Poolereignis::klick, [](Steuerelement&, int&, int) { alsvorlageuebernehmen(); });
    seitenzweigregistrieren(seite, "SSCommand4", Poolereignis::klick, [](Steuerelement&, int&, int) { zehnfaelleanlegen(); });
    seitenzweigregistrieren(seite, "SSCommand3", Poolereignis::klick, [](Steuerelement&, int&, int) { linkoeffnen("111", "20500"); });
    seitenzweigregistrieren(seite, "SSCommand2", Poolereignis::klick, [](Steuerelement&, int&, int) { schliessenundblattzeigen(); });
}

}  // namespace soldara
