/*
 * Turns the numbers in `Farbtabelle` into colours on the main window. Each segment function
 * creates a Maler with the colour of its own entry and names the controls that take it; the array
 * `segmente` connects segment numbers with these functions. Loading a preset only changes the
 * table, so painting has to follow before anything is seen. Painting is more than colour: several
 * segments also open or lock amount cells by the state of the case, so it has to run with that
 * state already loaded.
 */
#include "mainwindow/befehle/farbenanwenden.h"

#include <initializer_list>

#include "common/arbeitsstand.h"
#include "common/blattzeilen.h"
#include "common/farbvorgaben.h"
#include "mainwindow/form1.h"
#include "mainwindow/rechenblatt.h"
#include "platform/fenster.h"
#include "storage/jahresvorgaben.h"

namespace soldara {

namespace {

int fk(int element) { return Fallkopf[static_cast<size_t>(element)]; }

constexpr int32_t weiss = rgbfarbe(255, 255, 255);

// Reads the table at the moment of painting, so a changed entry shows up when a segment that uses
// it is painted again.
int32_t eintrag(int n) { return Farbtabelle[static_cast<size_t>(n)]; }

// The segment procedures run over controls that only some pay schemes show, and over some that a
// lighter window (tests, an older layout) may lack: a missing control is skipped.
class Maler {
public:
    // One Maler serves one segment: its colour is fixed here, and a control that needs another one
    // goes through faerbenmit. The methods return the object itself so that calls can be chained.
    explicit Maler(int32_t farbe) : f_(form1()), farbe_(farbe) {}

