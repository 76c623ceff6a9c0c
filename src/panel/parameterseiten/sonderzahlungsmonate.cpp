// Page 555: a civil servant's annual special payment month by month for the working year, by the
// law of the employer chosen in the list, at full or at part time. The table is computed anew
// from the case's saved months at every choice; the page stores nothing. A click on a month row
// shows that month of the case; "Drucken" prints the table as the grid shows it.

#include <string>

#include "calc/jahreswerte.h"
#include "calc/sonderzahlung.h"
#include "calc/sonderzahlungsmonate.h"
#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "panel/parameterseiten/parametergitter.h"
#include "panel/parameterseiten/parameterseiten.h"
#include "panel/seitenaufruf.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/zahlformat.h"
#include "storage/speicherdienste.h"

namespace soldara {

namespace {

// Lays out the grid, then fills it whenever a list is clicked. sonderzahlungsmonateseitezeigen
// places controls, headings and colours and fills the two lists. A click on either list runs
// tabelleberechnen, which hands employer, time basis and December basis to the calculation;
// sonderzahlungsmonategitterfuellen then copies the shared table, read through variantenzelle,
// into the grid. That last step takes no arguments and relies on shared state, so the calculation
// has to run before it. sonderzahlungsmonateregistrieren ties the clicks to these functions.
constexpr int seite = 555;
// Rows 0 to 5 are headings, 6 to 17 the months, 18 and 19 separators. The sum row is therefore the
// last of the 21 rows.
constexpr int summenzeile = 20;

// Indexed by grid column first, then by heading row. Neighbouring columns repeat a text on
// purpose, so that the grid can merge them into one heading.
constexpr const char* kopf[10][6] = {
    {"Monat", "", "", "", "", ""},
    {"Maßgebliche Besoldung", "Gehalt", "ohne", "Familien-", "zuschlag", "EURO"},
    {"Maßgebliche Besoldung", "Gehalt", "ohne", "Familien-", "zuschlag", "zu % "},
    {"Maßgebliche Besoldung", "Familien-", "zuschlag", " ", " ", "EURO"},
    {"Maßgebliche Besoldung", "Familien-", "zuschlag", " ", " ", "zu %"},
    {"Zusätzliche Anteile", "Kinderzuschläge", "Fest-", "betrag", "je Kind", "EURO"},
    {"Zusätzliche Anteile", "Kinderzuschläge", " ", " ", "", "Anzahl"},
    {"Zusätzliche Anteile", "Sonstiger", "Fest-", "betrag", " ", "EURO"},
    {"Ergebnis", "aus den", "Spalten", "links", "", "EURO"},
    {"Auszahlung", "im Monat", "", "", "", "EURO"},
};
constexpr const char* monate[] = {"Januar", "Februar", "März", "April", "Mai ", "Juni", "Juli",
                                  "August", "September", "Oktober", "November", "Dezember"};
// The shares add up to 99, so the columns stay just inside the grid's width.
constexpr int spaltenprozent[10] = {10, 11, 6, 9, 6, 10, 7, 12, 14, 14};

// Rows 1 to 12 are the months, row 13 the totals. Columns 1, 4, 10, 11 and 12 hold cents, 2 and 5
// percentages, 7 euros and 8 a count, so each needs its matching formatter.
Festkomma tabelle(int monat, int spalte) { return variantenzelle(monat, spalte); }
bool positiv(Festkomma f) { return f > Festkomma{}; }

std::string betrag(double wert) { return "   " + zahlformatieren(wert, "###,##0.00"); }
std::string cent(Festkomma f) { return betrag(f.alsdouble() / 100.0); }

// The employer of the list entry; both federal entries are the Federation's record, which the
// monthly calculation uses.
int slotzu(int eintrag) { return eintrag == 3 || eintrag == 17 ? 17 : eintrag; }

bool dezemberabzug() {
    return stammsatz.rechtsmerker.size() >= 12 && stammsatz.rechtsmerker[11] == 'j' && jahresbezugsumme > 0;
}

// The table for the employer and basis the two lists show.
void tabelleberechnen() {
    const int eintrag = tablettfeld("combo", 1).listenindex();
    // A list without a selection is ignored and leaves the grid as it was.
    if (eintrag < 0 || eintrag > 17) return;
    Sonderzahlungsmonatsangaben angaben;
    angaben.slot = slotzu(eintrag);
    angaben.teilzeit = tablettfeld("combo", 2).listenindex() == 1;
    angaben.dezemberabzugsbasis = Festkomma::ausdouble(jahresbezugsumme);
    sonderzahlungsmonatetabelle(angaben);
    sonderzahlungsmonategitterfuellen();
}

// A click on a month row shows that month of the case on the main window.
void monatklick(Gitter& g) {
    const int r = g.zeile();
    // Clicks on headings, separators and the sum row do nothing.
    if (r < 6 || r > 17) return;
    // The case header counts months from 0, monatsnummer from 1: row 8, March, gives 2 and 3. Both
    // are set before the display services run.
    Fallkopf[20] = static_cast<int16_t>(r - 6);
    monatsnummer = r - 5;
    tablettschliessen();
    dienstaufrufen(speicherdienste.monatanzeigen);
    dienstaufrufen(speicherdienste.markierungenanzeigen);
}

}  // namespace

void sonderzahlungsmonategitterfuellen() {
    Steuerelement& gf = tablettgitterfeld();
    Gitter& g = gf.gitter();
    gf.sichtbarsetzen(false);
    for (int m = 1; m <= 12; ++m) {
        const int z = m + 5;
        // A failed condition writes an empty text instead of skipping the cell, so no figure of
        // the previously chosen employer remains.
        auto setzen = [&](int spalte, bool bedingung, const std::string& text) { g.textmatrixsetzen(z, spalte, bedingung ? text : ""); };
        // The pay base appears only beside a percentage that is not zero; a base that earns
        // nothing in that month stays blank.
        setzen(1, tabelle(m, 2) != Festkomma{} && positiv(tabelle(m, 1)), cent(tabelle(m, 1)));
        setzen(2, positiv(tabelle(m, 2)), betrag(tabelle(m, 2).alsdouble()));
        setzen(3, tabelle(m, 5) != Festkomma{} && positiv(tabelle(m, 4)), cent(tabelle(m, 4)));
        setzen(4, positiv(tabelle(m, 5)), betrag(tabelle(m, 5).alsdouble()));
        setzen(5, positiv(tabelle(m, 7)), betrag(tabelle(m, 7).alsdouble()));
        setzen(6, tabelle(m, 7) != Festkomma{} && positiv(tabelle(m, 8)), "   " + zahlformatieren(tabelle(m, 8).alsdouble(), "###"));
        setzen(7, positiv(tabelle(m, 10)), cent(tabelle(m, 10)));
        setzen(8, positiv(tabelle(m, 11)), cent(tabelle(m, 11)));
        setzen(9, positiv(tabelle(m, 12)), cent(tabelle(m, 12)));
    }
    // December's "Sonstiger" shows the federal deduction, unless a fixed amount is paid there.
    if (!positiv(tabelle(12, 10)) && dezemberabzug()) g.textmatrixsetzen(17, 7, betrag(-0.0085 * jahresbezugsumme / 100.0));

    // Cleared first because the writes below are conditional and would otherwise leave old totals
    // standing.
    for (int s = 1; s <= 9; ++s) g.textmatrixsetzen(summenzeile, s, "");
    const int land = Fallkopf[2];
    if (land != 9 && land != 14) {
        if (tabelle(12, 2) != Festkomma{} && positiv(tabelle(13, 1))) g.textmatrixsetzen(summenzeile, 1, cent(tabelle(13, 1)));
        if (tabelle(12, 5) != Festkomma{} && positiv(tabelle(13, 4))) g.textmatrixsetzen(summenzeile, 3, cent(tabelle(13, 4)));
        // Grid columns 7 to 9 show table columns 10 to 12, hence the offset of 3.
        for (int s = 7; s <= 9; ++s)
            if (positiv(tabelle(13, s + 3))) g.textmatrixsetzen(summenzeile, s, cent(tabelle(13, s + 3)));
    }
    gf.sichtbarsetzen(true);
}

void sonderzahlungsmonateseitezeigen() {
    Formular& f = tablett();
    const int32_t w = f.breite(), h = f.hoehe();
    // Seven equal units between margins of 50: two for the employer list, one for the basis, one
    // for each of the four buttons. A width of 14100 gives units of 2000, and the buttons start at
    // 6050.
    const int32_t einheit = (w - 100) / 7;
    const auto knopfhoehe = static_cast<int32_t>(ganzgerade(0.04 * h));
    f.hintergrundfarbesetzen(rgbfarbe(239, 255, 239));
    Steuerelement& arbeitgeber = tablettfeld("combo", 1);
    arbeitgeber.lagesetzen(50, 0, 2 * einheit, arbeitgeber.hoehe());
    Steuerelement& basis = tablettfeld("combo", 2);
    basis.lagesetzen(50 + 2 * einheit, 0, einheit, basis.hoehe());
    const char* knoepfe[][2] = {{"SSCommand2", "Vorgabewerte"}, {"SSCommand1", "Hilfe"}, {"SSCommand3", "Drucken"}, {"SSCommand4", "Schließen"}};
    for (int i = 0; i < 4; ++i) knopfsetzen(knoepfe[i][0], knoepfe[i][1], 50 + (3 + i) * einheit, 0, einheit, knopfhoehe);

    // fallnummer counts from 1; outside the list of names the title simply has an empty name.
    const std::string name = fallnummer >= 1 && static_cast<size_t>(fallnummer) <= fallnamen.size() ? trimmen(fallnamen[static_cast<size_t>(fallnummer - 1)]) : "";
    const int32_t titeloben = knopfhoehe + 50;
    Steuerelement& titel = zeilesetzen(0, "Sonderzahlungen für " + name + " im Jahr " + std::to_string(arbeitsjahr), 0, titeloben, w, 450);
    titel.ausrichtungsetzen(2);
    titel.schriftgroessesetzen(16);
    titel.fettsetzen(true);
    titel.vordergrundfarbesetzen(rgbfarbe(102, 204, 136));

    Steuerelement& gf = tablettgitterfeld();
    Gitter& g = gitteranlegen(21, 10, 1, 1);
    g.bildlaufleistensetzen(Gitter::leisten_keine);
    const int32_t oben = titeloben + titel.hoehe() + 50;
    const int32_t breite = w - 100;
    // Rows 18 and 19 are thin separators; the sum row is a little higher than the others.
    const auto zeilenhoehe = static_cast<int32_t>((h - oben - 100 - 20) / 19.2);
    // Eighteen normal rows and a sum row of 1.2 make the divisor 19.2. The product comes before
    // the division, since 6 / 5 alone would be 1 in integers: 300 becomes 360.
    for (int z = 0; z < 21; ++z) g.zeilenhoehesetzen(z, z == 18 || z == 19 ? 10 : z == summenzeile ? zeilenhoehe * 6 / 5 : zeilenhoehe);
    int32_t hoehe = 0;
    // The height is added up from the rows as set, so the rounding down above leaves no gap under
    // the sum row.
    for (int z = 0; z < 21; ++z) hoehe += g.zeilenhoehe(z);
    gf.lagesetzen(50, oben, breite, hoehe + 60);
    for (int s = 0; s < 10; ++s) g.spaltenbreitesetzen(s, breite * spaltenprozent[s] / 100);
    g.verbindungsartsetzen(Gitter::verbinden_frei);
    // Row 5 is left out of the merging; otherwise the equal "EURO" cells of columns 7 to 9 would
    // run together.
    for (int z = 0; z <= 4; ++z) g.zeileverbindensetzen(z, true);
    for (int s = 0; s < 10; ++s)
        for (int z = 0; z <= 5; ++z) {
            g.textmatrixsetzen(z, s, kopf[s][z]);
            g.zellausrichtungsetzen(z, s, s == 0 ? 0 : 2);
        }
    for (int m = 0; m < 12; ++m) g.textmatrixsetzen(m + 6, 0, monate[m]);
    g.textmatrixsetzen(summenzeile, 0, "Summe");
    const int32_t toene[] = {rgbfarbe(255, 255, 221), rgbfarbe(238, 255, 221), rgbfarbe(221, 255, 221),
                             rgbfarbe(204, 255, 221), rgbfarbe(187, 255, 221), rgbfarbe(170, 255, 221)};
    // Columns 1 to 6 share a tone in pairs, while 7, 8 and 9 take tones 3, 4 and 5.
    auto ton = [&](int s) { return s <= 2 ? toene[0] : s <= 4 ? toene[1] : s <= 6 ? toene[2] : toene[s - 4]; };
    // The heading rows below the first are tinted, then every second month from February (row 7)
    // to December (row 17).
    for (int z : {1, 2, 3, 4, 5, 7, 9, 11, 13, 15, 17})
        for (int s = 1; s <= 9; ++s) g.zellhintergrundsetzen(z, s, ton(s));
    gf.hintergrundfarbesetzen(rgbfarbe(254, 254, 254));
    g.festfarbesetzen(rgbfarbe(239, 255, 239));
    g.gitterlinienfarbesetzen(rgbfarbe(102, 204, 136));
    gf.sichtbarsetzen(true);

    arbeitgeber.listeleeren();
    // An entry's position must equal its employer number, because tabelleberechnen passes the list
    // index on as that number.
    for (int land = 0; land <= 17; ++land) arbeitgeber.eintraghinzufuegen(landname(land));
    basis.listeleeren();
    basis.eintraghinzufuegen("bei Vollzeit");
    basis.eintraghinzufuegen("bei Teilzeit");
    arbeitgeber.sichtbarsetzen(true);
    basis.sichtbarsetzen(true);
    // An employer number outside the list falls back to the first entry.
    arbeitgeber.listenindexsetzen(Fallkopf[2] >= 0 && Fallkopf[2] <= 17 ? Fallkopf[2] : 0);
    basis.listenindexsetzen(0);
}

void sonderzahlungsmonateregistrieren() {
    feldzweig(seite, "combo", Poolereignis::klick, [](Steuerelement& feld) {
        if (feld.index() == 1 || feld.index() == 2) tabelleberechnen();
    });
    klickzweig(seite, "SSCommand2", [] {
        // The page code is set before the call, which takes no page argument; 500 is the page
        // where the payment rules are edited.
        seitencode = 500;
        tablettseitezeigen();
    });
    klickzweig(seite, "SSCommand1", sonderzahlungsgesetzoeffnen);
    klickzweig(seite, "SSCommand3", [] { tablettdienstausfuehren(tablettdienste.sonderzahlungsmonatedrucken); });
    klickzweig(seite, "SSCommand4", seiteschliessen);
    feldzweig(seite, "MSFlexGrid1", Poolereignis::klick, [](Steuerelement& feld) { monatklick(feld.gitter()); });
}

}  // namespace soldara
