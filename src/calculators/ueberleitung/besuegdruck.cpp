/*
 * Turns a finished pay transfer into the printed notice to the recipient. One step copies the
 * inputs and results into a `Besbrief`, with most amounts already formatted as text; a second step
 * prints from that copy and recomputes nothing. Printing also depends on shared state such as
 * `fallnummer`, `briefkopf`, `datenpfad` and the `notiz` variables. The checks that end the run
 * with a message come before `berichtbeginnen`, so a refused letter leaves no started report.
 * Font, size, bold and italic stay set on the printer until changed, which makes the order of the
 * style calls part of the layout.
 */
#include "calculators/ueberleitung/besuegdruck.h"

#include <filesystem>
#include <string>

#include "calculators/bescheiddruck.h"
#include "common/arbeitsstand.h"
#include "common/belehrungstext.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/zahlformat.h"
#include "printing/druckrahmen.h"
#include "storage/einstellungen.h"
#include "storage/falldateien.h"

namespace soldara {

namespace {

Drucker& d() { return drucker(); }
// Leaves the line open, so several pieces can share one line until `zeilenende`; `zeile` closes it
// at once.
void bei(int32_t x, std::string_view text) { druckenbei(x, text); }
void zeile(int32_t x, std::string_view text) {
    bei(x, text);
    d().zeilenende();
}

constexpr int32_t rand = 1500;
constexpr int32_t rechts = 7000;

// Any other code gives an empty text, and the letter then omits the salutation line.
std::string anrede(const std::string& code) {
    if (code == "b") return "Herrn";
    if (code == "c") return "Frau";
    if (code == "d") return "Fräulein";
    return {};
}

// The text behind `blanks` leading blanks, its rightmost 12 characters: amounts in the fixed-pitch
// font end in the same column. A text of more than 12 characters keeps every character.
std::string feld12(const std::string& text, size_t blanks) {
    // Example: "1.234,50" behind 11 blanks has 19 characters, so 7 blanks are cut and 4 remain in
    // front. A result below 12 characters is returned unpadded, so `blanks` must be large enough
    // for the shortest text.
    const std::string t = std::string(blanks, ' ') + text;
    const size_t n = zeichenanzahl(t);
    if (n <= 12) return t;
    const size_t ueber = n - 12;
    size_t fuehrend = t.find_first_not_of(' ');
    if (fuehrend == std::string::npos) fuehrend = t.size();
    // Only leading blanks are cut. As each is a single byte, the character surplus also serves as
    // a byte offset, even if the text holds umlauts.
    return t.substr(std::min(ueber, fuehrend));
}

// Euros as "##0.00": decimal comma, no thousands point.
std::string zulagetext(Festkomma euro) {
    // Scaling by 100 before rounding gives whole cents. The sign is handled apart because -50 /
    // 100 is 0 and would lose the minus: -0,50 euros gives 50 cents, then "-0,50".
    const int64_t cent = rundenhalbauf(Festkomma::ausroh(euro.roh() * 100));
    const int64_t betrag = cent < 0 ? -cent : cent;
    std::string rest = std::to_string(betrag % 100);
    if (rest.size() < 2) rest = "0" + rest;
    return (cent < 0 ? "-" : "") + std::to_string(betrag / 100) + "," + rest;
}

// A reasoning item: its label in arial, its amount in courier new at column 60.
void posten(const std::string& text, const std::string& betrag, const char* euro = " Euro") {
    schriftsetzen("arial", 10);
    bei(rand, text);
    // Only the font name changes here, so size 10 stays. Courier new is still active on return,
    // and later text in arial must set it again.
    d().schriftnamesetzen("courier new");
    druckenspalte(60, betrag);
    d().drucken(euro);
    d().zeilenende();
}

}  // namespace

// The itemised amounts come from the "ohne" side of the result; the performance step enters
// through `leistungsstufe` and `mehrbetrag` only. All values are copied, so later changes to
// inputs or result don't reach the letter.
Besbrief besbriefbilden(const Beseingabe& e, const Besergebnis& r, std::string name, std::string gruppentext,
                        const Stammsatz& stammsatz) {
    Besbrief b;
    b.name = std::move(name);
    b.gruppentext = std::move(gruppentext);
    b.bda = e.bda;
    b.stammsatz = stammsatz;
    for (size_t z = 0; z < 15; ++z) {
        b.neu[z].datum = r.zeilen[z].datum;
        b.neu[z].stufe = besneustufentext(int(z));
        b.neu[z].betrag = beseurotext(int64_t(e.tabelle.juli[z]));
        b.neu[z].datumsichtbar = r.zeilen[z].datumsichtbar;
    }
    b.mehrbetrag = beseurotext(int64_t(r.mehrbetrag));
    for (size_t i = 0; i < 12; ++i) b.junibetrag[i] = beseurotext(int64_t(e.tabelle.juni[i]));
    // Both steps later index `junibetrag` after a cast to `size_t`, where a negative value would
    // become a huge index.
    b.altstufe = std::clamp(e.altstufe, 0, 11);
    b.leistungsstufe = std::clamp(e.leistungsstufe, 0, 11);
    // Kept as a number because the letter formats this one without a thousands point, through
    // `zulagetext`.
    b.stellenzulage = r.stellenzulage;
    b.erhoehung = beseurotext(r.erhoehungohne);
    b.aufstockung = beseurotext(r.aufstockung);
    b.summe = beseurotext(r.ueberleitungsbetragohne);
    b.ausgleich = r.ausgleichszulage;
    b.ausgleichtext = beseurotext(r.ausgleichszulage);
    b.fehler = r.fehler;
    return b;
}

void besbriefdrucken(const Besbrief& b) {
    const char* titel = "Überleitung";
    if (!b.fehler.empty()) {
        meldung(b.fehler, titel);
        return;
    }
    // The legal-remedy text comes first: a text that cannot be read stops the letter before a page.
    std::string belehrung;
    // With `fallnummer` 0 no text is read, and the same test further down skips printing it.
    if (fallnummer != 0) {
        try {
            belehrung = belehrungstextlesen(dateisuchen(benutzerpfad(), "Belehrung.txt"),
                                            dateisuchen(std::filesystem::path(datenpfad) / "Texte", "Belehrung.txt"));
        } catch (const Dateifehler& fehler) {
            meldung(fehler.what(), titel);
            return;
        }
    }

    berichtbeginnen();
    d().ausrichtungsetzen(Ausrichtung::hochformat);
    schriftsetzen("arial", 12, true);
    leerzeilen(2);
    bei(rand, briefkopf[0]);
    d().fettsetzen(false);
    bei(rechts, briefkopfdatum(true));
    d().zeilenende();
    d().fettsetzen(true);
    zeile(rand, briefkopf[1]);
    d().fettsetzen(false);
    leerzeilen(4);

    const Stammsatz& s = b.stammsatz;
    // One flag governs both the caption and the address line in the right column, so neither
    // appears alone; a line of blanks counts as empty.
    const bool dienst = !trimmen(s.zusatzzeile).empty();
    if (const std::string a = anrede(s.anrede); !a.empty()) zeile(rand, a);
    bei(rand, b.name);
    if (dienst) bei(rechts, "Dienstanschrift:");
    d().zeilenende();
    bei(rand, s.namenszeile1);
    if (dienst) bei(rechts, s.zusatzzeile);
    d().zeilenende();
    leerzeilen(1);
    zeile(rand, s.namenszeile2);
    leerzeilen(4);

    d().fettsetzen(true);
    d().schriftgroessesetzen(10);
    zeile(rand, "Überleitung Ihrer Besoldung zum 1. Juli 2009");
    leerzeilen(1);
    d().fettsetzen(false);
    zeile(rand, "Ihre Besoldung in " + b.gruppentext + " wird ab 1. Juli 2009 wie folgt neu festgelegt:");
    leerzeilen(1);
    bei(rand, "ab ");
    druckenspalte(35, "Stufe");
    druckenspalte(70, "Grundgehalt");
    d().zeilenende();
    druckenspalte(70, "nach der am 1. 7.2009 geltenden Tabelle");
    d().zeilenende();
    zeile(rand, std::string(80, '_'));
    leerzeilen(1);
    for (size_t i = 0; i < 15; ++i) {
        const Besbrief::Neuzeile& n = b.neu[i];
        if (!n.datumsichtbar) continue;
        bei(rand, n.datum);
        // Even rows 2k hold step k + 1, so row 14 is step 8, the last one. The test relies on `i`
        // being the row index, which skipped rows don't shift.
        druckenspalte(35, i == 14 ? "Stufe 8 (Endstufe)" : n.stufe);
        druckenspalte(70, trimmen(n.betrag) + " Euro");
        d().zeilenende();
    }
    // The extra amount can be negative when the lower step was chosen as performance step; the
    // paragraph appears only above zero.
    if (zahllesen(b.mehrbetrag) > 0) {
        zeile(rand, "Anstelle der bisher gewährten Leistungsstufe wird ein ruhegehaltsfähiger");
        bei(rand, "Mehrbetrag in Höhe von ");
        d().drucken(feld12(trimmen(b.mehrbetrag), 7));
        d().drucken(" Euro gezahlt nach Maßgabe von § 3 Abs. 3 BesÜG. ");
        d().zeilenende();
    }
    leerzeilen(2);
    d().fettsetzen(true);
    zeile(rand, "Begründung");
    leerzeilen(1);
    d().fettsetzen(false);
    zeile(rand, "Die Überleitung wurde durch das Besoldungsüberleitungsgesetz vom 5. Februar 2009");
    zeile(rand, "BGBl.I S.160 vorgeschrieben.");
    zeile(rand, "Zugrunde liegt Ihre Besoldung im Juni 2009 in " + b.gruppentext + " mit dem");
    zeile(rand, "Beginn des Besoldungsdienstalters am " + b.bda + ":");

    auto betrag = [](const std::string& text) { return feld12(trimmen(text), 11); };
    posten("1.   Grundgehalt ohne Leistungsstufe in Stufe " + std::to_string(b.altstufe + 1),
           betrag(b.junibetrag[size_t(b.altstufe)]));
    // Shown for information, in italics and brackets: the total below is built without the
    // performance step. Equal steps mean there is nothing to show.
    if (b.leistungsstufe > b.altstufe) {
        schriftsetzen("arial", 10);
        bei(rand, "1a. Grundgehalt mit  Leistungsstufe in Stufe " + std::to_string(b.leistungsstufe + 1));
        d().schriftnamesetzen("courier new");
        d().kursivsetzen(true);
        druckenspalte(60, feld12("( " + trimmen(b.junibetrag[size_t(b.leistungsstufe)]), 11));
        d().drucken(" Euro)");
        d().zeilenende();
        d().kursivsetzen(false);
    }
    posten("2.   Allgemeine Stellenzulage", betrag(zulagetext(b.stellenzulage)));
    posten("3.   2,5 % aus Nrn. 1 und 2 (Ersatz für Sonderzahlung)", betrag(b.erhoehung));
    // The top-up is 0 outside A 2 to A 8, so this item drops out for the other groups.
    if (zahllesen(b.aufstockung) > 0) posten("3a.  Aufstockung (Ersatz für Aufstockung Sonderzahlung)", betrag(b.aufstockung));
    if (b.ausgleich > Festkomma{}) posten("4.  Ausgleichszulage ", betrag(b.ausgleichtext));
    posten("Summe (lt. Vorschrift auf volle Euro gerundet)", betrag(b.summe));

    // The last `posten` left courier new set.
    schriftsetzen("arial", 10);
    zeile(rand, "Alle diese Besoldungsbestandteile werden durch die übergeleitete Besoldung ersetzt.");
    leerzeilen(2);
    d().fettsetzen(true);
    zeile(rand, "Rechtsbehelfsbelehrung");
    if (fallnummer != 0) {
        d().schriftgroessesetzen(8);
        d().fettsetzen(false);
        // `notizdrucken` takes no arguments, so column and text must be in these shared variables
        // before the call.
        notizspalte = 22;
        leerzeilen(1);
        notizpuffer = belehrung;
        notizdrucken();
    }
    // Undoes the size 8 of the legal text for the closing lines.
    d().schriftgroessesetzen(10);
    leerzeilen(1);
    zeile(rand, "Im Auftrag ");
    d().fettsetzen(false);
    bescheidbeenden("Der Überleitungsbescheid");
}

}  // namespace soldara
