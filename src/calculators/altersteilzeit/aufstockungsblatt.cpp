// Page 200: the civil servant's top-up sheet of part-time retirement on the panel. The figures
// are the top-up calculation's (`aufstockungberechnen`, columns 2 to 4 of `Variantentabelle`);
// the sheet lays them out beside the line captions of the main window and offers the two
// percentages to try. What its controls do is the panel's.

#include "calculators/altersteilzeit/aufstockungsblatt.h"

#include <string>

#include "calculators/altersteilzeit/altersteilzeit.h"
#include "calculators/altersteilzeit/angestelltenblatt.h"

#include "calc/dienste.h"
#include "calc/jahreswerte.h"
#include "calc/monatsstand.h"
#include "common/arbeitsstand.h"
#include "common/festkomma.h"
#include "common/monatssatz.h"
#include "common/satzkodierung.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"

namespace soldara {

namespace {

constexpr int seite = 200;

Festkomma v(int spalte, int zeile) { return variantenzelle(spalte, zeile); }

// Caption of one line control of the main window. An unloaded form or a missing control gives an
// empty text, so the sheet can still be built, only with blank captions.
std::string knopftext(int zeile) {
    if (!formulargeladen("form1")) return {};
    const Steuerelement* z = formular("form1").suchen("z", zeile);
    return z ? z->beschriftung() : std::string();
}

// Feeds both the head of column 1 and the tax line of row 23, so the two name the same pair of
// captions.
std::string steuerklassentext() { return trimmen(knopftext(50)) + "  " + trimmen(knopftext(51)); }

// Column B holds cents, column D euros; both show as euros with three blanks behind.
std::string betrag(Festkomma euro) { return zahlformatieren(euro.alsdouble(), "###,##0.00") + "   "; }
std::string anteil(Festkomma prozent) { return zahlformatieren(prozent.alsdouble(), "##0") + " % "; }

// The percentage as the label shows it: no thousands separator, a comma only when needed.
std::string prozenttext(int32_t hunderttausendstel) {
    // The value is in hundred-thousandths of a percent: 6150000 becomes 61.5 and shows as "61,5",
    // 5000000 shows as "50".
    std::string text = zahlformatieren(hunderttausendstel / 100000.0, "");
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

// Fills grid row r from the variant table; b, c and d are the table lines for columns B, C and D.
// A negative line leaves its cell untouched, which is blank because the grid is cleared before the
// rows are written. Only column B is divided by 100, being in cents.
void zeile(Gitter& g, int r, const std::string& text, int b, int c, int d) {
    g.textmatrixsetzen(r, 1, text);
    if (b >= 0) g.textmatrixsetzen(r, 2, betrag(v(2, b) / 100));
    if (c >= 0) g.textmatrixsetzen(r, 3, anteil(v(3, c)));
    if (d >= 0) g.textmatrixsetzen(r, 4, betrag(v(4, d)));
}

// The number shown in column 0 equals the table line the row reads: row 8 gives 2, row 21 gives
// 14, row 23 gives 15, row 32 gives 21. Each range subtracts one more because a thin separator row
// lies between; a separator repeats a neighbour's number. A new row or separator shifts these
// limits.
int zeilennummer(int r) {
    if (r <= 19) return r - 6;
    if (r <= 21) return r - 7;
    if (r <= 26) return r - 8;
    if (r <= 28) return r - 9;
    if (r <= 31) return r - 10;
    return r - 11;
}

}  // namespace

// The calculation must run first, since every amount below is read from the table it fills. The
// grid stays hidden until its last cell is written, and the special case of Land 3 comes after the
// normal rows because it overwrites some of them.
void beamtenblattzeigen() {
    Sanduhr sanduhr;
    dienstaufrufen(rechendienste.aufstockungberechnen);
    Formular& f = tablett();
    f.lagesetzen(bildschirmbreite() - 8200, 0, 8200, 8500);
    const int32_t w = f.breite(), h = f.hoehe();
    // Column steps for the percentage bar (u) and the buttons (b). At a width of 8200 they are
    // 1900 and 1887.
    const int32_t u = (w - 600) / 4, b = (w - 650) / 4;
    const int land = Fallkopf[2];
    // -1 is the set state of this flag. It changes captions only: row 27 for Land 1 and the
    // percentage named in row 29 for Land 0.
    const bool stichtag = stammwerte.atzaltvereinbarung == -1;

    // The percentages. The guarantee is fixed by law for Land 0 from 2011.
    const int32_t leiste = h - 1250;
    const bool garantiewaehlbar = !(land == 0 && arbeitsjahr > 2010);
    auto beschriftung = [&](int i, int32_t links, int32_t breite, const std::string& text) -> Steuerelement& {
        Steuerelement& z = poolfeldzeigen("zeile", i, leiste, links, breite, 300, text);
        z.schriftgroessesetzen(10);
        return z;
    };
    beschriftung(0, 200, u - 250, "Mindestnettogehalt").sichtbarsetzen(garantiewaehlbar);
    beschriftung(1, u, 550, std::to_string(atzaufstockungbeamte) + " %").sichtbarsetzen(garantiewaehlbar);
    Steuerelement& garantie = poolfeldzeigen("ssScroll1", -1, leiste, u + 500, u, 300);
    // The value before the range: a fresh bar stands at 0 and would otherwise raise 69.
    garantie.wertsetzen(atzaufstockungbeamte);
    garantie.grenzensetzen(69, 100);
    garantie.sichtbarsetzen(garantiewaehlbar);
    beschriftung(2, 2 * u + 400, u - 200, "    Teilzeitarbeit");
    beschriftung(3, 3 * u - 100, u - 200, prozenttext(Rechenspalte[3]) + " %");
    // At 7 no bar for the working-time percentage is built here; its label above still shows the
    // calculated value.
    if (Fallkopf[22] < 7) {
        Steuerelement& teilzeit = poolfeldzeigen("ssScroll2", -1, leiste, 3 * u + 400, u, 300);
        // The loop counter steers how the panel treats the bars, so it has to be 0 while the range
        // is set and 1 before the value is assigned. Keep this order.
        schleifenzaehler = 0;
        teilzeit.grenzensetzen(50, 100);
        schleifenzaehler = 1;
        teilzeit.wertsetzen(atzteilzeitprozent);
        // Comes after the bar's value, so the entry ends up equal to the percentage calculated,
        // whatever setting the bar did to it.
        Eingabespalte[3] = Rechenspalte[3];
    }

    const int32_t knopfoben = h - 750;
    const char* knoepfe[] = {"Drucken", "Progression", "H i l f e", "Schließen"};
    // Runs parallel to the captions: the second button from the left is SSCommand5, "Progression".
    // Changing the order of one array needs the same change in the other.
    const int nummern[] = {2, 5, 3, 4};
    for (int k = 0; k < 4; ++k) {
        Steuerelement& knopf = poolfeldzeigen("SSCommand" + std::to_string(nummern[k]), -1, knopfoben,
                                              k == 0 ? 200 : k * b + 250 + 50 * k, b, 300, knoepfe[k]);
        knopf.schriftgroessesetzen(10);
    }
    f.steuer("SSCommand1").sichtbarsetzen(false);
    f.steuer("Text", 1).sichtbarsetzen(false);

    Steuerelement& raster = f.steuer("MSFlexGrid1");
    raster.sichtbarsetzen(false);
    raster.lagesetzen(200, 200, w - 380, h - 1800);
    Schrift arial;
    arial.name = "Arial";
    arial.groesse = 10;
    raster.schriftsetzen(arial);
    Gitter& g = raster.gitter();
    // Also drops the texts of an earlier build; cells skipped by a negative line would otherwise
    // keep old amounts.
    g.leeren();
    g.zeilensetzen(33);
    g.spaltensetzen(5);
    g.festzeilensetzen(6);
    g.festspaltensetzen(1);
    g.bildlaufleistensetzen(Gitter::leisten_keine);
    g.verbindungsartsetzen(Gitter::verbinden_frei);
    g.festfarbesetzen(Farbtabelle[15]);
    const int32_t breite = raster.breite();
    // Percent of the grid's width. They add up to 99, so the columns stay inside the grid, which
    // has no scroll bars.
    const int anteile[] = {4, 47, 20, 10, 18};
    for (int c = 0; c < 5; ++c) g.spaltenbreitesetzen(c, breite * anteile[c] / 100);
    g.zeilenhoehesetzen(0, 350);
    const int32_t hoehe = static_cast<int32_t>(rundengerade(raster.hoehe() / 28.0));
    for (int r = 1; r <= 29; ++r) g.zeilenhoehesetzen(r, hoehe);
    // Separator rows. This has to follow the loop above, which gives rows 1 to 29 the full height.
    for (int r : {1, 6, 20, 22, 26, 28, 31}) g.zeilenhoehesetzen(r, 20);
    // In these rows neighbouring cells with the same text join into one. That is why the title
    // goes into columns 1 to 4 and the text of row 30 into columns 1 and 2.
    for (int r : {0, 1, 2, 3, 23, 24, 25, 26, 27, 28, 29, 30}) g.zeileverbindensetzen(r, true);
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 4; ++c) g.zellausrichtungsetzen(r, c, 2);
    g.zellausrichtungsetzen(2, 1, 0);
    for (int r = 7; r <= 32; ++r) {
        g.zellausrichtungsetzen(r, 0, 2);
        if (r > 29) continue;
        g.zellausrichtungsetzen(r, 1, 0);
        for (int c = 2; c <= 4; ++c) g.zellausrichtungsetzen(r, c, 1);
    }
    for (int r = 7; r <= 32; ++r) g.textmatrixsetzen(r, 0, std::to_string(zeilennummer(r)));
    for (int c = 0; c <= 4; ++c) {
        g.textmatrixsetzen(1, c, " ");
        g.textmatrixsetzen(5, c, " ");
    }

