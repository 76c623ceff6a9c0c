/*
 * Prints the main window itself as a picture: controls are hidden, whitened, moved and captioned,
 * the form goes to the printer, and then the changes are undone. Both print functions open a
 * redraw freeze and a Rueckgabe in an inner block and hand the latter to kopiedrucken; the
 * black-and-white one first does its own recolouring through the same object. Whatever is changed
 * past that object stays changed in the window. kopiertitelanlegen belongs to building the window
 * and has to run before a copy, because titelblockfuellen only fills labels that exist by then.
 */
#include "mainwindow/befehle/bildschirmkopie.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/zeilen/listenladen.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "storage/einstellungen.h"

namespace soldara {

namespace {

// The element number has to be a valid index: a negative one would turn into a huge number in the
// cast.
int fk(int element) { return Fallkopf[static_cast<size_t>(element)]; }

// Every property the copy changes, with the value it had before; given back in reverse order, so
// a property changed twice ends with its first value. Held in locals only: a shared table could be
// overwritten by whatever the print itself runs.
class Rueckgabe {
public:
    Rueckgabe() = default;
    // A copy would hold the same steps and give everything back a second time, so there is exactly
    // one owner of the list.
    Rueckgabe(const Rueckgabe&) = delete;
    Rueckgabe& operator=(const Rueckgabe&) = delete;
    // Leaving the scope is what undoes the changes, also after an early return or while an
    // exception travels to its handler.
    ~Rueckgabe() { zurueckgeben(); }

    // Reads the old value through the getter, stores a step that writes it back through the
    // setter, and only then writes the new one. T and W are separate because a setter may take its
    // argument in another form than the getter returns it. The step keeps the bare pointer, so the
    // control has to outlive this object. A null pointer, as for a control the window does not
    // have, is passed over.
    template <class T, class W>
    void aendern(Steuerelement* s, T (Steuerelement::*lesen)() const, void (Steuerelement::*schreiben)(W), T neu) {
        if (!s) return;
        T alt = (s->*lesen)();
        schritte_.push_back([s, schreiben, alt] { (s->*schreiben)(alt); });
        (s->*schreiben)(neu);
    }
    void sichtbar(Steuerelement* s, bool an) { aendern(s, &Steuerelement::sichtbar, &Steuerelement::sichtbarsetzen, an); }
    void hintergrund(Steuerelement* s, int32_t farbe) {
        aendern(s, &Steuerelement::hintergrundfarbe, &Steuerelement::hintergrundfarbesetzen, farbe);
    }
    void vordergrund(Steuerelement* s, int32_t farbe) {
        aendern(s, &Steuerelement::vordergrundfarbe, &Steuerelement::vordergrundfarbesetzen, farbe);
    }
    void umriss(Steuerelement* s, bool an) { aendern(s, &Steuerelement::umriss, &Steuerelement::umrisssetzen, an); }
    void aussenfase(Steuerelement* s, int art) { aendern(s, &Steuerelement::aussenfase, &Steuerelement::aussenfasesetzen, art); }
    void links(Steuerelement* s, int32_t v) { aendern(s, &Steuerelement::links, &Steuerelement::linkssetzen, v); }
    void oben(Steuerelement* s, int32_t v) { aendern(s, &Steuerelement::oben, &Steuerelement::obensetzen, v); }
    void breite(Steuerelement* s, int32_t v) { aendern(s, &Steuerelement::breite, &Steuerelement::breitesetzen, v); }
    void hoehe(Steuerelement* s, int32_t v) { aendern(s, &Steuerelement::hoehe, &Steuerelement::hoehesetzen, v); }
    // Written out instead of using aendern: the old value comes from text(), while the new one
    // arrives as a string_view.
    void beschriftung(Steuerelement* s, std::string_view text) {
        if (!s) return;
        schritte_.push_back([s, alt = s->text()] { s->beschriftungsetzen(alt); });
        s->beschriftungsetzen(text);
    }
    // Keeps the whole font although only the size changes, so giving it back restores the font in
    // one step.
    void schriftgroesse(Steuerelement* s, double punkte) {
        if (!s) return;
        schritte_.push_back([s, alt = s->schrift()] { s->schriftsetzen(alt); });
        s->schriftgroessesetzen(punkte);
    }
    // The form is held by reference in the stored step and so must outlive this object, as with
    // the two form methods below.
    void formularhintergrund(Formular& f, int32_t farbe) {
        schritte_.push_back([&f, alt = f.hintergrundfarbe()] { f.hintergrundfarbesetzen(alt); });
        f.hintergrundfarbesetzen(farbe);
    }
    void formularhoehe(Formular& f, int32_t hoehe) {
        schritte_.push_back([&f, alt = f.hoehe()] { f.hoehesetzen(alt); });
        f.hoehesetzen(hoehe);
    }
    void groessenanpassung(Formular& f, bool an) {
        schritte_.push_back([&f, alt = f.groessenanpassung()] { f.groessenanpassungsetzen(alt); });
        f.groessenanpassungsetzen(an);
    }
    // Only stores a copy of the table and changes nothing itself; it has to be called before the
    // caller overwrites entries.
    void farbtabelle() {
        schritte_.push_back([alt = Farbtabelle] { Farbtabelle = alt; });
    }

