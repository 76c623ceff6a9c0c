/*
 * Prints one salary calculation, for a month or for the whole year, from the calculation's shared
 * state. The print comes in three variants: gross pay with the employer's contributions, the net
 * statement, or the net statement followed by the employer's total cost. An Abrechnung carries the
 * margin, page number and running sums through the sections, which read rows and options through
 * zl and fk. The order of the sections matters: the basis lines are built before the header, the
 * year sums before the gross block, and the section sums are reset and added to while the lines
 * print.
 */
#include "printing/gehaltsdruck.h"

#include <algorithm>
#include <optional>
#include <array>
#include <cctype>
#include <cstdint>

#include "calc/dienste.h"
#include "calc/jahreswerte.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/sozialversicherung.h"
#include "common/arbeitsstand.h"
#include "common/arbeitgebersteuern.h"
#include "common/aufstockung.h"
#include "common/auswahllisten.h"
#include "common/betrag.h"
#include "common/blattzeilen.h"
#include "common/monatssatz.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/rechenblatt.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"
#include "printing/druckrahmen.h"
#include "storage/einstellungen.h"

namespace soldara {

// The value 2 selects the net statement and other values add the employer's cost; command code 16
// overrides both with the gross variant.
int16_t ausdruckvariante = 2;
// Above 3 the titles come from the caption of element 20. Up to 3 the series label decides whether
// the year's title is used instead.
int16_t seriendruckart = 16;

namespace {

// The index is the period: 0 to 11 are the months, 12 is the year. The table only steps in when
// monatsnamen has no text for the period.
constexpr std::array<const char*, 13> monatstitel = {"JANUAR", "FEBRUAR", "MÄRZ",     "APRIL",   "MAI",      "JUNI",        "JULI",
                                                     "AUGUST", "SEPTEMBER", "OKTOBER", "NOVEMBER", "DEZEMBER", "JAHRESGEHALT"};

// The index is cast without a range check, so callers must pass a valid element number; a negative
// one would become a huge index.
int fk(int n) { return Fallkopf[static_cast<size_t>(n)]; }
int32_t zl(int n) { return Rechenspalte[static_cast<size_t>(n)]; }
int64_t cent(Festkomma f) { return rundengerade(f); }

// The option buttons' captions and the gross lines' marks as the drawn sheet shows them, taken
// from the case and the lists: a batch prints cases it does not draw.
std::string z(int n) { return knopfbeschriftung(n); }
// List entries can carry padding blanks. This form is for text that is followed by something else
// or must not widen a line.
std::string zt(int n) { return trimmen(z(n)); }
std::string marke(const Zeilenmerker& merker, int n) { return merker[static_cast<size_t>(n - 7)] == -1 ? "x" : "-"; }

// Cuts by characters, so an umlaut is not split in the middle of its bytes.
std::string anfang(const std::string& text, size_t n) { return zeichenanfang(text, n); }
// Pads by characters as well, so captions with umlauts still end in the same column. A longer text
// is returned uncut.
std::string aufbreite(std::string text, size_t breite) {
    const size_t n = zeichenanzahl(text);
    if (n < breite) text.append(breite - n, ' ');
    return text;
}
// "+ " and the caption, or the caption alone when it brings its own "+".
std::string pluszeile(const std::string& text) { return !text.empty() && text[0] == '+' ? text : "+ " + text; }

// Cents as "###,##0.00" with a leading minus, without padding: the amounts of the gross block.
std::string betrag(int64_t cent) { return trimmen(feldbetragtext(cent)); }
// A rate in percent as a plain number: decimal comma, no thousands points, no trailing zeros.
std::string satztext(Festkomma satz) { return zahlformatieren(satz.alsdouble(), ""); }
// The slot is the row minus 40 for rows 42 to 44, while row 24 uses slot 0 and row 47 slot 1.
// Digit 6 being 1 makes the line a cost of the employer.
bool sonderzeilearbeitgeber(int slot) { return sonderregelziffer(slot, 6) == 1; }
bool altersteilzeit() { return fk(22) == 2 || fk(22) == 3; }

// The order of the values is used as an index into the table of rule lengths in
// bruttoblockdrucken, so a new layout needs an entry there too.
enum class Bruttolayout { vollzeit, tage, teilzeit, dreispaltig };

// The print's own working values: nothing of them reaches the sheet or the stored case.
struct Abrechnung {
    Drucker& p = drucker();
    // Only a starting value: kopfdrucken sets it from druckrand, and the columns of the sections
    // are counted from it.
    int d = 8;
    int variante = 2;  // 1, 2, 3
    bool jahr = false;
    int seite = 1;
    // Filled from the last entry upwards by grundlagenbilden. Entries 0 to 3 print beside the
    // letterhead, 4 to 8 beside the address.
    std::array<std::string, 9> grundlagen;
    // Sum of the section being printed. nachbruttodrucken starts it at the gross pay and
    // arbeitgeberbeitraegedrucken at 0, so it has to be printed before the next section begins.
    int64_t abschnittssumme = 0;
    int64_t aufwand = 0;  // the employer's total cost of the month
    // Indexed by cost item: 7 to 10 the four insurance branches, 11 the levy of row 31, 12 taxes
    // borne, 13 top-ups, 16 and 17 pension extras, 18 to 22 the special lines, 23, 24 and 28 the
    // levies U1, U2 and U3. Entries 25 to 27 hold the flat-rate taxes and are the ones filled in
    // the month view too.
    std::array<int64_t, 29> aufwandsummen{};
    std::array<int64_t, 13> jahresbetraege{};  // paid amounts of lines 7 to 19 in the year

