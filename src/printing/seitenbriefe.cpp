#include "printing/seitenbriefe.h"

#include <regex>
#include <string>

#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "panel/tablett.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"
#include "printing/anlagebrief.h"
#include "printing/druckrahmen.h"
#include "storage/einstellungen.h"

namespace soldara {

namespace {

void amrand(int32_t x, const std::string& text) {
    Drucker& d = drucker();
    d.xsetzen(x);
    d.drucken(text);
}

void zeileenden(int n = 1) {
    for (int i = 0; i < n; ++i) drucker().zeilenende();
}

// A stored field of the settings record: cut or padded to its width.
std::string feldbreit(const std::string& text, size_t n) {
    std::string t = zeichenanfang(text, n);
    t.append(n - zeichenanzahl(t), ' ');
    return t;
}

// Blanks in front up to `breite` characters; a longer text keeps every character and grows to
// the left, so no amount loses a digit.
std::string rechtsbuendig(const std::string& text, size_t breite) {
    const size_t n = zeichenanzahl(text);
    return n >= breite ? text : std::string(breite - n, ' ') + text;
}

// A cell text that reads as a German amount ("1.234,56", "-12", "11") in the form "###,##0.00";
// any other text as it stands.
std::string zellbetrag(const std::string& zelle) {
    static const std::regex zahl(R"(-?[0-9]{1,3}(\.[0-9]{3})*(,[0-9]+)?|-?[0-9]+(,[0-9]+)?)");
    const std::string t = trimmen(zelle);
    if (!std::regex_match(t, zahl)) return zelle;
    return zahlformatieren(zahllesen(t), "###,##0.00");
}

std::string seitenzeile(int i) { return tablett().steuer("zeile", i).beschriftung(); }
const Gitter& seitengitter() { return tablett().steuer("MSFlexGrid1").gitter(); }

std::string hauptknopf(int n) {
    if (!formulargeladen("form1")) return {};
    Steuerelement* z = formular("form1").suchen("z", n);
    return z ? trimmen(z->beschriftung()) : std::string();
}

// Letterhead lines 1 and 2 with the date between them (lists and letters of the pages).
void briefkopfdrucken() {
    amrand(1000, feldbreit(briefkopf[0], 39));
    briefdatumdrucken(8000);
    amrand(1000, feldbreit(briefkopf[1], 40));
}

}  // namespace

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
    d.fettsetzen(false);
    const std::string regel(90, '_');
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
        const int zeile = q <= 12 ? q + 1 : q + 3;
        schriftsetzen("Times New Roman", 12);
        amrand(500, q == 12 ? std::string("Summe") : g.textmatrix(zeile, 0));
        schriftsetzen("Courier New", 12);
        for (int s = 1; s <= 5; ++s) {
            const std::string text = trimmen(g.textmatrix(zeile, s));
            if (!text.empty()) amrand(spalten[s - 1], rechtsbuendig(text, 10));
        }
        zeileenden();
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

void jahressonderzahlungdrucken() {
    if (!formulargeladen("Tablett")) return;
    const Druckzustand zustand(Ausrichtung::hochformat);
    berichtbeginnen();
    Drucker& d = drucker();
    const Gitter& g = seitengitter();
    schriftsetzen("Times New Roman", 12);
    zeileenden(2);
    briefkopfdrucken();
    zeileenden(3);

    const std::string& anrede = stammsatz.anrede;
    const char* anredetext = anrede == "b" ? "Herrn" : anrede == "c" ? "Frau" : anrede == "d" ? "Fräulein" : nullptr;
    if (anredetext) {
        amrand(1000, anredetext);
        zeileenden();
    }
    const std::string dienstanschrift = trimmen(stammsatz.zusatzzeile);
    amrand(1000, hauptknopf(0));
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
    constexpr int32_t betragx[3] = {4000, 6000, 8000};
    for (int r = 1; r <= 18; ++r) {
        if (r == 13) {
            amrand(1000, regel);
            zeileenden(2);
        }
        const bool markiert = g.zellhintergrund(r, 1) == grundfarbe(14);
        d.fettsetzen(markiert);
        d.unterstrichensetzen(markiert);
        amrand(1000, g.textmatrix(r, 0));
        for (int s = 1; s <= 3; ++s) amrand(betragx[s - 1], rechtsbuendig(zellbetrag(g.textmatrix(r, s)), 10));
        amrand(10000, g.textmatrix(r, 4));
        zeileenden();
    }
    d.fettsetzen(false);
    d.unterstrichensetzen(false);

    schriftsetzen("Times New Roman", 10);
    zeileenden();
    for (int i = 1; i <= 6; ++i) {
        amrand(1000, seitenzeile(i));
        zeileenden();
    }
    amrand(1000, "Die am Bildschirm gelbmarkierten Monatsgehälter sind im Ausdruck unterstrichen.");
    zeileenden();
    briefbeenden();
}

void ueberweisungslistedrucken() {
    if (!formulargeladen("Tablett")) return;
    const Druckzustand zustand(Ausrichtung::hochformat);
    berichtbeginnen();
    Drucker& d = drucker();
    const Gitter& g = seitengitter();
    schriftsetzen("Times New Roman", 12);
    zeileenden(3);
    briefkopfdrucken();
    zeileenden(2);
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
        d.schriftnamesetzen("Times New Roman");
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
        amrand(7800, rechtsbuendig(zellbetrag(g.textmatrix(r, 3)), 11));
        amrand(9600, g.textmatrix(r, 4));
        zeileenden(2);
        seitenumbruchpruefen(seitennummer);
    }
    zeileenden();
    schriftsetzen("Times New Roman", 14);
    amrand(1000, "Sachlich und rechnerisch richtig: " + std::string(23, ' ') + "Festgestellt:");
    zeileenden(3);
    amrand(1000, std::string(25, '_') + std::string(26, ' ') + std::string(25, '_'));
    zeileenden();
    briefbeenden();
}

void stufenleistungsentgeltdrucken() {
    if (!formulargeladen("Tablett")) return;
    const Druckzustand zustand(Ausrichtung::querformat);
    berichtbeginnen();
    Drucker& d = drucker();
    const Gitter& g = seitengitter();
    schriftsetzen("Arial", 12);
    d.kursivsetzen(false);
    zeileenden(3);
    briefkopfdrucken();
    zeileenden(2);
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
        d.schriftnamesetzen("Arial");
        d.schriftgroessesetzen(10);
        d.kursivsetzen(false);
        // Rows 6, 8, 10 and 12 carry the label of the row below them.
        if (eine(r, {1, 2, 3, 4, 5, 7, 9, 11, 13, 15, 16, 17, 18, 19})) {
            d.fettsetzen(true);
            const std::string& text = g.textmatrix(r, 0);
            amrand(0, zeichenanzahl(text) < 39 ? text : zeichenanfang(text, 38));
        }
        if (r >= 1) {
            d.schriftnamesetzen("Courier New");
            const bool hervor = eine(r, {3, 6, 8, 10, 12});
            d.fettsetzen(hervor);
            d.kursivsetzen(hervor);
        }
        for (int c = 1; c <= 11; ++c) {
            const std::string& text = g.textmatrix(r, c);
            amrand(3000 + 1000 * c, r == 0 ? zeichenanfang(text, 7) : text);
        }
        amrand(15000, g.textmatrix(r, 12));
        zeileenden();
        if (eine(r, {1, 5, 7, 9, 11, 13})) {
            amrand(0, std::string(135, '_'));
            zeileenden();
        }
    }
    zeileenden(5);
    briefbeenden();
}

}  // namespace soldara