    Maler& faerben(const char* name, int index = -1) { return faerbenmit(name, index, farbe_); }
    Maler& faerbenmit(const char* name, int index, int32_t farbe) {
        if (Steuerelement* s = f_.suchen(name, index)) s->hintergrundfarbesetzen(farbe);
        return *this;
    }
    Maler& faerben(const char* name, std::initializer_list<int> indizes) {
        for (int i : indizes) faerben(name, i);
        return *this;
    }
    // Option, help and law button of a row.
    Maler& knoepfe(int k) { return faerben("z", k).faerben("com", k).faerben("par", k); }
    // The same with the marker columns of a gross row.
    Maler& bruttozeile(int k) {
        knoepfe(k);
        for (const char* spalte : {"zvk", "Wei", "lst", "soz", "tei", "bru"}) faerben(spalte, k);
        return *this;
    }
    Maler& weisseszelle(int k) { return faerbenmit("dem", k, weiss); }
    // Uses entry 15 whatever the segment. Painting segment 15 alone therefore does not reach these
    // cells; they follow when their own segment is painted.
    Maler& getoentezelle(int k) { return faerbenmit("dem", k, eintrag(15)); }
    // An amount cell that takes typing, in the colour of entry 15 (left half) or 16 (right half).
    Maler& editierbar(int k, int farbeintrag) {
        // Both the cell `dem` and its input field `t` must exist; with one missing, the cell is
        // neither released nor coloured.
        if (!f_.gibt("dem", k) || !f_.gibt("t", k)) return *this;
        betragsfeldfreigeben(k);
        return faerbenmit("dem", k, eintrag(farbeintrag));
    }
    // A cell whose line's entry decides: open and coloured where the month takes the typed
    // amount (the table the computation reads), white and closed where it computes the line.
    Maler& betragszelle(int k, int farbeintrag) {
        // The locked branch sets no colour itself. Where a segment whitens the cell, that must
        // come first, as whitening afterwards would wipe out the colour of an open cell.
        if (betragszelleoffen(k)) return editierbar(k, farbeintrag);
        if (f_.gibt("dem", k) && f_.gibt("t", k)) betragsfeldsperren(k);
        return *this;
    }
    Steuerelement* suchen(const char* name, int index = -1) { return f_.suchen(name, index); }

private:
    Formular& f_;
    int32_t farbe_;
};

void segment0() {
    Maler m(eintrag(0));
    m.faerben("Abereich", 0).knoepfe(0).faerben("extra", {0, 4, 6}).knoepfe(2);
}

void segment1() {
    Maler m(eintrag(1));
    m.faerben("Abereich", 1);
    for (int k : {3, 4, 5, 6, 1}) m.knoepfe(k);
    m.faerben("extra", {1, 5}).faerben("BBGLBG").faerben("extra", 3).faerben("Westcheck").faerben("Soldat");
}

void segment2() {
    Maler m(eintrag(2));
    m.faerben("Abereich", 2);
    for (const char* l : {"Label4", "Label5", "Label6", "Label8", "Label9", "Label11"}) m.faerben(l);
    // The gross column's header warns of part-time retirement (row 22, options 2 and 3).
    m.faerbenmit("SSCommand2", -1, fk(22) == 2 || fk(22) == 3 ? grundfarbe(12) : eintrag(2));
    m.faerben("extra", {8, 11});
    // Whitens first, and betragszelle below then tints what is open: row 8 ends in the colour of
    // entry 15 if its line takes a typed amount, otherwise it is locked.
    for (int k : {7, 8, 9, 11}) m.bruttozeile(k).weisseszelle(k);
    m.faerben("lei", {7, 11});
    for (int k : {8, 9, 10, 11}) m.betragszelle(k, 15);
}

void segment3() {
    Maler m(eintrag(3));
    m.faerben("Abereich", 3).faerben("extra", {7, 9, 10, 17});
    for (int k : {10, 12, 13, 14, 15, 16}) m.bruttozeile(k).weisseszelle(k);
    // A side effect of painting: the icon becomes visible here, whatever hid it before.
    if (Steuerelement* s = m.suchen("extra", 28)) s->sichtbarsetzen(true);
    m.faerben("extra", {28, 15, 16});
    for (int k : {12, 13, 14}) m.betragszelle(k, 15);
    m.faerben("lei", {12, 13, 14});
}

void segment4() {
    Maler m(eintrag(4));
    m.faerben("Abereich", 4).faerben("extra", 18);
    // The icon sits in area 3 and takes its colour.
    m.faerbenmit("extra", 52, eintrag(3));
    for (int k : {17, 18, 19}) m.bruttozeile(k);
    for (int k : {17, 18, 19}) m.betragszelle(k, 15);
    m.faerben("lei", 19);
}

void segment5() {
    Maler m(eintrag(5));
    m.faerben("Abereich", 5).faerben("Label1");
    for (int k : {20, 21, 22}) m.knoepfe(k).faerben("extra", k);
    m.faerben("extra", 24);
    // These cells get the input colour without asking betragszelle, so painting neither opens nor
    // locks them.
    for (int k : {0, 1, 2, 3, 5}) m.getoentezelle(k);
    m.knoepfe(49).getoentezelle(46);
}

void segment6() {
    Maler m(eintrag(6));
    m.faerben("Abereich", 6).faerben("SSPanel3").faerben("extra", {25, 26, 27, 23, 30});
    for (int k : {23, 24, 25}) m.knoepfe(k).betragszelle(k, 16);
    for (int k : {27, 28, 29, 30, 31, 32, 46, 47}) m.knoepfe(k);
    // Cells of the right half pass 16, those of the left half in segments 2 to 4 pass 15.
    m.betragszelle(47, 16);
}

void segment7() {
    Maler m(eintrag(7));
    m.faerben("Abereich", 7).faerben("SSPanel10").faerben("com", 33).faerben("par", 33).weisseszelle(33);
    m.faerben("extra", 33).faerben("z", {50, 51});
    for (int k : {35, 36}) m.knoepfe(k).weisseszelle(k);
    m.faerben("extra", 51);
    for (int k : {zeilesteuerklasse, 35, 36}) m.betragszelle(k, 16);
}

void segment8() {
    Maler m(eintrag(8));
    m.faerben("Abereich", 8).faerben("SSPanel11").faerben("CheckNr63");
    // knoepfe does not fit here because the option buttons are numbered differently: `com` and
    // `par` run from 37 to 41, while the `z` buttons are 38 to 41, 52 and 53.
    for (int k = 37; k <= 41; ++k) m.faerben("com", k).faerben("par", k).weisseszelle(k);
    m.faerben("extra", {39, 40}).faerben("z", {38, 39, 40, 41, 52, 53}).faerben("extra", {42, 31});
    for (int k = 37; k <= 41; ++k) m.betragszelle(k, 16);
    m.knoepfe(26).weisseszelle(26);
}

void segment9() {
    Maler m(eintrag(9));
    m.faerben("Abereich", 9);
    for (int k : {42, 43, 44}) m.knoepfe(k).betragszelle(k, 16);
    m.faerben("extra", {43, 44}).knoepfe(34);
    // Row 34 (child benefit) is shown as loaded unless its option asks for an amount.
    m.weisseszelle(34);
    // Pointer and input mode are first set for the closed state; betragszelle comes last so that
    // an option asking for an amount can still open the cell.
    if (Steuerelement* d = m.suchen("dem", 34)) d->mauszeigersetzen(Mauszeiger::kreuz);
    if (Steuerelement* t = m.suchen("t", 34)) t->eingabemodussetzen(2);
    m.betragszelle(34, 16);
}

void segment10() {
    Maler m(eintrag(10));
    m.faerben("Abereich", 10).faerben("SSPanel12").knoepfe(45).weisseszelle(45);
    m.faerben("extra", {45, 46, 47, 48, 49, 50});
}

void segment11() {
    Maler m(eintrag(11));
    m.faerben("Abereich", 11).faerben("kopier", {0, 1, 2, 3, 4, 5});
}

// Gives all month tabs the same bevel and colour, which wipes out the mark of the selected month.
// Whoever paints this segment has to have the marks shown again afterwards, as the colour window
// does.
void segment12() {
    Formular& f = form1();
    Maler m(eintrag(12));
    m.faerben("Abereich", 12);
    for (int i = 0; i <= 12; ++i)
        if (Steuerelement* tab = f.suchen("mon", i)) {
            tab->innenfasesetzen(0);
            tab->aussenfasesetzen(2);
            tab->fasenbreitesetzen(1);
            tab->randbreitesetzen(0);
            tab->hintergrundfarbesetzen(eintrag(12));
        }
    m.faerben("year", {0, 1, 2, 3, 4});
    // The working year's button takes the colour of the working level's button.
    Steuerelement* ebene = f.suchen("modi", arbeitsebene);
    // Runs after all five year buttons got entry 12, otherwise the mark would be painted over.
    // Button 0 stands for 2008, so the working year 2010 marks button 2. Without the level button,
    // the year keeps the segment's colour.
    if (ebene) m.faerbenmit("year", arbeitsjahr - 2008, ebene->hintergrundfarbe());
}

void segment13() { Maler(eintrag(13)).faerben("SSPanel2"); }
void segment14() { Maler(eintrag(14)).faerben("SSPanel1"); }
void segment15() { Maler(eintrag(15)).faerben("Kcombo"); }
void segment16() { Maler(eintrag(16)).faerben("Kcombo"); }

// The position is the segment number and also the index of the table entry, so the order must not
// change.
constexpr void (*segmente[17])() = {segment0,  segment1,  segment2,  segment3,  segment4,  segment5,
                                    segment6,  segment7,  segment8,  segment9,  segment10, segment11,
                                    segment12, segment13, segment14, segment15, segment16};

}  // namespace

// The preset is laid over a copy of the current table, so an entry it does not set keeps its
// present value.
void farbschemaladen(int jahr) {
    Farbwerte tabelle = Farbtabelle;
    farbvorgabeanwenden(jahr, tabelle);
    Farbtabelle = tabelle;
}
void farbschema2008laden() { farbschemaladen(2008); }
void farbschema2009laden() { farbschemaladen(2009); }
void farbschema2010laden() { farbschemaladen(2010); }
void farbschema2011laden() { farbschemaladen(2011); }
void farbschema2012laden() { farbschemaladen(2012); }

// Has to run before the record is written, as in farbenspeichern, for the file to get the present
// colours.
void farbtabellevormerken() { jahresvorgabenpuffer.farbtabelle = Farbtabelle; }

// The check guards the array access. Number 17 has no function here; the border style goes through
// rahmenartanwenden.
void segmentfaerben(int segment) {
    if (segment >= 0 && segment <= 16) segmente[segment]();
}

void rahmenartanwenden() {
    const int art = Farbtabelle[17];
    if (art < 0 || art > 3) return;
    Formular& f = form1();
    for (int i = 0; i <= 10; ++i)
        if (Steuerelement* bereich = f.suchen("Abereich", i)) {
            // Splits the style into outline and bevel: 1 gives bevel 2 without outline, 2 an
            // outline without bevel, 3 gives both and 0 neither.
            bereich->umrisssetzen(art >= 2);
            bereich->aussenfasesetzen(art == 1 || art == 3 ? 2 : 0);
        }
}

void farbenanwenden() {
    for (int segment = 0; segment <= 16; ++segment) segmentfaerben(segment);
    rahmenartanwenden();
}

}  // namespace soldara
