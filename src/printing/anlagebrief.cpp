#include "printing/anlagebrief.h"

#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "printing/druckrahmen.h"
#include "storage/einstellungen.h"

namespace soldara {

namespace {

// A stored field of the settings record: cut or padded to its width, so the date column never
// depends on the letterhead's length.
std::string feldbreit(const std::string& text, size_t n) {
    std::string t = zeichenanfang(text, n);
    t.append(n - zeichenanzahl(t), ' ');
    return t;
}

void amrand(int32_t x, const std::string& text) {
    Drucker& d = drucker();
    d.xsetzen(x);
    d.drucken(text);
}

void zeileenden(int n = 1) {
    for (int i = 0; i < n; ++i) drucker().zeilenende();
}

// Grid row 0 and 1 print the bar before each heading, the amount rows after each amount, so the
// bars stand at the right edge of every amount column.
std::string atvzelle(const std::string& text, int zeile) {
    if (zeile <= 1) return "   | " + text;
    const size_t n = zeichenanzahl(text);
    std::string feld = n >= 10 ? text : std::string(10 - n, ' ') + text;
    size_t i = 0;
    for (size_t weg = zeichenanzahl(feld) - 10; weg > 0; --weg) utf8lesen(feld, i);
    return feld.substr(i) + " |";
}

}  // namespace

std::string anlagemonatstext() {
    if (!formulargeladen("form1")) return {};
    Steuerelement* z = formular("form1").suchen("z", 20);
    return z ? trimmen(z->beschriftung()) : std::string();
}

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
    berichtbeginnen();
    const bool laser = druckerart == 0;
    const Gitter& g = tablett().steuer("MSFlexGrid1").gitter();
    d.ausrichtungsetzen(Ausrichtung::querformat);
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
        d.schriftnamesetzen("Times Roman");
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
    const Druckergebnis e = d.dokumentbeenden();
    if (!e.ok) meldung(e.meldung, "Drucken", Knoepfe::ok, Symbol::ausruf);
}

void anlagebriefregistrieren() { tablettdienste.atvaufwandanlagedrucken = atvaufwandanlagedrucken; }

}  // namespace soldara
