/*
 * Prints four letters and lists from the text of the loaded panel page, and one notice whose pay
 * amounts it looks up itself. The page prints return at once when the form "Tablett" is not
 * loaded; otherwise they read grid cells through `seitengitter` and label lines through
 * `seitenzeile` and place them at fixed positions. A print holds a `Druckzustand` for its whole
 * body and puts its output between `berichtbeginnen` and `briefbeenden`. The seniority notice
 * calls functions that work on shared calculation state, so it saves the values it disturbs and
 * puts them back. The panel reaches the page prints through hooks, which `seitenbriefregistrieren`
 * has to set first.
 */
#include "printing/seitenbriefe.h"

#include <regex>
#include <string>

#include "calc/besoldungsindex.h"
#include "calc/rechenstand.h"
#include "calc/tarifwerte.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/betrag.h"
#include "common/tarifsatz.h"
#include "mainwindow/rechenblatt.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "platform/dialoge.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"
#include "printing/anlagebrief.h"
#include "printing/druckrahmen.h"
#include "storage/einstellungen.h"

namespace soldara {

namespace {

// A cell text that reads as a German amount ("1.234,56", "-12", "11") in the form "###,##0.00";
// any other text as it stands.
std::string zellbetrag(const std::string& zelle) {
    // The first alternative takes digits grouped by points in threes, the second plain digits,
    // both with an optional decimal part: "1.234,56" and "1234,56" match, "1.23" matches neither
    // and stays as it is. The expression is static so that it is compiled once and not for each
    // cell.
    static const std::regex zahl(R"(-?[0-9]{1,3}(\.[0-9]{3})*(,[0-9]+)?|-?[0-9]+(,[0-9]+)?)");
    const std::string t = trimmen(zelle);
    // The untrimmed cell goes back here, so a text keeps its own blanks. An empty cell does not
    // match either and stays empty instead of turning into 0,00.
    if (!std::regex_match(t, zahl)) return zelle;
    return zahlformatieren(zahllesen(t), "###,##0.00");
}

// Both helpers reach into the live panel form, and the grid comes back as a reference, not a copy.
// They may be used only after the `formulargeladen("Tablett")` test with which the page prints
// begin.
std::string seitenzeile(int i) { return tablett().steuer("zeile", i).beschriftung(); }
const Gitter& seitengitter() { return tablett().steuer("MSFlexGrid1").gitter(); }

// How the letters and lists of the pages open: `leer` empty lines in `schrift` 12, letterhead
// lines 1 and 2 with the date between them, then `danach` line ends.
void briefkopfdrucken(std::string_view schrift, int leer, int danach) {
    // The font set here stays in force after the return. `jahressonderzahlungdrucken` prints its
    // whole address block in it before it sets a font of its own.
    schriftsetzen(schrift, 12);
    zeileenden(leer);
    amrand(1000, feldbreit(briefkopf[0], 39));
    briefdatumdrucken(8000);
    amrand(1000, feldbreit(briefkopf[1], 40));
    zeileenden(danach);
}

// ---- the seniority notice

// The special-payment rule of a Land by pay-group index, from the Länder's special-payment laws
// of the years the program covers. A Land or index that no row covers prints no rule line.
struct Sonderzahlungsregel {
    // Both ends of the range are inclusive. A row that names one line leaves the second pointer
    // null by aggregate initialisation, and the print loop tests for that.
    int land, von, bis;  // pay-group index von to bis
    const char* zeilen[2];
};
// Stands for an open upper end; it has to stay above the highest pay-group index in use.
constexpr int alle = 99;
// The search takes the first row that fits. The ranges of one Land do not overlap, so the order of
// the rows has no effect on the result, and a new row must keep it that way. Land 6 with index 12
// skips the row 0 to 8 and finds 9 to 14, hence 66 %. The texts carry their own numbers from 4 on
// because the notice prints points 1 to 3 before them.
constexpr Sonderzahlungsregel sonderzahlungsregeln[] = {
    {0, 0, alle, {"4. Landesanteil Besoldung (ab 2008 in die Tabellwerte integriert)"}},
    {1, 0, 13, {"4. Sonderzahlung im Dezember in Höhe von 70 % des Dezembergehalts"}},
    {1, 14, alle, {"4. Sonderzahlung im Dezember in Höhe von 65 % des Dezembergehalts"}},
    {2, 0, alle, {"4. Sonderzahlung im Dezember in Höhe von 640 Euro + 25,26 Euro je Kind"}},
    {3, 0, alle, {"4. Sonderzahlung im Dezember in Höhe von 640 Euro + 25,26 Euro je Kind"}},
    {4, 0, alle, {"4. Sonderzahlung im Dezember in Höhe von 40 - 45 % der Dezemberbezüge"}},
    {8, 0, alle, {"4. Sonderzahlung im Dezember in Höhe von 40 - 45 % der Dezemberbezüge"}},
    {5, 0, alle, {"4. Sonderzahlung im Dezember in Höhe von 60 - 70 % der Dezemberbezüge"}},
    {6, 0, 8, {"4. Sonderzahlungen im Juli in Höhe von 332,24 Euro und", "   im Dezember in Höhe von 66 % der Dezemberbezüge"}},
    {6, 9, 14, {"4. Sonderzahlung im Dezember in Höhe von 66 % der Dezemberbezüge"}},
    {6, 15, 20, {"4. Sonderzahlung im Dezember in Höhe von 60 % der Dezemberbezüge"}},
    {7, 0, 8, {"4. Laufende Sonderzahlung 5 % + je Kind 2,13 Euro", "5. Sonderzahlung im Juli in Höhe von 161,17 Euro"}},
    {7, 9, alle, {"4. Laufende Sonderzahlung 5 % + je Kind 2,13 Euro"}},
    {9, 0, 8, {"4. Laufende Sonderzahlung 4,17 %", "5. Sonderzahlung im Juli in Höhe 120 Euro + 25,56 Euro je Kind"}},
    {9, 9, alle, {"4. Laufende Sonderzahlung 4,17 %", "5. Sonderzahlung im Juli in Höhe von 25,56 Euro je Kind"}},
    {10, 0, 6, {"4. SZ im Dez. in Höhe von 84,29 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
    {10, 7, 8, {"4. SZ im Dez. in Höhe von 70 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
    {10, 9, alle, {"4. SZ im Dez. in Höhe von 50 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
    {11, 0, 8, {"4. Laufende Sonderzahlung 4,17 % + 2,13 je Kind", "5. Sonderzahlung im Juli in Höhe 200 Euro + 40 Euro je Kind"}},
    {11, 9, alle, {"4. Laufende Sonderzahlung 4,17 % + 2,13 je Kind", "5. Sonderzahlung im Juli in Höhe von 40 Euro je Kind"}},
    {12, 0, 6, {"4. SZ im Dez. in Höhe von 70 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
    {12, 7, 12, {"4. SZ im Dez. in Höhe von 66 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
    {12, 13, 18, {"4. SZ im Dez. in Höhe von 62 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
    {12, 19, 22, {"4. SZ im Dez. in Höhe von 58 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
    // Land 13 index 12 and Land 15 index 7 lie between the published ranges: no line is printed
    // rather than a guess.
    {13, 0, 11, {"4. Sonderzahlung im Dezember in Höhe von 1025 Euro"}},
    {13, 13, 17, {"4. Sonderzahlung im Dezember in Höhe von 1200 Euro"}},
    {13, 18, alle, {"4. Sonderzahlung im Dezember in Höhe von 1500 Euro"}},
    {14, 0, 8, {"4. SZ im Dezember in Höhe von 950 Euro + 25,56 Euro je Kind"}},
    {14, 9, 14, {"4. SZ im Dezember in Höhe von 1250 Euro + 25,56 Euro je Kind"}},
    {14, 15, alle, {"4. SZ im Dezember in Höhe von 1500 Euro + 25,56 Euro je Kind"}},
    {15, 0, 6, {"4. SZ im Dez. in Höhe von 70 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
    {15, 8, 9, {"4. SZ im Dez. in Höhe von 67 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
    {15, 11, 11, {"4. SZ im Dez. in Höhe von 67 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
    {15, 10, 10, {"4. SZ im Dez. in Höhe von 64 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
    {15, 12, 17, {"4. SZ im Dez. in Höhe von 64 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
    {15, 18, alle, {"4. SZ im Dez. in Höhe von 50 % des Dez.-Gehalts + 25,56 Euro je Kind"}},
    {16, 0, alle, {"4. Laufende Sonderzahlung (3,75 %, jedoch FZ 8,4 % und 2,13 Euro je Kind)"}},
};

// Whole calendar years after a step: the old seniority ladder of federal pay law (two years up to
// step 5, three up to step 9, then four) for scheme 0; two years for schemes 2 and 3.
int stufenjahre(int schema, int stufe) {
    // `stufe` is the step being left, and the result is the time until the next one begins. In
    // scheme 0, steps 1 to 4 last two years each, so step 5 begins after 8 years; steps 5 to 8
    // last three, so step 9 begins after 20.
    if (schema != 0) return 2;
    return stufe <= 4 ? 2 : stufe <= 8 ? 3 : 4;
}

// Cuts day, month and year out by position, so the text must have the full form "TT.MM.JJJJ"; a
// shorter one would make `substr` or `stoi` throw. `besoldungsmitteilungdrucken` checks the date
// before the first call, and the results keep the form for the next call.
std::string datumplusjahre(const std::string& datum, int jahre) {
    const int jahr = std::stoi(datum.substr(6, 4)) + jahre;
    std::string tag = datum.substr(0, 2);
    // 29 February of a leap year falls on 28 February in a common year.
    if (datum.substr(3, 2) == "02" && tag == "29" && !(jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0))) tag = "28";
    return tag + "." + datum.substr(3, 2) + "." + std::to_string(jahr);
}

// An amount of the pay-table row as `betragformatieren` writes it, right-aligned in 10
// characters, with " EURO".
std::string mitteilungsbetrag(int32_t cent) { return feldrechts(betragformattext(cent), 10) + " EURO"; }

}  // namespace

// The notice is built from top to bottom in one pass: letterhead, the case's data, the steps with
// their dates, the allowances, the special-payment rule, the memos. The amounts come from one
// pay-table row, where entries 0 onward are the steps, 15 to 21 make up the family allowance and
// 25 is the general allowance.
void besoldungsmitteilungdrucken(const std::string& dienstalter) {
    // The length is tested besides the validity because `datumplusjahre` reads fixed positions.
    // The refusal comes before the printer's orientation is touched or a report begun.
    if (!datumgueltig(dienstalter) || dienstalter.size() != 10) {
        meldung("Bitte berechnen Sie zuerst ein gültiges Besoldungsdienstalter.", "Drucken", Knoepfe::ok, Symbol::ausruf);
        return;
    }
    // It has to be a named object: its destructor gives orientation and font back at the end of
    // the function, while an unnamed temporary would do so at the end of this line.
    const Druckzustand zustand(Ausrichtung::hochformat);
    berichtbeginnen();
    Drucker& d = drucker();
    schriftsetzen("Arial", 10, true);
    zeileenden();
    d.tab(8);
    d.drucken(feldbreit(briefkopf[0], 39));
    amrand(7500, briefkopfdatum(true));
    zeileenden();
    d.tab(8);
    d.drucken(feldbreit(briefkopf[1], 40));
    zeileenden(2);

    schriftsetzen("Arial", 14, true);
    zeileenden(2);
    amrand(1800, "B e s o l d u n g    in " + knopfbeschriftung(5));
    zeileenden(2);
    amrand(1800, knopfbeschriftung(0));
    zeileenden();
    schriftsetzen("Arial", 12);
    amrand(1800, knopfbeschriftung(2));
    zeileenden();
    amrand(1800, knopfbeschriftung(5));
    zeileenden();
    amrand(1800, "Besoldungsdienstalter");
    amrand(5000, dienstalter);
    zeileenden(3);
    const std::string regel(60, '_');
    auto regeldrucken = [&] {
        amrand(1800, regel);
        zeileenden(2);
    };
    regeldrucken();
    amrand(1800, "Dienstaltersstufen:");
    // For another value of `ostgebiet` there is neither a heading nor a line end, so the pay group
    // below moves up onto the line of "Dienstaltersstufen:".
    if (ostgebiet == 0 || ostgebiet == 1) {
        amrand(7500, ostgebiet == 0 ? "Grundgehalt (West) in " : "Grundgehalt (Ost) in ");
        zeileenden();
    }
    amrand(7500, trimmen(auswahleintrag(5, Fallkopf[5])));
    zeileenden();
    regeldrucken();

    // The amounts come from a copy of the month's pay-table row: the month's calculation state
    // (the chosen step, line 7, `tarifwerte`) stays as the last calculation left it.
    const int schema = Fallkopf[4];
    // Both values are saved before `stufenzahlermitteln` runs, since that call and the lookup of
    // the record number work on the shared state and not on parameters.
    const int16_t stufevorher = Fallkopf[7];
    const int stufenzahlvorher = stufenzahl;
    stufenzahlermitteln();
    // Schemes 0 and 3 take the number of steps just determined, scheme 2 has a fixed 15, and
    // another scheme gets 0, which leaves the step list empty. The global `stufenzahl` may be put
    // back only after it has been read here.
    const int stufen = schema == 0 || schema == 3 ? stufenzahl : schema == 2 ? 15 : 0;
    stufenzahl = stufenzahlvorher;
    // Starts with zero amounts. Where no record number is found the notice is still printed, with
    // 0,00 at the steps and allowances taken from the table.
    Tarifsatz satz{};
    if (const int32_t nummer = tarifsatznummerermitteln(); nummer > 0)
        satz = tarifsatzlesen(std::clamp<int>(Fallkopf[20], 0, 11), nummer);
    // Put back after the number lookup, the last call here that may depend on the chosen step or
    // change it.
    Fallkopf[7] = stufevorher;
    // An index past the end of the row counts as 0, so a step count larger than the row does not
    // read outside the array.
    auto wert = [&](size_t i) { return i < satz.betraege.size() ? satz.betraege[i] : 0; };

    std::string datum = dienstalter;
    // The start date is printed first and then moved on by the length of step n, while the amount
    // stands one index lower. With scheme 0 and 01.05.1990, step 2 begins on 01.05.1992, step 5 on
    // 01.05.1998 and step 6, after three years, on 01.05.2001.
    for (int n = 1; n <= stufen; ++n) {
        amrand(1800, "Stufe " + std::to_string(n));
        amrand(5000, "ab " + datum);
        // Dividing by 100.0 and not by 100 keeps the cents.
        amrand(7500, zahlformatieren(wert(static_cast<size_t>(n - 1)) / 100.0, "###,##0.00") + " EURO");
        zeileenden();
        datum = datumplusjahre(datum, stufenjahre(schema, n));
    }

    regeldrucken();
    amrand(1800, "Weitere Gehaltsbestandteile:");
    zeileenden();
    amrand(1800, "1. Familienzuschlag bei ");
    zeileenden();
    const char* stufentexte[6] = {"Stufe 1 (verheiratet ohne Kinder)",   "Stufe 2 (verheiratet mit 1 Kind)",
                                  "Stufe 3 (verheiratet mit 2 Kindern)", "Stufe 4 (verheiratet mit 3 Kindern)",
                                  "Stufe 5 (verheiratet mit 4 Kindern)", "Stufe 6 (verheiratet mit 5 Kindern)"};
    for (int k = 0; k < 6; ++k) {
        // Entries 15 and 16 together are step 1. From step 2 on, one further entry is added to
        // that sum: k = 1 adds entry 17, k = 5 adds entry 21. The additions are not accumulated
        // over k, so each of these entries must hold the whole supplement of its step.
        const int32_t betrag = wert(15) + wert(16) + (k == 0 ? 0 : wert(static_cast<size_t>(16 + k)));
        amrand(2100, stufentexte[k]);
        amrand(7500, mitteilungsbetrag(betrag));
        zeileenden();
    }
    amrand(1800, "2. Allgemeine Stellenzulage");
    amrand(7500, mitteilungsbetrag(wert(25)));
    zeileenden();
    amrand(1800, "3. Auf Antrag: Vermögenswirksame Leistungen");
    // A fixed amount in cents, printed as 6,65 EURO; it does not come from the pay table.
    amrand(7500, mitteilungsbetrag(665));
    zeileenden();

    // `Fallkopf[20]` counts months from 0 and holds 12 when the year is shown. The clamp turns
    // that into December, the same month from which the pay-table row above was read.
    const auto monat = static_cast<size_t>(std::clamp<int>(Fallkopf[20], 0, 11));
    const int gruppe = Fallkopf[5];
    // The mark 'j' of the month goes before the table of the Länder: where it is set, no row of
    // `sonderzahlungsregeln` is looked at.
    if (monat < stammsatz.rechtsmerker.size() && stammsatz.rechtsmerker[monat] == 'j') {
        // Pay-group indexes 0 to 8 get the text with the additional 100 Euro, indexes from 9 on
        // the text without it.
        amrand(1800, gruppe < 9 ? "4. Sonderzahlung im Dezember von 5 % der Monatsgehälter + 100 Euro"
                                : "4. Sonderzahlung im Dezember von 5 % der Monatsgehälter");
        zeileenden();
    } else {
        for (const Sonderzahlungsregel& r : sonderzahlungsregeln) {
            // Land 15 with index 10, for example, passes over the rows 0 to 6, 8 to 9 and 11 to 11
            // and stops at 10 to 10 with 64 %.
            if (r.land != Fallkopf[2] || gruppe < r.von || gruppe > r.bis) continue;
            for (const char* z : r.zeilen)
                if (z) {
                    amrand(1800, z);
                    zeileenden();
                }
            break;
        }
    }
    zeileenden();
    regeldrucken();
    d.schriftgroessesetzen(8);
    // `monat` counts from 0, hence the + 1: index 2 prints "01.3." and the year.
    amrand(1800, "Die Grundgehälter aller Stufen entstammen der am 01." + std::to_string(monat + 1) + "." +
                     std::to_string(arbeitsjahr).substr(0, 4) + " gültigen Besoldungstabelle.");
    zeileenden();
    amrand(1800, "Sonderzahlungen und Einmalzahlungen entsprechen möglicherweise nicht dem aktuellen Stand.");
    zeileenden();
    d.schriftgroessesetzen(12);
    zeileenden(2);
    // `notizdrucken` takes no arguments: the text reaches it through `notizpuffer` and the column
    // through `notizspalte`. The column is shared with other prints and is therefore put back
    // after both memos.
    const int16_t spaltevorher = notizspalte;
    notizspalte = 18;
    for (const std::string* notiz : {&stammsatz.bemerkungabrechnung, &stammsatz.bemerkungjahr}) {
        notizpuffer = *notiz;
        notizdrucken();
    }
    notizspalte = spaltevorher;
    briefbeenden();
}

// The check covers the form alone, so page 130 has to be the one shown when this is called: rows
// and columns of the grid are addressed by that page's fixed numbers.
void jahresausgleichanlagedrucken() {
    if (!formulargeladen("Tablett")) return;
    const Druckzustand zustand(Ausrichtung::hochformat);
    berichtbeginnen();
    Drucker& d = drucker();
    const Gitter& g = seitengitter();
    const std::string jahr = std::to_string(arbeitsjahr);
    briefrahmendrucken({3, 500, 7500, 2,
                        {"A N L A G E   zur Gehaltsabrechnung für den Monat Dezember " + jahr, "für " + anlagefallname(),
                         "hier: Lohnsteuer-Jahresausgleich " + jahr + " des Arbeitgebers", ""}});
    // Takes back whatever weight the letter frame left, since the table is printed in normal type.
    d.fettsetzen(false);
    const std::string regel(90, '_');
    // Sets its font itself because it is also called right after a table row, when "Courier New"
    // is in force; the length of the rule would otherwise change with the font.
    auto regeldrucken = [&] {
        schriftsetzen("Times New Roman", 12);
        amrand(500, regel);
        zeileenden(2);
    };
    regeldrucken();
    const std::pair<int32_t, const char*> koepfe[] = {{500, " M O N A T"}, {2300, "E N T G E L T"}, {4100, "+/- lt.Str.Karte"},
                                                     {5900, "LOHNSTEUER"}, {8200, "SOLI-Z."},      {9500, " KIRCHENST."}};
    for (auto [x, text] : koepfe) amrand(x, text);
    zeileenden();
    regeldrucken();
    // The page's grid: months in rows 1 to 12, the sums in 13, the annual tax in 16, the cap in
    // 17, December's taxes in 18; pay, tax-card amount, wage tax, surcharge, church tax in columns
    // 1 to 5. A cell the page leaves empty prints nothing.
    constexpr int32_t spalten[5] = {2300, 4100, 5900, 7700, 9500};
    for (int q = 0; q <= 15; ++q) {
        // Grid rows 14 and 15 are passed over: q = 12 gives row 13, the sums, and q = 13 already
        // gives row 16.
        const int zeile = q <= 12 ? q + 1 : q + 3;
        schriftsetzen("Times New Roman", 12);
        amrand(500, q == 12 ? std::string("Summe") : g.textmatrix(zeile, 0));
        // `feldrechts` aligns by leading blanks, which works only where blanks and digits are
        // equally wide. The label before it may stay in the proportional font.
        schriftsetzen("Courier New", 12);
        for (int s = 1; s <= 5; ++s) {
            const std::string text = trimmen(g.textmatrix(zeile, s));
            if (!text.empty()) amrand(spalten[s - 1], feldrechts(text, 10));
        }
        zeileenden();
        // The rules stand below December (q = 11, row 12) and below row 17 (q = 14). The other
        // rows get a second line end instead, so that the spacing stays open.
        if (q == 11 || q == 14) {
            regeldrucken();
        } else {
            zeileenden();
        }
    }
    schriftsetzen("Times New Roman", 12);
    amrand(500, std::string(81, '='));
    zeileenden();
    briefbeenden();
}

// Like the annex, this print relies on its own page being shown, here page 118. The address block
// comes from the master record, title, table and notes from the page.
void jahressonderzahlungdrucken() {
    if (!formulargeladen("Tablett")) return;
    const Druckzustand zustand(Ausrichtung::hochformat);
    berichtbeginnen();
    Drucker& d = drucker();
    const Gitter& g = seitengitter();
    briefkopfdrucken("Times New Roman", 2, 3);

    const std::string& anrede = stammsatz.anrede;
    // The salutation is stored as a letter. For a letter other than b, c or d no line is printed
    // and the address begins one line higher.
    const char* anredetext = anrede == "b" ? "Herrn" : anrede == "c" ? "Frau" : anrede == "d" ? "Fräulein" : nullptr;
    if (anredetext) {
        amrand(1000, anredetext);
        zeileenden();
    }
    // Trimmed first, so that a field of blanks counts as empty; then both the caption and the
    // value at the right are left out.
    const std::string dienstanschrift = trimmen(stammsatz.zusatzzeile);
    amrand(1000, knopfbeschriftung(0));
    if (!dienstanschrift.empty()) amrand(7000, "Dienstanschrift:");
    zeileenden();
    amrand(1000, trimmen(stammsatz.namenszeile1));
    if (!dienstanschrift.empty()) amrand(7000, dienstanschrift);
    zeileenden(2);
    amrand(1000, trimmen(stammsatz.namenszeile2));
    zeileenden(3);

    schriftsetzen("Times New Roman", 12, true);
    zeileenden(2);
    amrand(1000, seitenzeile(0));
    zeileenden(2);
    constexpr int32_t kopfx[5] = {1000, 4200, 6200, 8200, 10000};
    for (int s = 0; s < 5; ++s) amrand(kopfx[s], g.textmatrix(0, s));
    zeileenden();
    d.fettsetzen(false);
    const std::string regel(100, '_');
    amrand(1000, regel);
    zeileenden(2);

    // The months that form the base are light yellow on the page; on paper bold and underlined.
    schriftsetzen("Courier New", 12);
    // The amount fields of columns 1 to 3 begin 200 to the left of their headings in `kopfx`;
    // columns 0 and 4 share the position of the heading. Moving a column means changing both
    // lists.
    constexpr int32_t betragx[3] = {4000, 6000, 8000};
    for (int r = 1; r <= 18; ++r) {
        // A rule parts the first twelve rows from the six that follow.
        if (r == 13) {
            amrand(1000, regel);
            zeileenden(2);
        }
        // The page's background colour is the only sign of a base month, and the cell in column 1
        // decides for the whole row. If the page marks with another colour, this comparison has to
        // change with it.
        const bool markiert = g.zellhintergrund(r, 1) == grundfarbe(14);
        // Weight and underline are set in both directions for each row, otherwise a marked row
        // would pass its style on to the next one.
        d.fettsetzen(markiert);
        d.unterstrichensetzen(markiert);
        amrand(1000, g.textmatrix(r, 0));
        // Amounts are brought to two decimals here ("11" becomes 11,00), while words in these
        // columns go through unchanged.
        for (int s = 1; s <= 3; ++s) amrand(betragx[s - 1], feldrechts(zellbetrag(g.textmatrix(r, s)), 10));
        amrand(10000, g.textmatrix(r, 4));
        zeileenden();
    }
    d.fettsetzen(false);
    d.unterstrichensetzen(false);

    schriftsetzen("Times New Roman", 10);
    zeileenden();
    // Label 0 was the title above the table, labels 1 to 6 are the notes below it.
    for (int i = 1; i <= 6; ++i) {
        amrand(1000, seitenzeile(i));
        zeileenden();
    }
    amrand(1000, "Die am Bildschirm gelbmarkierten Monatsgehälter sind im Ausdruck unterstrichen.");
    zeileenden();
    briefbeenden();
}

// Walks through the grid of page 38 from its header row to the last row, however many there are.
// The header takes the same path as the data rows.
void ueberweisungslistedrucken() {
    if (!formulargeladen("Tablett")) return;
    const Druckzustand zustand(Ausrichtung::hochformat);
    berichtbeginnen();
    Drucker& d = drucker();
    const Gitter& g = seitengitter();
    briefkopfdrucken("Times New Roman", 3, 2);
    schriftsetzen("Times New Roman", 12, true);
    amrand(1000, seitenzeile(0));
    zeileenden(2);
    const std::string regel(98, '_');
    amrand(1000, regel);
    zeileenden();
    d.schriftgroessesetzen(10);
    zeileenden();

    int seitennummer = 1;
    for (int r = 0; r < g.zeilen(); ++r) {
        // Set again for each row because the payment columns of the row before left "Courier New"
        // behind.
        d.schriftnamesetzen("Times New Roman");
        // This stands before the test for "0,00": the rule must be drawn and the header's bold
        // type ended even if the first data row is left out.
        if (r == 1) {
            // The header row above is the only bold one.
            amrand(1000, regel);
            zeileenden(2);
            d.fettsetzen(false);
        }
        // A section without any payment has the total "0,00": that row is left out.
        if (trimmen(g.textmatrix(r, 3)) == "0,00") continue;
        d.schriftgroessesetzen(12);
        amrand(1000, g.textmatrix(r, 0));
        d.schriftnamesetzen("Courier New");
        d.schriftgroessesetzen(10);
        amrand(4500, g.textmatrix(r, 1));
        amrand(6300, g.textmatrix(r, 2));
        amrand(7800, feldrechts(zellbetrag(g.textmatrix(r, 3)), 11));
        amrand(9600, g.textmatrix(r, 4));
        zeileenden(2);
        // The check follows the line ends of a finished row, so that a page break falls between
        // two rows. Rows left out above do not reach it and do not need it, as they take no space.
        seitenumbruchpruefen(seitennummer);
    }
    zeileenden();
    schriftsetzen("Times New Roman", 14);
    amrand(1000, "Sachlich und rechnerisch richtig: " + std::string(23, ' ') + "Festgestellt:");
    zeileenden(3);
    // The two lines for the signatures are brought under their captions by counted blanks, so the
    // counts of 23 and 26 belong to this font and size.
    amrand(1000, std::string(25, '_') + std::string(26, ' ') + std::string(25, '_'));
    zeileenden();
    briefbeenden();
}

// Prints a fixed grid of rows 0 to 19 and columns 0 to 12, so page 273 must be shown. Font, weight
// and slant are chosen by row number; a change to the page's row order has to be followed in the
// lists of row numbers below.
void stufenleistungsentgeltdrucken() {
    if (!formulargeladen("Tablett")) return;
    const Druckzustand zustand(Ausrichtung::querformat);
    berichtbeginnen();
    Drucker& d = drucker();
    const Gitter& g = seitengitter();
    d.kursivsetzen(false);
    briefkopfdrucken("Arial", 3, 2);
    schriftsetzen("Arial", 12, true);
    amrand(1000, seitenzeile(0));
    zeileenden(2);
    amrand(1000, seitenzeile(1));
    zeileenden();
    amrand(0, std::string(130, '_'));
    zeileenden();
    d.schriftgroessesetzen(10);
    zeileenden();

    auto eine = [](int r, std::initializer_list<int> zeilen) {
        for (int z : zeilen)
            if (z == r) return true;
        return false;
    };
    for (int r = 0; r <= 19; ++r) {
        // The row before ended in "Courier New" and perhaps in italics, so name, size and slant
        // are set back before the label.
        d.schriftnamesetzen("Arial");
        d.schriftgroessesetzen(10);
        d.kursivsetzen(false);
        // Rows 6, 8, 10 and 12 carry the label of the row below them.
        if (eine(r, {1, 2, 3, 4, 5, 7, 9, 11, 13, 15, 16, 17, 18, 19})) {
            d.fettsetzen(true);
            const std::string& text = g.textmatrix(r, 0);
            // A label of 38 characters is printed whole, one of 39 loses its last; beyond that it
            // would run into the first column at 4000.
            amrand(0, zeichenanzahl(text) < 39 ? text : zeichenanfang(text, 38));
        }
        // The header row stays in Arial; the data rows change to a font of equal character width.
        if (r >= 1) {
            d.schriftnamesetzen("Courier New");
            // Row 3 and the rows 6, 8, 10 and 12, which have no label of their own, stand out in
            // bold italics.
            const bool hervor = eine(r, {3, 6, 8, 10, 12});
            d.fettsetzen(hervor);
            d.kursivsetzen(hervor);
        }
        for (int c = 1; c <= 11; ++c) {
            const std::string& text = g.textmatrix(r, c);
            // Column 1 stands at 4000 and column 11 at 14000. Headings are cut to 7 characters to
            // fit the distance of 1000. Column 12 follows the same spacing but is printed
            // separately below, because its heading is not cut.
            amrand(3000 + 1000 * c, r == 0 ? zeichenanfang(text, 7) : text);
        }
        amrand(15000, g.textmatrix(r, 12));
        zeileenden();
        // Rules close the blocks after these rows, so that 6 and 7, 8 and 9, 10 and 11, 12 and 13
        // stay together as pairs under the shared label.
        if (eine(r, {1, 5, 7, 9, 11, 13})) {
            amrand(0, std::string(135, '_'));
            zeileenden();
        }
    }
    zeileenden(5);
    briefbeenden();
}

// Hooks up the page prints alone. `besoldungsmitteilungdrucken` is not among them because it needs
// the seniority date as an argument.
void seitenbriefregistrieren() {
    tablettdienste.jahresausgleichanlagedrucken = jahresausgleichanlagedrucken;
    tablettdienste.jahressonderzahlungdrucken = jahressonderzahlungdrucken;
    tablettdienste.ueberweisungslistedrucken = ueberweisungslistedrucken;
    tablettdienste.stufenleistungsentgeltdrucken = stufenleistungsentgeltdrucken;
}

}  // namespace soldara
