/*
 * Draws the employees' part-time-retirement statement as one grid of 51 rows and 15 columns, with
 * a scroll bar and seven buttons above it. The amounts come straight from the variant table, which
 * must be filled beforehand, since nothing is calculated here beyond formatting. Two small maps
 * tie the layout together: one gives the variant behind a grid column, the other the table row
 * behind a grid row. Captions are borrowed from the labels of form1. Texts and colours are laid
 * down in layers, general ones first and exceptions after them, so the order of the blocks decides
 * what is finally seen.
 */
#include "calculators/altersteilzeit/angestelltenblatt.h"

#include <string>
#include <utility>

#include "calc/jahreswerte.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/festkomma.h"
#include "common/monatssatz.h"
#include "common/satzkodierung.h"
#include "mainwindow/rechenblatt.h"
#include "panel/tablett.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"

namespace soldara {

namespace {

constexpr int seite = 199;
constexpr int32_t weiss = 15, gelb = 14, hellrot = 12, magenta = 13, gruen = 10, schwarz = 0;

// Gives an empty string when form1 is not loaded or has no element z with this index, so the
// captions built from it lose that part instead of failing.
std::string knopftext(int zeile) {
    if (!formulargeladen("form1")) return {};
    const Steuerelement* z = formular("form1").suchen("z", zeile);
    return z ? z->beschriftung() : std::string();
}
std::string getrimmt(int zeile) { return trimmen(knopftext(zeile)); }

// A number as label text: the shortest decimal with a comma.
std::string zahltext(double wert) {
    std::string text = zahlformatieren(wert, "");
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

// Table amounts are in cents: 123456 reaches the formatter as 1234.56.
std::string betrag(Festkomma cent) { return zahlformatieren((cent / 100).alsdouble(), "###,##0.00"); }

// The variant shown in each grid column (0: none).
constexpr int variante[15] = {0, 0, 0, 1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0};

// The table row a grid row shows, -1 for none.
int tabellenzeile(int r) {
    // The offset grows by one with each thin separator row passed: row 20 shows table row 12, row
    // 22 shows 13 and row 24 shows 14. The separators 21, 23, 33, 44 and 48 have no table row and
    // give -1.
    if (r >= 8 && r <= 20) return r - 8;
    if (r == 22) return 13;
    if (r >= 24 && r <= 32) return r - 10;
    if (r >= 34 && r <= 41) return r - 11;
    // Row 42 is out of sequence. It takes table row 37, and row 43 goes on with 31 where row 41
    // stopped at 30.
    if (r == 42) return 37;
    if (r == 43) return 31;
    if (r >= 45 && r <= 47) return r - 13;
    if (r == 49) return 35;
    return -1;
}

// The number printed in column 0, which runs on without gaps: row 20 is 13, row 22 is 14, row 24
// is 15 and row 49 is 37. A separator row would repeat a neighbour's number (21 also gives 13), so
// the caller has to skip those rows.
int zeilennummer(int r) {
    if (r <= 20) return r - 7;
    if (r <= 23) return r - 8;
    if (r <= 33) return r - 9;
    if (r <= 43) return r - 10;
    if (r <= 48) return r - 11;
    return r - 12;
}

// Free merging joins neighbouring cells of equal text, so writing the caption into both columns
// makes it one wide cell in a row that has merging switched on.
void beide(Gitter& g, int r, const std::string& text) {
    g.textmatrixsetzen(r, 1, text);
    g.textmatrixsetzen(r, 2, text);
}

}  // namespace

void angestelltenblattzeigen() {
    Sanduhr sanduhr;
    Formular& f = tablett();
    f.lagesetzen(0, 0, bildschirmbreite(), bildschirmhoehe() - 600);
    const int32_t w = f.breite();
    // The bar is 13 units wide: two for the scroll bar, two for each of four buttons and one for
    // each of three. With a width of 13500 a unit is 1000, and the last button runs from 12400 to
    // 13400.
    const int32_t u = (w - 500) / 13;
    const int pct = atzaufstockungangestellte;

    Steuerelement& bar = poolfeldzeigen("ssScroll1", -1, 50, 50, 2 * u, 300);
    // The value before the range: a fresh bar stands at 0 and would otherwise raise 69.
    bar.wertsetzen(pct);
    bar.grenzensetzen(69, 100);
    struct Knopf { const char* name; int32_t links, breite; const char* text; };
    const Knopf knoepfe[] = {
        {"SSCommand6", 2 * u + 100, 2 * u, "Progression"},   {"SSCommand1", 4 * u + 150, 2 * u, "Erstattungen"},
        {"SSCommand5", 6 * u + 200, 2 * u, "Berechnung drucken"}, {"SSCommand2", 8 * u + 250, 2 * u, "Hinweis drucken"},
        {"SSCommand7", 10 * u + 300, u, "Export"},           {"SSCommand3", 11 * u + 350, u, "H i l f e"},
        {"SSCommand4", 12 * u + 400, u, "Schließen"},
    };
    for (const Knopf& k : knoepfe) poolfeldzeigen(k.name, -1, 50, k.links, k.breite, 300, k.text).schriftgroessesetzen(10);
    f.steuer("Text", 1).sichtbarsetzen(false);

    Steuerelement& raster = f.steuer("MSFlexGrid1");
    Gitter& g = raster.gitter();
    // The control is fetched again at each display, so texts and cell formats of an earlier one
    // have to go before the new layers are set.
    g.leeren();
    g.zellformateleeren();
    raster.hinweistextsetzen("  Anklicken unterhalb der Zeile 13 schließt das Fenster.  ");
    raster.sichtbarsetzen(false);
    {
        // The lock lasts until the closing brace of this block and is therefore released before
        // the grid is made visible again.
        Neuzeichnensperre sperre;
        g.bildlaufleistensetzen(Gitter::leisten_senkrecht);
        Schrift arial;
        arial.name = "arial";
        arial.groesse = 8;
        raster.schriftsetzen(arial);
        g.verbindungsartsetzen(Gitter::verbinden_frei);
        raster.lagesetzen(0, 400, w, f.hoehe() - 600);
        g.zeilensetzen(51);
        g.spaltensetzen(15);
        // Eight header rows and three caption columns: the amounts start at row 8, column 3, and
        // the fixed indices further down rely on that.
        g.festzeilensetzen(8);
        g.festspaltensetzen(3);
        g.festfarbesetzen(Farbtabelle[2]);
        // Columns 6 and 10 are thin dividers between the three blocks and column 14 has no width.
        // The shares add up to 0.993, which leaves a small margin at the right.
        const double anteile[15] = {0.025, 0.23, 0.02, 0.084, 0.045, 0.084, 0.002, 0.083, 0.083, 0.083, 0.002, 0.084, 0.084, 0.084, 0};
        for (int c = 0; c < 15; ++c) g.spaltenbreitesetzen(c, static_cast<int32_t>(w * anteile[c]));
        // 43 rows share this height: rows 2 to 50 without the five thin ones and the hidden row
        // 50. The 490 covers row 0 (330), the six thin rows (90) and the 50 added to the final
        // height.
        const int32_t h = (raster.hoehe() - 490) / 43;
        for (int r = 2; r <= 50; ++r) g.zeilenhoehesetzen(r, h);
        g.zeilenhoehesetzen(0, 330);
        // Has to follow the loop over rows 2 to 50, which would otherwise give the thin rows and
        // row 50 the full height again.
        for (int r : {1, 21, 23, 33, 44, 48}) g.zeilenhoehesetzen(r, 15);
        g.zeilenhoehesetzen(50, 0);
        int32_t summe = 0;
        // The division above drops a remainder, so the grid is fitted to the sum of its real row
        // heights.
        for (int r = 0; r <= 50; ++r) summe += g.zeilenhoehe(r);
        raster.hoehesetzen(summe + 50);

        for (int r = 2; r <= 8; ++r)
            for (int c = 3; c <= 13; ++c) g.zellausrichtungsetzen(r, c, 2);
        for (int r = 8; r <= 50; ++r) {
            g.zellausrichtungsetzen(r, 0, 2);
            g.zellausrichtungsetzen(r, 1, 0);
            g.zellausrichtungsetzen(r, 2, 0);
            for (int c = 3; c <= 13; ++c) {
                g.zellausrichtungsetzen(r, c, 1);
                g.zellschriftgroessesetzen(r, c, 8);
            }
        }
        // Rows 8 to 20 stay unmerged because equal amounts or texts in neighbouring columns would
        // run together there. Row 42 is unmerged too and so gets its caption in column 1 only.
        for (int r = 0; r <= 50; ++r) g.zeileverbindensetzen(r, (r <= 7 || r >= 21) && r != 42);
        for (int r = 8; r <= 49; ++r) {
            for (int c : {3, 4, 5}) g.zellhintergrundsetzen(r, c, grundfarbe(weiss));
            for (int c : {7, 8, 9}) g.zellhintergrundsetzen(r, c, grundfarbe(gelb));
            for (int c : {11, 12, 13}) g.zellhintergrundsetzen(r, c, Farbtabelle[16]);
        }
        for (int r : {0, 2, 3, 4, 5, 6, 7})
            for (int c = 0; c <= 2; ++c) g.zellhintergrundsetzen(r, c, grundfarbe(weiss));

        // Title and header block.
        const std::string titel = pct == 83 ? "Altersteilzeitgehalt nach dem TV ATZ vom 5.5.1998 i.d.F. vom 15.3.1999"
                                            : "Altersteilzeitgehalt mit Mindestnettogehalt von " + std::to_string(pct) + " %";
        for (int c = 3; c <= 13; ++c) {
            g.textmatrixsetzen(0, c, titel);
            g.zellfettsetzen(0, c, true);
            g.zellschriftgroessesetzen(0, c, 12);
            g.zellausrichtungsetzen(0, c, 2);
        }
        for (int c = 0; c <= 13; ++c) g.textmatrixsetzen(1, c, " ");
        const std::string neun(9, ' ');
        std::string zeile7;
        const int zvk = Fallkopf[41];
        // Codes below 401 are the rate in hundredths of a percent: 141 prints as 1,41 %. For a
        // code above 403 the header line stays empty.
        if (zvk < 401) zeile7 = neun + "AN-Anteil ATV-Betriebsrente " + zahltext(zvk / 100.0) + " %";
        else if (zvk == 401 || zvk == 402) zeile7 = neun + "AN-Anteil ATV-Betriebsrente lt.Eing.";
        else if (zvk == 403) zeile7 = neun + "RG-Beitrag in Hamb. 1,25 %";
        const std::string kopf[8] = {
            std::string(7, ' ') + knopftext(0),
            "",
            neun + knopftext(5),
            neun + getrimmt(50) + "   " + getrimmt(51),
            neun + knopftext(36),
            neun + getrimmt(52) + " " + getrimmt(53),
            neun + "AG-Anteil ATV-Betriebsrente " + zahltext(arbeitgeberumlagesatz.alsdouble()) + " %",
            zeile7,
        };
        for (int r : {0, 2, 3, 4, 5, 6, 7})
            for (int c = 0; c <= 2; ++c) g.textmatrixsetzen(r, c, kopf[r]);
        for (int c = 0; c <= 2; ++c) {
            g.zellfettsetzen(0, c, true);
            g.zellschriftgroessesetzen(0, c, 10);
        }
        for (int c = 3; c <= 5; ++c) g.textmatrixsetzen(2, c, "G   E   H   A   L   T");
        for (int c = 7; c <= 13; ++c)
            g.textmatrixsetzen(2, c, " N    E    B    E    N    R    E    C    H    N    U    N    G    E    N");
        for (int c = 3; c <= 13; ++c) g.zellfettsetzen(2, c, true);
        for (int c = 7; c <= 9; ++c) g.textmatrixsetzen(3, c, "nach dem Altersteilzeitgesetz (AtG)");
        for (int c = 11; c <= 13; ++c) g.textmatrixsetzen(3, c, "nach dem Tarifvertrag über Teilzeitarbeit (TV ATZ)");
        const std::string tv = "Erh.a." + std::to_string(pct) + "% d.Vollzeit-Nettoentgelts";
        struct Kopfzeile { int r; const char* t[9]; };
        const Kopfzeile zeilen[] = {
            {3, {"für Arbeit", "Teil-", "für ", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
            {4, {"in bisherigem", "zeit", "Alters-", "20 % -", "Erh.a.70% d.Vollzeit-Nettoentgelts",
                 "Erh.a.70% d.Vollzeit-Nettoentgelts", Fallkopf[4] == 32 ? "34 % -" : "20 % -", nullptr, nullptr}},
            {5, {"Umfang", "Anteil", "teilzeit-", "Aufstockung", "Pauschaliertes", "Fiktives", "Aufstockung", "Pauschaliertes", "Fiktives"}},
            // Both blocks top up by a share of the Regelarbeitsentgelt, as their row 45 says.
            {6, {"(\"Vollzeit\")", "in %", "arbeit", "vom Regel-", "Vollzeit-", "Teilzeit-", "vom Regel-", "Vollzeit-", "Teilzeit-"}},
            {7, {nullptr, nullptr, nullptr, "arbeitsentgelt", "Nettoentgelt", "Nettoentgelt ", "arbeitsentgelt", "Nettoentgelt", "Nettoentgelt "}},
        };
        // Maps the nine texts of a header line to grid columns, leaving out the dividers 6 and 10.
        // A null text leaves the cell as it is, which keeps the block headings already written in
        // row 3.
        constexpr int kopfspalten[9] = {3, 4, 5, 7, 8, 9, 11, 12, 13};
        for (const Kopfzeile& k : zeilen)
            for (int i = 0; i < 9; ++i)
                if (k.t[i]) g.textmatrixsetzen(k.r, kopfspalten[i], k.t[i]);
        g.textmatrixsetzen(4, 12, tv);
        g.textmatrixsetzen(4, 13, tv);

        // Line numbers and the gross lines with their categories.
        for (int r = 8; r <= 50; ++r)
            if (r != 21 && r != 23 && r != 33 && r != 44 && r != 48) g.textmatrixsetzen(r, 0, std::to_string(zeilennummer(r)));
        g.textmatrixsetzen(8, 1, knopftext(7));
        // Captions lag one behind the rows: row 9 takes label 8 and row 20 takes label 19.
        for (int r = 9; r <= 20; ++r) g.textmatrixsetzen(r, 1, " + " + knopftext(r - 1) + " :");
        for (int r = 8; r <= 20; ++r) {
            g.textmatrixsetzen(r, 2, atzkategorietext(atzmerker[static_cast<size_t>(r - 8)]));
            g.zellausrichtungsetzen(r, 2, 2);
            g.zellfettsetzen(r, 2, true);
            g.zellhintergrundsetzen(r, 2, grundfarbe(weiss));
            const bool klickbar = (r >= 11 && r <= 17) || r == 20;
            g.zellvordergrundsetzen(r, 2, grundfarbe(klickbar ? hellrot : schwarz));
        }

        // The captions below.
        const std::string zwanzig(20, ' '), fuenfundzwanzig(25, ' ');
        for (int r : {21, 23, 33, 44, 48}) beide(g, r, " ");
        beide(g, 22, " = " + knopftext(20));
        beide(g, 24, zwanzig + "Steuerpflichtige Sachbezüge");
        beide(g, 25, zwanzig + (Fallkopf[23] != 0 ? "Steuerl. Hinzurechnungsbetrag" : "Steuerfreibetrag"));
        beide(g, 26, zwanzig + "ATV-pfl. Entgelt");
        beide(g, 27, zwanzig + "ATV-Umlage des AG");
        beide(g, 28, fuenfundzwanzig + "davon steuerpfl. beim AN");
        beide(g, 29, fuenfundzwanzig + "davon soz.vers.pflichtig");
        beide(g, 30, zwanzig + "Steuerpfl. Entgelt");
        beide(g, 31, zwanzig + "SV-beitragspfl. Entgelt");
        beide(g, 32, zwanzig + "maßgeblicher Betrag");
        beide(g, 34, " - " + getrimmt(50) + " " + getrimmt(51) + " :");
        beide(g, 35, " - " + knopftext(35) + " :");
        beide(g, 36, " - KiSt. 8 % bzw. " + knopftext(36));
        beide(g, 37, " - KV=14,30%/2 bzw. " + knopftext(53));
        for (int r = 38; r <= 41; ++r) beide(g, r, " - " + knopftext(r));
        g.textmatrixsetzen(42, 1, " - " + knopftext(26));
        beide(g, 43, " = NETTOGEHALT :");
        beide(g, 45, " + 20 %-Aufstockung v.Regelarbeitsentgelt (AtG)");
        beide(g, 46, " + Aufstockung -> 70% d. Vollzeit-Nettogehalts(AtG)");
        beide(g, 47, " + Aufstockung -> " + std::to_string(pct) + "% d. Vollzeit-Nettogehalts (TV)");
        beide(g, 49, " = A U S Z A H L U N G");

        // The amounts of the nine variants.
        for (int c = 3; c <= 13; ++c) {
            const int v = variante[c];
            if (v == 0) continue;
            for (int r = 8; r <= 49; ++r) {
                const int t = tabellenzeile(r);
                if (t < 0 || (v == 2 && r == 22)) continue;
                // Variant 2 holds the part-time shares, in hundredths of a percent: 5000 prints as
                // 50 %. Its sum row 22 is skipped above, as a total of percentages says nothing.
                if (v == 2 && r <= 20)
                    g.textmatrixsetzen(r, c, zahlformatieren((variantenzelle(v, t) / 100).alsdouble(), "###,##0") + " %");
                else
                    g.textmatrixsetzen(r, c, betrag(variantenzelle(v, t)));
            }
        }
        // What a variant does not compute stays empty.
        auto leer = [&g](int r, std::initializer_list<int> spalten) {
            // Must run after the amounts, because it wipes texts the loop has just written and
            // replaces the block colour with white. After all the calls column 4 shows nothing
            // below row 20.
            for (int c : spalten) {
                g.textmatrixsetzen(r, c, "");
                g.zellhintergrundsetzen(r, c, grundfarbe(weiss));
            }
        };
        for (int r : {22, 24, 26, 27, 28, 29, 31}) leer(r, {4});
        for (int r : {25, 30}) leer(r, {4, 7, 11});
        leer(32, {3, 4, 5, 9, 13});
        for (int r = 34; r <= 43; ++r) leer(r, {4, 7, 11});
        leer(45, {3, 4, 8, 12});
        leer(46, {3, 4, 5, 7, 11, 12, 13});
        leer(47, {3, 4, 7, 9, 11});
        // Only the columns for the phase itself and the two notional part-time months (5, 9 and
        // 13) keep a payout.
        leer(49, {3, 4, 7, 8, 11, 12});
        // Changes the background only: the amounts left in column 8 of rows 46 and 47 stay
        // readable on white.
        for (int r = 46; r <= 50; ++r)
            for (int c : {7, 8, 11}) g.zellhintergrundsetzen(r, c, grundfarbe(weiss));
        // The highlights come last so that neither the block colours nor the whitening covers
        // them.
        for (auto [r, c] : {std::pair{45, 5}, std::pair{45, 11}, std::pair{45, 13}, std::pair{47, 5}, std::pair{47, 13}})
            g.zellhintergrundsetzen(r, c, grundfarbe(magenta));
        g.zellhintergrundsetzen(49, 5, grundfarbe(gruen));

        if (Fallkopf[8] > 0 && Fallkopf[3] > 0) {
            g.textmatrixsetzen(9, 4, "bes.Ber");
            g.textmatrixsetzen(19, 4, "bes.Ber");
            if (Fallkopf[18] < 7) g.textmatrixsetzen(19, 4, "Ber.");
        }
    }
    raster.sichtbarsetzen(true);
    f.steuer("Label1").sichtbarsetzen(false);
    f.zeigen();
    // Set at the very end, so whatever reads the page code while the sheet is being built still
    // finds the previous value.
    seitencode = seite;
}

}  // namespace soldara
