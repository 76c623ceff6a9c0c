/*
 * Prints the chain of amounts held by the open "Tablett" form and shows a message when the print
 * job fails. Rows, dates, factors and the bold mark are read from the form's controls at print
 * time, so the paper follows the screen, and without the form nothing is printed. Callers that go
 * through tablettdienste need the registration to have run first.
 */
#include "printing/besitzstandsdruck.h"

#include <string>

#include "common/satzkodierung.h"
#include "common/uhr.h"
#include "mainwindow/rechenblatt.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"
#include "printing/anlagebrief.h"
#include "storage/einstellungen.h"

namespace soldara {

namespace {

constexpr int zeilen = 12;

Steuerelement& s(const char* name, int index = -1) { return tablett().steuer(name, index); }

std::string betragtext(double euro) { return zahlformatieren(euro, "###,##0.00") + " Euro"; }

}  // namespace

void besitzstandsblattdrucken() {
    if (!formulargeladen("Tablett")) return;
    Drucker& d = drucker();
    d.schriftsetzen(Schrift{"courier new", 12, false, false, false});
    for (int i = 0; i < 3; ++i) d.zeilenende();
    const Einstellungssatz& e = einstellungssatz;
    const std::string ort = trimmen(e.briefkopf3);
    // A third letterhead line that is not blank takes the place of today's date at the top right.
    d.drucken({Tab(10), feldbreit(e.briefkopf1, 39), Tab(56), ort.empty() ? kurzdatum(heutigertag()) : ort});
    d.drucken({Tab(10), feldbreit(e.briefkopf2, 40)});
    d.fettsetzen(true);
    d.zeilenende();
    d.zeilenende();
    d.drucken({Tab(10), "Anpassung von BDA-Besitzständen"});
    d.drucken({Tab(10), knopfbeschriftung(2) + " (" + s("zeile", 3).beschriftung() + ")"});
    d.fettsetzen(false);
    d.zeilenende();

    // The loop does not stop at a set option, so the last one set wins; with none set the chain
    // starts at row 0.
    int start = 0;
    for (int k = 0; k < zeilen; ++k)
        if (s("opt", k).wert() != 0) start = k;
    const int32_t gelb = grundfarbe(14);
    for (int h = start; h < zeilen; ++h) {
        d.fettsetzen(s("tdbnumber", h).hintergrundfarbe() == gelb);
        const std::string datum = s("Datumsfeld", h).text();
        const std::string betrag = betragtext(s("tdbnumber", h).wert());
        // The first printed row is the base and carries no factor. With start = 3, row 4 is the
        // first to show "x factor =".
        if (h == start) {
            d.drucken({Tab(10), "Basisbetrag am " + datum, Tab(50), betrag});
        } else {
            const std::string faktor = zahlformatieren(s("Dezi", h).wert(), "");
            d.drucken({Tab(10), "ab " + datum, Tab(30), " x " + faktor + " = ", Tab(50), betrag});
        }
        // The rows past the table's last rise hold 0 and are left out.
        if (h > 1 && h + 1 < zeilen && s("tdbnumber", h + 1).wert() == 0) break;
    }
    d.fettsetzen(false);
    d.zeilenende();
    d.drucken({Tab(10), "Gedruckt am " + kurzdatum(heutigertag())});
    const Druckergebnis ergebnis = d.dokumentbeenden();
    if (!ergebnis.ok) meldung(ergebnis.meldung, "Drucken", Knoepfe::ok, Symbol::ausruf);
}

void besitzstandsdruckregistrieren() { tablettdienste.besitzstandsblattdrucken = besitzstandsblattdrucken; }

}  // namespace soldara
