/*
 * Prints the two-sided salary comparison as one portrait document, taking its texts from the grid
 * and combo boxes of the "Tablett" window and only the letterhead from the stored settings. The
 * letterhead comes first, then the title and side headings, the settings of both sides, the gross
 * pay rows and the rows below them. Labels are placed by x position, amounts by character column.
 * The font is printer state that stays until changed, so each row sets it again before its label
 * and before its amounts.
 */
#include "printing/gehaltsvergleichdruck.h"

#include <string>

#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "common/uhr.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "panel/gehaltsvergleich.h"
#include "panel/seitengitter.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "storage/einstellungen.h"

namespace soldara {

namespace {

// These x positions serve headings and settings only. The amounts stand at character columns set
// in `betraege`, so moving one means adjusting the other.
constexpr int32_t rand = 1000, seitea = 5000, seiteb = 7000, differenz = 9000;

std::string zelle(int z, int s) { return tablettgitter().textmatrix(z, s); }

void schrift(const char* name, double groesse, bool fett = false, bool kursiv = false) {
    Drucker& d = drucker();
    d.schriftsetzen(Schrift{name, groesse, fett, kursiv, false});
}

// Leaves the line open, so several pieces can share it; the caller ends it.
void bei(int32_t x, const std::string& text) {
    drucker().xsetzen(x);
    drucker().drucken(text);
}

void regel() {
    bei(rand, std::string(75, '_'));
    drucker().zeilenende();
    drucker().zeilenende();
}

// A side's heading: month and year as the lists show them, "-" and the level's first letter.
std::string kopf(int seite) {
    // Each side owns three combo boxes in a row: side 0 reads 0 to 2, side 1 reads 3 to 5. A box
    // with no selection gives an empty text, so a side with nothing chosen is headed "-".
    auto eintrag = [](int box) {
        const Steuerelement& liste = tablett().steuer("combo", box);
        const int i = liste.listenindex();
        return i >= 0 ? liste.eintrag(i) : std::string();
    };
    const std::string ebene = trimmen(eintrag(3 * seite));
    return trimmen(eintrag(3 * seite + 1) + eintrag(3 * seite + 2) + "-" + zeichenanfang(ebene, 1));
}

// The three amounts of a row, each ending right before character column 50, 65 or 80.
void betraege(int zeile, int erstespalte, bool fett = false, bool kursiv = false) {
    Drucker& d = drucker();
    schrift("Courier new", 10, fett, kursiv);
    const int enden[] = {50, 65, 80};
    for (int k = 0; k < 3; ++k) {
        const std::string t = trimmen(zelle(zeile, erstespalte + k));
        // Right alignment by counting characters, which needs the fixed-pitch font set above:
        // "1.234,56" has 8 characters, so it starts at column 42 and fills up to 49.
        d.tab(enden[k] - static_cast<int>(zeichenanzahl(t)));
        d.drucken(t);
    }
    d.zeilenende();
}

// Looks at the two sides only: when both are zero the difference is too, while 0 against 100 still
// prints.
bool nichtnull(int zeile, int spalte) { return vergleichswert(zeile, spalte) != 0 || vergleichswert(zeile, spalte + 1) != 0; }

}  // namespace

void gehaltsvergleichdrucken() {
    // Without the window there are no cells to read, so the call ends before it touches the
    // printer.
    if (!formulargeladen("Tablett")) return;
    Drucker& d = drucker();
    d.ausrichtungsetzen(Ausrichtung::hochformat);
    schrift("Times new roman", 10);
    d.zeilenende();
    const Einstellungssatz& e = einstellungssatz;
    bei(rand, e.briefkopf1);
    bei(differenz, trimmen(e.briefkopf3).empty() ? langdatum(heutigertag()) : e.briefkopf3);
    d.zeilenende();
    bei(rand, e.briefkopf2);
    d.zeilenende();

    schrift("Times new roman", 14, true);
    d.zeilenende();
    bei(rand, zelle(0, 0));
    d.zeilenende();
    d.zeilenende();
    schrift("Times new roman", 12, true);
    bei(rand, std::string("Gehaltsvergleich ") + (arbeitgebersicht == 1 ? "(AG-Sicht)" : "(AN-Sicht)"));
    bei(seitea, kopf(0));
    bei(seiteb, kopf(1));
    bei(differenz, "Differenz");
    d.zeilenende();
    regel();

    schrift("Times new roman", 12);
    auto einstellung = [&](int zeile, int spalte) {
        bei(rand, zelle(zeile, spalte));
        bei(seitea, trimmen(zelle(zeile, spalte + 1)));
        bei(seiteb, trimmen(zelle(zeile, spalte + 2)));
        d.zeilenende();
    };
    // The grid holds two blocks side by side, labels in columns 0 and 5; on paper they follow one
    // another.
    for (int z = 1; z <= 6; ++z) einstellung(z, 0);
    for (int z = 1; z <= 10; ++z) einstellung(z, 5);
    regel();

    for (int z = 8; z <= 20; ++z) {
        if (!nichtnull(z, 1)) continue;
        schrift("Times new roman", 12);
        bei(rand, zelle(z, 0));
        betraege(z, 1);
    }
    regel();
    schrift("Times new roman", 12, true);
    bei(rand, "BRUTTOGEHALT");
    // The gross row and the italic rows after it print even when they are zero.
    betraege(24, 1, true);
    d.zeilenende();
    for (int z = 26; z <= 29; ++z) {
        schrift("Times new roman", 12, false, true);
        bei(rand, zelle(z, 0));
        betraege(z, 1, false, true);
    }
    regel();

    const bool arbeitgeber = arbeitgebersicht == 1;
    for (int z = 12; z <= 29; ++z) {
        if (nichtnull(z, 6)) {
            schrift("Times new roman", 12, z == 29);
            bei(rand, zelle(z, 5));
            betraege(z, 6, z == 29);
        }
        // The rule does not depend on the row above having printed: rows 28 and 29 close with one
        // in both views, row 26 only in the employee view.
        if (z == 28 || z == 29 || (!arbeitgeber && z == 26)) {
            schrift("Times new roman", 12);
            regel();
        }
    }
    schrift("Arial", 6);
    const Druckergebnis ergebnis = d.dokumentbeenden();
    if (!ergebnis.ok) meldung(ergebnis.meldung, "Drucken", Knoepfe::ok, Symbol::ausruf);
}

void gehaltsvergleichdruckregistrieren() { tablettdienste.gehaltsvergleichdrucken = gehaltsvergleichdrucken; }

}  // namespace soldara
