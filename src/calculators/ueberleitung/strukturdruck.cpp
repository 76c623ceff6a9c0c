/*
 * Sets the letter from the captions handed over by the window, not from the table. Amounts
 * therefore arrive as German text; `centlesen` turns them back into cents, from which the
 * right-aligned columns and the months of a partial year are derived. The small helpers at the top
 * write at a position or column and leave the line open until `zeile` ends it. Fonts and bold type
 * are switched on and off along the way, so the order of the printing steps matters.
 */
#include "calculators/ueberleitung/strukturdruck.h"

#include <string>

#include "calculators/bescheiddruck.h"
#include "calculators/ueberleitung/strukturausgleich.h"
#include "common/satzkodierung.h"
#include "platform/drucker.h"
#include "printing/druckrahmen.h"
#include "storage/einstellungen.h"

namespace soldara {

namespace {

Drucker& d() { return drucker(); }
void bei(int32_t x, std::string_view text) { druckenbei(x, text); }
void spalte(int n, std::string_view text) { druckenspalte(n, text); }
void zeile() { d().zeilenende(); }
void zeile(int n, std::string_view text) {
    spalte(n, text);
    zeile();
}

// Cents of a German amount caption ("1.320,00  "): thousands points dropped, comma the point.
long long centlesen(const std::string& text) {
    // "1.320,00  " gives 1320 euros and 0 cents, hence 132000. `nachkomma` is -1 before the comma
    // and then counts the decimals taken; from the third on they are dropped without rounding.
    long long euro = 0, cent = 0;
    int nachkomma = -1;
    bool ziffer = false;
    for (char c : trimmen(text)) {
        if (c == '.') continue;
        if (c == ',') {
            nachkomma = 0;
            continue;
        }
        // The number ends at the first other character; if no digit came before it, the result is
        // 0.
        if (c < '0' || c > '9') break;
        ziffer = true;
        if (nachkomma < 0) euro = euro * 10 + (c - '0');
        else if (nachkomma < 2) {
            cent = cent * 10 + (c - '0');
            ++nachkomma;
        }
    }
    // A single decimal stands for tenths: "87,5" collects 5 and becomes 50 cents.
    if (nachkomma == 1) cent *= 10;
    return ziffer ? euro * 100 + cent : 0;
}

std::string betragformatiert(long long cent) {
    // Below one euro nothing stands before the comma: 50 cents become ",50".
    std::string ganz = cent / 100 == 0 ? std::string() : std::to_string(cent / 100);
    // Inserting from the right keeps the positions still to come valid: "1234567" becomes
    // "1234.567", then "1.234.567".
    for (int i = int(ganz.size()) - 3; i > 0; i -= 3) ganz.insert(size_t(i), ".");
    std::string rest = std::to_string(cent % 100);
    if (rest.size() < 2) rest = "0" + rest;
    return ganz + "," + rest;
}

// Any other code gives an empty text, and the letter then leaves out the line.
std::string anrede(const std::string& code) {
    if (code == "b") return "Herrn";
    if (code == "c") return "Frau";
    if (code == "d") return "Fräulein";
    return {};
}

// The option index equals the group number just from 3 to 15. Indexes 0, 1, 2 and 16 hold the
// groups outside that order, and area 7 has captions of its own.
std::string entgeltgruppedruck(int dienst, int e) {
    if (dienst == 7) return entgeltgruppentext(7, e);
    if (e == 0) return "13 Ü";
    if (e == 1) return "2";
    if (e == 2) return "2 Ü";
    if (e == 16) return "15 Ü";
    // A number printed with the place of its sign.
    return e >= 3 && e <= 15 ? " " + std::to_string(e) : "";
}

}  // namespace

std::string strukturbetragfeld(const std::string& text) {
    // The six blanks are there to be cut off again: "87,50" makes 13 characters, the loop steps
    // over three whole characters, and "   87,50 €" remains.
    const std::string t = "      " + betragformatiert(centlesen(text)) + " €";
    // The euro sign is one character of three bytes: count characters from the right.
    const size_t n = zeichenanzahl(t);
    if (n <= 10) return t;
    size_t i = 0;
    for (size_t k = 0; k < n - 10; ++k) utf8lesen(t, i);
    return t.substr(i);
}

std::string strukturzeitraumtext(int dienst, const std::string& monat, const std::string& gesamt) {
    const long long m = centlesen(monat), g = centlesen(gesamt);
    // The zero test has to come first because m is the divisor. Amounts that do not divide evenly
    // give no period.
    if (m == 0 || g % m != 0) return {};
    // 262,50 in the year at 87,50 a month is 26250 / 8750 = 3 months. Area 5 starts one month
    // later, so its partial years have 2 and 10 months instead of 3 and 9.
    const long long n = g / m;
    if (dienst == 5) return n == 2 ? "    (Nov. bis Dez.)" : n == 10 ? "    (Jan. bis Okt.)" : "";
    return n == 3 ? "    (Okt. bis Dez.)" : n == 9 ? "    (Jan. bis Sept.)" : "";
}

void strukturbriefdrucken(const Strukturbrief& b) {
    berichtbeginnen();
    schriftsetzen("Times New Roman", 12, true);
    leerzeilen(3);
    spalte(11, briefkopf[0]);
    d().fettsetzen(false);
    bei(7000, briefkopfdatum(true));
    zeile();
    d().fettsetzen(true);
    zeile(11, briefkopf[1]);
    leerzeilen(1);
    d().fettsetzen(false);
    leerzeilen(3);

    const Stammsatz& s = b.stammsatz;
    const std::string dienst = trimmen(s.zusatzzeile);
    if (const std::string a = anrede(s.anrede); !a.empty()) zeile(12, a);
    spalte(12, b.name);
    if (!dienst.empty()) bei(7000, "Dienstanschrift:");
    zeile();
    spalte(12, s.namenszeile1);
    if (!dienst.empty()) bei(7000, s.zusatzzeile);
    zeile();
    leerzeilen(1);
    zeile(12, s.namenszeile2);

    leerzeilen(2);
    d().fettsetzen(true);
    leerzeilen(1);
    spalte(11, "Festsetzung des Strukturausgleichs nach § 12 ");
    d().drucken(b.dienst == 4 ? "TVÜ-Bund" : b.dienst == 5 ? "TVÜ-Länder" : "TVÜ-VKA");
    zeile();
    leerzeilen(2);
    d().fettsetzen(false);

    zeile(12, "Ihr BAT-Beschäftigungsverhältnisses wurde mit Wirkung ab ");
    if (b.dienst == 5) {
        zeile(12, "1. November 2006 in den Tarifvertrag für die Länder (TV-L) übergeleitet.");
        zeile(12, "Daraus haben Sie Anspruch auf folgenden Strukturausgleich:");
    } else {
        zeile(12, "1. Oktober 2005 den Tarifvertrag für den öffentlichen Dienst (TVöD)");
        zeile(12, "übergeleitet. Daraus haben Sie Anspruch auf folgenden Strukturausgleich:");
    }
    leerzeilen(1);
    bei(2000, "Kalenderjahr");
    bei(4400, "monatlich");
    bei(6600, "im Jahr");
    zeile();
    bei(2000, std::string(47, '_'));
    zeile();
    leerzeilen(1);

    // The amounts are aligned with leading blanks, which needs a fixed-pitch font; the
    // proportional one returns after the rows.
    schriftsetzen("Courier new", 12);
    bool zeilen = false;
    for (int i = 1; i <= 16; ++i) {
        // The monthly amount decides whether a row is printed; a year without one is skipped, and
        // gaps between rows are allowed.
        if (trimmen(b.monat[size_t(i)]).empty()) continue;
        zeilen = true;
        bei(2000, b.jahr[size_t(i)]);
        bei(4200, strukturbetragfeld(b.monat[size_t(i)]));
        bei(6200, strukturbetragfeld(b.gesamt[size_t(i)]));
        if (b.jahr[size_t(i)] != "dauerhaft") d().drucken(strukturzeitraumtext(b.dienst, b.monat[size_t(i)], b.gesamt[size_t(i)]));
        zeile();
    }
    schriftsetzen("Times New Roman", 12);
    if (!zeilen) {
        bei(2000, "(Kein Strukturausgleich)");
        zeile();
    }
    leerzeilen(1);
    spalte(12, "Dieser Festsetzung liegt folgender");
    bei(6200, "Sachlich richtig und festgesetzt:");
    zeile();
    zeile(12, "Status zugrunde:");
    zeile(12, std::string(b.dienst == 5 ? "Überleitung in TV-L Entgeltgruppe " : "Überleitung in TVöD-Entgeltgruppe ") +
                  entgeltgruppedruck(b.dienst, b.entgeltgruppe));
    zeile(12, "Tarifgebiet " + b.gebiet);
    spalte(12, "Ortszuschlag " + b.zuschlagtext);
    bei(6200, std::string(25, '_'));
    zeile();
    // The spouse's employment is mentioned just for step 2, where `halbierung` 1 stands for a
    // spouse outside the public service.
    if (b.zuschlag == 2)
        zeile(12, b.halbierung == 1 ? "Ehegatte nicht im öffentlichen Dienst" : "Ehegatte im öffentlichen Dienst");
    zeile(12, "Vergütungsgruppe " + b.vgruppe);
    zeile(12, "Aufstieg: " + b.aufstieg);
    zeile(12, "Altersstufe " + b.stufe);
    leerzeilen(1);
    d().fettsetzen(true);
    zeile(11, "Hinweise:");
    d().fettsetzen(false);
    for (const char* t : {"Es hängt vom weiteren Verlauf Ihres Beschäftigungsverhältnisses und von künftigen tariflichen",
                          "Regelungen ab, ob und wie lange der Strukturausgleich tatsächlich zu zahlen ist.",
                          "Bei Höhergruppierungen wird der Unterschiedsbetrag zum bisherigen Entgelt",
                          "auf den Strukturausgleich angerechnet.", "Bei Teilzeitbeschäftigung steht der Strukturausgleich anteilig zu.",
                          "Der Strukturausgleich folgt nicht der allgemeinen Gehaltsentwicklung."})
        zeile(12, t);
    if (b.zahlungsende) {
        zeile(12, "Wenn der Wegfall des Strukturausgleichs nicht mit einem Stufenaufstieg zusammenfällt,");
        zeile(12, "wird er bis zum nächsten Stufenaufstieg weitergezahlt, nicht jedoch beim Aufstieg in die Endstufe.");
    }
    bescheidbeenden("Der Strukturausgleich");
}

}  // namespace soldara
