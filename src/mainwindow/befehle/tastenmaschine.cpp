#include "mainwindow/befehle/tastenmaschine.h"

#include <algorithm>
#include <string>

#include "common/arbeitsstand.h"
#include "mainwindow/zeilen/beschriftungseditor.h"
#include "mainwindow/assistentknoepfe.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/blattereignisse.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/befehle/menuebefehle.h"
#include "mainwindow/befehle/werkzeugleiste.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "platform/fenster.h"

namespace soldara {

namespace {

struct Abbildung {
    int von, bis, ziel;  // von..bis go to ziel + (n - von)
};

constexpr Abbildung zeilenabbildung[] = {
    {1, 1, 0},   {3, 3, 4},   {4, 4, 5},   {5, 5, 6},   {6, 6, 1},   {7, 7, 3},   {8, 8, 7},   {10, 10, 8},
    {12, 12, 10}, {13, 20, 12}, {22, 25, 21}, {26, 26, 47}, {27, 27, 25}, {28, 33, 27}, {34, 34, 50}, {37, 37, 52},
    {42, 42, 26}, {43, 43, 34}, {44, 47, 42}, {68, 68, 51}, {74, 74, 53},
};
constexpr Abbildung iconabbildung[] = {
    {1, 1, 6},   {2, 2, 4},   {3, 3, 3},   {4, 4, 9},   {5, 5, 12},  {6, 6, 1},   {7, 7, 3},   {8, 8, 7},
    {10, 10, 8}, {11, 11, 10}, {13, 13, 28}, {15, 20, 14}, {22, 22, 20}, {23, 23, 21}, {24, 24, 29}, {25, 25, 24},
    {26, 26, 47}, {27, 27, 25}, {28, 28, 27}, {31, 31, 30}, {33, 33, 32}, {34, 34, 33}, {37, 37, 40}, {38, 38, 37},
    {40, 40, 14}, {41, 41, 34}, {42, 42, 41}, {43, 43, 42}, {44, 52, 42},
};
constexpr Abbildung menueabbildung[] = {
    {1, 1, 3},   {3, 3, 8},   {4, 4, 9},   {5, 5, 16},  {6, 6, 11},  {7, 7, 12},  {8, 8, 13},  {9, 9, 5},
    {10, 10, 21}, {11, 11, 24}, {12, 12, 17}, {13, 13, 15}, {14, 14, 6}, {15, 15, 2}, {16, 16, 14}, {17, 17, 7},
    {18, 18, 18}, {19, 19, 4}, {20, 20, 20}, {21, 21, 0},
};

template <size_t N>
int abbilden(const Abbildung (&tabelle)[N], int n) {
    for (const Abbildung& a : tabelle)
        if (n >= a.von && n <= a.bis) return a.ziel + (n - a.von);
    return n;
}

bool inliste(std::initializer_list<int> liste, int n) { return std::find(liste.begin(), liste.end(), n) != liste.end(); }
bool zwischen(int n, int von, int bis) { return n >= von && n <= bis; }

// Letters that start a command.
bool befehlsbuchstabe(int code) {
    return inliste({'A', 'B', 'E', 'F', 'H', 'I', 'J', 'L', 'M', 'N', 'P', 'S', 'T', 'V', 'W', 'Y', 'Z'}, code);
}

// 0 to 9 for the digit keys of the main block and of the numeric pad, -1 for any other key.
int ziffer(int code) {
    if (code >= '0' && code <= '9') return code - '0';
    if (code >= 96 && code <= 105) return code - 96;
    return -1;
}

Steuerelement* steuer(const char* name, int index = -1) { return form1().suchen(name, index); }

bool tippfeld(const Steuerelement* s) {
    if (!s || s->gesperrt()) return false;
    // The case-number field too: its digits choose a case, not the row of a command "A22".
    return s->art() == Steuerart::textfeld || s->art() == Steuerart::betragsfeld || s->art() == Steuerart::datumsfeld ||
           s->art() == Steuerart::drehfeld;
}

void anzeigen(const std::string& text) {
    if (Steuerelement* s = steuer("Tastenstand")) s->beschriftungsetzen(text);
}
void anhaengen(const std::string& text) {
    if (Steuerelement* s = steuer("Tastenstand")) s->beschriftungsetzen(s->beschriftung() + text);
}

// A control of the sheet as the mouse would click it; a control the sheet does not show takes no
// command, as it takes no click.
void klicken(const char* name, int index) {
    if (Steuerelement* s = steuer(name, index)) s->klicken();
}
void fokussieren(const char* name, int index = -1) {
    Steuerelement* s = steuer(name, index);
    if (s && s->fokusfaehig()) s->fokussetzen();
}

// The end of a handled command: idle and the display emptied. The key switch stays as it is:
// the next key belongs to the next command.
void beenden() {
    tastenstatus = 0;
    anzeigen("");
}

// An invalid number of A, E and F (and the guarded rows): "?" until the next letter.
void fragezeichen() {
    tastenbuchstabe = 0;
    tastenziffern[0] = tastenziffern[1] = 0;
    tastenstatus = 0;
    anzeigen("?");
}

// The option list of `zeile` is open; the machine waits for the entry number.
void auswahlerwarten(int zeile) {
    tastenbuchstabe = 'A';
    tastenstatus = 3;
    klicken("z", zeile);
}

void eintragwaehlen() {
    const int m = tastenziffern[2] * 10 + tastenziffern[3];
    Steuerelement* box = steuer("Kcombo");
    Steuerelement* raster = steuer("zgrid");
    // Entry 00 does not exist, and without an open list there is nothing to choose from.
    if (m == 0 || !box || !box->sichtbar() || !raster || raster->gitter().zeilen() == 0) {
        fragezeichen();
        return;
    }
    tastenstatus = 0;
    tastenzahl = std::min(m, raster->gitter().zeilen());
    raster->gitter().zeilewaehlen(tastenzahl - 1);
    anzeigen("");
    auswahlgridklicken();
}

void spaltenbefehl(const char* spalte, int n) {
    if (!zwischen(n, 8, 20)) return beenden();
    const int zeile = tastencode(n);
    fokussieren(spalte, zeile);
    klicken(spalte, zeile);
    beenden();
}

void iconbefehl(int n) {
    const int k = tastencodeicon(n);
    tastenzahl = k;
    if (k > 52) return beenden();
    if (k == 3) {
        // The West switch follows the case's mark, not the box: set when the case is not marked
        // West, cleared when it is. A hidden box belongs to no case it could apply to.
        Steuerelement* west = steuer("Westcheck");
        if (west && west->sichtbar()) west->wertsetzen(leistungsmerker[1] == 1 ? 0 : 1);
    } else if (k == 9) {
        fokussieren("tdbnumber1");
    } else if (k == 12) {
        klicken("TVD", -1);
    } else if (k == 14) {
        fokussieren("men", 14);
        menueknopfklicken(14);
    } else if (inliste({24, 42, 43, 44}, k)) {
        klicken("SR", k);
    } else if (k != 26 && k != 41) {
        klicken("extra", k);
    }
    beenden();
}

void betragsbefehl(int n) {
    if (!(zwischen(n, 0, 3) || zwischen(n, 8, 20) || zwischen(n, 24, 26) || zwischen(n, 34, 46)) || n == 37)
        return fragezeichen();
    int zeile = n <= 1 ? n : tastencode(n);
    if (zeile == 4) zeile = 3;
    betragszeile = zeile;
    tastenzahl = zeile;
    Steuerelement* label = steuer("dem", zeile);
    if (label && label->sichtbar() && label->hintergrundfarbe() == Farbtabelle[16]) {
        tastenstatus = 0;
        anzeigen("");
        fokussieren("t", zeile);
        return;
    }
    if (zwischen(zeile, 7, 42)) return auswahlerwarten(zeile);
    beenden();
}

void auswahlbefehl(int n) {
    if (n == 13 || n == 14 || n == 15) {
        if (Steuerelement* box = steuer("Kcombo")) box->sichtbarsetzen(false);
        befehlscode = n - 1;
        befehlausfuehren(hauptdienste.zeileniconauswerten, "Zulagenassistent");
        tastenbuchstabe = 'A';
        tastenstatus = 3;
        return;
    }
    if (zwischen(n, 1, 12) || zwischen(n, 16, 20) || zwischen(n, 22, 46) || n == 68 || n == 74)
        return auswahlerwarten(tastencode(n));
    fragezeichen();
}

}  // namespace

int tastencode(int n) { return abbilden(zeilenabbildung, n); }
int tastencodeicon(int n) { return abbilden(iconabbildung, n); }
int tastencodemenue(int n, bool maximiert) {
    if (n == 2) return maximiert ? 1 : 10;
    return abbilden(menueabbildung, n);
}

void tastenmaschinezuruecksetzen() {
    // The half-typed command is abandoned, but no key is dropped: every key the main window gets
    // was pressed for it (the key that ended in another window never reaches it), and a clerk who
    // chose an option with the mouse and types "Y52" at once means the Y.
    tastenstatus = 0;
    tastensperre = false;
    if (formulargeladen("form1")) anzeigen("");
}

void tastenauswertung() {
    if (tastenstatus >= 101 && tastenstatus <= 107) {
        menueoeffnen(tastenstatus - 100);
        beenden();
        return;
    }
    if (tastenstatus != 3) return;
    const int n = tastenziffern[0] * 10 + tastenziffern[1];
    tastenzahl = n;
    switch (tastenbuchstabe) {
    case 'A': return auswahlbefehl(n);
    case 'B': return spaltenbefehl("bru", n);
    case 'L': return spaltenbefehl("lst", n);
    case 'S': return spaltenbefehl("soz", n);
    case 'T': return spaltenbefehl("tei", n);
    case 'Z': return spaltenbefehl("zvk", n);
    case 'E': return betragsbefehl(n);
    case 'F': {
        tastenstatus = 0;
        const int b = tastencodemenue(n, form1().fensterzustand() == Fensterzustand::maximiert);
        tastenzahl = b;
        if (b == 22) {
            anzeigen("");
            fokussieren("mencalc");
        } else if (b == 23 || b > 24) {
            anzeigen("?");
        } else {
            anzeigen("");
            menueknopfklicken(b);
        }
        return;
    }
    case 'H':
    case 'V': {
        // Rows 50 and 52 (typed 34 and 37) have no help or law button.
        if (!zwischen(n, 1, 47) || n == 34 || n == 37) return fragezeichen();
        const int zeile = tastencode(n);
        const char* name = tastenbuchstabe == 'H' ? "com" : "par";
        fokussieren(name, zeile);
        klicken(name, zeile);
        return beenden();
    }
    case 'I': return iconbefehl(n);
    case 'J':
        if (zwischen(n, 8, 12)) klicken("year", n - 8);
        return beenden();
    case 'M':
        tastenstatus = 0;
        if (zwischen(n, 1, 13)) klicken("mon", n - 1);
        return beenden();
    case 'N':
        if (inliste({1, 5, 13, 14, 15, 20, 25, 26, 28, 44, 45, 46}, n)) {
            zeilenwahl = tastencode(n);
            Linkerklick();
        } else if (n == 6) {
            fokussieren("bdabeginn");
        }
        return beenden();
    case 'Y':
        zwischentext = menuecode(n);
        beenden();
        menueauswertung();
        return;
    default: return beenden();
    }
}

void tasteab(int code) {
    if (code == taste::strg) return;
    if (code == taste::escape) {
        // The caption editor is left without storing the text; the new-case wizard is cancelled:
        // the case it took is deleted again (its end button "X" keeps it).
        Steuerelement* editor = steuer("Eingabefeld");
        Steuerelement* ende = steuer("wiz", 13);
        const bool editoroffen = editor && editor->sichtbar();
        const bool assistentlaeuft = ende && ende->sichtbar();
        if (editoroffen || assistentlaeuft) {
            if (editoroffen) beschriftungseditorverlassen();
            if (assistentlaeuft) assistentabbrechen();
            tastenstatus = 0;
            anzeigen("");
            if (Steuerelement* z0 = steuer("z", 0); z0 && z0->tatsaechlichsichtbar()) fokussieren("z", 0);
            return;
        }
        Steuerelement* assistent = steuer("Wizard");
        if (!assistent || !assistent->sichtbar()) return;
        if (formulargeladen("Tablett")) formular("Tablett").entladen();
        if (Steuerelement* box = steuer("Kcombo")) box->sichtbarsetzen(false);
        klicken("SSCommand1", -1);
        tastenstatus = 0;
        anzeigen("");
        fokussieren("z", 0);
        return;
    }
    if (tastensperre) {
        tastensperre = false;
        return;
    }
    tastenzahl = code;
    const int d = ziffer(code);
    switch (tastenstatus) {
    case 0:
        if (!befehlsbuchstabe(code)) return;
        tastenbuchstabe = code;
        tastenziffern = {};
        tastenstatus = 1;
        anzeigen(std::string(1, static_cast<char>(code)));
        if (code == 'A')
            if (Steuerelement* box = steuer("Kcombo")) box->sichtbarsetzen(false);
        return;
    case 1: {
        if (d >= 0) {
            tastenziffern[0] = d;
            tastenstatus = 2;
            anhaengen(std::to_string(d));
            return;
        }
        constexpr char menuebuchstaben[] = "SBANPVI";
        const char* p = std::find(menuebuchstaben, menuebuchstaben + 7, static_cast<char>(code));
        if (tastenbuchstabe == 'Y' && p != menuebuchstaben + 7) {
            tastenstatus = 101 + static_cast<int>(p - menuebuchstaben);
            tastenauswertung();
            anzeigen("");
        }
        return;
    }
    case 2:
        if (d < 0) return;
        tastenziffern[1] = d;
        tastenstatus = 3;
        anhaengen(std::to_string(d));
        tastenauswertung();
        return;
    case 3:
        if (tastenbuchstabe != 'A' || d < 0) return;
        tastenziffern[2] = d;
        tastenstatus = 4;
        anhaengen(" " + std::to_string(d));
        return;
    case 4:
        if (tastenbuchstabe != 'A' || d < 0) return;
        tastenziffern[3] = d;
        anhaengen(std::to_string(d));
        eintragwaehlen();
        return;
    default: return;
    }
}

void tastenmaschinesetzen(Formular& f) {
    tastenstatus = 0;
    tastensperre = false;
    tastenbuchstabe = 0;
    tastenziffern = {};
    f.tastenvorschausetzen(true);
    f.beiTasteab([](Formular& fo, int& code, int umschalt) {
        // What the user types into a field that takes text belongs to the field: a letter typed
        // there into an amount starts no command, so that a refused entry leaves nothing behind
        // and the digits of the next one are not taken for a command's number.
        if (code != taste::escape && tippfeld(fo.fokus())) return;
        // A chord is no letter: Ctrl+A selects, it starts no command "A".
        if (umschalt & (umschalt_strg | umschalt_alt)) return;
        tasteab(code);
    });
}

}  // namespace soldara
