#include "mainwindow/assistent.h"

#include <string>

#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/satzkodierung.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"

namespace soldara {

namespace {

void sichtbar(const std::string& name, int index, bool an) {
    if (auswahlanzeige.steuersichtbar) auswahlanzeige.steuersichtbar(name, index, an);
}
void freigeben(const std::string& name, int index, bool an) {
    if (auswahlanzeige.steuerfreigeben) auswahlanzeige.steuerfreigeben(name, index, an);
}

// One step: the row just applied and the step it must meet, the next step and its row (line),
// the highest sheet area and option button shown, and the step button marked.
struct Schritt {
    int zeile, schritt, neu, naechstezeile;
    int bereiche;   // areas 1 .. bereiche shown
    int knoepfe[12];  // option buttons shown, -1 ends
    bool datumsfeld;
    int wizknopf;  // the line's step button, 0: none
};

constexpr Schritt schritte[] = {
    {2, 2, 4, 4, 1, {2, -1}, false, 3},
    {4, 4, 5, 5, 1, {2, 4, -1}, false, 4},
    {5, 5, 6, 6, 1, {2, 4, 5, -1}, false, 5},
    {6, 6, 1, 1, 1, {2, 4, 5, 6, -1}, true, 6},
    {1, 1, 3, 3, 1, {1, 2, 4, 5, 6, -1}, true, 7},
    {7, 7, 9, 9, 2, {1, 2, 3, 4, 5, 6, 7, -1}, true, 9},
    {9, 9, 8, 8, 2, {1, 2, 3, 4, 5, 6, 7, 9, -1}, true, 10},
    {8, 8, 11, 11, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, -1}, true, 11},
    {11, 11, 10, 10, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, -1}, true, 12},
};
// Row 3 goes to the pay step without a step-start date, past it with one.
constexpr Schritt zeile3ohnedatum = {3, 3, 7, 7, 2, {1, 2, 3, 4, 5, 6, -1}, false, 8};
constexpr Schritt zeile3mitdatum = {3, 3, 9, 9, 2, {1, 2, 3, 4, 5, 6, 7, -1}, true, 9};

// Whether the step's box is open; a sheet that is not loaded waits, as before.
bool auswahlboxoffen() {
    if (!formulargeladen("form1")) return true;
    Formular& f = formular("form1");
    return !f.gibt("Kcombo") || f.steuer("Kcombo").sichtbar();
}

void schrittzeigen(const Schritt& s) {
    assistentschritt = s.neu;
    zeilenwahl = s.naechstezeile;
    if (auswahlanzeige.auswahlboxzeigen) auswahlanzeige.auswahlboxzeigen();
    for (int a = 1; a <= s.bereiche; ++a) sichtbar("Abereich", a, true);
    for (int k : s.knoepfe) {
        if (k < 0) break;
        sichtbar("z", k, true);
    }
    if (s.datumsfeld) {
        sichtbar("bdabeginn", -1, true);
        freigeben("extra", 1, true);
    } else if (s.zeile == 3) {
        // Line 07 was passed without a date: its field stays where the clerk left it (hidden, the
        // line showed an empty box in its place). Line 8 asks for the step by hand; where the
        // scheme has the seniority calculator beside line 07, its icon is the other way to it.
        sichtbar("bdabeginn", -1, true);
        if (Fallkopf[4] == 0 || Fallkopf[4] == 2) {
            sichtbar("extra", 1, true);
            freigeben("extra", 1, true);
        }
    }
    if (auswahlanzeige.schrittleistezeigen) auswahlanzeige.schrittleistezeigen(s.wizknopf);
}

void ende() {
    assistentschritt = 12;
    for (int a = 2; a <= 5; ++a) sichtbar("Abereich", a, true);
    sichtbar("bdabeginn", -1, true);
    for (int e : {1, 3, 7, 8, 10, 11, 0, 4}) freigeben("extra", e, true);
    freigeben("tdbnumber1", -1, true);
    freigeben("Abereich", 11, true);
    freigeben("Abereich", 12, true);
    for (int k = 1; k <= 17; ++k) sichtbar("z", k, true);
    neufallhilfebeenden();
    sichtbar("Wizard", -1, true);
    // The whole strip goes with the wizard, and the right half comes back.
    if (auswahlanzeige.schrittleistezeigen) auswahlanzeige.schrittleistezeigen(-1);
}

}  // namespace

void assistentknoepfezeigen() {
    for (int k = 2; k <= 11; ++k) sichtbar("z", k, false);
    sichtbar("bdabeginn", -1, false);
    if (assistentschritt > 0 && auswahlanzeige.schrittleistezeigen) auswahlanzeige.schrittleistezeigen(0);
}

void neufallhilfebeenden() {
    meldung("Hier endet die Hilfe beim Anlegen eines neuen Falles.\rBitte bearbeiten Sie die folgenden Zeilen strikt der "
            "Reihe nach.\rKlicken Sie auf Zeile 13, damit sich deren Auswahlbox öffnet.",
            "Viel Erfolg ...");
}

void assistentweiterfuehren() {
    if (assistentschritt >= 100) return;
    assistentknoepfezeigen();
    const int zeile = zeilenwahl;
    if (zeile == 10 && assistentschritt == 10) {
        ende();
        return;
    }
    if (zeile == 3 && assistentschritt == 3) {
        schrittzeigen(trimmen(datumsfeld).empty() ? zeile3ohnedatum : zeile3mitdatum);
        return;
    }
    for (const Schritt& s : schritte)
        if (s.zeile == zeile && s.schritt == assistentschritt) {
            schrittzeigen(s);
            if (s.naechstezeile == 10) {
                // Line 12 is open: row 10's own button and the allowance rows stay hidden.
                sichtbar("z", 10, false);
                for (int k = 12; k <= 17; ++k) sichtbar("z", k, false);
            }
            // A row that offers this case nothing to choose (a marginal job's performance pay)
            // shows no box: the wizard goes on to the next row instead of waiting on it.
            if (!auswahlboxoffen()) assistentweiterfuehren();
            return;
        }
}

void assistentohneauswahlweiter() {
    if (assistentschritt < 1 || assistentschritt > 11) return;
    // The step's value is the row whose box it opened; with no choice that row keeps its entry.
    zeilenwahl = assistentschritt;
    assistentweiterfuehren();
    if (assistentschritt == 12) assistentbeenden();
}

void assistentbeenden() {
    if (assistentschritt != 12) return;
    assistentschritt = 100;
    sichtbar("Wizard", -1, true);
    // The rows come back as the case's scheme lays them out: what it hides (a marginal job's
    // allowance rows) stays hidden.
    if (auswahlanzeige.betragsfeldereinstellen) auswahlanzeige.betragsfeldereinstellen();
}

}  // namespace soldara