    // Works from the newest step to the oldest. The form's background shows why: the
    // black-and-white copy sets it twice, so the last step gives back white and the earlier one
    // the user's colour.
    void zurueckgeben() {
        while (!schritte_.empty()) {
            auto schritt = std::move(schritte_.back());
            // The step leaves the list before it runs, so a further call, such as the
            // destructor's, cannot run it again.
            schritte_.pop_back();
            schritt();
        }
    }

private:
    std::vector<std::function<void()>> schritte_;
};

constexpr int32_t weiss = rgbfarbe(255, 255, 255);

Steuerelement* st(const char* name, int index = -1) { return form1().suchen(name, index); }

using Bereiche = std::initializer_list<std::pair<int, int>>;

// Calls tun for each index of the ranges, both ends included: {3, 11} gives nine calls. An index
// without a control hands tun a null pointer, which the methods of Rueckgabe accept.
template <class Tun>
void fuerje(const char* name, Bereiche bereiche, Tun tun) {
    for (auto [von, bis] : bereiche)
        for (int i = von; i <= bis; ++i) tun(st(name, i));
}

// The row icons that only serve input.
constexpr Bereiche zeilenicons = {{0, 1},   {3, 11},  {15, 16}, {18, 18}, {20, 28},
                                  {30, 33}, {39, 40}, {42, 46}, {47, 50}};
// The option buttons, help buttons and marker columns the black-and-white copy whitens.
constexpr Bereiche optionsknoepfe = {{0, 32}, {34, 36}, {38, 47}, {50, 53}};
constexpr const char* markerspalten[] = {"lst", "soz", "zvk", "Wei", "tei", "bru"};
// The same `lei` rows that segments 2, 3 and 4 of the colour scheme paint; a row added there needs
// its place here too.
constexpr int leizeilen[] = {7, 11, 12, 13, 14, 19};

// Today in local time, day first, such as 05.03.2010. That takes ten characters and the
// terminator, so the buffer of sixteen is enough.
std::string heutedatum() {
    std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    localtime_r(&jetzt, &t);
    char text[16];
    std::strftime(text, sizeof text, "%d.%m.%Y", &t);
    return text;
}

// Writes the letterhead, the period, the date and the closing text into the title labels. The
// texts go through `r`, so the labels get their former captions and fonts back with the rest.
void titelblockfuellen(Rueckgabe& r) {
    r.beschriftung(st("Label24"), trimmen(einstellungssatz.briefkopf1));
    r.beschriftung(st("Label25"), trimmen(einstellungssatz.briefkopf2));
    // Values 0 to 11 are months and index monatsnamen directly; any other value prints the title
    // for the whole year.
    const int monat = fk(20);
    if (monat >= 0 && monat <= 11) {
        r.beschriftung(st("Label27"), "für den Monat");
        // Called before the name is read from monatsnamen below.
        monatsnamensetzen();
        r.schriftgroesse(st("Label28"), 10);
        r.beschriftung(st("Label28"), trimmen(monatsnamen[static_cast<size_t>(monat)]) + " " + std::to_string(arbeitsjahr));
    } else {
        r.beschriftung(st("Label27"), "für das Jahr");
        r.schriftgroesse(st("Label28"), 12);
        std::string jahr = std::to_string(arbeitsjahr), gesperrt;
        // Spaces the digits apart: 2010 becomes "2 0 1 0". The first digit gets no leading blank
        // because the result is still empty then.
        for (char c : jahr) gesperrt += gesperrt.empty() ? std::string(1, c) : std::string(" ") + c;
        r.beschriftung(st("Label28"), gesperrt);
    }
    // A date line from the settings wins; if it is blank, the current date stands in.
    const std::string datum = trimmen(einstellungssatz.briefkopf3);
    r.beschriftung(st("Label30"), datum.empty() ? heutedatum() : datum);
    r.schriftgroesse(st("Label29"), 6);
    r.beschriftung(st("Label29"), schlusstextzeilen(einstellungssatz.schlusstext));
}

// The bottom of the lowest area of the left half: both halves are cut to it.
int32_t linkerunterrand() {
    // Only areas sitting directly in the left half count, since the comparison is with their
    // container. Without such an area the result is 0.
    Steuerelement* links = st("SSPanel2");
    int32_t unten = 0;
    for (Steuerelement* s : form1().steuerelemente())
        if (s->name() == "Abereich" && s->behaelter() == links) unten = std::max(unten, s->oben() + s->hoehe());
    return unten;
}

// Prepares the window, prints it and reports how the job ended; `r` gives everything back.
Druckergebnis kopiedrucken(Rueckgabe& r) {
    Formular& f = form1();
    r.sichtbar(st("Wizard"), false);
    fuerje("wiz", {{2, 13}}, [&](Steuerelement* s) { r.sichtbar(s, false); });
    r.sichtbar(st("Coolbar1"), false);
    r.formularhintergrund(f, weiss);
    r.sichtbar(st("Readout"), false);
    r.beschriftung(st("Tastenstand"), "");

    fuerje("par", {{0, 47}}, [&](Steuerelement* s) { r.sichtbar(s, false); });
    fuerje("extra", zeilenicons, [&](Steuerelement* s) { r.sichtbar(s, false); });
    r.hintergrund(st("Label11"), weiss);
    for (int k : leizeilen) r.hintergrund(st("lei", k), weiss);
    for (const char* name : {"ueberleiten", "tdbnumber1", "TVD", "nichtkürzen", "Soldat", "mencalc"}) r.sichtbar(st(name), false);
    // The menu-bar strip holds the calculator button and the memo field; left standing it would lie
    // across the top rows once the halves move up to the window's top.
    r.sichtbar(st("Iconträger"), false);
    r.sichtbar(st("extra", 52), false);
    fuerje("men", {{0, 21}}, [&](Steuerelement* s) { r.sichtbar(s, false); });
    r.sichtbar(st("Abereich", 11), false);
    r.sichtbar(st("Abereich", 12), false);
    r.sichtbar(st("Abereich", 13), true);
    titelblockfuellen(r);

    Steuerelement* rechts = st("SSPanel1");
    Steuerelement* links = st("SSPanel2");
    Steuerelement* a1 = st("Abereich", 1);
    Steuerelement* beginn = st("bdabeginn");
    // Taken before the halves are moved and resized. With the lowest area ending at 9000, both
    // halves become 9700 high and a window in normal state 10400.
    const int32_t hoehe = linkerunterrand() + 700;
    for (Steuerelement* haelfte : {rechts, links}) {
        r.oben(haelfte, 0);
        r.hoehe(haelfte, hoehe);
    }
    if (a1 && beginn) {
        // Moves `bdabeginn` flush to the right edge of area 1 and ends the width of `z`(1) 15
        // units short of it: with widths 5000 and 1200 the left edge is 3800 and the width 3785.
        r.links(beginn, a1->breite() - beginn->breite());
        r.breite(st("z", 1), a1->breite() - beginn->breite() - 15);
    }
    // Only a window in normal state is resized. On the way back the height is restored first and
    // the scaling switched on again after it, so the controls do not scale then either.
    if (f.fensterzustand() == Fensterzustand::normal) {
        // The window is cut to the sheet; its controls must not scale with it.
        r.groessenanpassung(f, false);
        r.formularhoehe(f, hoehe + 700);
    }

    r.sichtbar(st("Tip"), false);
    fuerje("dem", {{0, 5}, {7, 21}, {23, 25}, {33, 47}}, [&](Steuerelement* s) { r.sichtbar(s, false); });
    // Cell 26 is left out of the ranges above because it depends on the case: with the value 3 it
    // keeps its visibility and is printed.
    if (fk(26) != 3) r.sichtbar(st("dem", 26), false);
    r.hintergrund(st("Tip"), weiss);

    // The printer's settings are not part of Rueckgabe, so they are kept here and set back by hand
    // once the job has ended. Landscape has to be set before the form is printed.
    Drucker& d = drucker();
    const Ausrichtung ausrichtung = d.ausrichtung();
    const Schrift schrift = d.schrift();
    d.ausrichtungsetzen(Ausrichtung::querformat);
    formulardrucken(f);
    Druckergebnis ergebnis = d.dokumentbeenden();
    // The next report finds the printer as the user left it.
    d.ausrichtungsetzen(ausrichtung);
    d.schriftsetzen(schrift);
    return ergebnis;
}

// White areas with black outlines for a printer without colour.
void schwarzweissvorbereiten(Rueckgabe& r) {
    // The table is saved before the loop overwrites it. Being the first step stored, it is also
    // the last given back, after all the control properties.
    r.farbtabelle();
    // Filling the table paints nothing by itself; it gives white to code that reads an entry while
    // the copy runs. The controls are whitened one by one by the caller.
    for (int i = 0; i <= 16; ++i) Farbtabelle[static_cast<size_t>(i)] = weiss;
    Farbtabelle[17] = 0;
    fuerje("Abereich", {{0, 10}}, [&](Steuerelement* s) {
        r.umriss(s, true);
        r.aussenfase(s, 0);
    });
    r.formularhintergrund(form1(), weiss);
}

// Silent when the job succeeded. It is called after the inner block has closed, so the message
// appears over the restored window with the redraw freeze ended.
void druckfehlermelden(const Druckergebnis& ergebnis) {
    if (!ergebnis.ok) meldung(ergebnis.meldung, "Bildschirmausdruck", Knoepfe::ok, Symbol::ausruf);
}

}  // namespace

std::string schlusstextzeilen(std::string_view schlusstext) {
    std::string rest = trimmen(schlusstext), zeilen;
    // Each round takes one piece off the front together with its "$", so the loop ends. "A$B"
    // gives "\rA\rB", "A$" gives "\rA", "$A" gives "\r\rA", and an empty text gives an empty
    // result.
    while (!trimmen(rest).empty()) {
        const size_t dollar = rest.find('$');
        zeilen += '\r';
        if (dollar == std::string::npos) {
            zeilen += rest;
            rest.clear();
        } else {
            zeilen += rest.substr(0, dollar);
            rest.erase(0, dollar + 1);
        }
    }
    return zeilen;
}

void bildschirmausdrucken() {
    Druckergebnis ergebnis;
    {
        // The freeze is declared before `r` and therefore destroyed after it: the properties are
        // given back while redrawing is still held.
        Neuzeichnensperre sperre;
        Rueckgabe r;
        ergebnis = kopiedrucken(r);
    }
    druckfehlermelden(ergebnis);
}

// Collects its own recolouring and the changes of kopiedrucken in one Rueckgabe, so a property
// touched by both ends with the value it had before the first.
void bildschirmschwarzweissausdrucken() {
    Druckergebnis ergebnis;
    {
        Neuzeichnensperre sperre;
        Rueckgabe r;
        schwarzweissvorbereiten(r);
        r.sichtbar(st("tdbnumber1"), false);
        for (const char* name : {"SSPanel1", "SSPanel2", "SSPanel10", "SSPanel11", "SSPanel12"}) r.aussenfase(st(name), 0);
        fuerje("Abereich", {{0, 12}}, [&](Steuerelement* s) {
            r.vordergrund(s, grundfarbe(0));
            r.hintergrund(s, weiss);
            r.umriss(s, false);
        });
        r.vordergrund(st("Label1"), grundfarbe(0));
        for (const char* name : {"Label6", "Label8", "Label4", "Label5", "Label9", "Label1", "SSCommand2", "BBGLBG", "SSPanel3",
                                 "SSPanel10", "SSPanel11", "SSPanel12", "SSPanel1", "SSPanel2"})
            r.hintergrund(st(name), weiss);
        fuerje("z", optionsknoepfe, [&](Steuerelement* s) { r.hintergrund(s, weiss); });
        fuerje("com", {{0, 47}}, [&](Steuerelement* s) { r.hintergrund(s, weiss); });
        for (const char* spalte : markerspalten) fuerje(spalte, {{7, 19}}, [&](Steuerelement* s) { r.hintergrund(s, weiss); });
        r.hintergrund(st("extra", 51), weiss);
        ergebnis = kopiedrucken(r);
    }
    druckfehlermelden(ergebnis);
}

// ---------------------------------------------------------------- the title panel

void kopiertitelanlegen(Formular& f) {
    // Without the right half there is nothing to hold the panel, and no title is made.
    Steuerelement* rechts = f.suchen("SSPanel1");
    if (!rechts) return;
    // Below the lowest area of the right half, where the sheet leaves room.
    int32_t oben = 0;
    // The areas of the right half must exist by now, and the scan has to come before the panel is
    // made, because the panel is itself an `Abereich` in that half.
    for (Steuerelement* s : f.steuerelemente())
        if (s->name() == "Abereich" && s->behaelter() == rechts) oben = std::max(oben, s->oben() + s->hoehe());
    oben += 60;
    const int32_t breite = rechts->breite() - 90;
    // Uses the space left in the right half, but at least 1200 and at most 2700. With a half 9000
    // high and areas ending at 7000, the panel starts at 7060 and gets 9000 - 7060 - 60 = 1880.
    const int32_t hoehe = std::max<int32_t>(1200, std::min<int32_t>(2700, rechts->hoehe() - oben - 60));
    Steuerelement& titel = f.anlegen(Steuerart::tafel, "Abereich", 13);
    titel.behaeltersetzen(rechts);
    titel.lagesetzen(45, oben, breite, hoehe);
    titel.aussenfasesetzen(0);
    titel.hintergrundfarbesetzen(weiss);
    titel.sichtbarsetzen(false);

    struct Zeile {
        const char* name;
        int32_t oben, hoehe;
        double groesse;
        bool fett;
        int ausrichtung;  // 0 left, 1 right, 2 centre
    };
    constexpr Zeile zeilen[] = {
        {"Label24", 60, 240, 9, true, 0},   {"Label25", 300, 240, 8.25, false, 0}, {"Label30", 60, 240, 8.25, false, 1},
        {"Label26", 660, 330, 12, true, 2}, {"Label27", 990, 240, 8.25, false, 2}, {"Label28", 1230, 300, 10, true, 2},
        {"Label29", 1560, 1080, 6, false, 0},
    };
    for (const Zeile& z : zeilen) {
        Steuerelement& l = f.anlegen(Steuerart::beschriftung, z.name);
        l.behaeltersetzen(&titel);
        // Cuts a label to the panel, keeping 30 units free below. In a panel 1880 high, `Label29`
        // at 1560 gets 290 instead of 1080; in one of 1200, `Label28` at 1230 would come out
        // negative and gets height 1.
        l.lagesetzen(120, z.oben, breite - 240, std::min(z.hoehe, std::max<int32_t>(1, hoehe - z.oben - 30)));
        l.schriftsetzen(Schrift{"Arial", z.groesse, z.fett, false, false});
        l.ausrichtungsetzen(z.ausrichtung);
        l.hintergrundfarbesetzen(weiss);
        l.vordergrundfarbesetzen(grundfarbe(0));
        l.wortumbruchsetzen(true);
    }
    // The heading is the same for month and year, so it is set once here and not by
    // titelblockfuellen.
    f.steuer("Label26").beschriftungsetzen("GEHALTSBERECHNUNG");
}

}  // namespace soldara