    // Ends a line; a page full to the frame's limit continues on the next, numbered.
    void ende() {
        p.zeilenende();
        seitenumbruchpruefen(seite);
    }
    // Keeps the line open, so amounts and marks can follow; the line is closed by ende.
    void text(int spalte, std::string_view t) { p.drucken({Tab(spalte), t}, true); }
    // With d = 8 the field starts at column 70 and its last digit stands in column 79.
    void innen(int64_t cent) { feldbetragdrucken(d + 62, cent); }
    // The printing helper takes 32 bits, so the amount in cents has to fit into them.
    void aussen(int64_t cent) { aussenbetragdrucken(d + 73, static_cast<int32_t>(cent)); }
    // Closes the line after the marks, so nothing more can be added to it and callers must not
    // call ende again unless they want an empty line.
    void marken(int k) {
        p.drucken({"  " + sonderzeilenmarkenbilden(k)}, true);
        ende();
    }
    void fett(bool an) { p.fettsetzen(an); }
    void groesse(double pt) { p.schriftgroessesetzen(pt); }
    // The rule ends its own line without going through ende, so the page check has to be made
    // here.
    void regel() { unterstrichdrucken(d, 72); seitenumbruchpruefen(seite); }
    // The base column: "aus" at column 48, the base as a formatted field at d + 48 and " =".
    void basis(int64_t cent) {
        text(48, "aus");
        feldbetragdrucken(d + 48, cent);
        p.drucken(" =");
    }
};

// ---------------------------------------------------------------- calculation basis and header

void grundlagenbilden(Abrechnung& a) {
    auto& g = a.grundlagen;
    g = {};
    // k counts down and is lowered before each write, which packs the lines against the end and
    // leaves the gaps at the top. Without optional lines the heading lands in entry 3; with the
    // three optional ones it lands in entry 0. There is no room for a further line: k would become
    // -1.
    int k = 8;
    if (arbeitsjahr < 2010) g[8] = z(29);
    if (fk(4) > 7) g[static_cast<size_t>(--k)] = z(46);
    if (zl(53) != 0) g[static_cast<size_t>(--k)] = std::to_string(zl(53)) + " " + z(3);
    if (!trimmen(stammsatz.zusatzzeile).empty()) g[static_cast<size_t>(--k)] = stammsatz.zusatzzeile;
    g[static_cast<size_t>(--k)] = z(6);
    int32_t anteilzeile = zl(51);
    std::string anteiltext = zahlformatieren(anteilzeile / 100.0, "###,##0.00");
    if (a.jahr) {
        // The year sum holds no share in line 51 (its 0 would print "zu 0,00 %"): the share the
        // months have, where they all have one, else none. A month without a share (below 10 %)
        // is loaded with 100 %, and counts so.
        std::optional<int32_t> gemeinsam;
        // The loop ends as soon as the share is 100 %, since nothing can change it after that.
        // Twelve months with 5000 give 50 %; a month with 5000 followed by one with 7500 sets
        // 10000 and stops.
        for (int monat = 1; monat <= 12 && anteilzeile != 10000; ++monat) {
            int32_t w = monatsauszuglesen(monat).rechenspalte[51];
            if (w < 1000) w = 10000;
            if (gemeinsam && *gemeinsam != w) w = 10000;
            gemeinsam = anteilzeile = w;
        }
        anteiltext = zahlformatieren(anteilzeile / 100.0, "###,##0.00");
    }
    // 10000 stands for 100 %, and 10000 / 10000 is exactly 1 in a float, so the comparison below
    // is reliable. A share of 5000 prints as the caption, cut to 30 characters, and " zu 50,00 %".
    const float anteil = static_cast<float>(anteilzeile) / 10000.0f;
    g[static_cast<size_t>(--k)] = anteil == 1.0f ? z(5) : anfang(z(5), 30) + " zu " + anteiltext + " %";
    g[static_cast<size_t>(--k)] = z(4);
    g[static_cast<size_t>(--k)] = z(2);
    g[static_cast<size_t>(--k)] = "Berechnungsgrundlagen:";
}

std::string anrede() {
    // An unknown code gives an empty text. The address row still prints, because the basis line to
    // its right needs it.
    const std::string& c = stammsatz.anrede;
    if (c == "b") return "Herrn";
    if (c == "c") return "Frau";
    if (c == "d") return "Fräulein";
    return "";
}

void kopfdrucken(Abrechnung& a) {
    Drucker& p = a.p;
    const auto& g = a.grundlagen;
    p.ausrichtungsetzen(Ausrichtung::hochformat);
    // The margin is shared with reports that use another one, so it is set again for each print.
    druckrand = 8;
    a.d = druckrand;
    schriftsetzen("courier new", 10);
    p.zeilenende();
    p.zeilenende();
    std::string titel;
    // bruttoblockdrucken picks the title of the total line by the same rule. Both places have to
    // change together, or header and total would name different things.
    if (seriendruckart > 3) titel = z(20);
    else if (serienjahrgewaehlt()) titel = auswahleintrag(20, 12);
    else titel = z(20);
    schriftsetzen("courier new", 14, true);
    p.xsetzen(900);
    p.drucken(grossschreiben(trimmen(titel)));
    schriftsetzen("courier new", 10, true);
    p.xsetzen(6650);
    p.drucken({trimmen(briefkopf[0])});
    p.xsetzen(6650);
    p.drucken({briefkopf[1]});
    a.fett(false);
    unterstrichdrucken(a.d, 72);
    p.xsetzen(6650);
    p.drucken({briefkopfdatum(true)});
    // These rows have no text on the left. A short basis list leaves its first entries empty, and
    // they print as blank lines, so the address below keeps its height on the page.
    for (size_t i = 0; i <= 3; ++i) {
        p.xsetzen(6650);
        p.drucken({trimmen(g[i])});
    }
    // The case number is checked against the list first; one outside it prints an empty name.
    const std::string name = fk(0) >= 0 && static_cast<size_t>(fk(0)) < fallnamen.size() ? fallnamen[static_cast<size_t>(fk(0))] : "";
    const std::array<std::pair<std::string, std::string>, 5> zeilen = {{{anrede(), trimmen(g[4])},
                                                                       {name, g[5]},
                                                                       {stammsatz.namenszeile1, g[6]},
                                                                       {"", g[7]},
                                                                       {stammsatz.namenszeile2, g[8]}}};
    for (const auto& [links, rechts] : zeilen) {
        a.fett(true);
        p.xsetzen(1500);
        p.drucken(links);
        a.fett(false);
        p.xsetzen(6650);
        p.drucken({rechts});
    }
}

// ---------------------------------------------------------------- year sums

void jahressummenbilden(Abrechnung& a) {
    auto& s = a.aufwandsummen;
    s = {};
    // The month view needs only the flat-rate taxes, which abzuegedrucken takes from the same
    // entries in both views. The other costs of a month are read directly from the calculation.
    if (!a.jahr) {
        for (size_t i = 0; i < 3; ++i) s[25 + i] = arbeitnehmerpauschalsteuern[i];
        return;
    }
    const bool u3 = arbeitsjahr > 2008 && stammsatz.umlage3pflicht == -1;
    for (int monat = 1; monat <= 12; ++monat) {
        const Monatsauszug m = monatsauszuglesen(monat);
        const auto& ag = m.arbeitgeberblock;
        const auto& r = m.rechenspalte;
        // These sums are added to, not cleared, unlike aufwandsummen above. They rely on the zeros
        // of a fresh Abrechnung, so a second call on the same one would double the pay lines.
        for (size_t i = 0; i < 13; ++i) a.jahresbetraege[i] += m.monatsbetraege[i];
        for (size_t i = 0; i < 4; ++i) s[7 + i] += ag[i];
        s[11] += r[31];
        s[12] += uebernommenesteuern(ag, r);
        // The option is taken from the stored month, not from the case on screen, because it can
        // differ from month to month.
        if (aufstockungsoption(m.fallkopf[34])) s[13] += r[34];
        s[16] += ag[25];
        s[17] += r[5];
        s[23] += ag[29];
        s[24] += ag[30];
        for (size_t i = 0; i < 3; ++i) s[25 + i] += m.pauschalsteuern[i];
        // The levy is computed for each month from that month's base and then added, so the year
        // is the sum of monthly levies and not a levy on the year's base.
        if (u3) s[28] += insolvenzgeldumlageberechnen(ag[34]);
    }
}

// ---------------------------------------------------------------- gross-pay block

// Hours and days of the header: the sheet holds them to five places, a clerk reads them to two.
std::string stunden(int32_t wert) { return zahlformatieren(wert / 100000.0, "##0.00"); }

// The caption of a rate line without its "in %": the rate follows it on the print, and a caption
// cut to its first 21 characters left "Versorgungszuschlag i" before it.
std::string satzbenennung(const std::string& beschriftung) {
    // A caption "Zuschlag in % vom Brutto" becomes "Zuschlag"; one without " in %" is cut to 21
    // characters.
    const std::string text = trimmen(beschriftung);
    const size_t stelle = text.find(" in %");
    return stelle != std::string::npos ? text.substr(0, stelle) : anfang(text, 21);
}

std::string drittertitel(Bruttolayout l) {
    // The leading blanks push each title to the right end of its column. Options not listed leave
    // the column untitled.
    switch (fk(22)) {
        case 0:
        case 1: return l == Bruttolayout::teilzeit ? "TZ-Anteil" : "     Tage";
        case 2:
        case 3: return "    A T Z";
        case 4: return " AnpFakt.";
        default: return "";
    }
}

void legende(Abrechnung& a, const char* text) {
    // Leaves the font at 10 points but not bold, and ends the line. That is why the header
    // switches bold on again after each legend.
    a.groesse(6);
    a.fett(false);
    a.text(136, text);
    a.groesse(10);
    a.p.drucken(" ");
    a.ende();
}

// "Kalendertage" at column 53 where it ends a column and a blank before the word behind it;
// otherwise moved left so far: in bold it is wider than the columns it is given and ran into
// that word ("Kalendertagevon").
void kalendertagedrucken(Abrechnung& a, int naechstespalte) {
    constexpr std::string_view text = "Kalendertage";
    const int32_t spalte = a.p.spaltenbreite();
    const int32_t bis = (naechstespalte - 2) * spalte - a.p.textbreite(" ");
    // Column c starts at (c - 1) column widths. Take 120 twips for a column and for each
    // character: before column 65 the word may start at 7440 - 1440 = 6000 at most, so it moves
    // left from 6240; before column 68 the limit is 6360 and it stays at 6240.
    a.p.xsetzen(std::max<int32_t>(0, std::min<int32_t>((53 - 1) * spalte, bis - a.p.textbreite(text))));
    a.p.drucken(text);
}

void bruttokopfdrucken(Abrechnung& a, Bruttolayout l) {
    const int d = a.d;
    // Line 1: the column titles.
    a.fett(true);
    switch (l) {
        case Bruttolayout::vollzeit:
            a.text(d + 30, std::string(33, ' ') + (fk(22) == 4 || fk(22) < 2 ? " Vollzeit" : std::string(9, ' ')));
            break;
        case Bruttolayout::tage:
        case Bruttolayout::teilzeit: a.text(d + 30, "                   Vollzeit      " + drittertitel(l)); break;
        case Bruttolayout::dreispaltig:
            a.text(d + 30, std::string(fk(21) == 3 ? "    Besoldung    Ruhegehalt      " : "     Vollzeit      Teilzeit      ") +
                               drittertitel(l));
            break;
    }
    legende(a, "L=steuerpflichtig");
    // Line 2: the hours and days the amounts are for.
    a.fett(true);
    // Rows 0 to 3 hold two pairs: row 3 out of row 2 are the calendar days, row 1 out of row 0 the
    // part-time share. This line prints the first number of a pair, the line below it the number
    // it is out of. A stored 3000000 reads as 30,00.
    switch (l) {
        case Bruttolayout::vollzeit:
            a.text(68, "für");
            rechtsbuendigdrucken(d + 72, stunden(zl(3)));
            break;
        case Bruttolayout::tage:
            a.text(53, "für");
            rechtsbuendigdrucken(d + 57, stunden(zl(2)));
            rechtsbuendigdrucken(d + 72, stunden(zl(3)));
            break;
        case Bruttolayout::teilzeit:
            a.text(53, "für");
            rechtsbuendigdrucken(d + 57, stunden(zl(2)));
            a.text(d + 60, "für");
            rechtsbuendigdrucken(d + 72, stunden(zl(1)));
            break;
        case Bruttolayout::dreispaltig:
            a.text(d + 44, "für");
            rechtsbuendigdrucken(d + 57, stunden(zl(1)));
            a.text(d + 59, "für");
            rechtsbuendigdrucken(d + 72, stunden(zl(3)));
            break;
    }
    legende(a, "S=soz.vers.pfl.");
    // Line 3: out of how many.
    a.fett(true);
    switch (l) {
        case Bruttolayout::vollzeit: a.text(68, "Kalendertage"); break;
        case Bruttolayout::tage:
            kalendertagedrucken(a, d + 57);
            a.text(d + 57, "von");
            rechtsbuendigdrucken(d + 72, stunden(zl(2)));
            break;
        case Bruttolayout::teilzeit:
            kalendertagedrucken(a, d + 60);
            a.text(d + 60, "von ");
            rechtsbuendigdrucken(d + 72, stunden(zl(0)));
            break;
        case Bruttolayout::dreispaltig:
            a.text(d + 44, "von");
            rechtsbuendigdrucken(d + 57, stunden(zl(0)));
            a.text(d + 59, "von");
            rechtsbuendigdrucken(d + 72, stunden(zl(2)));
            break;
    }
    legende(a, "Z=ATV-pflichtig");
    a.fett(true);
}

std::string bruttozeilentext(int n, Bruttolayout l) {
    // In this mode the pay lines all carry the caption of element 20 instead of their own.
    if (rueckrechnungsmodus != 0) return zt(20);
    if (n == 11) {
        // Row 60 holds hundredths of a percent, so 650 prints as 6,50 in front of the caption. In
        // the three-column layout the caption is cut to 27 characters, because an additional
        // amount column stands to its right.
        const std::string prozent = zahlformatieren(zl(60) / 100.0, "##0.00");
        if (fk(11) == 13) return l == Bruttolayout::dreispaltig ? prozent + anfang(z(11), 27) : prozent + " " + zt(11);
        if (fk(4) > 9 && fk(11) == 6) return prozent + " " + zt(11);
    }
    return zt(n);
}

void bruttoblockdrucken(Abrechnung& a, Bruttolayout l) {
    const int d = a.d;
    // Case type 26 in the full-time layout prints without column titles, with its own rule. The
    // marks are dropped in the part-time layout as well, while the two remaining layouts keep
    // them.
    const bool sonder26 = l == Bruttolayout::vollzeit && fk(4) == 26;
    const bool ohnemarken = fk(4) == 26 && (l == Bruttolayout::vollzeit || l == Bruttolayout::teilzeit);
    if (sonder26) {
        a.ende();
        a.ende();
    } else {
        a.regel();
        a.fett(true);
        if (!a.jahr) bruttokopfdrucken(a, l);
    }
    // The column rule.
    std::string regel;
    if (sonder26) regel = std::string(67, '_') + "EURO";
    else if (a.jahr) {
        // One length per layout, in the order of the enum. The year has no mark columns, so its
        // rules end with "EURO".
        static constexpr int striche[] = {69, 70, 68, 69};
        regel = std::string(static_cast<size_t>(striche[static_cast<int>(l)]), '_') + "EURO";
    } else {
        switch (l) {
            case Bruttolayout::vollzeit: regel = std::string(41, '_') + "___________________________EURO  LSZ"; break;
            case Bruttolayout::tage: regel = std::string(41, '_') + "___________ EURO _________ EURO  LSZ"; break;
            case Bruttolayout::teilzeit: regel = std::string(41, '_') + "____________EURO___________EURO  LSZ"; break;
            case Bruttolayout::dreispaltig: regel = std::string(38, '_') + "EURO _________ EURO  ________ EURO  LSZ"; break;
        }
    }
    a.text(d, regel);
    a.ende();
    a.fett(false);
    a.ende();
    // The pay lines. The year view prints each line's paid year sum in every layout, so that the
    // lines add up to the year's gross below them.
    for (int n = 7; n <= 19; ++n) {
        const size_t i = static_cast<size_t>(n - 7);
        // The year tests the paid sums and not the row on screen, so a line that was paid in some
        // months only still appears.
        if (a.jahr ? a.jahresbetraege[i] == 0 : zl(n) == 0) continue;
        a.text(d, bruttozeilentext(n, l));
        if (a.jahr) {
            rechtsbuendigdrucken(d + 72, betrag(a.jahresbetraege[i]));
            a.ende();
            continue;
        }
        // The columns to the left of the paid amount depend on the layout. With three columns the
        // row's full amount ends at d + 43 and the part-time amount at d + 57; otherwise the row's
        // amount takes d + 57, and with full time there is none.
        switch (l) {
            case Bruttolayout::vollzeit: break;
            case Bruttolayout::tage:
            case Bruttolayout::teilzeit: rechtsbuendigdrucken(d + 57, betrag(zl(n))); break;
            case Bruttolayout::dreispaltig:
                rechtsbuendigdrucken(d + 43, betrag(zl(n)));
                rechtsbuendigdrucken(d + 57, betrag(cent(teilzeitbetraege[i])));
                break;
        }
        // The paid amount stands in the last column of each layout, so the total of row 22 below
        // lines up with it.
        rechtsbuendigdrucken(d + 72, betrag(cent(monatsbetraege[i])));
        if (!ohnemarken) {
            a.text(d + 74, marke(steuermerker, n));
            a.text(d + 75, marke(svmerker, n));
            a.text(d + 76, marke(zvkmerker, n));
        }
        a.ende();
    }
    // The total.
    a.fett(true);
    a.regel();
    // Moves down a little so that the bold total does not touch the underscores above it.
    a.p.ysetzen(a.p.y() + 100);
    a.fett(true);
    std::string titel;
    if (seriendruckart >= 4 || !serienjahrgewaehlt()) titel = "BRUTTO-" + grossschreiben(zt(20));
    else titel = grossschreiben(trimmen(auswahleintrag(20, 12)));
    a.text(d, titel);
    // The year shows the paid total alone, because its pay lines have no other column.
    if (!a.jahr) {
        if (l == Bruttolayout::dreispaltig) {
            rechtsbuendigdrucken(d + 43, betrag(zl(20)));
            rechtsbuendigdrucken(d + 57, betrag(zl(21)));
        } else if (l != Bruttolayout::vollzeit) {
            rechtsbuendigdrucken(d + 57, betrag(zl(20)));
        }
    }
    rechtsbuendigdrucken(d + 72, betrag(zl(22)));
    a.p.drucken(" ");
    a.ende();
}

// ---------------------------------------------------------------- employer and top-up lines

// Where the employer bears every contribution (row 29 from 2010, § 20 Abs. 3 SGB IV), the
// employer's lines carry the whole contribution and the employee's surcharge: the option's rate
// "x % / 2" names half of it. `zusatz` is the surcharge the employee's share included, in percent.
std::string vollerbeitragstext(std::string text, double zusatz) {
    if (fk(29) != 1 || arbeitsjahr < 2010) return text;
    // An option "Beitrag 14,6 % / 2" becomes "Beitrag 14,6 %", and with a surcharge of 0.9
    // "Beitrag 14,6 % + 0,9 %". A caption without the half mark is returned as it is, also without
    // the surcharge.
    const size_t halb = text.rfind(" % / 2");
    if (halb == std::string::npos) return text;
    text.erase(halb);
    text += " %";
    if (zusatz > 0) text += " + " + satztext(Festkomma::ausdouble(zusatz)) + " %";
    return text;
}

// A trainee's month that a one-time payment lifted above the low-earner limit while the employer
// bears all: the stored month shows it by the employee's shares on the part above, nil otherwise.
bool geteiltermonat(const Abrechnung& a) {
    // The year view never counts as shared: its rows are sums over months that may differ in this
    // respect.
    if (a.jahr || fk(29) != 1 || arbeitsjahr < 2010 || !auszubildenderfall()) return false;
    return zl(26) != 0 || zl(37) != 0 || zl(38) != 0 || zl(39) != 0 || zl(40) != 0;
}

// The part of a contribution base above the low-earner limit: the employee's share is on it alone.
int64_t ueberdergrenze(int64_t basis) { return std::max<int64_t>(0, basis - geringverdienergrenze); }

// The employer's line of a shared branch: the option's caption, then the rate on the base up to the
// limit and his rate on the part above, each with its base, as the month computed them.
std::string geteiltertext(const std::string& eintrag, const Teilungssatz& satz, int64_t basis) {
    // Both the half mark and the number before it are removed, since the rates are printed anew.
    // "Beitrag 14,6 % / 2" becomes "Beitrag"; with a base of 400,00 and a limit of 325,00 the two
    // parts then read "aus 325,00" and "aus 75,00". A base up to the limit gets the first part
    // only.
    std::string benennung = trimmen(eintrag);
    if (const size_t halb = benennung.rfind(" % / 2"); halb != std::string::npos) {
        size_t zahl = halb;
        while (zahl > 0 && (std::isdigit(static_cast<unsigned char>(benennung[zahl - 1])) || benennung[zahl - 1] == ',')) --zahl;
        benennung = trimmen(benennung.substr(0, zahl));
    }
    std::string text = benennung + " " + satztext(satz.grenze) + " % aus " + betrag(std::min<int64_t>(basis, geringverdienergrenze));
    if (ueberdergrenze(basis) > 0) text += " + " + satztext(satz.darueber) + " % aus " + betrag(ueberdergrenze(basis));
    return text;
}

void arbeitgeberbeitraegedrucken(Abrechnung& a) {
    const int d = a.d;
    // Starts a new section sum, but leaves aufwand alone: a caller that wants the total cost has
    // to set it to the gross pay beforehand.
    a.abschnittssumme = 0;
    const bool geteilt = geteiltermonat(a);
    // In a month that is not shared the rates stay unset, and each branch below falls through to
    // its ordinary caption.
    const Teilungssaetze teilung = geteilt ? geringverdienersaetze() : Teilungssaetze{};
    auto zeile = [&](const std::string& text, int64_t betrag, int64_t monatswert) {
        a.text(d, text);
        a.aussen(betrag);
        a.ende();
        a.abschnittssumme += betrag;
        a.aufwand += monatswert;
    };
    // In the year view the tests look at the year sums printed, not at the month on screen.
    auto wert = [&](int jahresindex, int64_t monat) { return a.jahr ? a.aufwandsummen[static_cast<size_t>(jahresindex)] : monat; };
    // The branches follow one pattern: the printed amount decides whether the line appears, while
    // aufwand takes the month's value.
    const int64_t kv = wert(7, arbeitgeberanteile[0]);
    if (kv != 0) {
        std::string text;
        // Option 26 tells which surcharges apply: 1 the health insurance one, 2 the care insurance
        // one, 3 both. The care line below tests 2 and 3 accordingly.
        const bool kvzusatz = fk(26) == 1 || fk(26) == 3;
        if (fk(52) == 0 && teilung.kv) text = "+ AG-Anteil: " + geteiltertext(auswahleintrag(37, fk(37)), *teilung.kv, zl(29));
        else if (fk(52) == 0) text = "+ AG-Anteil: " + vollerbeitragstext(trimmen(auswahleintrag(37, fk(37))), kvzusatz ? kvzusatzsatz : 0);
        else if (fk(52) == 1) text = "+ AG-Zuschuss: " + trimmen(auswahleintrag(37, fk(37)));
        else if (fk(52) >= 2) text = "+ " + aufbreite(auswahleintrag(52, fk(52)), 35) + " ";
        zeile(text, kv, arbeitgeberanteile[0]);
    }
    // The first option of a branch has a caption that does not say whose share it is, so the words
    // are added; other options print with a plain "+ ".
    auto vorsatz = [](int element) { return fk(element) != 0 ? std::string("+ ") : std::string("+ AG-Anteil: "); };
    const int64_t pv = wert(8, arbeitgeberanteile[1]);
    const bool pvzuschlag = fk(26) == 2 || fk(26) == 3;
    if (pv != 0)
        zeile(vorsatz(38) + (teilung.pv ? geteiltertext(auswahleintrag(38, fk(38)), *teilung.pv, zl(29))
                                        : vollerbeitragstext(auswahleintrag(38, fk(38)), pvzuschlag ? pvzusatzsatz : 0)),
              pv, arbeitgeberanteile[1]);
    const int64_t rv = wert(9, arbeitgeberanteile[2]);
    if (rv != 0) {
        std::string text = vorsatz(39) + vollerbeitragstext(auswahleintrag(39, fk(39)), 0);
        // The "*)" belongs to the footnote on the topped-up pension contribution in
        // aufwanddrucken. The caption is padded to 35 characters so that the mark stands in a
        // fixed column.
        if (teilung.rv) text = vorsatz(39) + geteiltertext(auswahleintrag(39, fk(39)), *teilung.rv, zl(28));
        else if (altersteilzeit()) text = vorsatz(39) + aufbreite(auswahleintrag(39, fk(39)), 35) + "*)";
        zeile(text, rv, arbeitgeberanteile[2]);
    }
    const int64_t av = wert(10, arbeitgeberanteile[3]);
    if (av != 0)
        zeile(vorsatz(40) + (teilung.av ? geteiltertext(auswahleintrag(40, fk(40)), *teilung.av, zl(28))
                                        : vollerbeitragstext(auswahleintrag(40, fk(40)), 0)),
              av, arbeitgeberanteile[3]);
    if (zl(31) != 0) {
        const int kasse = fk(25);
        // Row 25 holds hundredths of a percent, so 786 prints as 7,86 %.
        const Festkomma satz25 = Festkomma::ausganzzahl(zl(25)) / 100;
        std::string text;
        // The order of the tests matters: the kind of fund is looked at before the case type, and
        // only the kinds left over are told apart by it. Where the text stays empty the amount is
        // still printed and added, so the section's sum agrees with its lines.
        if (kasse == 1 || kasse == 2) text = "+ " + satzbenennung(z(25)) + " " + satztext(satz25) + " %";
        else if (kasse == 3 || kasse == 4 || kasse < 0 || fk(4) < 0) text = "";
        else if (fk(4) >= 10) text = "+ " + zt(25) + "  " + satztext(arbeitgeberumlagesatz) + " %";
        else text = "+ " + zt(25) + " " + satztext(satz25) + " %";
        zeile(text, zl(31), zl(31));
    }
    // The rate printed is the employer's part: the full rate less the employee's.
    const int64_t kapital = wert(17, zl(5));
    if (kapital >= 1)
        zeile("+ ATV-Kapitalbeitrag  " + satztext(kapitalbeitragssatz - kapitalbeitragssatzarbeitnehmer) + " %", kapital, zl(5));
}

void aufstockungszeiledrucken(Abrechnung& a) {
    // Used by the net part and by the cost part. What it adds to aufwand in the net part is lost
    // on purpose of order: aufwanddrucken sets the total to the gross pay before it counts, so the
    // top-up enters the cost once.
    if (zl(34) == 0) return;
    a.text(a.d, "+ " + zt(34));
    if (altersteilzeit()) a.text(40, "(mit Progressionsvorbehalt)");
    a.innen(zl(34));
    a.p.drucken("  ---");
    a.ende();
    a.abschnittssumme += zl(34);
    a.aufwand += zl(34);
}

void aufstockungsbruttozeiledrucken(Abrechnung& a) {
    if (!altersteilzeit()) return;
    a.text(8, "+ " + anfang(z(34), 33));
    a.aussen(zl(34));
    a.ende();
    a.aufwand += zl(34);
}

// The rows 42 to 44 (special-rule slots 2 to 4).
void einbehaltszeilendrucken(Abrechnung& a) {
    for (int i = 42; i <= 44; ++i) {
        // The slot is the row less 40, so rows 42 to 44 use slots 2 to 4.
        const int slot = i - 40;
        if (zl(i) == 0) continue;
        // The gross variant lists employer costs only; the net variants show the rows whoever
        // bears them.
        if (a.variante == 1 && !sonderzeilearbeitgeber(slot)) continue;
        const std::string text = zt(i);
        a.text(a.d, text.starts_with("+") ? text : "+ " + text);
        // While row 54 is filled, the net print has an additional column at d + 75, and row 44
        // goes there without marks. steuerzeile fills the same column under the same condition.
        if (a.variante != 1 && i == 44 && zl(54) != 0) {
            feldbetragdrucken(a.d + 75, zl(44));
            a.ende();
            continue;
        }
        a.innen(zl(i));
        a.marken(i);
        // The net variants have no "Summe" line, so the section sum is kept in the gross variant
        // alone.
        if (a.variante == 1) a.abschnittssumme += zl(i);
    }
}

void arbeitgebersonderzeilendrucken(Abrechnung& a) {
    // Prints in the outer column and adds to the total cost in one step, so a line cannot appear
    // without being counted.
    auto zeile = [&](int n, int slot, bool mitmarken, const std::string& text) {
        a.text(a.d, text);
        a.aussen(zl(n));
        if (mitmarken) a.marken(40 + slot);
        else a.ende();
        a.aufwand += zl(n);
    };
    // Rows 24 and 47 must be above 0 here, whereas rows 42 to 44 also print when negative and then
    // lower the cost.
    if (sonderzeilearbeitgeber(0) && zl(24) > 0) zeile(24, 0, true, anfang(z(24), 33));
    if (sonderzeilearbeitgeber(1) && zl(47) > 0) zeile(47, 1, true, anfang(z(47), 33));
    for (int i = 42; i <= 44; ++i) {
        if (zl(i) == 0 || !sonderzeilearbeitgeber(i - 40)) continue;
        if (i == 44 && zl(54) != 0) zeile(i, i - 40, false, "+ " + anfang(z(44), 33));
        else zeile(i, i - 40, true, anfang(z(i), 33));
    }
}

// ---------------------------------------------------------------- the sections

void nachbruttodrucken(Abrechnung& a) {
    const int d = a.d;
    const bool netto = a.variante != 1;
    // Option 0 prints the amount as a deduction with its sign turned, other options as an
    // addition. abzuegedrucken treats option 0 the same way when it works out the tax base.
    if (netto && zl(23) > 0) {
        if (fk(23) != 0) {
            a.text(d, "+ " + zt(23));
            a.innen(zl(23));
        } else {
            a.text(d, "- " + zt(23));
            a.innen(-int64_t{zl(23)});
        }
        a.p.drucken("  x--");
        a.ende();
    }
    // The gross variant counts on from the gross pay, so its "Summe" is gross pay plus the
    // employer lines added below.
    a.abschnittssumme = zl(22);
    auto sonderzeile = [&](int n, int slot) {
        a.text(d, pluszeile(z(n)));
        a.innen(zl(n));
        a.marken(40 + slot);
    };
    // With options 10 to 12 row 24 is not shown in this section at all, in either variant.
    const bool opt24sonder = fk(24) >= 10 && fk(24) <= 12;
    if (zl(24) != 0 && !opt24sonder) {
        if (netto) sonderzeile(24, 0);
        else if (fk(24) < 15 && sonderzeilearbeitgeber(0)) {
            sonderzeile(24, 0);
            a.abschnittssumme += zl(24);
        }
    }
    // With options 10 to 12 row 47 is shown but not added. Otherwise it appears only when the
    // employer bears it, and then it enters the sum as well.
    if (zl(47) != 0) {
        if (fk(47) >= 10 && fk(47) <= 12) sonderzeile(47, 1);
        else if (sonderzeilearbeitgeber(1)) {
            sonderzeile(47, 1);
            a.abschnittssumme += zl(47);
        }
    }
    if (!netto) {
        einbehaltszeilendrucken(a);
        aufstockungsbruttozeiledrucken(a);
    } else if (fk(4) > 7 && !a.jahr) {
        // These notes come from the month calculated last, not from year sums, which is why the
        // year view skips them.
        if (zvkzeilen[15] > 0) {
            a.text(d, "von der ATV-Umlage des AG sind steuerpflichtig");
            a.innen(zvkzeilen[15]);
            a.p.drucken("  x--");
            a.ende();
        }
        if (zvkzeilen[18] > 0) {
            a.text(d, "von der ATV-Umlage des AG sind SV-pflichtig");
            a.innen(zvkzeilen[18]);
            a.p.drucken("  -x-");
            a.ende();
        }
        // Row 57 holds thousandths: 923 prints as 0,923. A value of 1000 is a factor of 1, changes
        // nothing and is left out.
        if (zl(57) < 1000 && fk(50) == 3) {
            a.text(d, "Faktor für Steuerklasse IV = " + zahlformatieren(zl(57) / 1000.0, "###,##0.000"));
            a.ende();
        }
        if (zl(58) > 0) {
            a.text(d, "Beitrag zur privaten Krankenversicherung");
            a.innen(zl(58));
            a.ende();
        }
        if (zl(59) > 0) {
            a.text(d, "Beitrag zur privaten Pflegeversicherung");
            a.innen(zl(59));
            a.ende();
        }
    }
    // The rule keeps its line open. "Summe" starts at column d, left of the rule's end, and so
    // falls on the next line; in the net variants the first ende below closes the rule's line.
    regeldrucken(d, 72, Regelhub::gehalt);
    if (!netto) {
        a.text(d, "Summe");
        a.aussen(a.abschnittssumme);
        a.ende();
    }
    a.ende();
    a.ende();
}

void ausserdemdrucken(Abrechnung& a) {
    const int d = a.d;
    a.ende();
    a.text(d, "A U S S E R D E M :");
    a.ende();
    a.text(d, "Versicherungsbeiträge des Arbeitgebers");
    a.ende();
    // Has to run before "Summe" is printed, because it resets and fills the section sum.
    arbeitgeberbeitraegedrucken(a);
    a.text(d, std::string(72, '_'));
    // The rule above is not lifted as in regeldrucken, so a laser printer gets the extra distance
    // here; a line printer keeps its fixed lines.
    if (druckerart == 0) a.p.ysetzen(a.p.y() + 100);
    a.text(d, "Summe");
    a.aussen(a.abschnittssumme);
    a.ende();
    a.ende();
}

void abzuegedrucken(Abrechnung& a) {
    const int d = a.d;
    // With 3.000,00 in row 27 and 50,00 in row 23, option 0 gives a base of 2.950,00 and option 1
    // one of 3.050,00. Widening to 64 bits before adding keeps the sum from overflowing.
    int64_t basis = zl(27);
    // A kind of line 23 beyond 0 to 2 would show whatever a work cell last held: line 27 stands.
    if (fk(23) == 0) basis = int64_t{zl(27)} - zl(23);
    else if (fk(23) == 1) basis = int64_t{zl(27)} + zl(23);
    const auto& s = a.aufwandsummen;
    if (fk(20) == 11) {
        a.text(d, std::string(fk(30) == 0 ? "m i t   " : "o h n e   ") + "Lohnsteuer-Jahresausgleich des Arbeitgebers");
        a.ende();
    }
    // Rows 54 to 56 are in whole euros, unlike the other amounts here, hence the factor 100: 250
    // prints as 250,00. Row 54 decides for the three lines together whether the additional column
    // is used.
    auto steuerzeile = [&](const std::string& text, bool mitbasis, int64_t betrag, int sonstigezeile) {
        a.text(d, text);
        if (mitbasis) a.basis(basis);
        a.innen(betrag);
        if (zl(54) != 0) feldbetragdrucken(d + 75, int64_t{zl(sonstigezeile)} * 100);
        a.ende();
    };
    // The flat-rate tax is part of the row and is taken out here because it gets its own line
    // below. Deductions are negative: a row of -500,00 with a flat-rate part of -100,00 prints
    // -400,00 and then -100,00.
    steuerzeile(aufbreite(auswahleintrag(zeilesteuerklasse, fk(zeilesteuerklasse)), 35), true, int64_t{zl(33)} - s[25], 54);
    // This line and the next name a base only when the month is paid in full days.
    steuerzeile(z(35), tagefaktor == 1.0f, int64_t{zl(35)} - s[26], 55);
    steuerzeile(z(36), tagefaktor == 1.0f, int64_t{zl(36)} - s[27], 56);
    // The wage tax decides for the three lines; once it is there, the other two print even when
    // they are 0.
    if (s[25] < 0) {
        const std::array<const char*, 3> pauschal = {"Pauschale Lohnsteuer", "Pauschaler Soli-Zuschlag", "Pauschale Kirchensteuer"};
        for (size_t i = 0; i < 3; ++i) {
            a.text(d, pauschal[i]);
            a.innen(s[25 + i]);
            a.ende();
        }
    }
    // In a shared month the employee's contributions are on the part above the limit alone.
    const bool geteilt = geteiltermonat(a);
    // With a base of 400,00 and a limit of 325,00 the employee's line names 75,00. Row 30 is the
    // base of the row 41 contribution, which is not split, and stays whole.
    auto beitragsbasis = [&](int basiszeile) {
        return geteilt && basiszeile != 30 ? ueberdergrenze(zl(basiszeile)) : int64_t{zl(basiszeile)};
    };
    auto beitragszeile = [&](const std::string& text, int basiszeile, int zeile) {
        a.text(d, text);
        a.basis(beitragsbasis(basiszeile));
        a.innen(zl(zeile));
        a.ende();
    };
    if (zl(37) != 0) {
        const std::string k52 = zt(52), k53 = zt(53);
        std::string text;
        // Option 2 drops the last three characters of the second caption; a caption shorter than
        // that gives an empty text instead of a wrapped-around length.
        if (fk(52) == 2) text = k52 + "  " + anfang(k53, zeichenanzahl(k53) >= 3 ? zeichenanzahl(k53) - 3 : 0);
        else if (fk(52) > 2) text = k52;
        else text = k52 + "  " + k53;
        beitragszeile(text, 29, 37);
    }
    if (zl(38) != 0) beitragszeile(z(38), 29, 38);
    if (zl(39) != 0) beitragszeile(z(39), 28, 39);
    if (zl(40) != 0) beitragszeile(z(40), 28, 40);
    if (zl(41) != 0) beitragszeile(z(41), 30, 41);
    if (zl(26) != 0) {
        if (fk(26) == 3) {
            // The two surcharges as the calculation split line 26, the split the sheet shows and
            // the contribution statement reports. Recomputed here from line 29, which in the
            // sliding zone already is the reduced base, the zone's formula reduced it twice; and
            // a remainder for the care part moved the cent of another rounding into it.
            int64_t kv = arbeitgeberanteile[26], pv = arbeitgeberanteile[27];
            // The shared array holds a single month, so the year adds the split from the stored
            // months.
            if (a.jahr) {
                kv = pv = 0;
                for (int monat = 1; monat <= 12; ++monat) {
                    const Monatsauszug m = monatsauszuglesen(monat);
                    kv += m.arbeitgeberanteile[26];
                    pv += m.arbeitgeberanteile[27];
                }
            }
            const std::array<std::pair<const char*, int64_t>, 2> zeilen = {
                {{"Zusatzbeitrag zur Krankenvers. 0,90%", kv}, {"PV-Zuschlag für Kinderlose     0,25%", pv}}};
            for (const auto& [text, betrag] : zeilen) {
                a.text(d, text);
                a.basis(beitragsbasis(29));
                a.innen(betrag);
                a.ende();
            }
        } else {
            beitragszeile(z(26), 29, 26);
        }
    }
    aufstockungszeiledrucken(a);
    einbehaltszeilendrucken(a);
    // The payout.
    a.fett(true);
    a.regel();
    a.p.ysetzen(a.p.y() + 100);
    a.text(d, "A U S Z A H L U N G  ");
    // The line stays open after the amount. The account text starts at column d and so moves to a
    // new line; without an account number the ende below closes the payout line itself.
    a.innen(zl(45));
    a.fett(false);
    if (!trimmen(stammsatz.kontonummer).empty()) {
        a.text(d, "auf das Konto " + trimmen(stammsatz.kontonummer) + " bei der Bank mit der BLZ " +
                      trimmen(stammsatz.bankleitzahl) + ".");
    }
    a.ende();
    a.regel();
    a.ende();
}

// The pay per working hour of the print template's part-time comparison, as its grid shows it:
// full and part time where the month is part time, full time alone otherwise.
void stundenblockdrucken(Abrechnung& a) {
    // The figures exist only in the grid of the open print template, so without that form the
    // block is left out.
    if (!formulargeladen("Form3")) return;
    const Gitter& g = formular("Form3").steuer("MSFlexGrid2").gitter();
    const int d = a.d;
    const bool teilzeit = teilzeitfaktor < 1.0f || fk(22) > 1;
    a.ende();
    a.text(d, teilzeit ? "Es entfallen auf eine Arbeitsstunde         bei Vollzeit    bei Teilzeit"
                       : "Es entfallen auf eine Arbeitsstunde                         bei Vollzeit");
    a.ende();
    constexpr const char* zeilen[3] = {"Brutto", "Netto", "Arbeitgeberaufwand"};
    for (int r = 1; r <= 3; ++r) {
        a.text(d, zeilen[r - 1]);
        // Row 0 and column 0 of the grid are not read. Column 1 is full time, column 2 part time;
        // with full time alone, column 1 moves to the right-hand place.
        if (teilzeit) {
            a.text(d + 47, g.textmatrix(r, 1));
            a.text(d + 63, g.textmatrix(r, 2));
        } else {
            a.text(d + 63, g.textmatrix(r, 1));
        }
        a.ende();
    }
}

void aufwanddrucken(Abrechnung& a) {
    const int d = a.d;
    a.fett(true);
    a.text(d, "ARBEITGEBERAUFWAND:");
    a.ende();
    a.fett(false);
    auto posten = [&](const std::string& text, int64_t betrag) {
        a.text(d, text);
        a.aussen(betrag);
        a.ende();
    };
    int64_t gesamt = 0;
    // The month adds up the total while printing its lines. The year prints prepared sums and adds
    // them at the end.
    if (!a.jahr) {
        a.text(d, "Bruttogehalt");
        a.innen(zl(22));
        // Must stand before the contributions, which add to it; it also discards what the net part
        // has left in aufwand.
        a.aufwand = zl(22);
        arbeitgeberbeitraegedrucken(a);
        const auto& ag = arbeitgeberanteile;
        if (ag[25] != 0) {
            posten("+ ATV-Sanierungsgeld  " + satztext(sanierungsgeldsatz) + " %", ag[25]);
            a.aufwand += ag[25];
        }
        // The test and the amount are the same sum: a tax borne in element 23 alone is printed too.
        const int64_t steuern = uebernommenesteuern(ag, Rechenspalte);
        if (steuern != 0) {
            posten("+ Übernommene Steuern", steuern);
            a.aufwand += steuern;
        }
        // Child benefit in line 34 is no cost of the employer: the net part shows it paid out.
        if (aufstockungsoption(fk(34))) aufstockungszeiledrucken(a);
        arbeitgebersonderzeilendrucken(a);
        // The month's own levies, added to aufwand by hand because posten only prints.
        if (ag[29] > 0) {
            posten("+ Umlage U1 für Entgeltfortzahlung", ag[29]);
            a.aufwand += ag[29];
        }
        if (ag[30] > 0) {
            posten("+ Umlage U2 für Mutterschutz", ag[30]);
            a.aufwand += ag[30];
        }
        if (arbeitsjahr > 2008 && stammsatz.umlage3pflicht == -1 && ag[34] > 0) {
            const int32_t u3 = insolvenzgeldumlageberechnen(ag[34]);
            // The stored rate is divided by 1000 for display: 150 reads as 0,150 %.
            posten("+ Umlage U3 für Insolvenzgeld  " + zahlformatieren(insolvenzumlagesatz.alsdouble() / 1000.0, "0.000") + " %", u3);
            a.aufwand += u3;
        }
        gesamt = a.aufwand;
    } else {
        auto& s = a.aufwandsummen;
        a.text(d, "Bruttogehalt");
        rechtsbuendigdrucken(d + 72, betrag(zl(22)));
        a.ende();
        // The numbers are the entries of aufwandsummen as jahressummenbilden filled them.
        const std::array<std::pair<int, std::string>, 6> summen = {
            {{7, "+ AG-Anteil Krankenversicherung"},
             {8, "+ AG-Anteil Pflegeversicherung"},
             {9, altersteilzeit() ? "+ AG-Anteil Rentenversicherung *)" : "+ AG-Anteil Rentenversicherung"},
             {10, "+ AG-Anteil Arbeitslosenvers."},
             {11, fk(4) < 8 ? "+ Pensionskassenumlage" : "+ ATV-Umlage"},
             {16, "+ ATV-Sanierungsgeld"}}};
        for (const auto& [i, text] : summen)
            if (s[static_cast<size_t>(i)] != 0) posten(text, s[static_cast<size_t>(i)]);
        if (s[17] > 0) posten("+ ATV-Kapitalbeitrag  " + satztext(kapitalbeitragssatz - kapitalbeitragssatzarbeitnehmer) + " %", s[17]);
        if (s[13] != 0) posten("+ ATZ-Aufstockungsbeträge", s[13]);
        if (s[12] != 0) posten("+ Übernommene Steuern", s[12]);
        const std::array<std::pair<int, int>, 5> sonder = {{{24, 0}, {47, 1}, {42, 2}, {43, 3}, {44, 4}}};
        for (const auto& [n, slot] : sonder) {
            // Only amounts above 0 are taken, and the value is stored in entry 18 + slot, since
            // the total below adds entries 18 to 22. The loop therefore has to run before the
            // total.
            if (!sonderzeilearbeitgeber(slot) || zl(n) <= 0) continue;
            a.text(d, anfang(z(n), 33));
            a.aussen(zl(n));
            s[static_cast<size_t>(18 + slot)] = zl(n);
            a.marken(40 + slot);
        }
        if (s[23] > 0) posten("+ Umlage U1 für Lohnfortzahlung", s[23]);
        if (s[24] > 0) posten("+ Umlage U2 für Mutterschutz", s[24]);
        if (arbeitsjahr > 2008 && s[28] > 0) posten("+ Umlage U3 für Insolvenzgeld", s[28]);
        gesamt = zl(22);
        // A cost item missing from this list would print without being counted. Entries 25 to 27
        // are left out because they are the employee's flat-rate taxes, shown among the
        // deductions.
        for (int i : {7, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19, 20, 21, 22, 23, 24, 28}) gesamt += s[static_cast<size_t>(i)];
    }
    a.fett(true);
    a.regel();
    if (!a.jahr) a.p.ysetzen(a.p.y() + 100);
    a.text(d, "ARBEITGEBERAUFWAND INSGESAMT");
    a.aussen(gesamt);
    a.ende();
    a.regel();
    a.fett(false);
    if ((fk(22) == 2 || fk(21) == 3) && fk(4) > 7) {
        a.groesse(8);
        // Since 1 July 2004 the additional pension base is 80 % of the Regelarbeitsentgelt, at most
        // 90 % of the ceiling less it (§ 3 Abs. 1 Nr. 1 b AltTZG, § 163 Abs. 5 SGB VI). The month's
        // own calculation left it in the variant table; a month out of the phase computed none.
        std::string fussnote = "*) Mit Aufstockung des RV-Beitrags um den Beitrag für 80 % des Regelarbeitsentgelts";
        // The table cell is in euros and becomes cents here. For other options it is not read,
        // since it could hold a value that does not belong to this case. The footnote then prints
        // without an amount, as it does for the year.
        const bool basisgerechnet = fk(22) == 2 || fk(22) == 3 || fk(22) == 7;
        const int64_t basis = basisgerechnet ? rundengerade(variantenzelle(12, 5) * 100) : 0;
        if (!a.jahr && basis > 0) fussnote += " (" + betrag(basis) + " EURO)";
        a.text(10, fussnote);
        a.ende();
        a.groesse(10);
    }
    if (druckzusatz == 12) stundenblockdrucken(a);
}

}  // namespace

std::string sonderzeilenmarkenbilden(int k) {
    const int slot = k - 40;
    std::string marken;
    // Digits 2 to 4 of the rule become one mark each: digits 1, 0 and 2 give "x-x". A row outside
    // 40 to 44 gives "---".
    for (int ziffer = 2; ziffer <= 4; ++ziffer)
        marken += slot >= 0 && slot <= 4 && sonderregelziffer(slot, ziffer) >= 1 ? 'x' : '-';
    return marken;
}

std::string serienmonatstext() {
    // An open series form has the last word on the period; otherwise the text is built from the
    // case in the same pattern, which serienjahrgewaehlt relies on.
    if (formulargeladen("Seriendruck")) return formular("Seriendruck").steuer("Label3").beschriftung();
    // The clamp keeps the index inside the names: periods above 12 read as the year, negative ones
    // as the first month.
    const int periode = std::clamp(fk(20), 0, 12);
    std::string name = trimmen(monatsnamen[static_cast<size_t>(periode)]);
    if (name.empty()) name = monatstitel[static_cast<size_t>(periode)];
    return "für den  Monat " + name + " " + std::to_string(arbeitsjahr);
}

bool serienjahrgewaehlt() {
    const std::string text = serienmonatstext();
    const size_t n = zeichenanzahl(text);
    // "GEHALT 2011" has eleven characters, so a shorter text cannot name the year. "JAHRESGEHALT
    // 2011" ends with it and gives true; "Monat MAI 2011" ends with "at MAI 2011" and gives false.
    if (n < 11) return false;
    // The last eleven characters read "GEHALT 2011" only when the label names the year.
    std::string letzte;
    size_t i = 0, zaehler = 0;
    while (i < text.size()) {
        const size_t start = i;
        utf8lesen(text, i);
        // Counting runs over characters while the copy takes their bytes, so an umlaut earlier in
        // the label does not shift the window.
        if (zaehler++ >= n - 11) letzte.append(text, start, i - start);
    }
    return letzte.substr(0, 6) == "GEHALT";
}

Druckergebnis gehaltsberechnungdrucken() {
    Abrechnung a;
    // The print command goes before the chosen variant: code 16 gives the gross print whatever
    // ausdruckvariante says.
    a.variante = befehlscode == 16 ? 1 : ausdruckvariante == 2 ? 2 : 3;
    a.jahr = fk(20) >= 12;
    berichtbeginnen();
    // Runs before the basis lines and the header are built, as both read the master record.
    dienstaufrufen(rechendienste.stammsatzspeichern);
    grundlagenbilden(a);
    kopfdrucken(a);
    jahressummenbilden(a);
    // Three columns are the fallback when both factors differ from 1. A part-time factor of 0.5
    // with full days gives the part-time layout, and full time with fewer days the day layout.
    Bruttolayout layout = Bruttolayout::dreispaltig;
    if (teilzeitfaktor == 1.0f && tagefaktor == 1.0f) layout = Bruttolayout::vollzeit;
    else if (teilzeitfaktor == 1.0f) layout = Bruttolayout::tage;
    else if (tagefaktor == 1.0f) layout = Bruttolayout::teilzeit;
    bruttoblockdrucken(a, layout);
    a.fett(false);
    nachbruttodrucken(a);
    if (a.variante == 1) ausserdemdrucken(a);
    else {
        abzuegedrucken(a);
        if (a.variante == 3) aufwanddrucken(a);
    }
    a.groesse(10);
    // The memo column is shared with other reports, so it is set to this print's margin before the
    // first note.
    notizspalte = static_cast<int16_t>(a.d);
    a.ende();
    notizpuffer = trimmen(stammsatz.bemerkungabrechnung);
    notizdrucken(a.seite);
    a.ende();
    // notizdrucken empties the buffer, so the second note has to be filled in after the first has
    // been printed. Both go on with the same page number.
    notizpuffer = trimmen(schlusstext);
    notizdrucken(a.seite);
    return a.p.dokumentbeenden();
}

void gehaltsberechnungdruckenmelden() {
    // The print itself only returns its result, so a caller can handle a failure in its own way;
    // this wrapper turns it into a message.
    const Druckergebnis e = gehaltsberechnungdrucken();
    if (!e.ok) meldung("Die Gehaltsberechnung wurde nicht gedruckt.\n" + e.meldung, "Drucken", Knoepfe::ok, Symbol::ausruf);
}

}  // namespace soldara
