#include "calculators/zeilenhilfen/zuschlagsdruck.h"

#include <string>
#include <string_view>

#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/uhr.h"
#include "mainwindow/rechenblatt.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "printing/druckrahmen.h"
#include "printing/nachweisrahmen.h"
#include "storage/einstellungen.h"

namespace soldara {

namespace {

// The annex's own left edge in twips. The shared text-column margin of the tabular reports is
// left alone, so that a later report that relies on it is not pushed off the page.
constexpr int32_t rand = 1500;
constexpr int32_t einzug = rand + 950, zweiteszeile = rand + 450;
constexpr int32_t stundenx = 7000, satzx = 8000, einheitx = 8500, spalte16x = 10500, spalte17x = 12400, spalte15x = 14400;
constexpr int regellaenge = 108;

Steuerelement& el(std::string_view name, int index = -1) { return formular("Zuschläge").steuer(name, index); }
std::string cap(std::string_view name, int index = -1) { return el(name, index).beschriftung(); }
bool hatstunden(int i) { return el("Stunden", i).wert() > 0; }

// The last `n` characters of a UTF-8 text (the whole text when shorter).
std::string zeichenende(std::string_view text, size_t n) {
    const size_t anzahl = zeichenanzahl(text);
    size_t i = 0;
    for (size_t k = 0; k + n < anzahl; ++k) utf8lesen(text, i);
    return std::string(text.substr(i));
}

// Blanks put in front, then the last 10 characters: the right-aligned value columns.
std::string rechts(std::string_view text, size_t blanks) { return zeichenende(std::string(blanks, ' ') + std::string(text), 10); }

void bei(int32_t x, std::string_view t) {
    drucker().xsetzen(x);
    drucker().drucken(t);
}
void zeile() { drucker().zeilenende(); }
void zeile(int32_t x, std::string_view t) {
    bei(x, t);
    zeile();
}
void regel() {
    zeile(rand, std::string(regellaenge, '_'));
    zeile();
}

void fettzeile(std::string_view t) {
    drucker().fettsetzen(true);
    zeile(rand, t);
    drucker().fettsetzen(false);
}

// The values of line `i` behind its label: hours, rate, unit sign and the three amounts.
void werte(int i, std::string_view einheit) {
    bei(stundenx, rechts(el("Stunden", i).text(), 8));
    bei(satzx, rechts(el("Prozent", i).text(), 8));
    bei(einheitx, std::string(8, ' ') + std::string(einheit));
    bei(spalte16x, rechts(cap("Zeile16", i), 10));
    bei(spalte17x, rechts(cap("Zeile17", i), 10));
    zeile(spalte15x, rechts(cap("Zeile15", i), 10));
}

void zeiledrucken(int i, int32_t x, std::string_view label, std::string_view einheitsfeld) {
    if (!hatstunden(i)) return;
    bei(x, label);
    werte(i, cap(einheitsfeld, i));
}

// A group caption holding two catalogue texts, over two lines: the first at most `erste`
// characters, broken at a blank so that no word is cut, the rest indented like the lines below.
// The texts come trimmed from the catalogue, so a fixed split would repeat or cut words; an
// empty rest prints no line.
void gruppenkopf(int feld, size_t erste) {
    const std::string text = trimmen(cap("Textfeld", feld));
    std::string kopf = text, rest;
    if (zeichenanzahl(text) > erste) {
        const std::string anfang = zeichenanfang(text, erste + 1);
        const size_t blank = anfang.rfind(' ');
        const size_t schnitt = blank != std::string::npos && blank > 0 ? blank : zeichenanfang(text, erste).size();
        kopf = text.substr(0, schnitt);
        rest = trimmen(std::string_view(text).substr(schnitt));
    }
    zeile(rand, trimmen(kopf));
    if (!rest.empty()) zeile(einzug, rest);
}

void kopfdrucken() {
    Drucker& d = drucker();
    zeile();
    zeile();
    bei(rand, trimmen(briefkopf[0]));
    const std::string datum = trimmen(briefkopf[2]);
    if (datum.empty()) {
        d.tab(92);
        d.drucken(kurzdatum(heutigertag()));
    } else {
        d.tab(100 - static_cast<int>(zeichenanzahl(datum)));
        d.drucken(datum);
    }
    zeile();
    zeile(rand, briefkopf[1]);
    zeile();
    zeile();
    const std::string zeitraum = grossschreiben(knopfbeschriftung(20));
    const std::string fall = knopfbeschriftung(0);
    schriftsetzen("courier new", 14, true);
    zeile(rand, "Anlage zu: " + zeitraum + " für " + fall);
    d.fettsetzen(false);
    zeile(rand, "hier: " + el("Combo1").text());
    d.schriftgroessesetzen(11);
    regel();
    zeile(stundenx, "Stunden      Satz       Steuer- und      b e f r e i t    Soz.-vers.-");
    zeile(stundenx, "                        SV-pflichtig     von Abgaben      pflichtig");
    regel();
}

void entgeltdrucken() {
    fettzeile(cap("SSFrame9"));
    constexpr int folge[5][2] = {{0, 1}, {16, 18}, {10, 13}, {17, 19}, {18, 20}};
    for (const auto& [i, feld] : folge) zeiledrucken(i, rand, cap("Textfeld", feld), "Geld");
    zeile();
}

void zeitzuschlaegedrucken() {
    fettzeile(cap("SSFrame1"));
    const std::string ueberstd = "a) Überstd. ";
    zeiledrucken(1, rand, ueberstd + cap("Textfeld", 24), "Anteil");
    for (int i = 2; i <= 4; ++i) zeiledrucken(i, rand, ueberstd + cap("Textfeld", i + 1), "Anteil");
    zeiledrucken(5, rand, cap("Textfeld", 6), "Anteil");
    if (hatstunden(6) || hatstunden(7)) gruppenkopf(7, 33);
    zeiledrucken(6, einzug, cap("Textfeld", 8), "Anteil");
    zeiledrucken(7, einzug, cap("Textfeld", 9), "Anteil");
    if (hatstunden(8) || hatstunden(9)) gruppenkopf(10, 38);
    zeiledrucken(8, einzug, cap("Textfeld", 11), "Anteil");
    zeiledrucken(9, einzug, cap("Textfeld", 12), "Anteil");
    zeiledrucken(11, rand, "d) " + cap("Textfeld", 14), "Anteil");
    zeiledrucken(12, rand, cap("Textfeld", 15), "Geld");
    zeiledrucken(13, rand, cap("Textfeld", 15), "Anteil");
    // Lines 14 and 15 share a caption of two parts: both parts print when either has hours.
    if (hatstunden(14) || hatstunden(15)) {
        bei(rand, cap("Textfeld", 16));
        if (hatstunden(14)) werte(14, cap("Geld", 14));
        else zeile();
        bei(zweiteszeile, cap("Textfeld", 17));
        if (hatstunden(15)) werte(15, cap("Anteil", 15));
        else zeile();
    }
}

void summedrucken() {
    Drucker& d = drucker();
    regel();
    bei(rand, "Gesamtsumme " + cap("Textfeld", 0));
    d.fettsetzen(true);
    bei(spalte16x, rechts(cap("Zeile16", 19), 10));
    bei(spalte17x, rechts(cap("Zeile17", 19), 10));
    zeile(spalte15x, rechts(cap("Zeile15", 19), 10));
    d.fettsetzen(false);
    zeile(rand, std::string(regellaenge, '_'));
}

}  // namespace

void zuschlagsanlagedrucken() {
    if (!formulargeladen("Zuschläge")) return;
    const Druckzustand zustand(Ausrichtung::querformat);
    berichtbeginnen();
    schriftsetzen("courier new", 10);
    kopfdrucken();
    entgeltdrucken();
    zeitzuschlaegedrucken();
    summedrucken();
    const Druckergebnis ergebnis = drucker().dokumentbeenden();
    if (!ergebnis.ok) meldung(ergebnis.meldung, "Drucken");
}

}  // namespace soldara
