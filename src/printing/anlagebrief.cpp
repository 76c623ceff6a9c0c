#include "printing/anlagebrief.h"

#include <algorithm>
#include <functional>

#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "mainwindow/rechenblatt.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"
#include "printing/druckrahmen.h"
#include "storage/einstellungen.h"

namespace soldara {

namespace {

// Grid row 0 and 1 print the bar before each heading, the amount rows after each amount, so the
// bars stand at the right edge of every amount column.
std::string atvzelle(const std::string& text, int zeile) { return zeile <= 1 ? "   | " + text : feldrechts(text, 10) + " |"; }

std::string euro(int64_t cent) { return zahlformatieren(static_cast<double>(cent) / 100.0, "###,##0.00"); }

std::string seitenzeile(int i) { return tablett().steuer("zeile", i).beschriftung(); }
std::string seitenkasten(int i) { return tablett().steuer("Kasten", i).beschriftung(); }

void courierregel() {
    schriftsetzen("Courier New", 12);
    amrand(1000, std::string(69, '_'));
    zeileenden();
}

// The two officials who check and confirm the calculation sign below it.
void unterschriftendrucken(const std::string& erster, int32_t rechts, size_t regel) {
    schriftsetzen("Times New Roman", 14);
    amrand(1000, erster);
    amrand(rechts, "Festgestellt:");
    zeileenden(3);
    amrand(1000, std::string(27, '_'));
    amrand(rechts, std::string(regel, '_'));
    zeileenden();
}

// The page's label at 1000 and its box right-aligned in the fixed-pitch font at `x`.
void ableitungszeile(int i, int32_t x, size_t breite, bool mitbetrag = true) {
    schriftsetzen("Times New Roman", 12);
    amrand(1000, seitenzeile(i));
    if (mitbetrag) {
        schriftsetzen("Courier New", 12);
        amrand(x, feldrechts(seitenkasten(i), breite));
    }
    zeileenden();
}

// A gross line: its caption, its amount in the fixed-pitch font, whether it is liable.
void bruttozeiledrucken(const std::string& text, int64_t cent, int32_t x, size_t breite, int32_t statusx, const char* status) {
    schriftsetzen("Times New Roman", 12);
    amrand(1000, text);
    schriftsetzen("Courier New", 12);
    amrand(x, feldrechts(euro(cent), breite));
    schriftsetzen("Times New Roman", 12);
    amrand(statusx, status);
    zeileenden();
}

// The gross lines 7 to 19 paid in the month; a line of 0 or less is left out.
void bruttozeilendrucken(int32_t x, size_t breite, int32_t statusx, const std::function<const char*(int)>& status) {
    for (int zeile = 7; zeile <= 19; ++zeile) {
        const int64_t cent = rundengerade(monatsbetraege[static_cast<size_t>(zeile - 7)]);
        if (cent > 0) bruttozeiledrucken(knopfbeschriftung(zeile), cent, x, breite, statusx, status(zeile));
    }
}

}  // namespace

std::string feldbreit(const std::string& text, size_t n) {
    std::string t = zeichenanfang(text, n);
    t.append(n - zeichenanzahl(t), ' ');
    return t;
}

void amrand(int32_t x, const std::string& text) {
    Drucker& d = drucker();
    d.xsetzen(x);
    // A rule of one repeated mark is as long as its count of marks in the face it is printed in,
    // and faces differ in the width of "_" and "=": it ends at the edge of the page at the latest.
    const bool regel = text.size() > 1 && (text[0] == '_' || text[0] == '=') && text.find_first_not_of(text[0]) == std::string::npos;
    if (regel) {
        size_t n = text.size();
        while (n > 1 && x + d.textbreite(std::string(n, text[0])) > d.seitenbreite()) --n;
        d.drucken(std::string(n, text[0]));
        return;
    }
    d.drucken(text);
}

void zeileenden(int n) {
    for (int i = 0; i < n; ++i) drucker().zeilenende();
}

std::string feldrechts(const std::string& text, size_t breite) {
    const size_t n = zeichenanzahl(text);
    return n >= breite ? text : std::string(breite - n, ' ') + text;
}

void briefbeenden() {
    const Druckergebnis e = drucker().dokumentbeenden();
    if (!e.ok) meldung(e.meldung, "Drucken", Knoepfe::ok, Symbol::ausruf);
}

void briefdatumdrucken(int32_t x) {
    Drucker& d = drucker();
    const std::string vorgabe = trimmen(briefkopf[2]);
    if (vorgabe.empty()) {
        d.xsetzen(x);
        d.drucken(briefkopfdatum(false));
    } else {
        // Column 120 of a proportional font at 12 points lies beyond portrait A4: the text then
        // ends at the right margin, never off the paper.
        const int32_t ende = std::min(119 * d.spaltenbreite(), d.seitenbreite());
        d.xsetzen(std::max(0, ende - d.textbreite(vorgabe)));
        d.drucken(vorgabe);
    }
    d.zeilenende();
}

void steueranlagedrucken() {
    const Druckzustand zustand(Ausrichtung::hochformat);
    berichtbeginnen();
    briefrahmendrucken({1, 1000, 7300, 2,
                        {anlagemonatstext(), "für " + anlagefallname(), "hier: Berechnung der Steuerabzüge"}});
    courierregel();
    schriftsetzen("Times New Roman", 12);
    amrand(6000, "EURO");
    zeileenden();
    auto status = [](int zeile) { return steuermerker[static_cast<size_t>(zeile - 7)] == -1 ? "steuerpflichtig" : "steuerfrei"; };
    if (rueckrechnungsmodus == 1) {
        bruttozeiledrucken("V E R G Ü T U N G", Rechenspalte[22], 5500, 14, 7300, status(7));
    } else {
        bruttozeilendrucken(4950, 14, 7300, status);
    }
    courierregel();
    zeileenden();
    auto spalte = [](int zeile) -> int32_t {
        if (zeile <= 12 || (zeile >= 23 && zeile <= 30)) return 5500;
        switch (zeile % 3) {
            case 1: return 6800;  // 13, 16, 19, 31
            case 2: return 8200;  // 14, 17, 20, 32
            default: return 9400;  // 15, 18, 21, 33
        }
    };
    for (int zeile = 1; zeile <= 21; ++zeile) ableitungszeile(zeile, spalte(zeile), 14);
    zeileenden();
    // The annual method only matters for a month with a one-time payment.
    if (steuerzeilen[3] < 0) {
        schriftsetzen("Times New Roman", 12, true);
        zeileenden();
        amrand(1000, seitenzeile(22));
        zeileenden();
        for (int zeile = 23; zeile <= 33; ++zeile) ableitungszeile(zeile, spalte(zeile), 14);
    }
    courierregel();
    zeileenden();
    schriftsetzen("Times New Roman", 12, true);
    amrand(1000, "Summen");
    schriftsetzen("Courier New", 12, true);
    const int zeilen[3] = {33, 35, 36};
    const int32_t xs[3] = {6800, 8200, 9400};
    for (int k = 0; k < 3; ++k) amrand(xs[k], feldrechts(euro(-int64_t{Rechenspalte[static_cast<size_t>(zeilen[k])]}), 10));
    zeileenden();
    courierregel();
    zeileenden();
    unterschriftendrucken("Sachlich und rechnerisch richtig: ", 7300, 26);
    briefbeenden();
}

void sozialversicherungsanlagedrucken() {
    const Druckzustand zustand(Ausrichtung::hochformat);
    berichtbeginnen();
    briefrahmendrucken({3, 1000, 7700, 2,
                        {anlagemonatstext(), "für " + anlagefallname(), "hier: Berechnung der Sozialversicherungsbeiträge", ""}});
    courierregel();
    schriftsetzen("Times New Roman", 12);
    amrand(6300, "EURO");
    zeileenden();
    bruttozeilendrucken(5500, 11, 7700, [](int zeile) {
        return svmerker[static_cast<size_t>(zeile - 7)] == -1 ? "soz.vers.pflichtig" : "nicht soz.vers.pflichtig";
    });
    courierregel();
    zeileenden(2);
    // Row 12 is an empty line and row 13 the right column's heading: neither has an amount.
    for (int zeile = 1; zeile <= 19; ++zeile) ableitungszeile(zeile, 5500, 14, zeile != 12 && zeile != 13);
    zeileenden();
    for (int zeile = 20; zeile <= 24; ++zeile) ableitungszeile(zeile, 5500, 13);
    zeileenden(2);
    schriftsetzen("Times New Roman", 12);
    amrand(1000, "Die Beiträge werden an die " + knopfbeschriftung(46) + " abgeführt.");
    zeileenden();
    courierregel();
    zeileenden();
    unterschriftendrucken("Sachlich und rechnerisch richtig:", 7700, 23);
    briefbeenden();
}

std::string anlagemonatstext() { return knopfbeschriftung(20); }

std::string anlagefallname() {
    const auto fall = static_cast<size_t>(std::max<int>(0, Fallkopf[0]));
    return fall < fallnamen.size() ? fallnamen[fall] : std::string();
}

void briefrahmendrucken(const Briefrahmen& rahmen) {
    Drucker& d = drucker();
    schriftsetzen("Times New Roman", 12);
    zeileenden(rahmen.leerzeilenvorher);
    amrand(rahmen.links, feldbreit(briefkopf[0], 39));
    amrand(rahmen.datumspalte, briefkopfdatum(false));
    zeileenden();
    amrand(rahmen.links, feldbreit(briefkopf[1], 40));
    zeileenden(1 + rahmen.leerzeilennachher);
    d.fettsetzen(true);
    for (const std::string& t : rahmen.titel) {
        amrand(rahmen.links, t);
        zeileenden();
    }
}

void atvaufwandanlagedrucken() {
    Drucker& d = drucker();
    const Druckzustand zustand(Ausrichtung::querformat);
    berichtbeginnen();
    const bool laser = druckerart == 0;
    const Gitter& g = tablett().steuer("MSFlexGrid1").gitter();
    briefrahmendrucken({1, 1000, 7700, 1,
                        {anlagemonatstext() + " für " + anlagefallname(), "hier: Aufwendungen für die ATV-Betriebsrente"}});
    const std::string regel(150, '_');
    amrand(1000, regel);
    zeileenden();
    d.ysetzen(d.y() + 100);
    constexpr int32_t spalten[7] = {5500, 6900, 8300, 9700, 11100, 12500, 13900};
    for (int w = 0; w < 32; ++w) {
        if (w == 2 || w == 28) {
            if (laser) d.ysetzen(d.y() - 100);
            amrand(1000, regel);
            zeileenden(2);
        }
        if (w == 29 && laser) d.ysetzen(d.y() - 350);
        d.fettsetzen(w <= 1);
        d.schriftnamesetzen("Times New Roman");
        amrand(1000, w < g.zeilen() ? g.textmatrix(w, 0) : std::string());
        if (w >= 2) d.schriftnamesetzen("Courier New");
        for (int s = 1; s <= 7; ++s)
            amrand(spalten[s - 1], atvzelle(w < g.zeilen() && s < g.spalten() ? g.textmatrix(w, s) : std::string(), w));
        zeileenden();
        if (laser) d.ysetzen(d.y() - 30);
    }
    d.schriftnamesetzen("Courier New");
    if (laser) d.ysetzen(d.y() - 30);
    amrand(1000, regel);
    zeileenden(2);
    d.schriftnamesetzen("Times New Roman");
    briefbeenden();
}

void anlagebriefregistrieren() {
    tablettdienste.steueranlagedrucken = steueranlagedrucken;
    tablettdienste.sozialversicherungsanlagedrucken = sozialversicherungsanlagedrucken;
    tablettdienste.atvaufwandanlagedrucken = atvaufwandanlagedrucken;
}

}  // namespace soldara
