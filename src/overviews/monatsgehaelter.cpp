/*
 * Turns one case's stored month lines and blocks into a year table of pay and employer cost and
 * shows that table in a grid of 41 rows. `monatsgehaeltertabellefuellen` first works out the
 * months in cents and then sums along the year; `monatsgehaeltergitterfuellen` takes the finished
 * table and adds headings, colours and amount texts. The case data come in as a parameter, but the
 * working year, the cost-centre names and the supplementary-pension option are read from
 * program-wide state, which has to belong to the same case and year.
 */
#include "overviews/monatsgehaelter.h"

#include <cmath>
#include <tuple>

#include "calc/sozialversicherung.h"
#include "common/arbeitsstand.h"
#include "common/betrag.h"
#include "common/aufstockung.h"
#include "common/satzkodierung.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"

namespace soldara {

namespace {

constexpr const char* monatsnamen[12] = {"Jan", "Feb", "März", "April", "Mai", "Juni",
                                         "Juli", "Aug", "Sept", "Okt", "Nov", "Dez"};

// Headings of the pay block, rows 0 to 4 of columns 1 to 10; texts as they stand.
constexpr const char* gehaltskoepfe[10][5] = {
    {"Grundgehalt ", "Ortszuschlag ", "Allg.St.Zul ", "Verm.wirks.L.", "Leist.Zul. "},
    {"+  ", "Sonstige ", "laufende", "Zulagen", ""},
    {"+  ", "Überstd. ", "Einmalige ", "Zahlungen ", ""},
    {"=  ", "BRUTTO- ", "GEHALT ", "", ""},
    {"-  ", "Lohnsteuer ", "Solidaritäts- ", "zuschlag ", "Ki.-Steuer"},
    {"-  ", "Sozial- ", "versich.-", "und ATV-", "beiträge"},
    {"+  ", "ATZ-Aufst.,", "Kindergeld", "", ""},
    {"+/-  ", "Auszahlungen", "Einbehalte", "", ""},
    {"=  ", "N E T T O - ", "G E H A L T ", "", ""},
    {"+", "Sachbezüge", "", "", ""},
};

// Headings of the employer block, rows 21 to 25; column 3 by the supplementary-pension option and
// column 8's levy list are set apart.
constexpr const char* arbeitgeberkoepfe[10][5] = {
    {"BRUTTO- ", "GEHALT ", "", "", ""},
    {"+  ", "AG-Anteile ", "KV, Pfl.V. ", "RV und AV ", ""},
    {"+  ", "", "", "", ""},
    {"+  ", "Vom AG ", "übernom. ", "Steuern ", "(ATV u.a.) "},
    {"=  ", "PERSONAL- ", "KOSTEN ", "i.e.Sinne ", ""},
    {"+  ", "ATZ-", "Aufstock.", "", ""},
    {"+ ", "Sonstige", "Geld- und", "Sach-", "leistungen"},
    {"+  ", "Umlagen ", "", "u.a.", ""},
    {"=  ", "GESAMT- ", "KOSTEN ", "der ", "Stelle "},
    {"Kostenstellen-", "zuordnung ", "", "", ""},
};

// The row is the index that the grid filling derives from `Fallkopf[25]`; its four texts go to
// rows 22 to 25 of column 3, below the plus sign in row 21.
constexpr const char* zusatzversorgungskoepfe[4][4] = {
    {"ATV - ", "Umlage ", "Beitrag", "San.Geld"},
    {"Umlage ", "für ", "Pensions-", "fonds"},
    {"Pensions-", "rück-", "stellung", ""},
    {"Versorgungs-", "aufwand", "", ""},
};

// Column widths in per cent of the screen width less 750 twips.
constexpr int spaltenanteile[11] = {6, 9, 9, 9, 9, 11, 8, 9, 10, 11, 9};

constexpr int32_t gelb = rgbfarbe(255, 255, 0), hellcyan = rgbfarbe(0, 255, 255), weiss = rgbfarbe(255, 255, 255);
constexpr int32_t gruen = rgbfarbe(0, 128, 0), rot = rgbfarbe(255, 0, 0), schwarz = rgbfarbe(0, 0, 0);

}  // namespace

std::string kostenstellentext(int index) {
    // A program started into its year has not read the names yet; they come with a level switch.
    if (kostenstellennamen[0].empty()) kostenstellennamenladen();
    // Index 0 passes as a normal entry, so a caller that wants another text for it must test for
    // it first, as `monatskurztextebilden` does.
    if (index < 0 || static_cast<size_t>(index) >= kostenstellennamen.size()) return {};
    return trimmen(kostenstellennamen[static_cast<size_t>(index)]);
}

int64_t insolvenzumlagedesmonats(const Uebersichtsdaten& d, int monat) {
    // Switched on is stored as -1; 0 or another value gives no levy. Block 34 of the month is the
    // base handed to the calculation.
    if (d.stamm.umlage3pflicht != -1) return 0;
    return insolvenzgeldumlageberechnen(d.block(monat, 34));
}

Monatsgehaeltertabelle monatsgehaeltertabellefuellen(const Uebersichtsdaten& d, bool akkumuliert) {
    Monatsgehaeltertabelle t;
    const auto& codes = d.stamm.sonderregelcodes;
    for (int m = 1; m <= 12; ++m) {
        auto& w = t.werte[static_cast<size_t>(m)];
        auto z = [&](int n) -> int64_t { return d.zeile(m, n); };
        auto b = [&](int k) -> int64_t { return d.block(m, k); };
        w[1] = b(7) + b(8) + b(9) + b(10) + b(11);
        w[2] = b(12) + b(13) + b(14) + b(15);
        w[3] = b(16) + b(17) + b(18) + b(19);
        w[4] = z(22);
        w[5] = z(33) + z(35) + z(36);
        w[6] = z(37) + z(38) + z(39) + z(40) + z(41) + b(26) + b(27);
        w[7] = z(34);
        w[8] = z(42) + z(43) + z(44);
        // Parts under a minus heading are added as well, so deductions must arrive with a negative
        // sign: 3000.00 gross, -500.00 tax and -600.00 insurance give 1900.00 net.
        w[9] = w[4] + w[5] + w[6] + w[7] + w[8];
        // Benefits in kind appear beside the pay only for kinds below 10, whether or not the
        // employer bears them; they are not part of the net pay in row 9.
        const int art24 = d.element(m, 24), art47 = d.element(m, 47);
        w[10] = (art24 < 10 ? z(24) : 0) + (art47 < 10 ? z(47) : 0);
        w[11] = z(22);
        w[12] = b(0) + b(1) + b(2) + b(3);
        w[13] = z(31) + z(5) + b(25);
        w[14] = b(4) + b(5) + b(6) + b(23) + z(32) + z(6);
        w[15] = w[11] + w[12] + w[13] + w[14];
        w[16] = aufstockungsoption(d.element(m, 34)) ? z(34) : 0;
        // Amounts the employer bears beside the pay: benefits in kind by their kind (below 10
        // money and goods, 10 to 12 levies and the like, 13 to 15 neither), and the payments.
        int64_t sonstige = 0, umlagen = b(29) + b(30) + insolvenzumlagedesmonats(d, m);
        // The special-rule code is tested before the kind: a line that is no employer's expense
        // stays out of both sums, although pay row 10 may still show it.
        for (auto [zeile, art, code] : {std::tuple{24, art24, 0}, std::tuple{47, art47, 1}}) {
            if (!arbeitgeberkosten(codes[static_cast<size_t>(code)])) continue;
            if (art < 10) sonstige += z(zeile);
            else if (art <= 12) umlagen += z(zeile);
        }
        for (int k = 0; k < 3; ++k)
            if (arbeitgeberkosten(codes[static_cast<size_t>(2 + k)])) sonstige += z(42 + k);
        w[17] = sonstige;
        w[18] = umlagen;
        w[19] = w[15] + w[16] + w[17] + w[18];
        t.kostenstellen[static_cast<size_t>(m)] = d.element(m, 27);
    }
    // Runs after the months are complete, because it overwrites them when accumulating. Each value
    // is read before it is replaced: 100, 200, 300 become 100, 300, 600, and column 13 gets 600 in
    // either mode.
    for (int r = 1; r <= 19; ++r) {
        int64_t summe = 0;
        for (int m = 1; m <= 12; ++m) {
            summe += t.werte[static_cast<size_t>(m)][static_cast<size_t>(r)];
            if (akkumuliert) t.werte[static_cast<size_t>(m)][static_cast<size_t>(r)] = summe;
        }
        t.werte[13][static_cast<size_t>(r)] = summe;
    }
    return t;
}

std::string eurotext(int64_t cent) {
    const Betragtext t = betragtextbilden(cent);
    // The minus sign is set here from the amount itself, so a zero amount carries none.
    return cent < 0 ? "-" + t.text : t.text;
}

std::string monatsgehaeltertitel(const Uebersichtsdaten& d, bool akkumuliert) {
    return trimmen(d.stamm.fallname) + "    - Monatsgehälter " + std::to_string(arbeitsjahr) + " und Arbeitgeberaufwand" +
           (akkumuliert ? " (akkumuliert) in EURO" : " (Monate einzeln) in EURO");
}

int32_t monatsgehaeltergitterfuellen(Gitter& g, const Uebersichtsdaten& d, const Monatsgehaeltertabelle& t,
                                  int32_t gitterhoehe, int32_t breite) {
    g.leeren();
    g.zellformateleeren();
    // Rows 0 to 4 are the first heading, 5 to 16 the months, 18 the year; 21 to 25 the second
    // heading, 26 to 37 the months, 39 the year. Rows 17, 19, 20, 38 and 40 are separators. The
    // row numbers below depend on this layout.
    g.zeilensetzen(41);
    g.spaltensetzen(11);
    g.festzeilensetzen(5);
    g.festspaltensetzen(1);
    g.festfarbesetzen(Farbtabelle[15]);

    for (int s = 0; s <= 9; ++s)
        for (int z = 0; z <= 4; ++z) {
            g.zellfettsetzen(z, s, true);
            g.zellschriftgroessesetzen(z, s, 8);
        }
    const int32_t zeilenhoehe = static_cast<int32_t>(std::lround(gitterhoehe / 40.0));
    for (int z = 0; z <= 40; ++z) g.zeilenhoehesetzen(z, zeilenhoehe);
    // Must follow the loop above, which gives the separators the full height too.
    for (int z : {17, 19, 38, 40}) g.zeilenhoehesetzen(z, 30);
    g.zeilenhoehesetzen(20, 200);
    const int32_t nutzbreite = breite - 750;
    // The shares add up to 100. With a screen width of 15750 the columns share 15000: column 0
    // gets 900 and column 5 gets 1650.
    for (int s = 0; s <= 10; ++s) g.spaltenbreitesetzen(s, static_cast<int32_t>(std::lround(nutzbreite * spaltenanteile[s] / 100.0)));
    for (int s = 0; s <= 10; ++s)
        for (int z = 0; z <= 4; ++z) g.zellausrichtungsetzen(z, s, 1);
    for (int z = 5; z <= 40; ++z) g.zellausrichtungsetzen(z, 0, 1);
    for (int s = 1; s <= 10; ++s) {
        g.zellfettsetzen(18, s, true);
        // Only the first five rows are fixed rows of the grid, so the second heading has to be
        // painted and centred like one by hand.
        for (int z = 21; z <= 25; ++z) {
            g.zellhintergrundsetzen(z, s, Farbtabelle[15]);
            g.zellausrichtungsetzen(z, s, 1);
        }
    }
    for (int z = 5; z <= 40; ++z)
        for (int s = 1; s <= 10; ++s) {
            // Leaves the second heading in the colour it was given above.
            if (z >= 21 && z <= 25) continue;
            int32_t farbe = weiss;
            // Yellow marks the gross pay, which is column 4 above and column 1 below; cyan marks
            // the result column 9 of both blocks.
            if (z <= 20 && s == 4) farbe = gelb;
            if (z <= 20 && s == 9) farbe = hellcyan;
            if (z >= 26 && s == 1) farbe = gelb;
            if (z >= 26 && s == 9) farbe = hellcyan;
            g.zellhintergrundsetzen(z, s, farbe);
        }

    const std::string jahr = std::to_string(arbeitsjahr);
    for (int s = 1; s <= 10; ++s)
        for (int z = 0; z <= 4; ++z) g.textmatrixsetzen(z, s, gehaltskoepfe[s - 1][z]);
    for (int m = 1; m <= 12; ++m) {
        g.textmatrixsetzen(m + 4, 0, monatsnamen[m - 1]);
        g.textmatrixsetzen(m + 25, 0, monatsnamen[m - 1]);
    }
    g.textmatrixsetzen(18, 0, jahr);
    g.textmatrixsetzen(39, 0, jahr);

    for (int m = 1; m <= 13; ++m) {
        const int z = m == 13 ? 18 : m + 4;
        for (int s = 1; s <= 10; ++s) {
            const int64_t w = t.wert(m, s);
            g.textmatrixsetzen(z, s, eurotext(w));
            // Columns 9 and 10 get no text colour here and keep what the grid gives them.
            if (s <= 4) g.zellvordergrundsetzen(z, s, gruen);
            else if (s <= 8) g.zellvordergrundsetzen(z, s, w < 0 ? rot : schwarz);
        }
    }

    for (int s = 1; s <= 10; ++s)
        for (int z = 0; z <= 4; ++z) g.textmatrixsetzen(21 + z, s, arbeitgeberkoepfe[s - 1][z]);
    const int zv = Fallkopf[25];
    // Options 1 and 2 have their own heading, 3 and 4 share the last one, and other values fall
    // back to heading 0.
    const int kopf = zv >= 1 && zv <= 2 ? zv : (zv == 3 || zv == 4) ? 3 : 0;
    // Has to come after the general headings, whose empty texts for column 3 would otherwise wipe
    // these out.
    for (int z = 0; z < 4; ++z) g.textmatrixsetzen(22 + z, 3, zusatzversorgungskoepfe[kopf][z]);
    std::string umlagen;
    if (d.stamm.umlage1pflicht == -1) umlagen += "U1 ";
    if (d.stamm.umlage2pflicht == -1) umlagen += "U2 ";
    if (d.stamm.umlage3pflicht == -1) umlagen += "U3 ";
    // Fills the gap left between "Umlagen" and "u.a."; with U1 and U3 switched on it reads "U1 U3
    // ".
    g.textmatrixsetzen(23, 8, umlagen);

    for (int m = 1; m <= 13; ++m) {
        const int z = m == 13 ? 39 : m + 25;
        for (int s = 1; s <= 9; ++s) {
            // Grid columns 1 to 9 of this block are table rows 11 to 19.
            g.textmatrixsetzen(z, s, eurotext(t.wert(m, s + 10)));
            g.zellvordergrundsetzen(z, s, schwarz);
        }
    }
    // A stored index outside the list shows nothing rather than another list's text.
    for (int m = 1; m <= 12; ++m) {
        const int k = t.kostenstellen[static_cast<size_t>(m)];
        g.textmatrixsetzen(m + 25, 10, kostenstellentext(k));
    }

    // The heights are added up as the grid reports them. For a first height of 10000, 36 rows of
    // 250, four of 30, one of 200 and the margin of 50 give 9370.
    int32_t summe = 50;
    for (int z = 0; z <= 40; ++z) summe += g.zeilenhoehe(z);
    return summe;
}

}  // namespace soldara
