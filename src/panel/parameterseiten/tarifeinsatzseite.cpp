// Page 47: the multipliers of the working year's pay tables for civil servants and employees,
// each with the month it applies from. Stored with the year's settings record on "Speichern".

#include <algorithm>
#include <string>

#include "calc/jahreswerte.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "common/textsatz.h"
#include "panel/parameterseiten/parameterseiten.h"
#include "panel/fallseitenhilfe.h"
#include "panel/seitenzweige.h"
#include "storage/benutzerregister.h"
#include "storage/fallbestand.h"
#include "storage/jahresvorgaben.h"

namespace soldara {

namespace {

using namespace fallseite;

// This number ties the page together: auswahllistenfuellen compares it with seitencode, and the
// three buttons are registered under it.
constexpr int seite = 47;
// The lists run from 0.900 to 1.100 in steps of a thousandth, which makes 201 entries. List index
// and value differ by the lower bound, so filling, preselecting and saving must all use the same
// one.
constexpr int erstertausendstel = 900, letztertausendstel = 1100;
// Row of the selection lists that supplies the names for combo 0 on page 65.
constexpr int zusatzkassenzeile = 25;

// A multiplier in thousandths as the lists write it: a blank, no zero before the point, no
// trailing zeros (" .995", " 1", " 1.05").
std::string multiplikatortext(int tausendstel) {
    // 995 splits into 0 and 995 and gives " .995"; 1000 leaves no rest, so neither point nor
    // digits follow the 1.
    const int ganz = tausendstel / 1000, rest = tausendstel % 1000;
    std::string bruch;
    if (rest > 0) {
        bruch = std::to_string(rest);
        // The rest needs its leading zeros back: 1050 leaves 50, which becomes "050", then "05",
        // and reads " 1.05". Unpadded it would read " 1.5". The loop below ends because a rest
        // above zero has a digit other than 0.
        bruch.insert(0, 3 - bruch.size(), '0');
        while (bruch.back() == '0') bruch.pop_back();
        bruch = "." + bruch;
    }
    return " " + (ganz > 0 ? std::to_string(ganz) : std::string()) + bruch;
}

// Inverse of the calculation in speichern: 0.995 becomes 995 and then index 95. A stored value
// below 0.900 gives a negative index, one above 1.100 an index past 200.
int listenindexvon(Festkomma multiplikator) {
    return static_cast<int>(rundengerade(multiplikator * 1000)) - erstertausendstel;
}

// The entries must be appended from the lowest value upwards without gaps, because only their
// position says which multiplier was chosen.
void multiplikatorliste(Steuerelement& liste, const char* text, bool mitbbesg) {
    liste.listeleeren();
    for (int k = erstertausendstel; k <= letztertausendstel; ++k)
        liste.eintraghinzufuegen(text + multiplikatortext(k) + (mitbbesg && k == 995 ? " (§ 3a BBesG)" : ""));
}

// Month m stands at index m - 1, and that index is what gets stored, so January is 0 and December
// 11.
void monatsliste(Steuerelement& liste) {
    liste.listeleeren();
    for (int m = 1; m <= 12; ++m)
        liste.eintraghinzufuegen("Multiplikator anwenden ab " + std::to_string(m) + "/" + std::to_string(arbeitsjahr));
}

// "Speichern": a list without a selection keeps the value stored for it.
void speichern() {
    Formular& f = tablett();
    // Index 95 gives 995 and then 0.995. The whole number becomes a Festkomma before the division;
    // dividing the plain integers would cut the fraction off.
    const auto multiplikator = [&f](int liste, Festkomma bisher) {
        const int i = f.steuer("combo", liste).listenindex();
        return i < 0 ? bisher : Festkomma::ausganzzahl(erstertausendstel + i) / 1000;
    };
    // The index is stored as it is, without adding 1: choosing the entry for March stores 2.
    const auto monat = [&f](int liste, int16_t bisher) {
        const int i = f.steuer("combo", liste).listenindex();
        return i < 0 ? bisher : static_cast<int16_t>(i);
    };
    // All four values are set before the file operation, since jahresvorgabenspeichern takes no
    // arguments and works on shared state.
    beamtenmultiplikator = multiplikator(1, beamtenmultiplikator);
    beamtenmultiplikatorab = monat(2, beamtenmultiplikatorab);
    angestelltenmultiplikator = multiplikator(3, angestelltenmultiplikator);
    angestelltenmultiplikatorab = monat(4, angestelltenmultiplikatorab);
    // Writing comes before reading back, so that the load meets the new values. If the operation
    // fails, the page stays open with its selections.
    if (!dateivorgang([] {
            jahresvorgabenspeichern();
            jahresvorgabenladen();
        }))
        return;
    // Month number 0 is raised to 1 before the page closes; any other number stays.
    if (monatsnummer == 0) monatsnummer = 1;
    tablettschliessen();
}

}  // namespace

// Serves two pages that both use the control name "combo", so seitencode must be set before the
// call. With any other code the lists stay untouched.
void auswahllistenfuellen() {
    Formular& f = tablett();
    if (seitencode == seite) {
        multiplikatorliste(f.steuer("combo", 1), "Beamtengehälter x ", true);
        monatsliste(f.steuer("combo", 2));
        multiplikatorliste(f.steuer("combo", 3), "Angestelltengehälter x ", false);
        monatsliste(f.steuer("combo", 4));
        // A stored value outside the lists selects nothing and stays as it is until chosen.
        f.steuer("combo", 1).listenindexsetzen(listenindexvon(beamtenmultiplikator));
        // The month needs no conversion, as the stored number already is the list index.
        f.steuer("combo", 2).listenindexsetzen(beamtenmultiplikatorab);
        f.steuer("combo", 3).listenindexsetzen(listenindexvon(angestelltenmultiplikator));
        f.steuer("combo", 4).listenindexsetzen(angestelltenmultiplikatorab);
        return;
    }
    if (seitencode != 65) return;
    Steuerelement& umlage = f.steuer("combo", 1);
    umlage.listeleeren();
    // Five catalogue texts take indices 0 to 4, and the fixed entry after the loop takes index 5.
    for (size_t satz = 3559; satz <= 3563; ++satz) umlage.eintraghinzufuegen(textsatzlesen(textkatalog, satz));
    umlage.eintraghinzufuegen("AG versteuert Umlage bis ..... (lt. Eingabe)");
    Steuerelement& modell = f.steuer("combo", 2);
    modell.listeleeren();
    // Only the wording depends on the year. In both branches index 0 is the monthly twelfth and
    // index 1 the use of the allowance from the start.
    if (arbeitsjahr < 2008) {
        modell.eintraghinzufuegen("ATV-Versteuerung zu 1/12 des Limits");
        modell.eintraghinzufuegen("ATV-Verst.anfangs voll bis Limit erreicht");
    } else {
        modell.eintraghinzufuegen("Verteilmodell (mtl. 1/12 des Steuerfreibetrags)");
        modell.eintraghinzufuegen("Aufzehrmodell (Steuerfreibetr. baldigst aufbrauchen)");
    }
    Steuerelement& svev = f.steuer("combo", 3);
    svev.listeleeren();
    svev.eintraghinzufuegen("§1 Abs.1 Satz 3 SvEV erfüllt (75 % und mehr)");
    svev.eintraghinzufuegen("§1 Abs.1 Satz 3 SvEV   n i c h t   erfüllt (< 75 %).");
    Steuerelement& kassen = f.steuer("combo", 0);
    kassen.listeleeren();
    // The prompt occupies index 0, so entry k of the row lands at index k - 4: entry 5 at 1, entry
    // 38 at 34.
    kassen.eintraghinzufuegen("Hier Vorgabewerte für die Felder darunter wählen:");
    for (int k = 5; k <= 38; ++k) kassen.eintraghinzufuegen(trimmen(auswahleintrag(zusatzkassenzeile, k)));
}

void tarifeinsatzseitezeigen() {
    Formular& f = tablett();
    const int32_t w = breite();
    beschriften(legen("zeile", 1, 200, 1000, w - 400, 400), "Einsatz der Tariftabellen im Jahr " + std::to_string(arbeitsjahr), 12, true);
    f.hintergrundfarbesetzen(0xF0F0F0);
    f.steuer("zeile", 2).beschriftungsetzen("");
    const int32_t h = f.steuer("combo", 1).hoehe();
    // The tops are multiples of the list height; skipping 7 * h leaves one empty row between the
    // civil servants' pair and the employees' pair.
    const int32_t oben[] = {5 * h, 6 * h, 8 * h, 9 * h};
    for (int i = 1; i <= 4; ++i) legen("combo", i, 200, oben[i - 1], w - 400, h);
    auswahllistenfuellen();
    // The note takes the rest of the page: it wraps, and the panel's height is the main window's.
    const int32_t hinweisoben = f.steuer("combo", 4).oben() + 2 * h;
    Steuerelement& hinweis = legen("zeile", 2, 200, hinweisoben, w - 400, std::min(4000, f.hoehe() - hinweisoben - 100));
    beschriften(hinweis,
                "Die Multiplikatoren wirken nur auf die in den Tariftabellen hinterlegten Werte (Grundgehalt, "
                "Familienzuschlag und allgemeine Stellenzulage). Der Multiplikator wirkt auf die Tariftabellen aller "
                "Bundesländer und läßt sich nicht auf ein bestimmtes Bundesland eingrenzen.",
                10, false);
    hinweis.wortumbruchsetzen(true);
    // The three buttons share the width of the lists; the integer division may leave up to two
    // units free at the right.
    const int32_t b = (w - 400) / 3;
    knopf(1, "Speichern", 200, 100, b, 400);
    knopf(2, "Hilfe", 200 + b, 100, b, 400);
    knopf(3, "Abbrechen", 200 + 2 * b, 100, b, 400);
    if (tabellenschutz == -1 && benutzernummer == 1) {
        // The protected tables are changed only after the protection is lifted on the user page.
        tablettschliessen();
        schutzaufhebenfragen();
    }
}

void tarifeinsatzseiteregistrieren() {
    seitenbauerregistrieren("tarifeinsatzseitezeigen", tarifeinsatzseitezeigen);
    // The buttons are reached by page number and control name, so a new button needs its own
    // branch here as well as its knopf call.
    seitenzweigregistrieren(seite, "SSCommand1", Poolereignis::klick, [](Steuerelement&, int&, int) { speichern(); });
    seitenzweigregistrieren(seite, "SSCommand2", Poolereignis::klick, [](Steuerelement&, int&, int) { linkoeffnen("111", "20445"); });
    seitenzweigregistrieren(seite, "SSCommand3", Poolereignis::klick, [](Steuerelement&, int&, int) { schliessenundblattzeigen(); });
}

}  // namespace soldara
