/*
 * Turns a grid already filled for the screen into printed pages: cells are read as text and set at
 * fixed tab columns, amounts right-aligned, with rules between the groups. The functions share one
 * printer, so font, boldness and an open line carry over from one call to the next. The letterhead
 * therefore comes first: it sets landscape and leaves a line open on which the view continues. The
 * year view also has its grid partly refilled through a callback while it prints.
 */
#include "overviews/uebersichtsdruck.h"

#include <cmath>
#include <span>

#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "printing/druckrahmen.h"
#include "storage/einstellungen.h"

namespace soldara {

namespace {

Drucker& d() { return drucker(); }
std::string zelle(const Gitter& g, int z, int s) { return trimmen(g.textmatrix(z, s)); }

// On a laser printer the bars of consecutive lines join when each line is lifted a little.
void anheben() {
    if (druckerart == 0) d().ysetzen(d().y() - 80);
}

// Leaves bold switched on, so whatever follows on the line has to set its own weight.
void balken(int spalte) {
    d().fettsetzen(true);
    d().drucken({Tab(spalte), "|"}, true);
}

// A row of the pay and cost view: the label, the amounts right-aligned before their end columns,
// the bars between the groups.
void gehaltszeiledrucken(const Gitter& g, int z, bool arbeitgeber) {
    struct Teil {
        int spalte;    // grid column, -1 a bar
        int position;  // end column of an amount, the column of a bar
        bool fett;
    };
    // The entries are printed in this order on one open line, so their positions have to rise from
    // left to right.
    static const Teil gehalt[] = {{-1, 18, true}, {1, 34, false},  {2, 48, false},  {3, 60, false}, {-1, 61, true},
                                  {4, 74, true},  {-1, 75, true},  {5, 90, false},  {6, 103, false}, {7, 117, false},
                                  {8, 129, false}, {-1, 130, true}, {9, 146, true}, {-1, 147, true}, {10, 163, false}};
    static const Teil aufwand[] = {{-1, 18, true}, {1, 34, false},  {2, 48, false},  {3, 60, false}, {4, 74, false},
                                   {-1, 75, true}, {5, 90, true},   {-1, 91, true},  {6, 103, false}, {7, 117, false},
                                   {8, 129, false}, {-1, 130, true}, {9, 146, true}, {-1, 147, true}};
    d().fettsetzen(true);
    d().drucken({Tab(10), g.textmatrix(z, 0)}, true);
    for (const Teil& t : arbeitgeber ? std::span<const Teil>(aufwand) : std::span<const Teil>(gehalt)) {
        if (t.spalte < 0) {
            balken(t.position);
            continue;
        }
        // Set for each amount, because a bar before it has switched bold on.
        d().fettsetzen(t.fett);
        rechtsbuendigdrucken(t.position, zelle(g, z, t.spalte));
    }
    if (arbeitgeber) {
        d().fettsetzen(false);
        // In the cost block column 10 is plain text behind the last bar; the pay block prints the
        // same column as an amount ending at 163.
        d().drucken({Tab(149), g.textmatrix(z, 10)}, true);
    }
    d().zeilenende();
}

void gehaltsregel() { regeldrucken(10, 153, Regelhub::uebersicht); }

void jahressichtregel() { regeldrucken(druckrand, 201, Regelhub::uebersicht); }

void jahressichtzeiledrucken(const Gitter& g, int z, int ansicht) {
    d().fettsetzen(true);
    d().drucken({Tab(druckrand), zelle(g, z, 0)}, true);
    // The label stays bold in either case. In view 41 only rows 15 and 42 keep bold amounts; in
    // view 40 all rows do.
    if (ansicht == 41 && z != 15 && z != 42) d().fettsetzen(false);
    // The end columns lie 13 apart: with `druckrand` at 14, column 1 ends at 59 and column 13 at
    // 215.
    for (int s = 1; s <= 13; ++s) rechtsbuendigdrucken(druckrand + 44 + 13 * (s - 1) + 1, zelle(g, z, s));
    d().zeilenende();
}

// For printer kind 0 the row gets an additional line end before it and the lift after it; other
// kinds print just the row.
void lasereinzelzeile(const Gitter& g, int z, int ansicht, bool fettaus) {
    if (druckerart == 0) d().zeilenende();
    if (fettaus) d().fettsetzen(false);
    jahressichtzeiledrucken(g, z, ansicht);
    anheben();
}

// A cell of the check is bold where the screen marks it: highlighted or underlined.
bool markiert(const Gitter& g, int z, int s) {
    return g.zellhintergrund(z, s) == rgbfarbe(255, 255, 0) || g.zellunterstrichen(z, s) == 1;
}

}  // namespace

void uebersichtsbriefkopfdrucken() {
    d().ausrichtungsetzen(Ausrichtung::querformat);
    schriftsetzen("Arial", 8, false);
    d().drucken({Tab(14), zeichenanfang(briefkopf[0], 39)}, true);
    const std::string datum = briefkopfdatum(false);
    // The start moves left with the length of the date, so its right edge stays put: ten
    // characters start at column 200.
    d().drucken({Tab(210 - static_cast<int>(zeichenanzahl(datum))), datum});
    d().drucken({Tab(14), zeichenanfang(briefkopf[1], 40)}, true);
}

void monatsgehaeltersichtdrucken(const Gitter& g, const std::string& fallname, bool akkumuliert) {
    const std::string name = trimmen(fallname);
    d().schriftgroessesetzen(14);
    d().fettsetzen(true);
    // Centres the name on column 52. Halves go to the even column under the default rounding mode:
    // 9 characters give 47.5 and start at 48, 11 give 46.5 and start at 46.
    const double mitte = 52 - zeichenanzahl(name) / 2.0;
    d().drucken({Tab(static_cast<int>(std::nearbyint(mitte))), name});
    d().zeilenende();
    d().schriftgroessesetzen(12);
    const std::string modus = akkumuliert ? " (Monate akkumuliert) in EURO" : " (Monate einzeln) in EURO";
    d().drucken({Tab(8), "1. Monatsgehälter des Jahres " + std::to_string(arbeitsjahr) + modus});
    schriftsetzen("courier new", 8, false);
    gehaltsregel();
    d().zeilenende();
    for (int z = 0; z <= 18; ++z) {
        if (z == 5) gehaltsregel();
        // Grid row 17 is not printed; a rule takes its place above the closing row 18.
        if (z == 17) {
            gehaltsregel();
            continue;
        }
        gehaltszeiledrucken(g, z, false);
    }
    gehaltsregel();
    d().zeilenende();
    d().zeilenende();
    schriftsetzen("Arial", 12, true);
    d().drucken({Tab(8), "2. Arbeitgeberaufwand " + std::to_string(arbeitsjahr) + modus});
    schriftsetzen("courier new", 8, false);
    gehaltsregel();
    d().zeilenende();
    // The cost block repeats the layout of the pay block 21 rows further down: rules at 26 and 38
    // match those at 5 and 17. Rows 19 and 20 are left out.
    for (int z = 21; z <= 39; ++z) {
        if (z == 26) gehaltsregel();
        if (z == 38) {
            gehaltsregel();
            continue;
        }
        gehaltszeiledrucken(g, z, true);
    }
    gehaltsregel();
}

void jahressichtdrucken(const Gitter& g, const std::string& titel, int ansicht, const std::function<void(bool)>& mittelteil) {
    schriftsetzen("arial", 10, true);
    d().drucken({Tab(10), titel});
    d().schriftgroessesetzen(8);
    d().fettsetzen(false);
    // Must be set before the first row or rule, since both take their left edge from it. The value
    // stays in force after the print.
    druckrand = 14;
    schriftsetzen("courier new", 6, false);
    d().zeilenende();
    jahressichtzeiledrucken(g, 0, ansicht);
    d().fettsetzen(false);
    jahressichtregel();
    // Both parts share grid rows 17 to 24, so each has to be filled in immediately before its rows
    // are printed. `g` is a const reference, yet its cells change here through the callback.
    mittelteil(false);
    for (int z = 17; z <= 24; ++z) jahressichtzeiledrucken(g, z, ansicht);
    anheben();
    jahressichtregel();
    for (int z = 1; z <= 13; ++z) lasereinzelzeile(g, z, ansicht, true);
    jahressichtregel();
    d().zeilenende();
    d().fettsetzen(true);
    jahressichtzeiledrucken(g, 15, ansicht);
    d().zeilenende();
    // Part A replaces part B in the same rows and is still in the grid when the function returns.
    // Row 16 is printed with this part only.
    mittelteil(true);
    for (int z = 16; z <= 24; ++z) jahressichtzeiledrucken(g, z, ansicht);
    jahressichtregel();
    // From row 25 on the two views have different rows: view 40 runs to 41 and closes with 42, the
    // other closes with 46 and leaves out 39 and 45.
    if (ansicht == 40) {
        for (int z = 25; z <= 41; ++z) lasereinzelzeile(g, z, ansicht, false);
        jahressichtregel();
        d().zeilenende();
        d().fettsetzen(true);
        jahressichtzeiledrucken(g, 42, ansicht);
        d().fettsetzen(false);
    } else {
        for (int z = 25; z <= 37; ++z) lasereinzelzeile(g, z, ansicht, false);
        jahressichtregel();
        jahressichtzeiledrucken(g, 38, ansicht);
        anheben();
        for (int z = 40; z <= 44; ++z) lasereinzelzeile(g, z, ansicht, false);
        jahressichtregel();
        d().zeilenende();
        d().fettsetzen(true);
        jahressichtzeiledrucken(g, 46, ansicht);
    }
    jahressichtregel();
    // Rows and rules were set in 6 point Courier New; text printed after the view starts from
    // Arial 8 again.
    d().schriftnamesetzen("Arial");
    d().schriftgroessesetzen(8);
}

void einstellungskontrolledrucken(const Gitter& g, const std::string& titel) {
    d().schriftgroessesetzen(10);
    d().fettsetzen(true);
    // Ends the line the letterhead left open, so the title gets a line of its own, unlike in the
    // other views.
    d().zeilenende();
    d().schriftnamesetzen("arial");
    d().zeilenende();
    d().drucken({Tab(10), titel});
    d().zeilenende();
    schriftsetzen("courier new", 10, false);
    // Every row the view shows, its marked cells in bold.
    for (int z = 0; z <= 37; ++z) {
        if (z == 1) continue;
        d().fettsetzen(false);
        d().drucken({Tab(8), zelle(g, z, 0)}, true);
        for (int s = 1; s <= 13; ++s) {
            // Decided anew for each cell, so a marked cell does not make its neighbour bold. The
            // heading row 0 stays regular even where its cells are marked.
            d().fettsetzen(z > 0 && markiert(g, z, s));
            // End columns run from 34 for column 1 to 130 for column 13.
            rechtsbuendigdrucken(26 + 8 * s, zelle(g, z, s));
        }
        d().zeilenende();
        if (z == 0) {
            d().fettsetzen(false);
            unterstrichdrucken(8, 122);
            d().zeilenende();
        }
    }
    d().fettsetzen(false);
    d().zeilenende();
    unterstrichdrucken(8, 122);
}

}  // namespace soldara
