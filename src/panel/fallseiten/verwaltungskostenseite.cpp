// Page 66: the layout of an annual statement of administrative costs, a fixed model with one
// example service. Nothing is read from the cases or stored.

#include <string>

#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "panel/fallseiten/fallseiten.h"
#include "panel/fallseitenhilfe.h"
#include "panel/seitenzweige.h"
#include "platform/dialoge.h"

namespace soldara {

namespace {

using namespace fallseite;

// Draws a fixed sample statement: a small table of yearly amounts, a list of 50 numbered rows with
// one filled example, a remainder line and a column of buttons. All figures are literal text and
// only the year in the title varies. The click and key handlers are registered separately for this
// page number; four of the buttons share one notice, and typed characters go only into the grid
// cell.
constexpr int seite = 66;

void nichtenthalten() { meldung("Diese Funktion ist in Soldara nicht enthalten.", "Hinweis", Knoepfe::ok); }

}  // namespace

void verwaltungskostenseitezeigen() {
    // Lies 2000 left of the middle, so the blocks 4000 wide that start at x are centred.
    const int32_t x = breite() / 2 - 2000;
    beschriften(legen("zeile", 1, x - 500, 0, 5000, 400), "Verwaltungskostenerstattung " + std::to_string(arbeitsjahr), 14, true);

    Gitter& jahr = gitterlegen(x, 400, 4000, 1500, 5, 1, {0.7, 0.3});
    jahr.festfarbesetzen(Farbtabelle[15]);
    // The figures depend on each other but are not computed: 75.420 + 10.000 + 12.000 = 97.420.
    // Whoever changes one must also adjust the sum, the example row and the remainder line.
    const char* jahresbetraege[5][2] = {{"Jahresbeträge", "     DM"},
                                        {"Pers.Kostenpauschale", "    75.420"},
                                        {"+ Sachkostenzuschlag", "    10.000"},
                                        {"+ IuK-Zuschlag", "    12.000"},
                                        {"= Verrechnungsbetrag", "    97.420"}};
    for (int z = 0; z < 5; ++z)
        for (int s = 0; s < 2; ++s) {
            jahr.textmatrixsetzen(z, s, jahresbetraege[z][s]);
            // The heading row and the name column keep the fixed colour; only the amounts get the
            // window background.
            if (z > 0 && s > 0) jahr.zellhintergrundsetzen(z, s, systemfarbe_fenster);
        }

    Steuerelement& liste = legen("MSFlexGrid2", -1, 300, 2000, breite() - 600, 2500);
    liste.mauszeigersetzen(Mauszeiger::pfeil);
    Gitter& g = liste.gitter();
    // One heading row plus the 50 numbered rows; the eight columns are the row number and seven
    // data columns.
    g.zeilensetzen(51);
    g.spaltensetzen(8);
    g.festzeilensetzen(1);
    g.festspaltensetzen(1);
    g.festfarbesetzen(Farbtabelle[15]);
    g.bildlaufleistensetzen(Gitter::leisten_beide);
    const int32_t w = liste.breite() - 600;
    // The shares add up to 1, so the columns together fill w, which is 600 less than the list's
    // width.
    constexpr double anteile[] = {0.05, 0.1, 0.1, 0.1, 0.15, 0.1, 0.1, 0.3};
    for (int s = 0; s < 8; ++s) g.spaltenbreitesetzen(s, static_cast<int32_t>(rundengerade(w * anteile[s])));
    for (int z = 1; z <= 50; ++z) g.textmatrixsetzen(z, 0, std::to_string(z));
    const char* kopf[] = {"Kostenst.", "Mitarb.", "Verg.Gr.", "Produkt", "   %", "     DM", "Beschreibung der Leistung"};
    const char* beispiel[] = {"Amt 32", "3200520", "BAT VIb", "Melderegister", "   2", "  1.948,40", "Aufenthaltsbescheinigungen"};
    // Column 0 holds the row number, so column s takes entry s - 1 of both arrays; each needs
    // exactly seven entries.
    for (int s = 1; s <= 7; ++s) {
        g.textmatrixsetzen(0, s, kopf[s - 1]);
        g.textmatrixsetzen(1, s, beispiel[s - 1]);
    }
    // Matches the example row: 2 % of 97.420 is 1.948,40, which leaves 95.471,60.
    beschriften(legen("zeile", 2, x, 4500, 4500, 300), "Rest    98 %        95.471,60 DM", 10, true);
    // The first argument is the button's number, which the registration refers to as SSCommand1
    // and so on; the numbers do not follow the order on the page.
    knopf(1, "Erläuterung", x, 5000, 4000, 300, 8);
    knopf(3, "Sortieren nach Kostenstellen", x, 5400, 4000, 300, 8);
    knopf(5, "Sortieren nach Produkten", x, 5800, 4000, 300, 8);
    knopf(6, "Sortieren nach Bediensteten", x, 6200, 4000, 300, 8);
    knopf(7, "Gesamtauswertungen auswählen", x, 6600, 4000, 300, 8);
    knopf(2, "Schließen", x, 7000, 4000, 300, 8);
}

void verwaltungskostenseiteregistrieren() {
    seitenbauerregistrieren("verwaltungskostenseitezeigen", verwaltungskostenseitezeigen);
    seitenzweigregistrieren(seite, "SSCommand1", Poolereignis::klick, [](Steuerelement&, int&, int) { linkoeffnen("111", "20265"); });
    for (const char* k : {"SSCommand3", "SSCommand5", "SSCommand6", "SSCommand7"})
        seitenzweigregistrieren(seite, k, Poolereignis::klick, [](Steuerelement&, int&, int) { nichtenthalten(); });
    seitenzweigregistrieren(seite, "SSCommand2", Poolereignis::klick, [](Steuerelement&, int&, int) { schliessenundblattzeigen(); });
    // Typing into the list adds to the current cell; it is a model and keeps nothing.
    seitenzweigregistrieren(seite, "MSFlexGrid2", Poolereignis::tastendruck, [](Steuerelement& feld, int& taste, int) {
        // Codes below 32 are control keys such as backspace (8) and Enter (13); they pass on
        // unchanged.
        if (taste < 32) return;
        std::string zeichen;
        utf8anhaengen(zeichen, static_cast<char32_t>(taste));
        // The key code is a reference, so clearing it reaches the caller. It must happen after the
        // character has been taken from it.
        taste = 0;
        Gitter& g = feld.gitter();
        g.textsetzen(g.text() + zeichen);
    });
}

}  // namespace soldara
