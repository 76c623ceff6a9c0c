/*
 * Both pages are assembled from the fields and captions of the open BDAform, so the window must
 * still be loaded and hold a result when printing starts. Each entry point checks this first, then
 * begins a report, sets orientation and font, prints row by row and ends with bescheidbeenden.
 * Printer state carries over from one call to the next: bei and spalte leave the line open, leer
 * closes it, and bold or font size stays as set until changed. Reordering statements therefore
 * changes both position and look.
 */
#include "calculators/dienstzeiten/dienstalterdruck.h"

#include <filesystem>
#include <string>

#include "calculators/bescheiddruck.h"
#include "common/arbeitsstand.h"
#include "common/belehrungstext.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "printing/druckrahmen.h"
#include "storage/falldateien.h"

namespace soldara {

namespace {

Drucker& d() { return drucker(); }
Formular& fenster() { return formular("BDAform"); }
Steuerelement& el(std::string_view name, int index = -1) { return fenster().steuer(name, index); }

// An empty date field shows the mask "__.__.____". A text without a digit therefore counts as
// empty, which keeps the mask off the page and lets ergebnisda recognise a missing result.
std::string datum(int i) {
    const std::string& t = el("Datum", i).text();
    return t.find_first_of("0123456789") == std::string::npos ? std::string() : trimmen(t);
}
std::string text(std::string_view name, int index = -1) { return el(name, index).beschriftung(); }

// The first n characters of a caption.
std::string links(const std::string& t, size_t n) {
    // Counts whole UTF-8 characters, because a cut at a byte count could split an umlaut. A
    // caption shorter than n comes back whole.
    size_t i = 0;
    for (size_t k = 0; k < n && i < t.size(); ++k) utf8lesen(t, i);
    return t.substr(0, i);
}

void bei(int32_t x, std::string_view t) { druckenbei(x, t); }
void spalte(int n, std::string_view t) { druckenspalte(n, t); }
void leer(int zeilen = 1) { leerzeilen(zeilen); }
// Underscores sit low on a laser printer: the rows around the rules move up there.
void heben(int32_t twips) {
    if (druckerart == 0) d().ysetzen(d().y() - twips);
}

std::string fallname() {
    return formulargeladen("form1") ? trimmen(formular("form1").steuer("z", 0).beschriftung()) : std::string();
}

// Nothing to print before there is a result: says so and sends the user to the birthday.
bool ergebnisda() {
    // Field 19 holds the computed start of the seniority date and stays empty without a valid
    // birthday and appointment, so it stands for the whole result.
    if (!datum(19).empty()) return true;
    meldung("Bitte vorher Daten eingeben", "Dateneingabe fehlt");
    el("Datum", 0).fokussetzen();
    return false;
}

// Days, months and years at their columns: label set `satz` ("1", "2", or "0"/"3" without index).
void werte(const std::string& satz, int index) {
    bei(12100, text("Tag" + satz, index));
    bei(13100, text("Monat" + satz, index));
    bei(14100, text("Jahr" + satz, index));
}

// Prints one frame in the order of its rows in the window: 0 the share of the exceeding time, 1 to
// 4 the creditable periods, 5 their sum, 6 the remainder, 7 the postponement. The label sets "1"
// and "2" differ only in that digit, so the same code serves both frames.
void blockdrucken(int nummer) {
    const bool erster = nummer == 1;
    const std::string satz = erster ? "1" : "2";
    if (!erster) {
        d().fettsetzen(true);
        bei(1500, std::string(99, '_'));
        leer(2);
    }
    bei(1500, erster ? links(text("Label9"), 104) : links(text("Label10"), 106));
    d().fettsetzen(true);
    werte(satz, 0);
    leer(2);
    d().fettsetzen(true);
    heben(200);
    bei(1500, erster ? datum(20) + "  bis  " + datum(21) : datum(22) + "  bis  " + datum(23));
    bei(5000, "Anrechenbare Zeiten");
    leer();
    d().fettsetzen(false);
    d().schriftgroessesetzen(8);
    bei(5000, "(1. Zeiten mit Dienstbezügen, 2. Kinderbetreuung, 3. Beurlaubung, die öffentl. Interessen dient)");
    leer();
    d().schriftgroessesetzen(12);
    heben(50);
    bei(1500, std::string(99, '_'));
    leer();
    heben(200);
    leer();
    for (int i = 1; i <= 4; ++i) {
        // A row showing three zeros is left out together with its note, for example one with only
        // a start date, which counts nothing.
        if (text("Tag" + satz, i) == "0" && text("Monat" + satz, i) == "0" && text("Jahr" + satz, i) == "0") continue;
        // Start dates have odd indexes and each end date follows its start: row 1 uses fields 3
        // and 4 in the first frame, 11 and 12 in the second; row 4 uses 9 and 10, or 17 and 18.
        // The notes run on from 0 to 3 and 4 to 7.
        const int von = erster ? 2 * i + 1 : 2 * i + 9;
        bei(1500, datum(von) + "   bis   " + datum(von + 1));
        bei(5000, trimmen(el("Eingabe", erster ? i - 1 : i + 3).text()));
        werte(satz, i);
        leer();
    }
    heben(200);
    leer();
    d().fettsetzen(true);
    bei(5000, std::string(73, '_'));
    d().fettsetzen(false);
    leer();
    d().ysetzen(d().y() + 100);
    bei(5000, links(text(erster ? "Label5" : "Label4"), 76));
    werte(satz, 5);
    leer();
    // The remainder caption is called Label2 in both frames and is told apart by index, while the
    // sums have names of their own.
    bei(5000, links(text("Label2", erster ? 0 : 1), 72));
    werte(satz, 6);
    leer();
    // The window's Label3 has a gap with the fraction lying over it as a separate label, so its
    // caption alone would print without the fraction. The sentence is put together here, with the
    // fraction in bold.
    bei(5000, "Das BDA wird um     ");
    d().fettsetzen(true);
    d().drucken(erster ? "ein Viertel" : "die Hälfte ");
    d().fettsetzen(false);
    d().drucken("     davon hinausgeschoben . . .");
    d().fettsetzen(true);
    werte(satz, 7);
    leer();
    bei(12100, std::string(20, '='));
    leer();
}

}  // namespace

void bdaberechnungdrucken() {
    // The order of the tests matters: ergebnisda reads the window's fields and may only run once
    // the window is known to be loaded.
    if (fallnummer == 0 || !formulargeladen("BDAform") || !ergebnisda()) return;
    berichtbeginnen();
    d().ausrichtungsetzen(Ausrichtung::querformat);
    schriftsetzen("arial", 10, false);
    d().unterstrichensetzen(false);
    leer(2);
    // The page number is fixed text, as this page is a print document of its own; the letter
    // refers to the calculation as "Seite 2".
    spalte(90, "Seite 2");
    leer();
    spalte(40, "zur Festsetzung des BDA für " + fallname() + " (Geb.tag = " + datum(0) + ", Ernennungstag " + datum(2) + ")");
    leer(2);
    schriftsetzen("arial", 12, true);
    d().unterstrichensetzen(true);
    bei(1500, "Berechnung des Hinausschiebens, wenn das maßgebende Lebensjahr bei der Ernennung überschritten war:");
    d().unterstrichensetzen(false);
    leer(2);
    bei(12000, "Tage");
    bei(12800, "Monate");
    bei(14000, "Jahre");
    leer(2);
    bei(1500, links(text("Text", 3), 94));
    werte("0", -1);
    leer(2);
    bei(1500, std::string(99, '_'));
    leer(2);
    // A frame is hidden when no part of the exceeding time falls to it.
    if (el("SSFrame1").sichtbar()) blockdrucken(1);
    leer();
    if (el("SSFrame2").sichtbar()) blockdrucken(2);

    schriftsetzen("arial", 12, true);
    bei(1500, std::string(99, '_'));
    leer(2);
    bei(1500, text("Text", 4) + "  B D A  " + links(text("Text", 6), 66));
    bei(12100, "(");
    // The postponement counts in whole months: its days are shown but struck through.
    d().durchgestrichensetzen(true);
    d().drucken(text("Tag3"));
    d().durchgestrichensetzen(false);
    d().drucken(")");
    bei(13100, text("Monat3"));
    bei(14100, text("Jahr3"));
    leer();
    // Compares the dates rather than the postponement. With a regular date of 01.05.1980, 1 year 3
    // months 10 days gives 01.08.1981 and prints the sentence, while 29 days alone leave both
    // dates equal and print none.
    const bool verschoben = datum(19) != datum(1);
    if (verschoben) bei(1500, "Das Regel-BDA  " + datum(1) + "  wird somit auf  " + datum(19) + "  hinausgeschoben.");
    bei(12100, std::string(20, '='));
    leer();
    if (verschoben) {
        bei(6450, std::string(9, '='));
        leer();
    }
    bescheidbeenden("Die Berechnung");
}

void bdabescheiddrucken() {
    if (fallnummer == 0 || !formulargeladen("BDAform")) return;
    // The editor over the window closes; what it held unsaved is dropped.
    el("Rechtsmittelträger").sichtbarsetzen(false);
    // Runs after the editor is hidden, because without a result it moves the focus to the birthday
    // field, which the editor would cover.
    if (!ergebnisda()) return;
    std::string belehrung;
    try {
        // The notice is read before the report begins, so a file error ends here with a message
        // and no half-printed letter.
        belehrung = belehrungstextlesen(dateisuchen(benutzerpfad(), "Belehrung.txt"),
                                        dateisuchen(std::filesystem::path(datenpfad) / "Texte", "Belehrung.txt"));
    } catch (const Dateifehler& fehler) {
        meldung(fehler.what(), "Bescheid");
        return;
    }
    berichtbeginnen();
    d().ausrichtungsetzen(Ausrichtung::hochformat);
    schriftsetzen("arial", 12, true);
    leer(2);
    bescheidkopfdrucken();
    d().fettsetzen(false);
    leer(4);
    bescheidanschriftdrucken(fallname());
    leer(2);
    d().fettsetzen(true);
    spalte(8, "Festsetzung Ihres Besoldungsdienstalters");
    leer(2);
    d().fettsetzen(false);
    spalte(12, "Ihr Besoldungsdienstalter (BDA) wird mit Wirkung ab ");
    bei(7000, datum(2));
    leer();
    spalte(12, "festgesetzt auf");
    d().fettsetzen(true);
    bei(7000, datum(19));
    d().fettsetzen(false);
    d().drucken(".");
    leer(3);
    d().fettsetzen(true);
    spalte(8, "Begründung");
    d().fettsetzen(false);
    leer(2);
    // Indexed by the option number of the entry grade: the A grades take § 28, the C grades and
    // professors § 36, judges § 38. The trailing blank separates the paragraph from the next word.
    constexpr const char* grundlagen[5] = {"§ 28 BBesG ", "§ 28 BBesG ", "§ 36 BBesG ", "§ 36 BBesG ", "§ 38 BBesG "};
    std::string grundlage;
    for (int k = 0; k < 5; ++k)
        if (el("Eingangsamt", k).wert() != 0) grundlage = grundlagen[k];
    spalte(12, "Das BDA wurde gemäß " + grundlage + "wie folgt berechnet:");
    leer(2);
    // The second member is the index of the window's date field, not a position: 24 is the day
    // before the 21st birthday, 1 the regular date.
    constexpr struct {
        const char* text;
        int datum;
    } punkte[] = {{"1. Geburtstag", 0},
                  {"2. Vollendung des 21. Lebensjahres", 24},
                  {"3. Regel-Besoldungsdienstalter", 1},
                  {"4. Tag der Ernennung bzw. Dienstaufnahme", 2}};
    for (const auto& p : punkte) {
        spalte(12, p.text);
        bei(7000, datum(p.datum));
        leer(2);
    }
    // The days of the postponement do not count: only months and years move the date.
    const std::string monate = trimmen(text("Monat3")), jahre = trimmen(text("Jahr3"));
    // One value other than zero is enough, and both are then printed, as in "3 Monate und 0
    // Jahre". A postponement of days only takes the other branch.
    if ((!monate.empty() && monate != "0") || (!jahre.empty() && jahre != "0")) {
        spalte(12, "5. Das Regel-BDA ist lt. Berechnung auf Seite 2 um");
        bei(7000, monate + " Monate und " + jahre + " Jahre");
        leer();
        bei(1420, "hinauszuschieben und beginnt somit am ");
        d().fettsetzen(true);
        bei(7000, datum(19));
        d().fettsetzen(false);
        leer();
    } else {
        spalte(12, "5. Das Regel-BDA lt. Ziffer 3 ist nicht hinauszuschieben.");
        leer();
    }
    leer(3);
    d().fettsetzen(true);
    spalte(8, "Rechtsbehelfsbelehrung");
    d().fettsetzen(false);
    leer();
    d().schriftgroessesetzen(8);
    leer();
    // notizdrucken takes no arguments: column and text reach it through these shared variables, so
    // both must be set before the call. The small font applies to the notice only and is set back
    // to 12 for the signature lines.
    notizspalte = 17;
    notizpuffer = belehrung;
    notizdrucken();
    d().schriftgroessesetzen(12);
    leer(2);
    spalte(9, "Sachlich und rechnerisch richtig: ");
    leer(3);
    spalte(9, std::string(25, '_'));
    leer(2);
    bescheidbeenden("Der Bescheid");
}

}  // namespace soldara