    const std::string titel = atzaufstockungbeamte == 83
                                  ? "Berechnung des Aufstockungsbetrags bei Altersteilzeitarbeit"
                                  : "Altersteilzeitzuschlag auf " + std::to_string(atzaufstockungbeamte) + " % netto";
    for (int c = 1; c <= 4; ++c) g.textmatrixsetzen(0, c, titel);
    g.textmatrixsetzen(2, 1, knopftext(0));
    g.textmatrixsetzen(2, 2, "Vollzeitgehalt");
    g.textmatrixsetzen(2, 3, "Altersteilzeitgehalt");
    g.textmatrixsetzen(2, 4, "Altersteilzeitgehalt");
    g.textmatrixsetzen(3, 1, knopftext(5));
    g.textmatrixsetzen(3, 3, "Anteil");
    g.textmatrixsetzen(3, 4, "Betrag");
    g.textmatrixsetzen(4, 1, steuerklassentext());
    // Column letters A to D over the blanks set before. Together with the row numbers they give
    // the cell names used in captions, such as B17 and D17 in row 25, whose number is 17.
    for (int c = 1; c <= 4; ++c) g.textmatrixsetzen(5, c, std::string(1, static_cast<char>('A' + c - 1)));

    // The pay lines 7 to 19; the kinds the top-up leaves aside say so.
    zeile(g, 7, knopftext(7), 1, 1, 1);
    for (int r = 8; r <= 18; ++r) {
        std::string text = " +  " + knopftext(r);
        if (r == 10) text = " +  VWL (hier unberücksichtigt)";
        if (r == 16) text = " +  Ü.Std.Verg.(hier unberücksichtigt)";
        zeile(g, r, text, r - 6, r - 6, r - 6);
    }
    // Overwrites the share just written by the loop, so it must stay behind it.
    if (Fallkopf[3] == 3) g.textmatrixsetzen(8, 3, " 100 % ");
    zeile(g, 19, " +  Einm.Z. (hier unberücksichtigt)", 13, 13, 13);
    zeile(g, 21, " = Maßgebl. " + knopftext(20), 14, -1, 14);

