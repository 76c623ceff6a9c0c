#include "calculators/zeilenhilfen/deputatfaktor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "calc/fortschreibung.h"
#include "calc/jahreswerte.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calculators/fensterbindung.h"
#include "common/arbeitsstand.h"
#include "common/festkomma.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/zeilen/listenladen.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/eingaberegeln.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"
#include "storage/speicherdienste.h"
#include "tables/fensterbau.h"

namespace soldara {

namespace {

// The key for both registering the form and finding it again in `fenster()`; the two must agree.
constexpr const char* fenstername = "zahlenrechnen";

// The fields' own limits: days of a month, hours of a week, minutes of an hour.
constexpr std::array<int64_t, 10> hoechstwerte = {31, 31, 50, 50, 50, 50, 60, 60, 60, 60};

struct Fensterstand {
    // Set while the code itself writes to fields, so that `feldnehmen` returns at once instead of
    // taking its own output as input.
    bool fuellt = false;
    // It stays -1 after loading, and then `tageangleichen` moves neither day field.
    int zuletzt = -1;  // the field changed last
    // What the fields last took: the window computes from these, never from text as typed, and
    // a refused text brings them back into its field.
    std::array<int64_t, 10> werte{};
    // Result of the last calculation; the transfer takes its factor from here.
    Deputatergebnis ergebnis;
    // Noted when the window loads. The transfer gives up when it no longer holds.
    Fensterbindung bindung;
};
Fensterstand stand;

Formular& fenster() { return formular(fenstername); }
Steuerelement& feld(int i) { return fenster().steuer("Deptage", i); }

double feldwert(int i) { return static_cast<double>(stand.werte[static_cast<size_t>(i)]); }

// Keeps number and text in step: whoever changes a value must go through here, or the field shows
// something other than what is computed. The flag is restored to its former state, not cleared, so
// calls inside a larger fill leave that fill protected.
void feldsetzen(int i, int64_t wert) {
    stand.werte[static_cast<size_t>(i)] = wert;
    const bool vorher = stand.fuellt;
    stand.fuellt = true;
    feld(i).textsetzen(std::to_string(wert));
    stand.fuellt = vorher;
}

int monatstage() { return static_cast<int>(Rechenspalte[2] / 100000); }

std::string ganz(double x) { return std::to_string(static_cast<long long>(x)); }

// The two day fields keep adding up to the month's days; a count above them leaves the other.
void tageangleichen() {
    // In a month of 30 days, 12 typed in the first field sets the second to 18. A typed 31 fails
    // the test 30 + 1 > 31, so the other field stays and is never set to a negative count.
    const int m = monatstage();
    if (stand.zuletzt == 0 && m + 1 > feldwert(0)) feldsetzen(1, m - stand.werte[0]);
    else if (stand.zuletzt == 1 && m + 1 > feldwert(1)) feldsetzen(0, m - stand.werte[1]);
}

// Seven decimals match the precision at which `deputatzeile1` stores the factor.
std::string siebenstellen(float x) { return zahlformatieren(x, "##0.0000000"); }

// Brings the day fields into line first, then computes from `stand.werte` and refreshes the
// labels. Called after loading, after a changed field and again before the transfer.
void deputatrechnen() {
    const bool vorher = stand.fuellt;
    stand.fuellt = true;
    tageangleichen();
    stand.fuellt = vorher;
    Deputatfelder d{};
    for (int i = 0; i < 10; ++i) d[static_cast<size_t>(i)] = feldwert(i);
    stand.ergebnis = deputatberechnen(d);
    const Deputatergebnis& e = stand.ergebnis;
    Formular& f = fenster();
    f.steuer("SuTage").beschriftungsetzen(ganz(e.tage));
    f.steuer("SuPers").beschriftungsetzen(siebenstellen(e.anteil1));
    f.steuer("SuNorm").beschriftungsetzen(siebenstellen(e.anteil2));
    f.steuer("TZFaktor").beschriftungsetzen(siebenstellen(e.faktor));
    // Spells out the calculation of each period in minutes: 12 of 30 days at 20:00 of 40:00 hours
    // reads "12 / 30 * 1200 / 2400 =".
    for (int p = 0; p < 2; ++p) {
        const double tage = d[static_cast<size_t>(p)];
        const double pers = d[static_cast<size_t>(2 + p)] * 60 + d[static_cast<size_t>(6 + p)];
        const double voll = d[static_cast<size_t>(4 + p)] * 60 + d[static_cast<size_t>(8 + p)];
        f.steuer("ErlPers", p).beschriftungsetzen(ganz(tage) + " / " + ganz(e.tage) + " * " + ganz(pers) + " / " + ganz(voll) + " =");
    }
    // One day in the second period is enough to count as a change and bring up the note on the
    // capital-forming payment. The case's option is touched only while the window still belongs to
    // the case it was loaded for.
    const bool zweiterzeitraum = d[1] > 0;
    f.steuer("Label2").sichtbarsetzen(zweiterzeitraum);
    // The capital-forming payment is granted by the factor of the first of the month: the user
    // types it in line 10, which option 7 takes as it stands.
    if (zweiterzeitraum && stand.bindung == jetzigebindung()) Fallkopf[10] = 7;
    f.steuer("Ergebnis").beschriftungsetzen(zahlformatieren(Rechenspalte[20] / 100.0 * e.faktor, "#,##0.00"));
}

// Splits decimal hours over two fields: 39.5 becomes 39 and 30. Rounding may yield 60 minutes, as
// with 39.999 hours; the total in minutes is still right, since 39:60 counts the same as 40:00.
void stundenminuten(int stundenfeld, int minutenfeld, double stunden) {
    const double ganzestunden = std::floor(stunden);
    feldsetzen(stundenfeld, static_cast<int64_t>(ganzestunden));
    feldsetzen(minutenfeld, rundengerade((stunden - ganzestunden) * 60));
}

void laden(Formular& f) {
    // Keeps the field handlers quiet during the fill; the single calculation at the end then sees
    // a complete set of values.
    stand.fuellt = true;
    stand.zuletzt = -1;
    stand.ergebnis = {};
    // The design's values until the month sets its own.
    stand.werte = {30, 0, 40, 40, 40, 40, 0, 0, 0, 0};
    Formular& haupt = form1();
    f.lagesetzen(haupt.links(), haupt.oben(), f.breite(), f.hoehe());
    monatsnamensetzen();
    f.beschriftungsetzen("Teilzeitfaktor bei Deputatänderung im " + monatsnamen[static_cast<size_t>(std::clamp<int>(Fallkopf[20], 0, 12))]);
    if (Fallkopf[21] != 0) {
        // Percentage entry: lines 0 and 1 hold no hours; full time comes from the year's table,
        // the person's time from the factor. A scheme without a row keeps the design's 40:00.
        const int zeile = wochenarbeitszeitzeile(Fallkopf[4], Fallkopf[5]);
        const int land = Fallkopf[2];
        if (zeile >= 0 && land >= 0 && land < arbeitszeitlaender) {
            // The table holds hundredths of an hour: 3950 stands for 39.5 and fills both full-time
            // periods with 39:30.
            const double h = wochenarbeitszeit[static_cast<size_t>(zeile)][static_cast<size_t>(land)] / 100.0;
            for (int p = 0; p < 2; ++p) stundenminuten(4 + p, 8 + p, h);
        }
        // Read after the table has set the full-time fields, because the person's time is derived
        // from them: 40:00 is 2400 minutes, and a factor of 0.5 makes 1200, shown as 20:00.
        const double voll = feldwert(4) * 60 + feldwert(8);
        const double m = voll * teilzeitfaktor;
        const double stunden = std::floor(m / 60);
        for (int p = 0; p < 2; ++p) {
            feldsetzen(2 + p, static_cast<int64_t>(stunden));
            feldsetzen(6 + p, rundengerade(m - 60 * stunden));
        }
    } else {
        // The whole month starts in the first period, so the factor first shown is simply personal
        // time over full time, until the user enters the day of the change.
        feldsetzen(0, monatstage());
        feldsetzen(1, 0);
        stundenminuten(2, 6, Rechenspalte[1] / 100000.0);
        stundenminuten(3, 7, Rechenspalte[1] / 100000.0);
        stundenminuten(4, 8, Rechenspalte[0] / 100000.0);
        stundenminuten(5, 9, Rechenspalte[0] / 100000.0);
    }
    stand.fuellt = false;
    deputatrechnen();
}

// Turns the case to percentage entry with the computed factor. Nothing is written before both
// checks have passed: the binding must still hold and the periods must have days.
void uebertragen() {
    if (!bindunggilt(stand.bindung, "Teilzeitfaktor")) return;
    deputatrechnen();
    if (stand.ergebnis.tage <= 0) {
        meldung("Bitte geben Sie die Tage der Zeiträume ein.", "Teilzeitfaktor");
        return;
    }
    // Copied out of `stand` before the window is unloaded further down.
    const float faktor = stand.ergebnis.faktor;
    Fallkopf[21] = 2;
    Eingabespalte[0] = Rechenspalte[0] = 10000000;
    Eingabespalte[1] = Rechenspalte[1] = deputatzeile1(faktor);
    form1().steuer("t", 0).grenzensetzen(0, 100000000);
    form1().steuer("t", 1).grenzensetzen(0, 10000000);
    fenster().entladen();
    dienstaufrufen(speicherdienste.zvktexteaufbauen);
    // Change code and helper values are set before the recalculation, which comes last so that it
    // starts from the finished state.
    aenderungscode = 904;
    hilfswerte[6] = Fallkopf[21];
    hilfswerte[7] = Eingabespalte[0];
    hilfswerte[8] = Eingabespalte[1];
    monatneuberechnen();
}

// Takes field i by the sheet's number rules; computes when the value changed, or on Enter.
void feldnehmen(Steuerelement& s, bool eingabe) {
    if (stand.fuellt) return;
    const size_t i = static_cast<size_t>(s.index());
    const int64_t vorher = stand.werte[i];
    stand.fuellt = true;
    // The limit comes from the field's own position, so the order of `hoechstwerte` must follow
    // that of the fields.
    const bool genommen = fensterzahlannehmen(s, stand.werte[i], 1, hoechstwerte[i]);
    stand.fuellt = false;
    // A text box shows the value taken (or kept) as the window writes it.
    feldsetzen(s.index(), stand.werte[i]);
    // Leaving a field untouched costs no calculation and does not change which day field counts as
    // changed last; Enter computes even with the same value.
    if (!genommen || (!eingabe && stand.werte[i] == vorher)) return;
    // Must precede the calculation, where it decides which day field gives way.
    stand.zuletzt = s.index();
    deputatrechnen();
}

// Digits and a point pass (a comma becomes the point); Enter takes the field and computes;
// anything else empties the field with a beep.
void tastefiltern(Steuerelement& s, int& zeichen) {
    if (zeichen == 13) {
        zeichen = 0;
        feldnehmen(s, true);
        return;
    }
    if (zeichen == 44) zeichen = 46;
    // Codes below 0 or above 255 pass unchanged as well.
    if ((zeichen >= 48 && zeichen <= 57) || zeichen == 46 || zeichen < 0 || zeichen > 255) return;
    // Zero swallows the key. Emptying touches the text alone; the value last taken stays in
    // `stand.werte`.
    zeichen = 0;
    signalton();
    s.textsetzen("");
    s.fokussetzen();
}

// The window's picture on one portrait page; the printer is left as the user set it.
void fensterdrucken() {
    Drucker& d = drucker();
    const Ausrichtung vorher = d.ausrichtung();
    d.ausrichtungsetzen(Ausrichtung::hochformat);
    formulardrucken(fenster());
    // The document is ended before the orientation is put back, so the page still goes out
    // upright; the message waits until the user's setting is restored.
    const Druckergebnis ergebnis = d.dokumentbeenden();
    d.ausrichtungsetzen(vorher);
    if (!ergebnis.ok) meldung(ergebnis.meldung, "Drucken");
}

// Builds the controls and connects the handlers. The other functions find controls by these names
// and indexes, so a rename here must be followed there.
void entwerfen(Formular& f) {
    f.lagesetzen(0, 0, 9800, 3900);
    f.tastenvorschausetzen(true);
    constexpr const char* tafeln[4][2] = {{"SSPanel4", "Zeiträume"}, {"SSPanel3", "Pers. Deputat"},
                                          {"SSPanel2", "Tarifl. Deputat"}, {"SSPanel1", "Teilzeitfaktoren"}};
    constexpr int32_t links[4] = {120, 1700, 3500, 5300};
    constexpr int32_t breiten[4] = {1500, 1700, 1700, 4380};
    for (int i = 0; i < 4; ++i)
        steuerelementanlegen(f, Steuerart::beschriftung, tafeln[i][0], -1, links[i], 120, breiten[i], 285, tafeln[i][1]);
    // Days (0, 1), the person's hours (2, 3) and full-time hours (4, 5), then the minutes (6 to 9).
    struct Feldbild { int32_t links, oben; const char* text; };
    constexpr Feldbild felder[10] = {
        {500, 500, "30"},  {500, 900, "0"},  {1700, 500, "40"}, {1700, 900, "40"}, {3500, 500, "40"},
        {3500, 900, "40"}, {2400, 500, "0"}, {2400, 900, "0"},  {4200, 500, "0"},  {4200, 900, "0"},
    };
    for (int i = 0; i < 10; ++i) {
        Steuerelement& e = steuerelementanlegen(f, Steuerart::textfeld, "Deptage", i, felder[i].links, felder[i].oben, 600, 315,
                                                felder[i].text);
        // Two characters are enough for the highest limit, 60.
        e.maxlaengesetzen(2);
    }
    steuerelementanlegen(f, Steuerart::beschriftung, "Tagelabel", -1, 120, 1300, 420, 255, "Tage");
    steuerelementanlegen(f, Steuerart::beschriftung, "SuTage", -1, 560, 1300, 540, 255);
    steuerelementanlegen(f, Steuerart::beschriftung, "Minutenlabel", 0, 1700, 1300, 1300, 255, "Std.     Min.");
    steuerelementanlegen(f, Steuerart::beschriftung, "Minutenlabel", 1, 3500, 1300, 1300, 255, "Std.     Min.");
    steuerelementanlegen(f, Steuerart::beschriftung, "ErlPers", 0, 5300, 500, 2600, 255);
    steuerelementanlegen(f, Steuerart::beschriftung, "ErlPers", 1, 5300, 900, 2600, 255);
    steuerelementanlegen(f, Steuerart::beschriftung, "SuPers", -1, 8000, 500, 1500, 255);
    steuerelementanlegen(f, Steuerart::beschriftung, "SuNorm", -1, 8000, 900, 1500, 255);
    steuerelementanlegen(f, Steuerart::beschriftung, "TZFaktor", -1, 8000, 1300, 1500, 255);
    steuerelementanlegen(f, Steuerart::beschriftung, "Ergebnislabel", -1, 5300, 1700, 2600, 255, "Entspricht in Euro");
    steuerelementanlegen(f, Steuerart::beschriftung, "Ergebnis", -1, 8000, 1700, 1500, 255);
    Steuerelement& hinweis = steuerelementanlegen(
        f, Steuerart::beschriftung, "Label2", -1, 120, 2100, 9500, 600,
        "Da die VWL nach dem Teilzeitfaktor zum Monatsersten gewährt wird, das Programm aber nur mit dem Teilzeitfaktor für "
        "den gesamten Monat rechnen kann, müssen Sie die VWL manuell errechnen und in Zeile10 eintragen.");
    hinweis.wortumbruchsetzen(true);
    hinweis.sichtbarsetzen(false);
    steuerelementanlegen(f, Steuerart::knopf, "SSCommand1", -1, 120, 2800, 1800, 400, "Übertragen");
    steuerelementanlegen(f, Steuerart::knopf, "SSCommand3", -1, 2040, 2800, 1800, 400, "Drucken");
    steuerelementanlegen(f, Steuerart::knopf, "SSCommand2", -1, 3960, 2800, 1800, 400, "Schließen");

    f.feld("Deptage").beiTastendruck(tastefiltern);
    f.feld("Deptage").beiFokusverlust([](Steuerelement& s) { feldnehmen(s, false); });
    f.steuer("SSCommand1").beiKlick([](Steuerelement&) { uebertragen(); });
    f.steuer("SSCommand3").beiKlick([](Steuerelement&) { fensterdrucken(); });
    f.steuer("SSCommand2").beiKlick([](Steuerelement&) { fenster().entladen(); });
    // The binding is renewed on every load, and before `laden`, whose calculation already compares
    // it.
    f.beiLaden([](Formular& fo) {
        stand.bindung = jetzigebindung();
        laden(fo);
    });
    escapeschliesst(f);
}

}  // namespace

// Example: 12 days at 20:00 and 18 days at 30:00, full time 40:00. The shares are 12/30 x
// 1200/2400 = 0.2 and 18/30 x 1800/2400 = 0.45, the factor 0.65.
Deputatergebnis deputatberechnen(const Deputatfelder& d) {
    Deputatergebnis e;
    const float t1 = static_cast<float>(d[0]), t2 = static_cast<float>(d[1]);
    const float p1 = static_cast<float>(d[2] * 60 + d[6]), p2 = static_cast<float>(d[3] * 60 + d[7]);
    const float v1 = static_cast<float>(d[4] * 60 + d[8]), v2 = static_cast<float>(d[5] * 60 + d[9]);
    e.tage = t1 + t2;
    // No days: no share (the window refuses the transfer then).
    if (e.tage > 0) {
        // A period without full-time hours contributes 0, which also avoids dividing by zero.
        e.anteil1 = v1 > 0 ? t1 / e.tage * p1 / v1 : 0.0f;
        e.anteil2 = v2 > 0 ? t2 / e.tage * p2 / v2 : 0.0f;
    }
    e.faktor = e.anteil1 + e.anteil2;
    return e;
}

// Full time, factor 1, gives 10000000; 0.5 gives 5000000.
int32_t deputatzeile1(float faktor) { return static_cast<int32_t>(rundengerade(static_cast<double>(faktor) * 10000000.0)); }

// The group matters for scheme 15 alone: groups up to 3 and 8 to 11 use row 7, the others row 8.
// Schemes 22 and 23 have their own row and are caught before the range 18 to 37 in the default
// branch. Callers must check for -1 before indexing.
int wochenarbeitszeitzeile(int schema, int gruppe) {
    if (schema >= 0 && schema <= 5) return 0;
    switch (schema) {
        case 10: return 1;
        case 11: return 2;
        case 12: return 3;
        case 13: return 4;
        case 16: case 17: return 5;
        case 14: return 6;
        case 15: return (gruppe <= 3 || (gruppe >= 8 && gruppe <= 11)) ? 7 : 8;
        case 22: case 23: return 9;
        case 8: case 9: return 10;
        case 7: return 11;
        default: return (schema >= 18 && schema <= 37) ? 11 : -1;
    }
}

void deputatfaktorregistrieren() { formularanmelden(fenstername, entwerfen); }

}  // namespace soldara
