/*
 * Runs the command behind a menu-bar button, chosen by the number the caller has left in
 * `befehlscode`. `menueiconauswerten` first saves the shown month and gives up if that fails, then
 * branches to a page, a window, a print service or one of the helpers here. Some helpers write
 * `befehlscode` again as a parameter for the code they call, so its value does not outlast the
 * branch. Calendar and calculator pad share the panel `Calculator`; their two toggles read the
 * state from what is visible and keep no flag of their own.
 */
#include "mainwindow/befehle/werkzeugicons.h"

#include <algorithm>
#include <string>

#include "common/arbeitsstand.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/bildschirmkopie.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/befehle/menuebefehle.h"
#include "mainwindow/taschenrechner.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "storage/fallbestand.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/jahresabschluss.h"

namespace soldara {

namespace {

// Keys that exist once under their own name; the digits and operators are control arrays and are
// reached by index below.
constexpr const char* rechnertasten[] = {"AusEin", "Readout", "Decimal", "Cancel", "Percent", "Calcübertrag", "Calcend"};

// `suchen` gives a pointer that is tested, so a key the form lacks is passed over. The loops cover
// `Number`(0) to (9) and `Operator`(0) to (5).
void rechnertastensichtbar(bool an) {
    Formular& f = form1();
    for (const char* name : rechnertasten)
        if (Steuerelement* s = f.suchen(name)) s->sichtbarsetzen(an);
    for (int i = 0; i <= 9; ++i)
        if (Steuerelement* s = f.suchen("Number", i)) s->sichtbarsetzen(an);
    for (int i = 0; i <= 5; ++i)
        if (Steuerelement* s = f.suchen("Operator", i)) s->sichtbarsetzen(an);
}

// Cuts blanks only, not tabs, at both ends: "  Muster " becomes "Muster". Text of nothing but
// blanks must leave early, because `substr` throws when its start is `npos`.
std::string getrimmt(const std::string& text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return {};
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

// The roll-over of one case writes that case's place in the next year on every level. Where the
// next year holds a record there already, the clerk is warned as the menu's roll-over warns, with
// the case that would be replaced named; true: nothing is replaced, or the clerk agreed.
bool folgejahrfallersetzen(int jahr, int fall) {
    const std::string ersetzt = ersetztefaelle(jahr, fall, fall);
    return ersetzt.empty() || ueberschreibenbestaetigt(jahr, ersetzt);
}

// The roll-over of the current case into January of the next year.
void fallfortschreiben() {
    if (arbeitsjahr == 2012) {
        meldung("Ein Jahr 2013 ist im Programm noch nicht angelegt.", "Hinweis");
        return;
    }
    // No roll-over out of 2011 exists yet: the user learns so before anything is asked.
    if (arbeitsjahr == 2011) {
        entschuldigung();
        return;
    }
    bool leer = false;
    // The answer comes out through `leer`, since the return value of `dateivorgang` is tested on
    // its own. Either a false from it or an empty case ends the command before the user is asked.
    if (!dateivorgang([&] { leer = leerenfallabweisen(arbeitsjahr, fallnummer); }) || leer) return;
    const size_t fall = static_cast<size_t>(Fallkopf[0]);
    // A case number beyond the list gives an empty name in the question instead of an access past
    // the end.
    const std::string name = fall < fallnamen.size() ? getrimmt(fallnamen[fall]) : std::string();
    zwischentext = "Der Personalfall " + name + " wird auf das Folgejahr übertragen.";
    const std::string titel = "Von " + std::to_string(arbeitsjahr) + " nach " + std::to_string(arbeitsjahr + 1);
    if (meldung(zwischentext, titel, Knoepfe::janein, Symbol::ausruf, Antwort::ja) != Antwort::ja) return;
    // Starts as false so that a check that could not run never counts as consent to replace a
    // record.
    bool ersetzen = false;
    if (!dateivorgang([&] { ersetzen = folgejahrfallersetzen(arbeitsjahr + 1, fallnummer); }) || !ersetzen) return;
    // `befehlscode` 0: only the current case.
    befehlscode = 0;
    jahrfortschreiben(arbeitsjahr);
}

// Leaves the maximised state first, so that the size set next belongs to the normal window. The
// height is the sheet plus the two bars above it. Buttons 1 and 10 lie on the same spot, so one
// must go when the other comes.
void normalgroesse() {
    Formular& f = form1();
    if (f.fensterzustand() != Fensterzustand::normal) f.fensterzustandsetzen(Fensterzustand::normal);
    f.lagesetzen(f.links(), f.oben(), blattbreite, blatthoehe + leistenhoehe);
    f.steuer("men", 1).sichtbarsetzen(false);
    f.steuer("men", 10).sichtbarsetzen(true);
}

// The window is hidden while buttons and state change, so the user sees one step. `zeigen` has to
// be reached at the end or the window stays away.
void maximieren() {
    Formular& f = form1();
    f.verbergen();
    f.steuer("men", 1).sichtbarsetzen(true);
    f.steuer("men", 10).sichtbarsetzen(false);
    f.fensterzustandsetzen(Fensterzustand::maximiert);
    f.zeigen();
}

// `variante` is 2 for button 11, 3 for button 12 and 1 for button 16.
void drucken(int variante) {
    befehlausfuehren(hauptdienste.gehaltsberechnungdrucken, "Gehaltsberechnung", variante);
}

void urlaubzeigen() {
    const std::string& datum = stammsatz.geburtsdatum;
    // The year is the last four characters, and what is left of an unfilled input mask counts as
    // missing: "__.__.____" gives "____" and leads to the message. A date shorter than four
    // characters gives an empty year and takes the same way.
    const std::string jahr = datum.size() >= 4 ? datum.substr(datum.size() - 4) : std::string();
    if (jahr.find_first_not_of(" _") == std::string::npos) {
        meldung("Für die Urlaubsberechnung ist der Geburtstag erforderlich.\r"
                "Bitte ergänzen Sie im folgenden Fenster die Stammdaten.",
                "Geburtstag eingeben");
        seitezeigen(23);
        return;
    }
    if (fensteroeffnen("Urlaubsber")) fensterkennung = 6;
}

// Closing the calendar closes the panel too, but brings the pad's keys back first, so that the
// panel is complete when the calculator next opens.
void kalenderumschalten() {
    Steuerelement& panel = blattsteuer("Calculator");
    Steuerelement& kalender = blattsteuer("Kalender");
    if (kalender.sichtbar()) {
        kalender.sichtbarsetzen(false);
        rechnertastenzeigen();
        panel.sichtbarsetzen(false);
        return;
    }
    rechnertastenverbergen();
    taschenrechnerzeigen();
    // Centred in the panel: with a panel 3000 wide and the calendar 2160 wide, the left edge is
    // 420. A smaller panel would give a negative offset, which `max` turns into 0.
    kalender.lagesetzen(std::max(0, (panel.breite() - kalender.breite()) / 2), std::max(0, (panel.hoehe() - kalender.hoehe()) / 2),
                        kalender.breite(), kalender.hoehe());
    kalender.sichtbarsetzen(true);
}

// Three states: a hidden panel opens with the pad, a shown calendar gives way to the pad while the
// panel stays, and a shown pad closes the panel.
void rechnerumschalten() {
    Steuerelement& panel = blattsteuer("Calculator");
    Steuerelement& kalender = blattsteuer("Kalender");
    if (!panel.sichtbar()) {
        // The transfer key then writes into the memo field.
        befehlscode = 50;
        blattsteuer("Calcübertrag").beschriftungsetzen("ins Memofeld");
        rechnertastenzeigen();
        kalender.sichtbarsetzen(false);
        taschenrechnerzeigen();
    } else if (kalender.sichtbar()) {
        kalender.sichtbarsetzen(false);
        rechnertastenzeigen();
    } else {
        panel.sichtbarsetzen(false);
    }
}

}  // namespace

void rechnertastenzeigen() { rechnertastensichtbar(true); }
void rechnertastenverbergen() { rechnertastensichtbar(false); }

void menueiconauswerten() {
    // A tool clicked in the year view writes nothing before its command runs.
    if (Fallkopf[20] < 12 && !fallmonatsichern()) return;
    // Codes 19, 20 and 22 have no branch and fall to `default`; button 20 is handled in
    // `menueknopfklicken` and does not get here.
    switch (befehlscode) {
    case 0: fallfortschreiben(); break;
    case 1: normalgroesse(); break;
    case 2: seitezeigen(150); break;
    case 3:
        befehlscode = 0;
        seitezeigen(207);
        // The input fields are hidden only if page 207 really came up and the service has been
        // set; calling an empty service must be avoided.
        if (seitencode == 207 && hauptdienste.eingabefelderausblenden) hauptdienste.eingabefelderausblenden();
        fensterkennung = 24;
        break;
    case 4: linkoeffnen("000", 0, "abgabenrechner"); break;
    case 5:
        if (fensteroeffnen("Seriendruck")) seitencode = 22;
        break;
    case 6: seitezeigen(61); break;
    case 7:
        if (fensteroeffnen("JDA")) fensterkennung = 7;
        break;
    case 8: bildschirmausdrucken(); break;
    case 9: bildschirmschwarzweissausdrucken(); break;
    case 10: maximieren(); break;
    case 11: drucken(2); break;
    case 12: drucken(3); break;
    case 13:
        // Value 12 is the year view, which has no single month to print the annex for.
        if (Fallkopf[20] == 12)
            meldung("Diese Funktion steht nur für die einzelnen Monate zur Verfügung.", "Nicht für das Jahresgehalt.");
        else
            befehlausfuehren(hauptdienste.anlagedrucken, "Anlage");
        break;
    case 14: urlaubzeigen(); break;
    case 15:
        arbeitgebersicht = 0;
        seitezeigen(300);
        break;
    case 16: drucken(1); break;
    case 17: seitezeigen(82); break;
    case 18:
        if (fensteroeffnen("SV")) fensterkennung = 14;
        break;
    case 21: kalenderumschalten(); break;
    case 23: seitezeigen(202); break;
    case 24: rechnerumschalten(); break;
    default: break;
    }
}

}  // namespace soldara