    // Land 1 from 2010 takes the average net of five years; the taxes at full time do not count.
    const bool fuenfjahresnetto = land == 1 && arbeitsjahr > 2009;
    // Fallkopf[20] counts months from 0, so in 2008 the caption changes from February on; January
    // 2008 still names the rates. Only the caption depends on this, not the amounts.
    const bool ohnekirche = land == 5 && (arbeitsjahr > 2008 || (arbeitsjahr == 2008 && Fallkopf[20] > 0));
    zeile(g, 23, " -   " + steuerklassentext(), fuenfjahresnetto ? -1 : 15, -1, 15);
    zeile(g, 24, " -   " + knopftext(35), fuenfjahresnetto ? -1 : 16, -1, 16);
    zeile(g, 25, ohnekirche ? " -   Kirchensteuer hier unberücksichtigt" : " -   Kirchensteuer (B17=8%,D17=individ.)",
          fuenfjahresnetto ? -1 : 17, -1, 17);
    // The average caption needs the old agreement as well, while the blank tax cells of column B
    // depend on Land and year alone.
    zeile(g, 27, fuenfjahresnetto && stichtag ? "NETTOBESOLDUNG Ø aus 5 Jahren" : " = FIKTIVES VOLLZEIT-NETTOGEHALT", 18, -1, 18);
    std::string davon = "      davon " + std::to_string(atzaufstockungbeamte) + " %";
    // Land 0 takes its caption from year and agreement instead of the chosen percentage: 2011
    // without the old agreement reads 80 %, with it 83 %.
    if (land == 0) davon = arbeitsjahr >= 2011 && !stichtag ? "      davon 80 %" : "      davon 83 %";
    zeile(g, 29, davon, 19, -1, -1);
    const std::string aufstockung = " + Aufstockung (steuerfrei mit Progressionsvorbehalt)";
    zeile(g, 30, aufstockung, -1, -1, 20);
    // The same text again in column B, so that the long caption joins across both cells.
    g.textmatrixsetzen(30, 2, aufstockung);
    zeile(g, 32, " = GARANTIERTES NETTOGEHALT", -1, -1, 21);
    // The guaranteed share in B19 and the net reached in D21 get the same colour, as they are the
    // two figures to compare; the top-up between them stands out in another.
    g.zellhintergrundsetzen(29, 2, rgbfarbe(255, 192, 255));
    g.zellhintergrundsetzen(32, 4, rgbfarbe(255, 192, 255));
    g.zellhintergrundsetzen(30, 4, rgbfarbe(255, 255, 0));

