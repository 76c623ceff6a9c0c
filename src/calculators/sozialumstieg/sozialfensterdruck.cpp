// The transfer window's check grid and its two prints: the month-by-month comparison of old and S
// pay, printed as a list, and the transition sheet, which is the window itself re-laid for paper.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calculators/sozialumstieg/merkmalstexte.h"
#include "calculators/sozialumstieg/sozialfensterstand.h"
#include "calculators/sozialumstieg/sozialumstieg.h"
#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/uhr.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "storage/einstellungen.h"

namespace soldara::sozialfenster {

namespace {

// A successful print stays silent. On failure the message opens with `was` as the subject of the
// sentence, so callers pass it with its article, and the result's own text follows on a second
// line.
void druckfehlermelden(const Druckergebnis& e, const char* was) {
    if (!e.ok) meldung(std::string(was) + " wurde nicht gedruckt.\n" + e.meldung, "Drucken", Knoepfe::ok, Symbol::ausruf);
}

// Works as a toggle: a click on a visible panel hides it, otherwise the grid is rebuilt and shown.
// Inputs that `pruefungpruefen` objects to end the click before either, so the panel then stays as
// it is.
void probeklicken() {
    Fensterstand& s = fensterstand();
    const Umstiegseingaben e = eingabenlesen();
    if (auto m = pruefungpruefen(e.altstufe, e.stufebeginn, s.s8schalter, s.gruppeS)) {
        meldung(m->text, m->titel);
        return;
    }
    Steuerelement& panel = el("Prüfung");
    const Steuerelement& alt = el("Alterzustand");
    // Over the inputs and the warning line below them, but not over the result titles.
    const int32_t hoehe = std::min(el("Anleitung").hoehe() + alt.hoehe() + el("Korrektur").hoehe(),
                                   el("Titelalt").oben() - alt.oben() - int32_t(30 * fenster().skalay()));
    // The panel starts at the top of `Alterzustand`. The smaller of the two heights wins, so its
    // lower edge stays about 30 scaled units above `Titelalt` even when the three stacked controls
    // would reach further.
    panel.lagesetzen(panel.links(), alt.oben(), panel.breite(), hoehe);
    Steuerelement& gitter = el("SETabelle");
    const double sy = fenster().skalay();
    // Needs the panel's new height, so the panel has to be placed first.
    gitter.lagesetzen(gitter.links(), int32_t(500 * sy), gitter.breite(), panel.hoehe() - int32_t(700 * sy));
    if (panel.sichtbar()) {
        panel.sichtbarsetzen(false);
        return;
    }
    // Filled while still hidden, and after the grid has its final size, because the column widths
    // are computed from the grid's width.
    pruefungaufbauen();
    panel.sichtbarsetzen(true);
}

// The grid's cells as the print takes them.
std::vector<std::array<std::string, pruefgitterspalten>> gitterzellen() {
    // Reads the texts back from the grid instead of computing them again, so the printed list
    // matches what the grid holds.
    const Gitter& g = el("SETabelle").gitter();
    std::vector<std::array<std::string, pruefgitterspalten>> zellen(size_t(g.zeilen()));
    for (int z = 0; z < g.zeilen(); ++z)
        for (int sp = 0; sp < pruefgitterspalten; ++sp) zellen[size_t(z)][size_t(sp)] = g.textmatrix(z, sp);
    return zellen;
}

}  // namespace

// `stufeanzeigen` runs before `vergleich` and `zuordnung` are read. The grid is emptied before the
// test for an assignment, so without one it stays blank instead of keeping rows from an earlier
// case of inputs.
void pruefungaufbauen() {
    Fensterstand& s = fensterstand();
    stufeanzeigen();
    Gitter& g = el("SETabelle").gitter();
    g.leeren();
    if (!s.zuordnung) return;
    const Pruefgitter p = pruefgitterberechnen(eingabenlesen(), s.vergleich, *s.zuordnung, el("Entgeltgruppe", s.altgruppe).beschriftung(),
                                               el("EntgeltgruppeS", s.gruppeS).beschriftung());
    const int32_t breite = el("SETabelle").breite() - Gitter::leistenbreite;
    for (int sp = 0; sp < pruefgitterspalten; ++sp) {
        // Each width is a share of the grid's width less `leistenbreite`: with 5000 units left, a
        // share of 0.1 gives 500.
        g.spaltenbreitesetzen(sp, int32_t(std::lround(pruefgitterbreiten[size_t(sp)] * breite)));
        g.spaltenausrichtungsetzen(sp, sp == 0 ? 2 : sp == 1 ? 0 : 1);
    }
    g.verbindungsartsetzen(Gitter::verbinden_frei);
    g.zeileverbindensetzen(0, true);
    // Stops at the shorter of the computed rows and the grid's rows, so no cell outside the grid
    // is written.
    for (size_t z = 0; z < p.zellen.size() && int(z) < g.zeilen(); ++z)
        for (int sp = 0; sp < pruefgitterspalten; ++sp) g.textmatrixsetzen(int(z), sp, p.zellen[z][size_t(sp)]);
    for (int sp = 0; sp < pruefgitterspalten; ++sp) {
        // The first two rows get one alignment across all columns, set cell by cell after the
        // column alignments above.
        g.zellausrichtungsetzen(0, sp, 2);
        g.zellausrichtungsetzen(1, sp, 2);
    }
}

// Prints the grid's present contents, so `pruefungaufbauen` must have filled it. `fallnummer`
// counts from 1: case 3 reads `fallnamen[2]`. A number past the end of the list prints an empty
// name.
void pruefungdrucken() {
    const size_t index = size_t(std::max(0, fallnummer - 1));
    const std::string name = index < fallnamen.size() ? fallnamen[index] : std::string();
    druckfehlermelden(pruefgitterdrucken(gitterzellen(), trimmen(name), stammsatz.bemerkungabrechnung, schlusstext),
                      "Die Gegenüberstellung");
}

namespace {

// Where a control stood on screen, to put it back after the print.
struct Lage {
    // Points at the window's own control and doesn't own it.
    Steuerelement* s;
    int32_t links, oben, breite, hoehe;
};

}  // namespace

// Rearranges the live window, prints it and then puts the screen layout back. Whatever is changed
// before the print needs its counterpart after it, except the texts, which stay. The check for
// `fertig` comes before the first change, so a refusal leaves the window untouched.
void blattdrucken() {
    if (!el("fertig").sichtbar()) {
        meldung("Bitte stellen Sie die Berechnung fertig,\rbevor Sie sie ausdrucken.", "Unfertig ...");
        return;
    }
    Formular& f = fenster();
    const double sx = f.skalax(), sy = f.skalay();
    // Layout figures are unscaled units: at a scale of 0.5, `x(1200)` gives 600.
    const auto x = [sx](int32_t t) { return int32_t(std::lround(t * sx)); };
    const auto y = [sy](int32_t t) { return int32_t(std::lround(t * sy)); };
    std::vector<Lage> lagen;
    for (const char* n : {"Überzuleiten", "Überleitungshinweis", "Ergebnisalt", "Ergebnisneu", "Ergebnis", "Titelalt", "Titelneu",
                          "Titel", "Arbeitgeber"}) {
        Steuerelement& s = el(n);
        // Recorded before anything moves; a control that the print shifts must be in this list or
        // be restored separately.
        lagen.push_back({&s, s.links(), s.oben(), s.breite(), s.hoehe()});
    }
    Steuerelement& mal7 = el("Mal", 7);
    lagen.push_back({&mal7, mal7.links(), mal7.oben(), mal7.breite(), mal7.hoehe()});
    // Used twice, to hide and later to show. Earlier visibility isn't recorded, so only controls
    // that belong on screen after every print fit here.
    const std::vector<const char*> verborgen = {"Alterzustand", "Neuerzustand", "SSCommand1",        "SSCommand2", "SSCommand3",
                                                "SSCommand4",   "SSCommand5",   "Strukturausgleich", "Probe",      "Anleitung",
                                                "Korrektur"};
    for (const char* n : verborgen) el(n).sichtbarsetzen(false);
    el("Titel").linkssetzen(x(1200));
    el("Titel").sichtbarsetzen(true);
    el("Quelle0").beschriftungsetzen(trimmen(merkmallesen(arbeitgebersatz)));
    el("Quelle", 1).beschriftungsetzen(trimmen(briefkopf[0]));
    el("Quelle", 2).beschriftungsetzen(trimmen(briefkopf[1]));
    el("Quelle", 3).beschriftungsetzen("am " + kurzdatum(heutigertag()));
    el("Arbeitgeber").sichtbarsetzen(true);
    Steuerelement& name = el("Überzuleiten");
    name.lagesetzen(x(1200), y(600), name.breite(), name.hoehe());
    Steuerelement& ea = el("Ergebnisalt");
    Steuerelement& en = el("Ergebnisneu");
    // The result panels move up under their titles; the employer box goes below the old one.
    ea.lagesetzen(x(1200), y(1680), ea.breite(), ea.hoehe());
    en.lagesetzen(x(1200) + ea.breite() + x(200), y(1680), en.breite(), en.hoehe());
    // 7680 is the highest position the box may take. At scale 1, an old panel 5800 high ends at
    // 7480, and with the gap of 150 the box stays at 7680; at 6000 high it moves down to 7830.
    el("Arbeitgeber").lagesetzen(x(1200), std::max(y(7680), ea.oben() + ea.hoehe() + y(150)), el("Arbeitgeber").breite(),
                                 el("Arbeitgeber").hoehe());
    Steuerelement& erg = el("Ergebnis");
    erg.lagesetzen(en.links(), en.oben() + en.hoehe() + y(150), erg.breite(), y(4200));
    erg.hintergrundfarbesetzen(weiss);
    erg.randstilsetzen(0);
    mal7.hintergrundfarbesetzen(weiss);
    // Cut to what `Ergebnis` leaves from this control's own offset, so `Ergebnis` must be sized
    // first. At scale 1, an offset of 300 from the top leaves 4200 - 300 = 3900.
    mal7.lagesetzen(mal7.links(), mal7.oben(), std::min(en.breite() + x(30), erg.breite() - mal7.links()),
                    std::min(y(4200), erg.hoehe() - mal7.oben()));
    for (const char* n : {"Titelalt", "Titelneu"}) {
        Steuerelement& t = el(n);
        t.schriftgroessesetzen(10 * sy);
        t.fettsetzen(true);
        t.hintergrundfarbesetzen(weiss);
    }
    el("Titelalt").lagesetzen(ea.links(), y(1200), ea.breite(), el("Titelalt").hoehe());
    el("Titelneu").lagesetzen(en.links(), y(1200), el("Titelneu").breite(), el("Titelneu").hoehe());
    Steuerelement& hinweis = el("Überleitungshinweis");
    // Option 1 supplies the text whenever option 0 isn't set.
    hinweis.beschriftungsetzen(el("SSOption1", 0).wert() != 0 ? el("SSOption1", 0).beschriftung() : el("SSOption1", 1).beschriftung());
    hinweis.lagesetzen(x(1200) + name.breite() + x(100), y(600), hinweis.breite(), hinweis.hoehe());
    el("Label1").fettsetzen(true);
    el("Entgeltgruppeneu").fettsetzen(true);

    f.neuzeichnen();
    formulardrucken(f);
    // Kept until the end, so a failed print also gets the screen layout back before the message
    // appears.
    const Druckergebnis ergebnis = drucker().dokumentbeenden();

    // The screen layout again; the header keeps the chosen option's text and its place.
    for (const char* n : verborgen) el(n).sichtbarsetzen(true);
    el("Arbeitgeber").sichtbarsetzen(false);
    el("Titel").sichtbarsetzen(false);
    // The loop below would return the note to its old place too, so its print position is saved
    // first. Width and height still come from the record.
    const int32_t hinweislinks = hinweis.links(), hinweisoben = hinweis.oben();
    for (const Lage& l : lagen) l.s->lagesetzen(l.links, l.oben, l.breite, l.hoehe);
    hinweis.lagesetzen(hinweislinks, hinweisoben, hinweis.breite(), hinweis.hoehe());
    erg.randstilsetzen(1);
    erg.hintergrundfarbesetzen(blassgelb);
    mal7.hintergrundfarbesetzen(blassgelb);
    for (const char* n : {"Titelalt", "Titelneu"}) {
        // Font sizes, weights and colours are set to fixed screen values, not to recorded ones; a
        // change to the window's design has to be repeated here.
        el(n).schriftgroessesetzen(14 * sy);
        el(n).fettsetzen(false);
    }
    el("Titelalt").hintergrundfarbesetzen(blinkgruen);
    el("Titelneu").hintergrundfarbesetzen(hellblau);
    el("Label1").fettsetzen(false);
    el("Entgeltgruppeneu").fettsetzen(false);
    druckfehlermelden(ergebnis, "Das Überleitungsblatt");
}

// The handlers capture nothing and look up state and controls at the click, so they work on the
// inputs as they are then.
void pruefungverbinden(Formular& f) {
    f.steuer("Probe").beiKlick([](Steuerelement&) { probeklicken(); });
    // Hides the panel without the input check that `Probe` makes first.
    f.steuer("SSCommand10").beiKlick([](Steuerelement&) { el("Prüfung").sichtbarsetzen(false); });
    f.steuer("Image1").beiKlick([](Steuerelement&) { pruefungdrucken(); });
    f.steuer("SSCommand4").beiKlick([](Steuerelement&) { blattdrucken(); });
    f.steuer("SSCommand5").beiKlick([](Steuerelement&) { uebertragen(); });
    f.steuer("SSCommand1").beiKlick([](Steuerelement&) { speichernundschliessen(); });
}

}  // namespace soldara::sozialfenster
