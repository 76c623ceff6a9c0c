/*
 * Draws three worksheets that show how one stored amount grows from pay rise to pay rise. Each
 * builder lays out the grid, writes fixed row labels, has tvoedkette or tvlkette compute the
 * amounts and then marks the cell gueltigezelle names for the current year and month. The case
 * comes from shared state (stammwerte, Fallkopf, arbeitsjahr, ostgebiet), which is read here and
 * not changed. The TV-L sheet also reads end steps from pay-table files and hides the rows and
 * columns that do not fit the case. Labels and amounts meet by row number alone, so both sides
 * must change together.
 */
#include "panel/endstufenblaetter.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calc/monatsstand.h"
#include "calc/tarifwerte.h"
#include "common/arbeitsstand.h"
#include "common/tarifsatz.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "panel/endstufenketten.h"
#include "panel/seitenaufruf.h"
#include "panel/seitengitter.h"
#include "panel/tablett.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"

namespace soldara {

namespace {

// Used twice on a sheet: for the whole start row 3 and for the one cell valid in the current
// month.
const int32_t hellgelb = rgbfarbe(255, 255, 0);

const std::string starttext = std::string("Individuelle Endstufenerhöhung aus der BAT-TVöD-Überleitung") + "\r" +
                              "Der Betrag wird den Stammdaten entnommen. Er kann dort hinterlegt werden, wenn in "
                              "Programmzeile 1 auf das Büroklammer-Icon geklickt wird.";

int32_t gerade(double wert) { return static_cast<int32_t>(ganzgerade(wert)); }

// The month index counts from 0, so 3 is April. A value outside 0 to 11 falls back to 0, January,
// which keeps the comparisons in gueltigezelle within a real month.
int monatsindex() { return Fallkopf[20] >= 0 && Fallkopf[20] <= 11 ? Fallkopf[20] : 0; }

// The stored integer is in cents; blattbetrag divides by 100 when the cell is written.
Festkomma gespeicherterbetrag() { return Festkomma::ausganzzahl(stammwerte.stammzeilenbetraege[13]); }

// Title, the two buttons and the grid's place, common to the three worksheets.
Gitter& rahmenlegen(const char* titel, int zeilen, int spalten, int festzeilen, double links, double breite) {
    Formular& f = tablett();
    const int32_t w = f.breite(), h = f.hoehe();
    Steuerelement& kopf = zeilesetzen(0, titel, 0, 1000, w, 400);
    kopf.ausrichtungsetzen(2);
    kopf.schriftgroessesetzen(14);

    // A quarter of the width less 1000 leaves equal margins around the two buttons and their gap
    // of 200. With w = 9000 a button is 2000 wide; they start at 2400 and 4600, and the second
    // ends at 6600, 2400 before the right edge.
    const int32_t knopf = gerade((w - 1000) / 4.0);
    knopfsetzen("SSCommand1", "Drucken", knopf + 400, 200, knopf, 400);
    knopfsetzen("SSCommand2", "Schließen", 2 * knopf + 600, 200, knopf, 400);
    for (const char* name : {"SSCommand1", "SSCommand2"}) tablettfeld(name).schriftgroessesetzen(10);

    Steuerelement& gf = tablettgitterfeld();
    Gitter& g = gitteranlegen(zeilen, spalten, festzeilen, 0);
    // `links` and `breite` are fractions of the panel's width, not positions; the callers pass
    // 0.05 with 0.9 and 0.1 with 0.8, which centres the grid.
    gf.lagesetzen(gerade(links * w), 1500, gerade(breite * w), gerade(0.6 * h));
    gf.schriftgroessesetzen(10);
    g.mehrzeiligsetzen(true);
    // Row 3 is the start row on all three sheets. It holds the long start text, which contains a
    // line break, and therefore needs multi-line cells and this extra height.
    g.zeilenhoehesetzen(3, 1500);
    for (int s = 0; s < spalten; ++s) g.zellhintergrundsetzen(3, s, hellgelb);
    gf.sichtbarsetzen(true);
    return g;
}

void zellenschreiben(Gitter& g, const std::vector<Blattzelle>& zellen) {
    for (const Blattzelle& z : zellen) {
        g.textmatrixsetzen(z.zeile, z.spalte, z.betrag ? blattbetrag(*z.betrag) : "Tabelle fehlt");
        // The note wraps in an amount column: its row takes two lines, unless the view hides it.
        const int32_t hoehe = g.zeilenhoehe(z.zeile);
        // The limit of 400 also stops repeated growth: a row 240 high becomes 480 at its first
        // missing amount and stays so at the second, and start row 3 with its 1500 is left alone.
        if (!z.betrag && hoehe > 0 && hoehe < 400) g.zeilenhoehesetzen(z.zeile, 2 * hoehe);
    }
}

// Must follow the building of the grid. Where gueltigezelle finds no valid cell, for example for
// an East group it does not classify, the sheet stays without a mark.
void markieren(Gitter& g, int seite) {
    if (const auto zelle = gueltigezelle(seite, arbeitsjahr, monatsindex(), ostgebiet, Fallkopf[5]))
        g.zellhintergrundsetzen(zelle->zeile, zelle->spalte, hellgelb);
}

struct Kettenzeile {
    int zeile;
    const char* jahr;
    const char* monat;
    const char* grund;
    const char* faktor;
};

// Each row in `kette` must carry the same row number as the matching amounts in tvoedkette. The
// factor is given here as display text only; the calculation uses the constants beside tvoedkette,
// so a changed factor has to be altered in both places.
void tvoedblattzeigen(int seite, const char* titel, std::initializer_list<Kettenzeile> kette) {
    const int32_t w = tablett().breite();
    Gitter& g = rahmenlegen(titel, 30, 7, 2, 0.05, 0.9);
    // One unit is a ninth of the grid's width, and the columns together take about 8.73 units, so
    // they fit. With w = 10000 the grid is 9000 and u is 1000: 667 + 667 + 3400 + 4 * 1000 = 8734.
    const int32_t u = gerade(0.9 * w / 9);
    g.spaltenbreitesetzen(0, gerade(u / 1.5));
    g.spaltenbreitesetzen(1, gerade(u / 1.5));
    g.spaltenbreitesetzen(2, gerade(3.4 * u));
    for (int s = 3; s <= 6; ++s) g.spaltenbreitesetzen(s, u);
    const char* kopf[] = {"ab", "ab", "Anpassungsgrund", "Faktor", "W E S T", "O S T", "O S T"};
    for (int s = 0; s < 7; ++s) g.textmatrixsetzen(0, s, kopf[s]);
    g.textmatrixsetzen(1, 0, "Jahr");
    g.textmatrixsetzen(1, 1, "Monat");
    g.textmatrixsetzen(1, 5, "bis EG 9");
    g.textmatrixsetzen(1, 6, "ab EG 10");
    // Row 10 is the last row a chain fills, the 2010 row of the VKA sheet; a longer chain needs a
    // higher limit here.
    for (int z = 0; z <= 10; ++z)
        for (int s : {0, 1, 3}) g.zellausrichtungsetzen(z, s, 0);

    g.textmatrixsetzen(3, 0, "2005");
    g.textmatrixsetzen(3, 1, "10");
    g.textmatrixsetzen(3, 2, starttext);
    for (const Kettenzeile& k : kette) {
        g.textmatrixsetzen(k.zeile, 0, k.jahr);
        g.textmatrixsetzen(k.zeile, 1, k.monat);
        g.textmatrixsetzen(k.zeile, 2, k.grund);
        g.textmatrixsetzen(k.zeile, 3, k.faktor);
    }
    zellenschreiben(g, tvoedkette(seite, gespeicherterbetrag()));
    markieren(g, seite);
}

// The end step of the case's row in a pay table of the past, read without opening the table for
// writing; nothing where the file or the row is missing.
std::optional<Festkomma> endstufelesen(const char* datei, int element) {
    const int32_t nummer = tarifsatznummerermitteln();
    // The record number counts from 1, and `element` indexes the amounts of a record, so both are
    // checked before anything is opened or indexed.
    if (nummer < 1 || element < 0 || element >= tarifspalten) return std::nullopt;
    std::ifstream ein(std::filesystem::path(datenpfad) / "Tarife" / datei, std::ios::binary);
    if (!ein) return std::nullopt;
    std::array<std::byte, tarifsatzlaenge> roh{};
    // Records have a fixed length and no header before them: record 3 starts at twice
    // tarifsatzlaenge. A file that ends too early fails in the read below and gives no value.
    ein.seekg(static_cast<std::streamoff>(nummer - 1) * static_cast<std::streamoff>(tarifsatzlaenge));
    if (!ein.read(reinterpret_cast<char*>(roh.data()), static_cast<std::streamsize>(roh.size()))) return std::nullopt;
    const Tarifsatz satz = tarifsatzdekodieren(roh);
    // An empty row is a group the table does not hold.
    if (!tarifsatzglaubhaft(satz) || satz == Tarifsatz{}) return std::nullopt;
    return Festkomma::ausganzzahl(satz.betraege[static_cast<size_t>(element)]);
}

struct Tvlzeile {
    int zeile;
    const char* ab;
    const char* grund;
    const char* faktor;
};

// The row numbers are those tvlkette writes to, and the numbers left out, such as 8 and 12, stay
// as blank separators. "Sp" counts columns from 1 as in the grid's top row, so Sp6 - Sp4 is column
// index 5 minus index 3. Row 23 has no reason text here because two views share it with different
// columns; the builder fills it in.
constexpr Tvlzeile tvlzeilen[] = {
    {5, "Jan. 2008", "TV-L-West + 2,9 %", "1,029"},
    {6, "", "Aufrundung auf volle 5 Euro", ""},
    {7, "", "Angepasste Aufstockung (Sp6 - Sp4)", ""},
    {9, "Jan. 2008", "EG1 bis EG9 von 92,5 % auf 100%", "1,081081"},
    {10, "", "Rundung auf volle Euro", ""},
    {11, "", "Angepasste Aufstockung (Sp9 - Sp7)", ""},
    {13, "Mai  2008", "TV-L-Ost + 2,9 % bis EG 9", "1,029"},
    {14, "", "Aufrundung auf volle 5 Euro", ""},
    {15, "", "Angepasste Aufstockung (Sp9 - Sp7)", ""},
    {17, "Mai  2008", "TV-L-Ost ab EG 10 92,5% vonSp1Z3", "1,029"},
    {18, "", "Rundung auf volle Euro", ""},
    {19, "", "Angepasste Aufstockung (Sp12 - Sp10)", ""},
    {21, "Jan. 2009", "TV-L-West + ?? %", "1,0??"},
    {22, "", "Aufrundung auf volle 5 Euro", ""},
    {23, "", "", ""},
    {25, "Jan. 2009", "TV-L-Ost ab EG 10 + ?? %", "1,0??"},
    {26, "", "Aufrundung auf volle 5 Euro", ""},
    {27, "", "Angepasste Aufstockung (Sp12 - Sp10)", ""},
    {29, "Jan. 2010", "TV-L-Ost ab EG 10 von 92,5 auf 100%", "1,081081"},
    {30, "", "Rundung auf volle Euro", ""},
    {31, "", "Angepasste Aufstockung (Sp12 - Sp10)", ""},
};

// The rows and columns a view leaves visible (inclusive ranges).
struct Bereich {
    int von, bis;
};
struct Sichtbarkeit {
    std::vector<Bereich> spalten, zeilen;
};
bool inbereichen(int n, const std::vector<Bereich>& bereiche) {
    for (const Bereich& b : bereiche)
        if (n >= b.von && n <= b.bis) return true;
    return false;
}
// Each view keeps rows 0 to 4 with the headings and the start amount, then adds its own blocks.
// The amount columns must agree with tvlspalten, or computed figures would land in hidden columns.
// Without a view the entire grid of 12 columns and 40 rows stays visible.
Sichtbarkeit sichtbarkeit(Tvlansicht ansicht) {
    switch (ansicht) {
        case Tvlansicht::west: return {{{0, 5}}, {{0, 8}, {21, 24}}};
        case Tvlansicht::ostbiseg9: return {{{0, 2}, {6, 8}}, {{0, 4}, {9, 16}, {21, 24}}};
        case Tvlansicht::ostabeg10: return {{{0, 2}, {9, 11}}, {{0, 4}, {17, 20}, {25, 32}}};
        case Tvlansicht::keine: break;
    }
    return {{{0, 11}}, {{0, 39}}};
}

}  // namespace

void endstufenblattbundzeigen() {
    tvoedblattzeigen(endstufenblattbund, "Anpassung der individuellen Endstufenerhöhung nach § 6 Abs. 3 TVÜ-Bund",
                     {{4, "2008", "1", "Bund-West und Bund-Ost + 3,1 %", "1,031"},
                      {5, "2008", "1", "Bund-Ost von 92,5% nach 100% bis EG 9", "1,08108"},
                      {6, "2008", "4", "Bund-Ost von 92,5 nach 100 % ab EG 10", "1,08108"},
                      {7, "2009", "1", "Bund + 2,8", "1,028"}});
}

// The East factors are quotients of the two percentages in the label: 95.5 / 94 = 1.0159574, 97 /
// 95.5 = 1.0157068 and 100 / 97 = 1.03093, each rounded to the digits shown.
void endstufenblattvkazeigen() {
    tvoedblattzeigen(endstufenblattvka, "Anpassung der individuellen Endstufenerhöhung nach § 6 Abs. 4 TVÜ-VKA",
                     {{4, "2006", "7", "VKA-Ost von 94 nach 95,5 %", "1,0159574"},
                      {5, "2007", "7", "VKA-Ost von 95,5 nach 97 %", "1,0157068"},
                      {6, "2008", "1", "VKA-West + 3,1 %", "1,031"},
                      {7, "2008", "1", "VKA-Ost von 97 nach 100 % bis EG9", "1,03093"},
                      {8, "2008", "4", "VKA-Ost + 3,1 %", "1,031"},
                      {9, "2009", "1", "VKA + 2,8 %", "1,028"},
                      {10, "2010", "1", "VKA-Ost von 97 nach 100 % ab EG 10", "1,03093"}});
}

void endstufenblattlaenderzeigen() {
    const int32_t w = tablett().breite();
    Steuerelement& gf = tablettgitterfeld();
    Gitter& g = rahmenlegen("Anpassung der individuellen Endstufenerhöhung nach § 6 Abs. 4 TV-L", 40, 12, 3, 0.1, 0.8);
    // The width can be read only after rahmenlegen has placed the grid. A view shows six columns,
    // 1 + 3.6 + 4 * 1 = 8.6 units, which fits into the nine.
    const int32_t u = gerade(gf.breite() / 9.0);
    g.spaltenbreitesetzen(0, u);
    g.spaltenbreitesetzen(1, gerade(3.6 * u));
    for (int s = 2; s < 12; ++s) g.spaltenbreitesetzen(s, u);
    for (int z = 0; z <= 2; ++z)
        for (int s = 0; s < 12; ++s) g.zellausrichtungsetzen(z, s, 2);
    for (int z = 4; z < 40; ++z)
        for (int s = 0; s <= 2; ++s) g.zellausrichtungsetzen(z, s, 0);

    // These numbers from 1 to 12 are what the "Sp" references in the row labels point to.
    for (int s = 0; s < 12; ++s) g.textmatrixsetzen(0, s, std::to_string(s + 1));
    const char* kopf[] = {"ab", "Anpassungsgrund", "Faktor", "W E S T", "W E S T", "W E S T",
                          "O S T  bis EG 9", "O S T  bis EG 9", "O S T  bis EG 9",
                          "O S T  ab EG 10", "O S T  ab EG 10", "O S T  ab EG 10"};
    for (int s = 0; s < 12; ++s) g.textmatrixsetzen(1, s, kopf[s]);
    // Row 1 repeats one heading across the three columns of each group, and joining is switched on
    // for that row alone.
    g.verbindungsartsetzen(Gitter::verbinden_frei);
    g.zeileverbindensetzen(1, true);
    for (int s : {3, 6, 9}) {
        g.textmatrixsetzen(2, s, "Endstufe");
        g.textmatrixsetzen(2, s + 1, "+individ");
        g.textmatrixsetzen(2, s + 2, "=Summe");
    }

    g.textmatrixsetzen(3, 0, "Nov. 2006");
    g.textmatrixsetzen(3, 1, starttext);
    for (const Tvlzeile& z : tvlzeilen) {
        g.textmatrixsetzen(z.zeile, 0, z.ab);
        g.textmatrixsetzen(z.zeile, 1, z.grund);
        g.textmatrixsetzen(z.zeile, 2, z.faktor);
    }
    g.textmatrixsetzen(23, 1, ostgebiet == 1 ? "Angepasste Aufstockung (Sp9 - Sp7)" : "Angepasste Aufstockung (Sp6 - Sp4)");

    const Tvlansicht ansicht = tvlansicht(ostgebiet, Fallkopf[5]);
    const Sichtbarkeit sicht = sichtbarkeit(ansicht);
    for (int s = 0; s < 12; ++s)
        if (!inbereichen(s, sicht.spalten)) g.spaltenbreitesetzen(s, 0);
    // Hiding must come before zellenschreiben, which recognises a hidden row by its height of 0
    // and then does not enlarge it for a missing table.
    for (int z = 0; z < 40; ++z)
        if (!inbereichen(z, sicht.zeilen)) g.zeilenhoehesetzen(z, 0);

    // Just the end steps the view's chain uses are read. One that cannot be read stays empty, and
    // the cells derived from it show "Tabelle fehlt".
    Tvlendstufen endstufen;
    const int stufe = Fallkopf[7];
    if (ansicht == Tvlansicht::west || ansicht == Tvlansicht::ostbiseg9) endstufen.dezember2007 = endstufelesen("200712.ttt", stufe);
    if (ansicht == Tvlansicht::ostbiseg9) endstufen.januar2008 = endstufelesen("20081.ttt", stufe);
    if (ansicht == Tvlansicht::ostabeg10) {
        // The starting end step always comes from element 5, whatever the case's own step is; the
        // May table below is read with the case's step.
        endstufen.januar2008stufe5 = endstufelesen("20081.ttt", 5);
        endstufen.mai2008 = endstufelesen("20085.ttt", stufe);
    }
    zellenschreiben(g, tvlkette(ansicht, gespeicherterbetrag(), endstufen));
    markieren(g, endstufenblattlaender);

    // Placed 100 below the grid's lower edge, so it depends on the position rahmenlegen has set.
    Steuerelement& hinweis = zeilesetzen(1, "Bei Lehrern werden nicht die verminderten Tabellenwerte nach § 20 TVÜ-L, sondern "
                                            "die normalen Tabellenwerte zugrundegelegt.",
                                         0, gf.oben() + gf.hoehe() + 100, w, 600);
    hinweis.ausrichtungsetzen(2);
    hinweis.schriftgroessesetzen(10);
    hinweis.wortumbruchsetzen(true);
}

void endstufenblaetterregistrieren() {
    // The builders are registered under a text key that equals the function's name; renaming a
    // function does not change its key.
    seitenbauerregistrieren("endstufenblattbundzeigen", endstufenblattbundzeigen);
    seitenbauerregistrieren("endstufenblattlaenderzeigen", endstufenblattlaenderzeigen);
    seitenbauerregistrieren("endstufenblattvkazeigen", endstufenblattvkazeigen);
    // No print of these worksheets is laid down; the button says so instead of doing nothing.
    for (int seite : {endstufenblattbund, endstufenblattlaender, endstufenblattvka})
        klickzweig(seite, "SSCommand1", [] { meldung("Für dieses Arbeitsblatt ist kein Ausdruck vorgesehen."); });
}

}  // namespace soldara
