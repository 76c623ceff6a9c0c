/*
 * Prints the month grid of the loaded form `Tablett` as one landscape sheet: letterhead, title,
 * two lines on the case, a boxed column head, the months and one closing row. The amounts are
 * taken as text from the grid's cells and nothing is calculated here, so the grid must be filled
 * before the call. The layout rests on fixed character columns: the head strings, `spalten` and
 * the rules have to agree on them.
 */
#include "printing/sonderzahlungdruck.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "common/uhr.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "storage/einstellungen.h"

namespace soldara {

namespace {

constexpr const char* kopfzeilen[] = {
    "|          |                                           |                                    |              |              |",
    "| Monat    |         Maßgebliche Besoldung             |       Zusätzliche Anteile          |   Ergebnis   |  Auszahlung  |",
    "|          |                                           |                                    |              |              |",
    "|          |    Gehalt ohne      |     Familien-       | Kinderzuschläge     |  Sonstiger   |    aus den   |   im Monat   |",
    "|          |                     |                     |                     |              |              |              |",
    "|          |    Familienzuschlag |     zuschlag        | Festbetrag |        |  Festbetrag  | Spalten links|              |",
    "|          |                     |                     |            |        |              |              |              |",
    "|          |    Euro    |  zu %  |     Euro   |  zu %  |     Euro   | Anzahl |     Euro     |      Euro    |     Euro     |",
    "|          |            |        |            |        |            |        |              |              |              |",
};

// Grid column, print column, width.
struct Druckspalte { int spalte, tab, breite; };
// The places fit the bars of `kopfzeilen`, whose first bar stands in print column 10. The first
// amount fills columns 22 to 33, between the bars at 21 and 34; the sixth ends at 83, three blanks
// before the bar at 87. A width changed here needs the head strings redrawn as well.
constexpr Druckspalte spalten[] = {{1, 22, 12}, {2, 35, 8}, {3, 44, 12}, {4, 57, 8}, {5, 66, 12},
                                   {6, 79, 5},  {7, 88, 14}, {8, 103, 14}, {9, 118, 14}};

// A text cut or padded to exactly n characters, as a fixed field of the settings record prints.
std::string feldbreit(const std::string& text, size_t n) {
    // The cut comes first, so the number of blanks below cannot drop under zero and wrap around.
    // Characters are counted, not bytes, so an umlaut takes one place.
    std::string t = zeichenanfang(text, n);
    t.append(n - zeichenanzahl(t), ' ');
    return t;
}

// Right-aligned in a field of n characters; a longer text loses its left part.
std::string rechtsbuendig(const std::string& text, size_t n) {
    const std::string t = trimmen(text);
    const size_t laenge = zeichenanzahl(t);
    // The surplus is skipped by whole characters, so the cut cannot fall inside a multi-byte one.
    // At exactly n characters nothing is skipped and the text returns whole.
    if (laenge >= n) {
        size_t i = 0;
        for (size_t weg = laenge - n; weg > 0; --weg) utf8lesen(t, i);
        return t.substr(i);
    }
    // "1234,56" in a field of 12 gets five blanks in front.
    return std::string(n - laenge, ' ') + t;
}

// The letter date of today, from the program's clock.
std::string heute() { return kurzdatum(heutigertag()); }

// From column 10 the rule reaches 131, one short of the head's last bar. The temporary string
// lives until the call is over, so the view on it stays valid.
void regel(Drucker& d) { d.drucken({Tab{10}, std::string_view(std::string(122, '_'))}); }

void zeiledrucken(Drucker& d, const Gitter& g, int zeile) {
    d.tab(11);
    d.drucken(zeichenanfang(g.textmatrix(zeile, 0), 9));
    for (const Druckspalte& s : spalten) {
        d.tab(s.tab);
        d.drucken(rechtsbuendig(g.textmatrix(zeile, s.spalte), static_cast<size_t>(s.breite)));
    }
    d.zeilenende();
}

}  // namespace

void sonderzahlungsmonatedrucken() {
    // Without the loaded form there is no grid to read, so the call ends before the printer is
    // touched.
    if (!formulargeladen("Tablett")) return;
    const Gitter& g = tablett().steuer("MSFlexGrid1").gitter();
    Drucker& d = drucker();
    d.ausrichtungsetzen(Ausrichtung::querformat);
    d.schriftsetzen(Schrift{"courier new", 12});
    for (int i = 0; i < 3; ++i) d.zeilenende();
    d.fettsetzen(true);

    const Einstellungssatz& e = einstellungssatz;
    const std::string datum = trimmen(e.briefkopf3).empty() ? heute() : trimmen(e.briefkopf3);
    d.tab(9);
    d.drucken(feldbreit(e.briefkopf1, 39));
    d.tab(90);
    d.drucken(datum);
    d.zeilenende();
    d.tab(9);
    d.drucken(feldbreit(e.briefkopf2, 40));
    d.zeilenende();
    for (int i = 0; i < 3; ++i) d.zeilenende();

    d.schriftgroessesetzen(14);
    // Case numbers start at 1 and the list at 0, so case 1 is `fallnamen[0]`. A number outside the
    // list leaves the name empty and the title still prints.
    const std::string name = fallnummer >= 1 && static_cast<size_t>(fallnummer) <= fallnamen.size() ? trimmen(fallnamen[static_cast<size_t>(fallnummer - 1)]) : "";
    d.tab(8);
    d.drucken("Sonderzahlungen für " + name + " im Jahr " + std::to_string(arbeitsjahr));
    d.zeilenende();
    d.zeilenende();

    d.schriftgroessesetzen(10);
    d.tab(10);
    d.drucken(feldbreit(auswahleintrag(5, Fallkopf[5]), 35));
    d.zeilenende();
    // An index outside 0 to 11 falls back to 11, the last month.
    const size_t monat = static_cast<size_t>(Fallkopf[20] >= 0 && Fallkopf[20] <= 11 ? Fallkopf[20] : 11);
    // The length is tested before the place is read; a string too short for the month counts as
    // not 'j' and leads to the "Landes" wording.
    const bool bund = stammsatz.rechtsmerker.size() > monat && stammsatz.rechtsmerker[monat] == 'j';
    d.tab(10);
    d.drucken("Berechnung nach dem Sonderzahlungsgesetz des " + (bund ? std::string("Bundes") : "Landes " + feldbreit(auswahleintrag(2, Fallkopf[2]), 35)));
    d.zeilenende();
    regel(d);

    // On a laser printer the lines are drawn closer, so that the bars of the header join.
    const bool laser = e.druckerart == 0;
    if (laser) d.ysetzen(d.y() - 40);
    for (size_t i = 0; i < std::size(kopfzeilen); ++i) {
        d.tab(10);
        d.drucken(kopfzeilen[i]);
        d.zeilenende();
        // Runs after the line end, since it moves back from the new position. The last head line
        // goes back 200 instead of 100, which draws the closing rule nearer to it.
        if (laser) d.ysetzen(d.y() - (i + 1 < std::size(kopfzeilen) ? 100 : 200));
    }
    regel(d);
    d.zeilenende();
    // Twelve grid rows, one per month; row 20 follows below, set apart by a rule above and
    // beneath.
    for (int zeile = 6; zeile <= 17; ++zeile) zeiledrucken(d, g, zeile);
    regel(d);
    d.zeilenende();
    zeiledrucken(d, g, 20);
    regel(d);
    const Druckergebnis ergebnis = d.dokumentbeenden();
    if (!ergebnis.ok) meldung(ergebnis.meldung, "Drucken", Knoepfe::ok, Symbol::ausruf);
}

void sonderzahlungdruckregistrieren() { tablettdienste.sonderzahlungsmonatedrucken = sonderzahlungsmonatedrucken; }

}  // namespace soldara
