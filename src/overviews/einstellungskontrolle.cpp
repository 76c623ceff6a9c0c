/*
 * Fills a grid that sets a case's settings side by side for the twelve months and highlights where
 * a month differs from the one before. The table datenzeilen drives it: an entry names a row, how
 * its value is obtained from the stored months and which amount to compare as well.
 * einstellungskontrollegitterfuellen writes a row's texts through zelltext and then compares them,
 * so a change is judged on the displayed text, with betragpruefen deciding when a stored amount is
 * compared too.
 */
#include "overviews/einstellungskontrolle.h"

#include <cmath>
#include <functional>

#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"

namespace soldara {

namespace {

enum class Art { option, betrag, zaehler, faktor, sachbezug, atvsatz };

// Which amount a changed option must be checked against even when the option stands.
enum class Pruefung { keine, gleich, immer, groesser };

// code and pruefzeile matter just when pruefung is not keine. code is compared with the value as
// shown, which for an option is the stored one plus 1: code 12 on row 9 means stored option 11.
// pruefzeile is the amount line whose change from month to month then decides the colour.
struct Datenzeile {
    const char* zeile;
    const char* bezeichnung;
    Art art;
    int quelle;  // option: sheet row; amount: line; counter: marker array 0 to 5; factor: numerator line
    const char* muster;
    Pruefung pruefung = Pruefung::keine;
    int code = 0;
    int pruefzeile = 0;
};

// Grid rows 2 to 37.
constexpr Datenzeile datenzeilen[36] = {
    {"2", "Bundesland", Art::option, 2, "###,##0"},
    {"3", "Ehegatte i.ö.D.", Art::option, 3, "###,##0"},
    {"4", "Dienstverhältnis", Art::option, 4, "###,##0"},
    {"5", "Gruppe", Art::option, 5, "###,##0"},
    {"8", "Stufe", Art::option, 7, "###,##0"},
    {"9", "Zuschlag", Art::option, 8, "###,##0", Pruefung::gleich, 12, 8},
    {"10", "Allg.Zulage", Art::option, 9, "###,##0", Pruefung::gleich, 3, 9},
    {"11", "Vermögensw. Leistungen", Art::option, 10, "###,##0", Pruefung::immer, 0, 10},
    {"12", "Leistungszulagen", Art::option, 11, "###,##0", Pruefung::gleich, 7, 11},
    {"13", "Zulage 1", Art::option, 12, "###,##0", Pruefung::gleich, 1, 12},
    {"14", "Zulage 2", Art::option, 13, "###,##0", Pruefung::gleich, 1, 13},
    {"15", "Zulage 3", Art::option, 14, "###,##0", Pruefung::gleich, 1, 14},
    {"16", "Mehrarbeitsvergütung", Art::option, 15, "###,##0"},
    // The tax-free time allowances: the sheet line shown as 17.
    {"17", "steuerfreie Zeitzuschläge", Art::betrag, 16, "###,##0.00"},
    {"19", "Zuwendung", Art::option, 18, "###,##0", Pruefung::gleich, 8, 18},
    {"20", "Einmalige Zahlung", Art::betrag, 19, "###,##0"},
    {"8-20", "Steuerpfl. Zeilen", Art::zaehler, 0, "###,##0"},
    {"8-20", "Soz.pfl. Zeilen", Art::zaehler, 1, "###,##0"},
    {"8-20", "ATV-pfl. Zeilen", Art::zaehler, 2, "###,##0"},
    {"8-20", "Zeilen für Zuwend.", Art::zaehler, 3, "###,##0"},
    {"8-20", "Zeilen für Teilzeit", Art::zaehler, 4, "###,##0"},
    {"8-20", "Zeilen für Bruchteil", Art::zaehler, 5, "###,##0"},
    {"22", "Teilzeitfaktor", Art::faktor, 1, "###,##0.00000"},
    {"23", "Bruchteilfaktor", Art::faktor, 3, "###,##0.00000"},
    {"24", "Freibetrag", Art::betrag, 23, "###,##0.00"},
    {"25", "Sachbezüge", Art::sachbezug, 24, "###,##0.00"},
    {"26", "Gemeinkosten", Art::betrag, 47, "###,##0.00"},
    {"27", "ATV-Umlagesatz in %", Art::betrag, 25, "###,##0.00"},
    {"28", "Kostenstelle Nr.", Art::option, 27, "###,##0"},
    {"30", "Lohnsteuertabelle", Art::option, 29, "###,##0"},
    {"32", "Lebensjahr", Art::option, 31, "###,##0"},
    {"34", "Steuerklasse", Art::option, 33, "###,##0", Pruefung::gleich, 52, 33},
    {"37", "Kirchensteuer", Art::option, 36, "###,##0", Pruefung::gleich, 3, 36},
    {"38", "KV-Beitragssatz", Art::option, 37, "###,##0", Pruefung::groesser, 123, 37},
    // The employee's share as the rate itself; the kinds typed by hand (above 4,00 %) are checked
    // against the amount typed on the line.
    {"43", "ATV-AN-Beitragssatz", Art::atvsatz, 41, "###,##0.00", Pruefung::groesser, 4, 41},
    {"51", "Kindergeld", Art::option, 34, "###,##0", Pruefung::gleich, 8, 34},
};

constexpr const char* monatskoepfe[12] = {"JAN.", "FEB.", "MÄRZ", "APRIL", "MAI", "JUNI",
                                          "JULI", "AUG.", "SEP.", "OKT.", "NOV.", "DEZ."};
constexpr int32_t hellgelb = rgbfarbe(255, 255, 0), weiss = rgbfarbe(255, 255, 255);

double wertdesmonats(const Datenzeile& z, const Uebersichtsdaten& d, int m) {
    const Monatssatz& s = d.monate[static_cast<size_t>(m - 1)];
    switch (z.art) {
    case Art::option: return d.element(m, z.quelle) + 1;
    case Art::betrag: return d.zeile(m, z.quelle) / 100.0;
    case Art::atvsatz: {
        // Row 41 holds the rate in hundredths of a percent up to 400; 401 and 402 are the amounts
        // typed by hand, 403 the fixed 1,25 % of the Hamburg pension law.
        const int satz = d.element(m, z.quelle);
        // A stored 141 gives 1.41. For 401 and 402 the quotients 4.01 and 4.02 are not displayed,
        // but they make the test against 4 in betragpruefen succeed; 403 gives 1.25 and stays
        // below it.
        return satz == 403 ? 1.25 : satz / 100.0;
    }
    case Art::sachbezug: return d.element(m, 24) < 15 ? d.zeile(m, 24) / 100.0 : 0.0;
    case Art::faktor: {
        // Kept with four decimals; a stored 0 below the fraction gives 0, not a division by zero.
        const int32_t nenner = d.zeile(m, z.quelle - 1);
        if (nenner == 0) return 0;
        // The cast keeps the division from being done in integers. With 2000 over 3000 the
        // quotient 0.66667 is rounded to 0.6667, so the five-decimal pattern ends in 0.
        return std::round(static_cast<double>(d.zeile(m, z.quelle)) / nenner * 10000.0) / 10000.0;
    }
    case Art::zaehler: {
        int n = 0;
        for (size_t k = 0; k < 13; ++k) {
            const int16_t merker[6] = {s.steuermerker[k], s.svmerker[k], s.zvkmerker[k], s.sonderzahlungsmerker[k],
                                       s.teilzeitmerker[k], s.atzmerker[k]};
            const int16_t wert = merker[z.quelle];
            if (z.quelle == 5 ? wert > 0 : wert == -1) ++n;
        }
        return n;
    }
    }
    return 0;
}

std::string zelltext(const Datenzeile& z, const Uebersichtsdaten& d, int m) {
    if (z.art == Art::atvsatz) {
        const int satz = d.element(m, z.quelle);
        if (satz == 401 || satz == 402) return "lt. Eing.";
    }
    return zahlformatieren(wertdesmonats(z, d, m), z.muster);
}

// gleich compares doubles exactly, which holds because the entries using it are options and so
// whole numbers. With groesser, code 123 on row 38 lets shown option 124 through but not 123.
bool betragpruefen(const Datenzeile& z, double gezeigt) {
    switch (z.pruefung) {
    case Pruefung::keine: return false;
    case Pruefung::immer: return true;
    case Pruefung::gleich: return gezeigt == z.code;
    case Pruefung::groesser: return gezeigt > z.code;
    }
    return false;
}

}  // namespace

int32_t einstellungskontrollegitterfuellen(Gitter& g, const Uebersichtsdaten& d, int32_t gitterhoehe, int32_t breite) {
    g.leeren();
    g.zellformateleeren();
    g.zeilensetzen(39);
    g.spaltensetzen(14);
    g.festzeilensetzen(1);
    g.festspaltensetzen(2);
    g.festfarbesetzen(Farbtabelle[0]);
    for (int z = 0; z <= 37; ++z)
        for (int s = 0; s < 14; ++s) g.zellschriftgroessesetzen(z, s, 10);
    for (int z = 0; z <= 38; ++z)
        for (int s = 0; s <= 1; ++s) g.zellausrichtungsetzen(z, s, 0);
    const auto basis = static_cast<int32_t>(std::lround(gitterhoehe / 40.0));
    for (int z = 0; z <= 37; ++z) g.zeilenhoehesetzen(z, basis);
    g.zeilenhoehesetzen(0, basis + 90);
    g.zeilenhoehesetzen(1, 45);
    g.zeilenhoehesetzen(38, 45);
    // 750 of the width stays outside the columns. The shares add up to 0.988: a width of 10750
    // gives 400, 1800 and twelve times 640, together 9880.
    const int32_t w = breite - 750;
    g.spaltenbreitesetzen(0, static_cast<int32_t>(std::lround(w * 0.04)));
    g.spaltenbreitesetzen(1, static_cast<int32_t>(std::lround(w * 0.18)));
    for (int s = 2; s <= 13; ++s) g.spaltenbreitesetzen(s, static_cast<int32_t>(std::lround(w * 0.064)));

    g.textmatrixsetzen(0, 0, "Zeile");
    g.textmatrixsetzen(0, 1, "Bezeichnung");
    for (int m = 1; m <= 12; ++m) g.textmatrixsetzen(0, m + 1, monatskoepfe[m - 1]);
    for (int i = 0; i < 36; ++i) {
        const Datenzeile& z = datenzeilen[i];
        const int r = i + 2;
        g.textmatrixsetzen(r, 0, z.zeile);
        g.textmatrixsetzen(r, 1, z.bezeichnung);
        for (int m = 1; m <= 12; ++m) {
            g.zellhintergrundsetzen(r, m + 1, weiss);
            g.textmatrixsetzen(r, m + 1, zelltext(z, d, m));
        }
        // Every change against the month before is marked; January never is. An option that
        // stands while the amount entered behind it changed is marked without the underline.
        for (int m = 2; m <= 12; ++m) {
            // Reads the texts back from the grid, so the loop above must have written the whole
            // row first. Differences the pattern hides are not changes: on row 20, without
            // decimals, 100.20 followed by 100.40 stays unmarked.
            const bool anders = g.textmatrix(r, m + 1) != g.textmatrix(r, m);
            g.zellhintergrundsetzen(r, m + 1, anders ? hellgelb : weiss);
            g.zellunterstrichensetzen(r, m + 1, anders ? 1 : 0);
            if (betragpruefen(z, wertdesmonats(z, d, m))) {
                // Compared on the stored integers, so a difference of one unit counts. This step
                // sets just the background; the underline still tells whether the text changed.
                const bool betraganders = d.zeile(m, z.pruefzeile) != d.zeile(m - 1, z.pruefzeile);
                g.zellhintergrundsetzen(r, m + 1, betraganders ? hellgelb : weiss);
            }
        }
    }
    // Row 38 is outside the loop, and a fixed 50 is added to rows 0 to 37. With a grid height of
    // 8000 the base is 200, giving 290 + 45 + 36 * 200 + 50 = 7585 if the grid returns heights as
    // set.
    int32_t summe = 50;
    for (int z = 0; z <= 37; ++z) summe += g.zeilenhoehe(z);
    return summe;
}

std::string einstellungskontrolletitel(const Uebersichtsdaten& d) {
    // The year is the global arbeitsjahr, not a field of d, so both must belong to the same year
    // for the title to fit the figures.
    return trimmen(d.stamm.fallname) + "    -   Kontrolle der Einstellungen  " + std::to_string(arbeitsjahr);
}

}  // namespace soldara