    // The federal 20 % supplement replaces the guarantee.
    if (land == 3 && Fallkopf[22] == 7 && arbeitsjahr > 2010) {
        // Height 0 hides the net and guarantee lines, though their texts stay in the grid for
        // anyone reading it. Row 30 is then numbered 15, because the last visible line before it,
        // row 21, is number 14.
        for (int r : {23, 24, 25, 26, 27, 28, 29, 32}) g.zeilenhoehesetzen(r, 0);
        g.textmatrixsetzen(30, 0, "15");
        const std::string zuschlag = " + 20 % ATZ-Zuschlag (str.frei mit Progressionsvorbehalt)";
        g.textmatrixsetzen(30, 1, zuschlag);
        g.textmatrixsetzen(30, 2, zuschlag);
        for (int i = 0; i <= 4; ++i) f.steuer("zeile", i).sichtbarsetzen(false);
        garantie.sichtbarsetzen(false);
    }

    raster.sichtbarsetzen(true);
    f.steuer("Label1").sichtbarsetzen(false);
    f.zeigen();
    seitencode = seite;
}

void aufstockungsblattregistrieren() {
    tablettdienste.beamtenblattzeigen = beamtenblattzeigen;
    tablettdienste.angestelltenblattzeigen = angestelltenblattzeigen;
    // The row icon of line 42: each sheet from its own calculation of the month.
    hauptdienste.atzblattzeigen = [](int blatt) {
        tablettleeren();
        if (blatt == seite) {
            seitencode = seite;
            beamtenblattzeigen();
            return;
        }
        atzberechnen();
        angestelltenblattzeigen();
    };
}

}  // namespace soldara
