/*
 * Prints three documents on `drucker()`: two lists of cases by cost centre, read from a grid, and
 * a table of twelve months, computed from cent amounts. Each print calls `berichtbeginnen`, writes
 * letterhead and title, then the rows, and returns the result of ending the document. The two
 * lists share the title block and the walk over the grid in `reihendrucken`, and differ in the
 * functions they pass for case and sum rows. Amounts are placed by character column, so Courier
 * has to be set again after any Arial text and before the first amount of a row.
 */
#include "printing/jahressummendruck.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "common/satzkodierung.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "printing/druckrahmen.h"
#include "storage/einstellungen.h"

namespace soldara {

namespace {

Drucker& d() { return drucker(); }

void leerzeile() { d().zeilenende(); }
void zeile(std::string_view text) {
    d().drucken(text);
    d().zeilenende();
}
void regel(int laenge) {
    zeile(std::string(static_cast<size_t>(laenge), '_'));
}

// Text so that it starts at column `spalte`.
void ab(int spalte, const std::string& text) { d().drucken({Tab(std::max(1, spalte)), text}, true); }

// 2024 gives "2 4", which continues the spaced "2 0 " in the titles. A year without four digits
// comes back unchanged.
std::string jahresziffern(int jahr) {
    const std::string j = std::to_string(jahr);
    return j.size() == 4 ? std::string(1, j[2]) + " " + j[3] : j;
}

// Today's date and the time of day where the letterhead has no date text.
std::string datumzeit() {
    const std::time_t jetzt = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm t{};
    localtime_r(&jetzt, &t);
    char zeit[16];
    std::strftime(zeit, sizeof zeit, "%H:%M:%S", &t);
    return briefkopfdatum(true) + ", " + zeit;
}

// The letterhead lines of both prints: the first line with the date at column 90, the second.
void briefkopfdrucken() {
    // Leaves Courier 12 bold in force; the callers set their own size afterwards.
    schriftsetzen("Courier New", 12, true);
    d().drucken(briefkopf[0]);
    const std::string datum = trimmen(briefkopf[2]).empty() ? datumzeit() : briefkopf[2];
    ab(90, datum);
    d().zeilenende();
    zeile(briefkopf[1]);
    leerzeile();
    leerzeile();
}

// Columns of the case lists: grid column, start of the heading, "EURO", value.
struct Listenspalte {
    int gitterspalte, kopf, euro, wert;
    const char* zeile1;
    const char* zeile2;
};
// The order matters: `restspaltendrucken` skips the first entry, which its callers print
// themselves, and the last, which is the sum of two grid columns. A new column belongs between
// them.
constexpr Listenspalte listenspalten[] = {
    {2, 15, 25, 18, "      Beamten-", "        bezüge"},   {3, 31, 41, 33, " Angestellten-", "   vergütungen"},
    {4, 47, 57, 49, "     Arbeiter-", "         löhne"},   {5, 63, 70, 62, "   Versorg.", "     Beamte"},
    {6, 76, 86, 78, "     Soz.Vers.", "   Angestellte"},  {7, 92, 102, 94, "     Soz.Vers.", "      Arbeiter"},
    {8, 108, 118, 110, "          ATV-", "        Umlage"}, {9, 124, 134, 126, "   Übernommene", "       Steuern"},
    {10, 140, 150, 142, "         Summe", "Personalkosten"}, {11, 154, 164, 156, "  Sachbez. ATZ", "  +Gemeinkost."},
};
// The month table: heading start, "EURO" and the column its values end in.
struct Monatsspalte {
    int kopf, euro, ende;
    const char* zeile1;
    const char* zeile2;
};
// The position in this table selects the amount: entry i shows index i + 2 of a month's array, the
// last entry the sum of 11 and 12. Reordering the entries would put amounts under the wrong
// headings.
constexpr Monatsspalte monatsspalten[] = {
    {12, 22, 25, "      Beamten-", "        bezüge"},  {28, 38, 41, " Angestellten-", "   vergütungen"},
    {44, 54, 57, "     Arbeiter-", "         löhne"},  {60, 70, 73, "    Versorgung", "        Beamte"},
    {76, 86, 89, "     Soz.Vers.", "   Angestellte"}, {92, 102, 105, "     Soz.Vers.", "      Arbeiter"},
    {108, 118, 121, "          ATV-", "        Umlage"}, {124, 134, 137, "   Übernommene", "       Steuern"},
    {140, 150, 153, "         Summe", "Personalkosten"}, {154, 164, 167, "  Sachbez. ATZ", " + Gemeinkost."},
};

// The two heading lines and the "EURO" line of a table's columns.
template <class Spalten>
void kopfdrucken(const char* anfang, const Spalten& spalten) {
    d().drucken(anfang);
    for (const auto& p : spalten) ab(p.kopf, p.zeile1);
    d().zeilenende();
    for (const auto& p : spalten) ab(p.kopf, p.zeile2);
    d().zeilenende();
    for (const auto& p : spalten) ab(p.euro, "EURO");
    d().zeilenende();
}

// A cell by the cell rule (`zellspalte`).
void zelledrucken(int spalte, const std::string& text) {
    if (!trimmen(text).empty()) ab(zellspalte(spalte, text), text);
}

// Columns 3 to 10 and the combined column of a grid row, as case rows print them.
void restspaltendrucken(const Gitter& g, int zeile) {
    for (size_t i = 1; i < std::size(listenspalten) - 1; ++i) zelledrucken(listenspalten[i].wert, g.textmatrix(zeile, listenspalten[i].gitterspalte));
    // Grid columns 11 and 12 share one printed column; 156 is the value column of the last entry
    // in `listenspalten`.
    const std::string gk = gemeinkostentext(g.textmatrix(zeile, 11), g.textmatrix(zeile, 12));
    if (!gk.empty()) zelledrucken(156, gk);
}

void courier(bool fett) { schriftsetzen("Courier New", 8, fett); }
void arial(bool fett) { schriftsetzen("Arial", 8, fett); }

// The title block of the case lists; `gruppe` names the group that begins the page when pages
// break by cost centre.
void kostenstellentitel(const Summendruckstand& s, const std::string& gruppe) {
    briefkopfdrucken();
    schriftsetzen("Courier New", 9.75, true);
    d().xsetzen(2000);
    d().drucken((s.leistungsentgelt ? std::string("L E I S T U N G S E N T G E L T E   2 0 ")
                                    : std::string("A U F S U M M I E R U N G    D E R   J A H R E S G E H Ä L T E R   2 0 ")) +
                jahresziffern(s.jahr));
    d().zeilenende();
    std::string auswahl;
    // With page breaks the title names the group on the page and `einzelwahl` is not looked at.
    // Otherwise a negative `einzelwahl` means all cost centres, 0 the cases without one, and a
    // positive value the one in `einzelname`.
    if (s.seitenwechsel)
        auswahl = trimmen(gruppe) == "Ohne Kostenstelle" ? "für Personalfälle ohne Kostenstelle" : "für " + gruppe;
    else if (s.einzelwahl < 0)
        auswahl = "für alle Kostenstellen";
    else if (s.einzelwahl == 0)
        auswahl = "für Personalfälle ohne Kostenstelle";
    else
        auswahl = "für " + s.einzelname;
    d().xsetzen(2000);
    zeile(auswahl + "   in Programmteil   " + s.ebene);
    leerzeile();
    courier(true);
    // The same widths are passed to `reihendrucken` and used for the rules around the grand total,
    // so they change together.
    const int laenge = s.leistungsentgelt ? 105 : 170;
    regel(laenge);
    leerzeile();
    if (s.leistungsentgelt) {
        d().drucken({"Bedienstete", Tab(40), "      Beamten-", Tab(55), "         davon", Tab(75), "        Tarif-", Tab(90), "         davon"});
        d().drucken({Tab(40), "        bezüge", Tab(55), "    Leistungs-", Tab(75), "      entgelte", Tab(90), "    Leistungs-"});
        d().drucken({Tab(55), "        bezüge", Tab(90), "      entgelte"});
        d().drucken({Tab(50), "EURO", Tab(65), "EURO", Tab(85), "EURO", Tab(100), "EURO"});
    } else {
        kopfdrucken("Bedienstete", listenspalten);
    }
    regel(laenge);
    courier(false);
    leerzeile();
}

enum class Zeilenart { summe, kopf, fall };
Zeilenart zeilenart(const Gitter& g, int r) {
    // Tested before the heading rule, because a sum row in bold below row 23 would otherwise count
    // as a heading.
    if (trimmen(g.textmatrix(r, 1)) == "Summe") return Zeilenart::summe;
    // A cost centre's name row after the first, in bold on screen. (The one group of a single
    // selection stands in row 22 and prints as a case row.)
    if (r == 21 || (r > 23 && g.zellfett(r, 1))) return Zeilenart::kopf;
    return Zeilenart::fall;
}

// The number and name of a case row, in Arial; the name from 400 twips.
void fallkopfdrucken(const Gitter& g, int r, bool kurz) {
    arial(false);
    d().drucken(trimmen(g.textmatrix(r, 0)));
    d().xsetzen(400);
    // The short form keeps the name clear of the first amount column, which begins at 18 in the
    // yearly list; the other list has room up to column 42.
    d().drucken(kurz ? zeichenanfang(g.textmatrix(r, 1), 14) : g.textmatrix(r, 1));
}

// The lower part of the grid, row by row: a new page with its title for each group after the first
// when the pages break by cost centre.
template <class Fallzeile, class Summenzeile>
void reihendrucken(const Gitter& g, const Summendruckstand& s, int regellaenge, bool kopfleerzeile, Fallzeile fallzeile,
                   Summenzeile summenzeile) {
    const int letzte = g.zeilen() - 1;
    for (int r = 21; r <= letzte; ++r) {
        // The optional callback gets the number of rows still to come, 0 at the last one, and -1
        // once the loop is done.
        if (s.fortschritt) s.fortschritt(letzte - r);
        switch (zeilenart(g, r)) {
        case Zeilenart::kopf:
            if (s.seitenwechsel) {
                // The caller has already printed the title of the first page, so row 21 starts no
                // new one.
                if (r > 21) {
                    d().neueseite();
                    kostenstellentitel(s, g.textmatrix(r, 1));
                }
                arial(true);
                zeile(g.textmatrix(r, 1));
                // `kopfleerzeile` acts in opposite ways in the two branches: when set, it puts a
                // blank line below the heading if pages break; when clear, it puts one above the
                // heading if the groups run on.
                if (kopfleerzeile) leerzeile();
            } else {
                arial(false);
                if (!kopfleerzeile) leerzeile();
                zeile(g.textmatrix(r, 1));
            }
            courier(false);
            break;
        case Zeilenart::summe:
            courier(false);
            regel(regellaenge);
            arial(true);
            d().drucken("Summe");
            // The label is in Arial, but the sums need the fixed pitch to stand under the amounts
            // of the case rows.
            courier(true);
            summenzeile(r);
            d().zeilenende();
            courier(false);
            break;
        case Zeilenart::fall:
            // The row function leaves its line open and the loop ends it, so a function that
            // returns early still yields a line.
            fallzeile(r);
            d().zeilenende();
            break;
        }
    }
    if (s.fortschritt) s.fortschritt(-1);
}

Druckergebnis beenden() { return d().dokumentbeenden(); }

}  // namespace

int zellspalte(int spalte, const std::string& text) {
    const int n = static_cast<int>(zeichenanzahl(text));
    // Texts of 3 to 12 characters end in column `spalte` + 11: with `spalte` 18, "1.234,56" starts
    // at 22 and ends in 29. Texts of one or two characters start at `spalte` + 9 instead.
    if (n <= 12) return spalte + std::min(12, 9 + n) - n;
    // Longer texts keep the same right end and grow to the left, at most to column 1: 15
    // characters with `spalte` 18 start at 15.
    return std::max(1, spalte + 12 - n);
}

std::string gemeinkostentext(const std::string& sachbezuege, const std::string& sonstiges) {
    // Two blank cells give an empty text, so nothing is printed; two amounts that cancel out give
    // "0".
    if (trimmen(sachbezuege).empty() && trimmen(sonstiges).empty()) return {};
    // Reads a cell text as cents by dropping the dots and the comma: "1.234,5" becomes "12345"
    // and, filled up to two decimals, 123450. The sign stays in the digits, so "-0,50" gives -50.
    // A text without a comma, or one that is no number, counts as 0.
    auto lesen = [](const std::string& text) -> int64_t {
        const std::string t = trimmen(text);
        const size_t komma = t.find(',');
        if (komma == std::string::npos) return 0;
        std::string ziffern;
        for (size_t i = 0; i < t.size(); ++i)
            if (t[i] != '.' && i != komma) ziffern += t[i];
        std::string nachkomma = t.substr(komma + 1);
        // Cents: two digits after the comma.
        while (nachkomma.size() < 2) {
            nachkomma += '0';
            ziffern += '0';
        }
        try {
            return std::stoll(ziffern);
        } catch (...) {
            return 0;
        }
    };
    const int64_t summe = lesen(sachbezuege) + lesen(sonstiges);
    // The sign is split off first, so that division and remainder work on a positive amount and a
    // value between -1 and 0 euros keeps its minus.
    const bool minus = summe < 0;
    const int64_t betrag = minus ? -summe : summe;
    std::string text = (minus ? "-" : "") + std::to_string(betrag / 100);
    const int64_t rest = betrag % 100;
    if (rest != 0) {
        std::string c = (rest < 10 ? "0" : "") + std::to_string(rest);
        // One trailing zero is dropped and whole euros get no comma: 123450 becomes "1234,5", 1205
        // "12,05" and -50 "-0,5".
        if (c.back() == '0') c.pop_back();
        text += "," + c;
    }
    return text;
}

Druckergebnis jahresgehaelterdrucken(const Gitter& g, const Summendruckstand& s) {
    d().ausrichtungsetzen(Ausrichtung::querformat);
    berichtbeginnen();
    // Expects `leistungsentgelt` to be unset in `s`, since the title block chooses its headings
    // and rule width by it. Row 21 holds the first group's name, used only when pages break.
    kostenstellentitel(s, g.textmatrix(21, 1));
    auto fallzeile = [&](int r) {
        fallkopfdrucken(g, r, true);
        courier(false);
        zelledrucken(18, g.textmatrix(r, 2));
        restspaltendrucken(g, r);
    };
    auto summenzeile = [&](int r) {
        zelledrucken(17, g.textmatrix(r, 2));
        restspaltendrucken(g, r);
    };
    reihendrucken(g, s, 170, true, fallzeile, summenzeile);
    // The grand total from grid row 16 is printed only when all cost centres are selected.
    if (s.einzelwahl < 0) {
        courier(false);
        leerzeile();
        regel(170);
        leerzeile();
        courier(true);
        d().drucken("GESAMTSUMME");
        zelledrucken(18, g.textmatrix(16, 2));
        restspaltendrucken(g, 16);
        d().zeilenende();
        courier(false);
        leerzeile();
        regel(170);
    }
    return beenden();
}

Druckergebnis leistungsentgeltedrucken(const Gitter& g, const Summendruckstand& stand) {
    // Works on a copy with the flag set, so the title block picks the right headings whatever the
    // caller passed.
    Summendruckstand s = stand;
    s.leistungsentgelt = true;
    berichtbeginnen();
    kostenstellentitel(s, g.textmatrix(21, 1));
    auto fallzeile = [&](int r) {
        fallkopfdrucken(g, r, false);
        courier(false);
        if (trimmen(g.textmatrix(r, 0)).empty() && trimmen(g.textmatrix(r, 1)).empty()) return;
        // A case belongs to one pair of columns. The exact text "0,00" in grid column 2 sends it
        // to the right-hand pair with columns 3 and 13; anything else, a blank included, goes to
        // the left-hand pair with 2 and 13.
        if (g.textmatrix(r, 2) == "0,00") {
            zelledrucken(77, g.textmatrix(r, 3));
            zelledrucken(92, g.textmatrix(r, 13));
        } else {
            zelledrucken(42, g.textmatrix(r, 2));
            zelledrucken(57, g.textmatrix(r, 13));
        }
    };
    // Sum rows can fill both pairs, so their shares come from two separate grid columns, 14 and
    // 15, and not from 13.
    auto paare = [&](int r) {
        zelledrucken(42, g.textmatrix(r, 2));
        zelledrucken(57, g.textmatrix(r, 14));
        zelledrucken(77, g.textmatrix(r, 3));
        zelledrucken(92, g.textmatrix(r, 15));
    };
    reihendrucken(g, s, 105, false, fallzeile, paare);
    if (s.einzelwahl < 0) {
        courier(false);
        leerzeile();
        regel(105);
        leerzeile();
        courier(true);
        d().drucken("GESAMTSUMME");
        paare(16);
        d().zeilenende();
        courier(false);
        leerzeile();
        regel(105);
    }
    return beenden();
}

// `gezeigt` supplies the twelve printed rows, which may be running totals; `einzeln` supplies the
// single months for the sum row. All amounts are in cents.
Druckergebnis monatsgehaelterdrucken(const std::array<std::array<int64_t, 16>, 12>& gezeigt,
                                     const std::array<std::array<int64_t, 16>, 12>& einzeln, bool akkumuliert,
                                     const Summendruckstand& s) {
    d().ausrichtungsetzen(Ausrichtung::querformat);
    berichtbeginnen();
    schriftsetzen("Courier New", 12, true);
    leerzeile();
    briefkopfdrucken();
    schriftsetzen("Courier New", 10, true);
    d().drucken("                 M O N A T S G E H Ä L T E R   2 0 " + jahresziffern(s.jahr) +
                (akkumuliert ? " (akkumuliert)" : " (Monate einzeln)"));
    d().zeilenende();
    leerzeile();
    std::string auswahl = "A L L E    P E R S O N A L F Ä L L E";
    if (s.einzelwahl == 0) auswahl = "P E R S O N A L F Ä L L E   O H N E   K O S T E N S T E L L E";
    else if (s.einzelwahl > 0) auswahl = grossschreiben(trimmen(s.einzelname));
    zeile("                 F Ü R   " + auswahl + "   in Programmteil   " + s.ebene);
    leerzeile();
    courier(true);
    regel(170);
    leerzeile();
    kopfdrucken("Monat", monatsspalten);
    regel(170);
    courier(false);
    leerzeile();
    auto werte = [&](const std::array<int64_t, 16>& w) {
        for (size_t i = 0; i < std::size(monatsspalten); ++i) {
            const int64_t cent = i + 1 < std::size(monatsspalten) ? w[i + 2] : w[11] + w[12];
            const std::string t = trimmen(feldbetragtext(cent));
            // `ende` is the last column the text fills: 8 characters ending in 25 start at 18.
            ab(monatsspalten[i].ende + 1 - static_cast<int>(zeichenanzahl(t)), t);
        }
        d().zeilenende();
    };
    for (size_t m = 0; m < 12; ++m) {
        d().drucken(trimmen(monatsnamen[m]));
        werte(gezeigt[m]);
    }
    leerzeile();
    regel(170);
    leerzeile();
    courier(true);
    std::array<int64_t, 16> summe{};
    // Adding up running totals would count early months repeatedly: single months of 100 and 200
    // show as 100 and 300 when accumulated, yet the sum is 300, not 400.
    for (const auto& m : einzeln)
        for (size_t n = 0; n < 16; ++n) summe[n] += m[n];
    d().drucken("SUMME");
    werte(summe);
    courier(false);
    regel(170);
    return beenden();
}

}  // namespace soldara
