#include "calculators/altersteilzeit/atzmodus.h"

#include "calc/fortschreibung.h"
#include "calculators/altersteilzeit/altersteilzeit.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/rechenblatt.h"
#include "platform/fenster.h"
#include "storage/speicherdienste.h"

namespace soldara {

namespace {

constexpr int32_t hundertprozent = 10000000;  // 100.00, the scale of lines 2 and 3

int fk(int element) { return Fallkopf[static_cast<size_t>(element)]; }
void fksetzen(int element, int wert) { Fallkopf[static_cast<size_t>(element)] = static_cast<int16_t>(wert); }
void beide(int zeile, int32_t wert) { Rechenspalte[static_cast<size_t>(zeile)] = Eingabespalte[static_cast<size_t>(zeile)] = wert; }
bool phase(int art) { return art == 2 || art == 3; }
void merker(int zeile, int16_t wert) { atzmerker[static_cast<size_t>(zeile - 7)] = wert; }

// Without the main window (a test of the records alone) there is no look to keep in step.
bool blattda() { return formulargeladen("form1"); }

// Line 34 is computed in the phase and takes its look from row 34's option as on every display.
void zeile34anzeigen() {
    if (blattda()) betragsfeldeinstellen(34);
}

// The column's redraw mutes the sheet's own handlers while it runs; the rule that called it may
// not leave them muted.
void spalteanzeigen() {
    if (!blattda()) return;
    const bool gemerkt = programmaenderung;
    atzspalteanzeigen();
    programmaenderung = gemerkt;
}

// The records of leaving; the look follows from them.
void beendenwerte() {
    for (int n = 7; n <= 19; ++n) merker(n, 1);
    for (int n : {16, 18, 19}) merker(n, 0);
    const int art = fk(22);
    const bool ausderphase = phase(art) || fk(34) == 8 || fk(34) == 9;
    if (art == 1) {
        beide(2, hundertprozent);
        beide(3, hundertprozent);
    } else if (art == 0 || phase(art)) {
        // Leaving the phase pays the month by its days again, whichever row ends it: lines 2 and 3
        // left at 100 % and the phase's share would pay a normal month half.
        if (phase(art)) fksetzen(22, 0);
        monatstagesetzen();
    }
    if (fk(34) == 8 || fk(34) == 9) fksetzen(34, 0);
    // The phase's top-up was computed, not entered: once the phase ends it is no payment of the
    // month, whichever option of row 34 follows.
    if (ausderphase) beide(34, 0);
}

}  // namespace

void atzmodusbeenden() {
    beendenwerte();
    spalteanzeigen();
    zeile34anzeigen();
}

void atzmodusstarten() {
    const int schema = fk(4);
    const int art = fk(22);
    if (schema > 7) {
        for (int n = 7; n <= 19; ++n) merker(n, 0);
        merker(15, 11);
        merker(16, 11);
        merker(19, 6);
    } else if (schema <= 4) {
        beendenwerte();
        fksetzen(22, art);
    }
    fksetzen(34, art == 2 ? 8 : 9);
    teilzeitfaktorensetzen();
    spalteanzeigen();
    zeile34anzeigen();
}

void atzanzeigewiederherstellen() {
    const int art = fk(22);
    if (phase(art)) {
        teilzeitfaktorensetzen();
        // Overtime, time supplements and line 19 count in neither variant of an employee's month:
        // their fixed categories cost nothing and undo a letter a click may have left on them.
        if (fk(4) > 7) {
            merker(15, 11);
            merker(16, 11);
            merker(19, 6);
        }
        fksetzen(34, art == 2 ? 8 : 9);
    }
    spalteanzeigen();
    zeile34anzeigen();
}

void atzmodusregistrieren() {
    auswahlanzeige.atzmodusstarten = atzmodusstarten;
    speicherdienste.atzmodusanzeigen = atzanzeigewiederherstellen;
    speicherdienste.atzmodusbeenden = atzmodusbeenden;
}

}  // namespace soldara
