/*
 * Builds the window that moves a case into table S, fills it when it loads and makes the input due
 * next blink. `entwerfen` creates the controls and binds the events; on loading, `laden` places
 * the window, resets the shared state, and then either restores a saved transfer or takes the
 * values from the current case. The single `stand` object carries the state between these steps,
 * and the window's other parts reach it through `fensterstand`. Its `eingabestand` says which
 * input is due, and the timer reads it on each tick. Controls are found by name and index, so both
 * must match between the design and the code that uses them.
 */
#include "calculators/sozialumstieg/sozialfenster.h"

#include <algorithm>
#include <cstring>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "calculators/begleitdateien.h"
#include "calculators/fensterbindung.h"
#include "calculators/sozialumstieg/sozialfensterstand.h"
#include "calculators/sozialumstieg/sozialumstieg.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/tarifsatz.h"
#include "common/ueberleitungssatz.h"
#include "common/uhr.h"
#include "mainwindow/blattereignisse.h"
#include "mainwindow/hauptdienste.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"
#include "printing/druckrahmen.h"
#include "storage/einstellungen.h"
#include "storage/falldateien.h"

namespace soldara {

namespace {

using namespace sozialfenster;

// The design size to which the coordinates in `entwerfen` refer; `platzieren` derives the shrink
// factor from it.
constexpr int32_t fensterbreite = 18825, fensterhoehe = 12495;

constexpr const char* titelalttext = "Ausgangssituation am 31. Oktober 2009";
constexpr const char* titelneutext = "Neueingruppierung ab 1. November 2009";
constexpr const char* optionstexte[2] = {"am 1. Oktober 2005 vom BAT in den TVöD übergeleitet",
                                         "nach dem 30. September 2005 eingestellt"};

// The one state object of the window. It is replaced by a fresh one on loading and on unloading,
// so nothing carries over from one case to the next.
Fensterstand stand;

void laden(Formular& f);
void blinken();

// ---------------------------------------------------------------- design

Steuerelement& anlegen(Formular& f, Steuerart art, std::string_view name, int index, int32_t x, int32_t y, int32_t b,
                       int32_t h, std::string_view text = {}, Steuerelement* in = nullptr) {
    Steuerelement& s = f.anlegen(art, name, index);
    s.lagesetzen(x, y, b, h);
    // An empty text and a null container are skipped, leaving the control as `f.anlegen` made it.
    if (!text.empty()) s.textsetzen(text);
    if (in) s.behaeltersetzen(in);
    return s;
}

// Labels made here are transparent. One that needs its own ground colour, such as a blinking one,
// has to be switched back to opaque first.
Steuerelement& beschriftung(Formular& f, std::string_view name, int index, int32_t x, int32_t y, int32_t b, int32_t h,
                            std::string_view text, Steuerelement* in) {
    Steuerelement& s = anlegen(f, Steuerart::beschriftung, name, index, x, y, b, h, text, in);
    s.transparentsetzen(true);
    return s;
}

// An amount panel of the result areas: right-aligned on its own ground.
Steuerelement& betragsanzeige(Formular& f, std::string_view name, int index, int32_t x, int32_t y, int32_t b, Steuerelement* in) {
    Steuerelement& s = anlegen(f, Steuerart::beschriftung, name, index, x, y, b, 255, {}, in);
    s.ausrichtungsetzen(1);
    s.hintergrundfarbesetzen(blassgelb);
    return s;
}

// Panels get no container and index -1, as single controls placed directly by window coordinates.
// The controls inside them are then placed by coordinates that start near zero again.
Steuerelement& tafel(Formular& f, std::string_view name, int32_t x, int32_t y, int32_t b, int32_t h, int32_t farbe) {
    Steuerelement& s = anlegen(f, Steuerart::tafel, name, -1, x, y, b, h);
    s.hintergrundfarbesetzen(farbe);
    return s;
}

// Creates the controls panel by panel and binds the events last, when the controls they look up
// exist. Several panels share the same area and start hidden, so the order and the visibility set
// here decide what the user sees first.
void entwerfen(Formular& f) {
    f.beschriftungsetzen("Überleitung in die Entgelttabelle S  des Sozial- und Erziehungsdienstes - Stand am 01.12.2009 - ohne Gewähr -");
    f.lagesetzen(0, 0, fensterbreite, fensterhoehe);
    f.rahmenstilsetzen(1);
    f.maximierknopfsetzen(false);
    f.hintergrundfarbesetzen(systemfarbe_knopfflaeche);

    // The button row.
    const std::array<std::tuple<const char*, int32_t, int32_t, const char*>, 7> knoepfe = {{
        {"SSCommand2", 120, 2700, "Tätigkeitsmerkmale editieren"},
        {"Strukturausgleich", 2900, 1800, "Strukturausgleich"},
        {"Probe", 4780, 1800, "Überleitung prüfen"},
        {"SSCommand3", 6660, 1100, "Hilfe"},
        {"SSCommand4", 7840, 1300, "Drucken"},
        {"SSCommand5", 9220, 1500, "Übertragen"},
        {"SSCommand1", 10800, 2600, "Speichern u. schliessen"},
    }};
    for (auto [name, x, b, text] : knoepfe) anlegen(f, Steuerart::knopf, name, -1, x, 60, b, 375, text);
    Steuerelement& titel = beschriftung(f, "Titel", -1, 1200, 120, 12000, 375,
                                        "Überleitung in die neue Entgelttabelle S des Sozial- und Erziehungsdienstes", nullptr);
    titel.schriftsetzen(Schrift{"Arial", 12, true, false, false});
    // The heading starts hidden; on screen the button row takes this place.
    titel.sichtbarsetzen(false);

    Steuerelement& name = anlegen(f, Steuerart::textfeld, "Überzuleiten", -1, 120, 540, 4200, 375);
    name.fettsetzen(true);
    name.gesperrtsetzen(true);
    Steuerelement& hinweis = tafel(f, "Überleitungshinweis", 4420, 540, 6500, 375, systemfarbe_knopfflaeche);
    hinweis.beschriftungsetzen(titelalttext);
    Steuerelement& anleitung =
        beschriftung(f, "Anleitung", -1, 120, 980, 18400, 255,
                     "Eingabereihenfolge:  1. Option Überleitung  2. Entgeltgruppe  3. Entgeltstufe  4. Beginn der Entgeltstufe, "
                     "5. Indiv. Entgelterhöhungen, 6.S-Entgeltgruppe.",
                     nullptr);
    anleitung.fettsetzen(true);

    // The old side's inputs.
    Steuerelement* alt = &tafel(f, "Alterzustand", 120, 1260, 9000, 4440, blinkgruen);
    for (int i : {0, 1}) anlegen(f, Steuerart::optionsknopf, "SSOption1", i, i == 0 ? 120 : 4700, 90, i == 0 ? 4500 : 4200, 300, optionstexte[i], alt);
    beschriftung(f, "Label3", -1, 120, 540, 1400, 255, "eingruppiert in", alt);
    Steuerelement& pfeilweiss = beschriftung(f, "pfeilweiss", -1, 120, 840, 1400, 255, "=====>", alt);
    pfeilweiss.vordergrundfarbesetzen(weiss);
    pfeilweiss.fettsetzen(true);
    pfeilweiss.sichtbarsetzen(false);
    // The index is the old group's index as used by `altgruppewaehlen` and `sgruppenbereich`, and
    // 15 minus it is the group's number: 3 is Entgeltgruppe 12, 13 is Entgeltgruppe 2. Indexes 3
    // to 8 fill the left column and 9 to 13 the right one.
    for (int k = 3; k <= 13; ++k) {
        const bool links = k <= 8;
        const int32_t x = links ? 1600 : 3600, y = 480 + (links ? k - 3 : k - 9) * 330;
        const std::string text = k == 6 ? "  Entgeltgr. 9" : "Entgeltgruppe " + std::to_string(15 - k);
        // Button 6 is narrower to leave room for `S8` in the same row. It ends at 2950, `S8`
        // starts at 2990 and ends at 3500, the right edge of the other buttons in the column.
        Steuerelement& b = anlegen(f, Steuerart::knopf, "Entgeltgruppe", k, x, y, k == 6 ? 1350 : 1900, 300, text, alt);
        b.hintergrundfarbesetzen(grau);
    }
    anlegen(f, Steuerart::knopf, "S8", -1, 2990, 480 + 3 * 330, 510, 300, "S 8/9", alt).hintergrundfarbesetzen(grau);
    Steuerelement& liste = anlegen(f, Steuerart::liste, "Stufenliste", -1, 5700, 480, 1500, 1560, {}, alt);
    liste.hintergrundfarbesetzen(weiss);
    Steuerelement& gp = anlegen(f, Steuerart::knopf, "Günstiger", -1, 7350, 1740, 700, 300, "GP", alt);
    gp.hintergrundfarbesetzen(grau);
    gp.hinweistextsetzen("Günstigerprüfung: Überleitung aus Entgeltstufe 5");
    gp.sichtbarsetzen(false);
    Steuerelement& laufzeit = anlegen(f, Steuerart::textfeld, "Stufenlaufzeitbeginn", -1, 7350, 480, 1300, 315, {}, alt);
    laufzeit.sichtbarsetzen(false);
    // Made opaque because `blinken` changes its ground colour.
    beschriftung(f, "Label17", -1, 120, 2580, 4500, 255, "Diese Stufe wurde erreicht am (TT.MM.JJJJ)", alt).transparentsetzen(false);
    f.steuer("Label17").hintergrundfarbesetzen(blinkgruen);
    Steuerelement& datum = anlegen(f, Steuerart::textfeld, "Stufebeginn", -1, 4700, 2540, 1300, 315, {}, alt);
    // Ten characters are just enough for a date as TT.MM.JJJJ.
    datum.maxlaengesetzen(10);
    datum.hintergrundfarbesetzen(weiss);
    const std::array<std::tuple<const char*, const char*, int32_t, int32_t>, 3> betraege = {{
        {"Endstufenerhöhung", "Individuelle Erhöhung der Endstufe", 2960, 255},
        {"Sonstiges", "Garantiebetrag § 8 TVÜ, Höhergruppierungs- gewinn § 8 Abs. 3 Satz 2", 3380, 420},
        {"VGZ", "Besitzstandszulage aus Verg.Gruppenzulage", 3900, 255},
    }};
    // Counts the rows, which picks the label's name and gives the index of the `Euro` label beside
    // the field.
    int n = 0;
    for (auto [feld, text, y, h] : betraege) {
        Steuerelement& l = beschriftung(f, n == 1 ? "Label23" : n == 0 ? "Label24" : "Label25", -1, 120, y + 20, 4500, h, text, alt);
        l.wortumbruchsetzen(true);
        Steuerelement& b = anlegen(f, Steuerart::betragsfeld, feld, -1, 4700, y, 1300, 315, {}, alt);
        b.formatsetzen("##,##0.00");
        b.hintergrundfarbesetzen(weiss);
        beschriftung(f, "Euro", n, 6060, y + 30, 500, 255, "Euro", alt);
        ++n;
    }
    Steuerelement& hilfe = anlegen(f, Steuerart::knopf, "extra", 23, 6600, 3860, 1500, 315, "Eingabehilfe", alt);
    hilfe.hinweistextsetzen("Beträge der Besitzstandszulagen aus früheren Vergütungsgruppenzulagen");
    Steuerelement& korrektur = beschriftung(f, "Korrektur", -1, 120, 5740, 9000, 255,
                                            "Bei einer Änderung müssen alle nachfolgenden Einstellungen wiederholt werden !!!", nullptr);
    korrektur.vordergrundfarbesetzen(rot);

    // The S side.
    Steuerelement* neu = &tafel(f, "Neuerzustand", 9240, 1260, 9360, 4735, hellblau);
    Steuerelement& label10 = beschriftung(f, "Label10", -1, 120, 60, 6600, 420,
                                          "Bitte ordnen Sie die Tätigkeit einer der in Betracht kommenden Entgeltgruppen zu.  "
                                          "H i e r  finden Sie die Tätigkeitsmerkmale",
                                          neu);
    label10.wortumbruchsetzen(true);
    label10.transparentsetzen(false);
    label10.hintergrundfarbesetzen(hellblau);
    label10.sichtbarsetzen(false);
    Steuerelement& pfeil = beschriftung(f, "Pfeil", -1, 6760, 120, 600, 255, "==>", neu);
    pfeil.fettsetzen(true);
    pfeil.sichtbarsetzen(false);
    // The index is `gruppeS`, the key of the case-group table, and 18 minus it is the group's
    // number. The first nine (S 18 to S 10) stand on the left, the other eight on the right.
    for (int i = 0; i <= 16; ++i) {
        const bool links = i <= 8;
        const int32_t x = links ? 120 : 2800, y = 540 + (links ? i : i - 9) * 330;
        Steuerelement& b = anlegen(f, Steuerart::knopf, "EntgeltgruppeS", i, x, y, 2100, 300, "Entgeltgruppe S " + std::to_string(18 - i), neu);
        b.hintergrundfarbesetzen(grau);
        // The group buttons start disabled, while the "?" buttons beside them can be used from the
        // start.
        b.aktivsetzen(false);
        Steuerelement& m = anlegen(f, Steuerart::knopf, "Merkmale", i, x + 2120, y, 420, 300, "?", neu);
        m.hintergrundfarbesetzen(grau);
        m.hinweistextsetzen("Fallgruppen und Tätigkeitsmerkmale der Entgeltgruppe S " + std::to_string(18 - i));
    }
    Steuerelement& abwahl =
        beschriftung(f, "Abwahl", -1, 5600, 540, 3600, 420, "Übergeleitet wird nur, wenn dies bis 31.12.09 beantragt wird.", neu);
    abwahl.wortumbruchsetzen(true);
    abwahl.vordergrundfarbesetzen(rot);
    abwahl.sichtbarsetzen(false);
    Steuerelement& fertig = beschriftung(f, "fertig", -1, 5600, 1020, 1200, 300, "Fertig:", neu);
    fertig.schriftsetzen(Schrift{"MS Sans Serif", 10, true, false, false});
    fertig.sichtbarsetzen(false);
    beschriftung(f, "Label12", -1, 5600, 1440, 1500, 255, "Prot.Erkl.", neu);
    // Four buttons to a row, with the index from 1 to 12 that `protokollnotizbilden` expects.
    // Number 7 lands in the third column of the second row, at x 7400 and y 2070.
    for (int p = 1; p <= 12; ++p)
        anlegen(f, Steuerart::knopf, "Protokoll", p, 5600 + ((p - 1) % 4) * 900, 1740 + ((p - 1) / 4) * 330, 840, 300,
                std::to_string(p), neu)
            .hinweistextsetzen("Protokollerklärung Nr. " + std::to_string(p));
    // Drives `blinken`; one full change of colour and back takes two ticks.
    Steuerelement& timer = anlegen(f, Steuerart::zeitgeber, "Timer1", -1, 0, 0, 0, 0, {}, neu);
    timer.intervallsetzen(500);

    // The result areas.
    Steuerelement& titelalt = tafel(f, "Titelalt", 120, 6080, 5900, 420, blinkgruen);
    titelalt.beschriftungsetzen(titelalttext);
    titelalt.schriftgroessesetzen(14);
    Steuerelement* ea = &tafel(f, "Ergebnisalt", 120, 6540, 5900, 5400, blassgelb);
    beschriftung(f, "Label1", -1, 60, 60, 5780, 255, "Tabellenentgelt der Entgeltgruppe 9", ea);
    const char* jahre[6] = {"(Dauer 1 Jahr)", "(Dauer 2 Jahre)", "(Dauer 3 Jahre)", "(Dauer 4 Jahre)", "(Dauer 5 Jahre)", "(Endstufe)"};
    for (int i = 0; i <= 5; ++i) {
        const int32_t y = 360 + i * 285;
        beschriftung(f, "labelstufe", i, 60, y, 900, 255, "Stufe " + std::to_string(i + 1), ea);
        betragsanzeige(f, "Stufe", i, 1000, y, 1300, ea);
        beschriftung(f, "Jahre", i, 2400, y, 3440, 255, jahre[i], ea);
    }
    // The number in each row is the index of its `Stufe` amount, continuing after the six steps 0
    // to 5. They are not in screen order: 12 stands between 7 and 8. A row with -1 is a text line
    // across the panel, without an amount.
    const std::array<std::tuple<const char*, const char*, int>, 8> altzeilen = {{
        {"labelendstufe", "+ Indiv.Erhöh. d. Endstufe", 6},
        {"labelVGZ", "+ Besitzstandszulage", 7},
        {"Label26", "+ Gar.betr.+ Höh.Grp.Gew.", 12},
        {"Label4", "= Summe (bisher)", 8},
        {"Prozente", "+ 2,65 Prozent", 9},
        {"Label5", "= Vergleichsentgelt", 10},
        {"Label6", "Fiktives Einstellungsdatum", 11},
        {"Grund", "", -1},
    }};
    // The rows go on below the step ladder, whose last line ends at 2040. Eight rows of 285 bring
    // `y` to 4380 for the line with the year.
    int32_t y = 2100;
    for (auto [name, text, stufe] : altzeilen) {
        if (stufe < 0) {
            beschriftung(f, name, -1, 60, y, 5780, 255, text, ea);
        } else {
            beschriftung(f, name, -1, 60, y, 2600, 255, text, ea);
            betragsanzeige(f, "Stufe", stufe, 2700, y, 1300, ea);
        }
        y += 285;
    }
    f.steuer("Label5").fettsetzen(true);
    f.steuer("Stufe", 10).fettsetzen(true);
    beschriftung(f, "Fiktiv", -1, 60, y, 2600, 255, "Am Stichtag also im Jahre ", ea);
    betragsanzeige(f, "Jahrealt", -1, 2700, y, 500, ea);
    Steuerelement& zuordnung = betragsanzeige(f, "Zuordnung", -1, 3300, y, 700, ea);
    zuordnung.hinweistextsetzen("Stufe / Jahr der Stufenlaufzeit dieser Stufe");

    Steuerelement& titelneu = tafel(f, "Titelneu", 6140, 6080, 6200, 420, hellblau);
    titelneu.beschriftungsetzen(titelneutext);
    titelneu.schriftgroessesetzen(14);
    Steuerelement* en = &tafel(f, "Ergebnisneu", 6140, 6540, 6200, 5400, blassgelb);
    beschriftung(f, "Entgeltgruppeneu", -1, 60, 60, 4500, 255, "Tabellenentgelt in Entgeltgruppe S", en);
    Steuerelement& uerot = beschriftung(f, "Ürot", -1, 4700, 30, 400, 315, "Ü", en);
    uerot.schriftsetzen(Schrift{"MS Sans Serif", 12, true, false, false});
    uerot.vordergrundfarbesetzen(rot);
    uerot.sichtbarsetzen(false);
    // These captions are starting values of the six step labels; the index runs from 0, so index 0
    // is step 1.
    const char* stufen0[6] = {"Stufe 1 (im 1. Jahr)", "Stufe 2 (ab 2. Jahr)",  "Stufe 3 (ab 5. Jahr)",
                              "Stufe 4 (ab 9. Jahr)", "Stufe 5 (ab 13. Jahr)", "Stufe 6 (ab 18. Jahr)"};
    for (int i = 0; i <= 5; ++i) {
        const int32_t yy = 360 + i * 285;
        beschriftung(f, "Stufe0", i, 60, yy, 2400, 255, stufen0[i], en);
        betragsanzeige(f, "Stufes", i, 2500, yy, 1300, en);
        Steuerelement& m = beschriftung(f, "minus", i, 3850, yy, 700, 255, "<===", en);
        m.fettsetzen(true);
        m.sichtbarsetzen(false);
    }
    // As on the old side, the last number is the index of the amount, here of `Stufes`. The row
    // with -1 gets the date field `BDAneu` in place of a numbered amount.
    const std::array<std::tuple<const char*, int, const char*, int>, 6> neuzeilen = {{
        {"Label7", -1, "Vergleichsentgelt", 6},
        {"Label2", 17, "= individuelle Stufenerhöhung", 7},
        {"neueindividuell", -1, "Neue individ. Zwischenstufe", 8},
        {"Nächster", -1, "Nächster Stufenaufstieg am", 9},
        {"nachstufe", -1, "", 10},
        {"Label9", -1, "Fiktives Einstellungsdatum", -1},
    }};
    y = 2100;
    for (auto [name, index, text, stufe] : neuzeilen) {
        beschriftung(f, name, index, 60, y, 2400, 255, text, en);
        if (stufe >= 0) betragsanzeige(f, "Stufes", stufe, 2500, y, 1300, en);
        else betragsanzeige(f, "BDAneu", -1, 2500, y, 1300, en);
        y += 285;
    }
    beschriftung(f, "Label8", -1, 60, y, 2400, 255, "Am Stichtag also im Jahre ", en);
    betragsanzeige(f, "Jahreneu", -1, 2500, y, 500, en);
    Steuerelement& zs = betragsanzeige(f, "ZuordnungS", -1, 3100, y, 700, en);
    zs.hinweistextsetzen("Stufe / Jahr der Stufenlaufzeit dieser Stufe");
    y += 285;
    Steuerelement& grund = beschriftung(f, "Begründungslabel", -1, 60, y, 6080, 255, "", en);
    grund.fettsetzen(true);

    // Lies to the right of the result areas, so the case-group list and the protocol notes do not
    // cover it.
    Steuerelement* erg = &tafel(f, "Ergebnis", 12460, 6080, 6140, 5860, blassgelb);
    erg->randstilsetzen(1);
    beschriftung(f, "Label13", -1, 60, 60, 2000, 255, "Fallgruppe", erg).fettsetzen(true);
    // Index 7 of `Mal` is the text of the chosen case group and sits in this box. Indexes 0 to 6
    // are the texts offered in the list panel below, so a loop over `Mal` has to keep the two
    // apart.
    Steuerelement& mal7 = beschriftung(f, "Mal", 7, 60, 360, 6000, 5440, "", erg);
    mal7.wortumbruchsetzen(true);
    mal7.transparentsetzen(false);
    mal7.hintergrundfarbesetzen(blassgelb);
    erg->sichtbarsetzen(false);

    // The case-group list and the protocol notes over the result areas.
    Steuerelement* fg = &tafel(f, "Fallgruppen", 120, 6080, 12220, 5860, weiss);
    beschriftung(f, "Fallgruppeanklicken", -1, 60, 60, 11000, 300, "Bitte zutreffendende Fallgruppe anklicken", fg).transparentsetzen(false);
    anlegen(f, Steuerart::knopf, "SSCommand8", -1, 11640, 40, 500, 330, "X", fg);
    // Seven labels suffice for the longest case-group list, the seven records of S 15. The last
    // one ends at 5800, within the panel's height of 5860.
    for (int p = 0; p <= 6; ++p) {
        Steuerelement& m = beschriftung(f, "Mal", p, 60, 420 + p * 770, 12100, 760, "", fg);
        m.wortumbruchsetzen(true);
        m.transparentsetzen(false);
        m.hintergrundfarbesetzen(weiss);
    }
    fg->sichtbarsetzen(false);
    Steuerelement* pe = &tafel(f, "Protokollerklärung", 120, 6080, 12220, 5860, weiss);
    beschriftung(f, "Label14", -1, 60, 60, 11000, 300, "Protokollerklärungen", pe).fettsetzen(true);
    anlegen(f, Steuerart::knopf, "SSCommand7", -1, 11640, 40, 500, 330, "X", pe);
    // The index matches that of `Protokollnotiz::texte`, with the same spacing as in the
    // case-group list.
    for (int p = 0; p <= 6; ++p) {
        Steuerelement& t = beschriftung(f, "Prot", p, 60, 420 + p * 770, 12100, 760, "", pe);
        t.wortumbruchsetzen(true);
    }
    pe->sichtbarsetzen(false);

    // The check grid over the input areas.
    Steuerelement* pr = &tafel(f, "Prüfung", 120, 1260, 18480, 4950, weiss);
    beschriftung(f, "Label15", -1, 120, 120, 8000, 300, "Gegenüberstellung des Entgelts ohne und mit Überleitung", pr).fettsetzen(true);
    anlegen(f, Steuerart::knopf, "Image1", -1, 16300, 60, 1300, 375, "Drucken", pr).hinweistextsetzen("Die Gegenüberstellung drucken");
    anlegen(f, Steuerart::knopf, "SSCommand10", -1, 17760, 60, 500, 375, "X", pr);
    Steuerelement& gitter = anlegen(f, Steuerart::gitter, "SETabelle", -1, 120, 500, 18240, 4250, {}, pr);
    Gitter& g = gitter.gitter();
    g.zeilensetzen(328);
    g.spaltensetzen(12);
    // Two rows and two columns stay in place as headings while the rest of the grid scrolls.
    g.festzeilensetzen(2);
    g.festspaltensetzen(2);
    g.bildlaufleistensetzen(Gitter::leisten_senkrecht);
    pr->sichtbarsetzen(false);

    // The input aid for carried-over allowances.
    Steuerelement* vt = &tafel(f, "VGZTräger", 3200, 4800, 5800, 3300, hellgrau);
    beschriftung(f, "Label16", -1, 120, 60, 4500, 255, "Eingabehilfe", vt).fettsetzen(true);
    anlegen(f, Steuerart::knopf, "SSCommand9", -1, 5180, 40, 500, 330, "X", vt);
    beschriftung(f, "Label18", -1, 120, 360, 5500, 420,
                 "für die Beträge der Besitzstandszulagen, die am 31.10.2009 für frühere Vergütungsgruppenzulagen zustehen:", vt)
        .wortumbruchsetzen(true);
    beschriftung(f, "Label19", -1, 120, 840, 5500, 255, "übergeleitet aus           WEST                     OST", vt);
    // The buttons count from 1 but the table `vgzulagen` from 0, hence the shift by one.
    for (int i = 1; i <= 7; ++i)
        anlegen(f, Steuerart::optionsknopf, "VGZulage", i, 120, 1140 + (i - 1) * 300, 5500, 285, vgzulagen[size_t(i - 1)].text, vt);
    vt->sichtbarsetzen(false);

    // The employer box of the printed sheet.
    Steuerelement* ag = &tafel(f, "Arbeitgeber", 1200, 7680, 3855, 1935, weiss);
    const Schrift arial{"Arial", 9.75, false, false, false};
    Steuerelement& q0 = beschriftung(f, "Quelle0", -1, 60, 60, 3735, 720, "", ag);
    q0.wortumbruchsetzen(true);
    for (int i = 1; i <= 3; ++i) beschriftung(f, "Quelle", i, 60, 780 + (i - 1) * 360, 3735, 300, "", ag);
    // The font is set on these four labels one by one, because they are created with the window's
    // default.
    for (Steuerelement* s : {&f.steuer("Quelle0"), &f.steuer("Quelle", 1), &f.steuer("Quelle", 2), &f.steuer("Quelle", 3)})
        s->schriftsetzen(arial);
    ag->sichtbarsetzen(false);

    // The characteristics editor.
    Steuerelement* me = &tafel(f, "Merkmaleerfassen", 120, 1260, 9000, 4440, hellgrau);
    beschriftung(f, "Label20", -1, 120, 60, 4000, 255, "Tätigkeitsmerkmale editieren", me).fettsetzen(true);
    beschriftung(f, "Label21", -1, 4200, 60, 1600, 255, "Entgeltgruppe S", me);
    anlegen(f, Steuerart::knopf, "SSCommand6", -1, 8380, 40, 500, 330, "X", me);
    Steuerelement& hs = anlegen(f, Steuerart::bildlauf, "HScroll1", -1, 120, 420, 6000, 255, {}, me);
    // The range follows the number of records in the texts file and has to change together with
    // it.
    hs.grenzensetzen(1, 90);
    hs.wertsetzen(1);
    beschriftung(f, "Label11", -1, 6240, 420, 700, 255, "1", me);
    Steuerelement& mt = anlegen(f, Steuerart::textfeld, "Merkmalstext", -1, 120, 780, 8760, 3240, {}, me);
    mt.mehrzeiligsetzen(true);
    // Matches the length of a record; a longer text would be cut when it is stored.
    mt.maxlaengesetzen(450);
    mt.hintergrundfarbesetzen(weiss);
    beschriftung(f, "übrig", -1, 120, 4100, 2000, 255, "übrig 450", me);
    me->sichtbarsetzen(false);

    // Switched on after the controls stand at their design positions, so that the later resizing
    // in `platzieren` starts from them.
    f.groessenanpassungsetzen(true);
    f.beiLaden(laden);
    // Activating any other window closes this one without saving.
    f.beiDeaktivieren([](Formular& form) { form.entladen(); });
    // Unloading drops the state, including the binding and the loaded tables.
    f.beiEntladen([](Formular&, int&) { stand = Fensterstand{}; });
    f.steuer("Timer1").beiZeitgeber([](Steuerelement&) { blinken(); });
    // These bind the handlers defined in the window's other parts and come last, after the
    // controls have been created.
    eingabenverbinden(f);
    pruefungverbinden(f);
}

}  // namespace

}  // namespace soldara

// ---------------------------------------------------------------- shared with the window's parts

namespace soldara::sozialfenster {

// Returns a reference, so the other parts change the same object that the timer and the loading
// code read.
Fensterstand& fensterstand() { return stand; }
Formular& fenster() { return formular(sozialumstiegname); }
Steuerelement& el(std::string_view name, int index) { return fenster().steuer(name, index); }

// Reads a record for display and turns a file error into an empty text, so a list keeps its
// places. The last message is remembered and not repeated while it stays the same; an error that
// names another record has a different text and is shown again. Loading the window clears this
// memory.
std::string merkmallesen(int satz) {
    try {
        return merkmalstextlesen(satz);
    } catch (const Dateifehler& fehler) {
        if (stand.gemeldeteluecke != fehler.what()) meldung(fehler.what(), "Tätigkeitsmerkmale");
        stand.gemeldeteluecke = fehler.what();
        return {};
    }
}

// Empties the figures of the S side and the chosen case-group text.
void sleeren() {
    for (int i = 0; i <= 10; ++i) el("Stufes", i).beschriftungsetzen("");
    el("Mal", 7).beschriftungsetzen("");
    el("BDAneu").beschriftungsetzen("");
    el("Jahreneu").beschriftungsetzen("");
}

}  // namespace soldara::sozialfenster

namespace soldara {

namespace {

// The window is designed for a large screen; on a smaller one it shrinks as a whole, its
// controls and fonts with it, and stays at the main window's corner as far as the screen allows.
void platzieren(Formular& f) {
    // The smaller of the two ratios keeps the proportions, and the 1.0 prevents enlarging. The 450
    // leaves height for frame and title bar. On a screen of 15360 by 11520 the ratios are 0.816
    // and 0.886, so the width decides and the height becomes 10195.
    const double faktor =
        std::min({1.0, double(bildschirmbreite()) / fensterbreite, double(bildschirmhoehe() - 450) / fensterhoehe});
    const int32_t b = int32_t(fensterbreite * faktor), h = int32_t(fensterhoehe * faktor);
    // Stays at the screen's corner when the main window is not loaded.
    int32_t links = 0, oben = 0;
    if (formulargeladen("form1")) {
        links = formular("form1").links();
        oben = formular("form1").oben();
    }
    // The window manager adds its frame and title bar outside the window's own height.
    constexpr int32_t rahmen = 450;
    // The outer `max` wins, so a window with no room to spare starts at 0 and not at a negative
    // position. With a screen 20000 wide, a full-size window and the main window at 3000, the left
    // edge becomes 1175.
    links = std::max(0, std::min(links, bildschirmbreite() - b));
    oben = std::max(0, std::min(oben, bildschirmhoehe() - h - rahmen));
    f.lagesetzen(links, oben, b, h);
}

void sichtbarkeit(std::initializer_list<const char*> namen, bool an) {
    for (const char* n : namen) el(n).sichtbarsetzen(an);
}

// The chosen case-group text in the result box; a long one in a smaller font.
void fallgruppentextzeigen(const std::string& text) {
    Steuerelement& m = el("Mal", 7);
    m.beschriftungsetzen(text);
    m.schriftgroessesetzen(merkmalsschriftgroesse(text));
}

// A saved transfer, with its values repaired where they lie outside what the window can show.
void wiederherstellen() {
    // Works on a copy, so the repairs below do not change the record held in `stand.satz`.
    Ueberleitungssatz s = stand.satz;
    // Stays set while the code, and not the user, fills the controls; it is cleared before the
    // comparison is shown.
    stand.ladevorgang = true;
    // Steps count from 0, so 5 is step 6. A value above falls back to step 1 silently, while a
    // negative one is reported further down.
    if (s.altstufe > 5) s.altstufe = 0;
    el("Überzuleiten").textsetzen(trimmen(s.name));
    el("SSOption1", s.nacheinstellung != 0 ? 1 : 0).wertsetzen(1);
    const int altgruppe = std::clamp<int>(s.altgruppenindex, 3, 13);
    // Set before the old group is chosen, since the admissible S groups of group 6 depend on this
    // switch. Values other than 0 and 1 count as off.
    stand.s8schalter = s.s8 > 1 || s.s8 < 0 ? 0 : s.s8;
    altgruppewaehlen(altgruppe);
    stand.gpschalter = s.gp > 1 || s.gp < 0 ? 0 : s.gp;
    if (s.altstufe < 0) {
        s.altstufe = 0;
        meldung("Es mußte Stufe 1 eingestellt werden,\rum einen Programmabsturz zu vermeiden.", "A C H T U N G");
    }
    stufenlistesetzen(s.altstufe);
    el("Stufebeginn").textsetzen(trimmen(s.stufenbeginn));
    stufebeginnuebernehmen();
    // `llround` has no defined result for NaN or infinity, so such a stored value becomes 0. This
    // amount and the next are stored in cents and need no conversion.
    betragsetzen("VGZ", std::isfinite(s.vgzcent) ? std::llround(s.vgzcent) : 0);
    betragsetzen("Endstufenerhöhung", std::isfinite(s.endstufenerhoehungcent) ? std::llround(s.endstufenerhoehungcent) : 0);
    // Clamped because the value serves as index for the group buttons here and in the closing
    // lines.
    stand.gruppeS = std::clamp<int>(s.sgruppenindex, 0, 16);
    // The design creates the group buttons disabled, so the saved one is enabled explicitly.
    el("EntgeltgruppeS", stand.gruppeS).aktivsetzen(true);
    sgruppewaehlen();
    // The stored field is taken as a case-group number, not as a record: for S 8 the value 13
    // stands for record 86. `fallgruppesuchen` makes the translation below.
    stand.fallgruppennummer = s.fallgruppensatz;
    float sonstiges = std::isfinite(s.sonstigesbetrag) ? s.sonstigesbetrag : 0;
    // Amounts outside 0 to 10000 are dropped, not clamped to the nearest limit.
    if (sonstiges > 10000 || sonstiges < 0) sonstiges = 0;
    // This amount is stored in euros, unlike the two above: 12.5 becomes 1250 cents.
    betragsetzen("Sonstiges", std::llround(double(sonstiges) * 100));
    el("Stufe", 12).beschriftungsetzen("   " + zahlformatieren(sonstiges, "##0.00"));
    // The case group is already known from the record, so the list to choose from stays closed.
    el("Fallgruppen").sichtbarsetzen(false);
    el("Günstiger").sichtbarsetzen(stand.gpschalter == 1);
    el("Günstiger").hintergrundfarbesetzen(stand.gpschalter == 1 ? gruen : grau);
    el("S8").hintergrundfarbesetzen(stand.s8schalter == 1 ? gruen : grau);
    stand.ladevorgang = false;
    vergleichanzeigen();
    stand.eingabestand = 8;
    // The short ladders of a single case group apply to a restored choice as to a clicked one.
    const auto fund = fallgruppesuchen(stand.gruppeS, stand.fallgruppennummer);
    // Position 0 stands for a number that does not belong to the S group. It is set before
    // `stufeanzeigen`, because the choice of the ladder depends on it.
    stand.fallgruppenposition = fund ? fund->position : 0;
    stufeanzeigen();
    // The word appears only when an assignment exists and is valid.
    el("fertig").sichtbarsetzen(stand.zuordnung && stand.zuordnung->gueltig);
    // A number outside the group still shows a text, since `fallgruppentext` then reads the record
    // of that number.
    fallgruppentextzeigen(fallgruppentext(stand.gruppeS, stand.fallgruppennummer, merkmallesen));
    el("Mal", 7).sichtbarsetzen(true);
    el("EntgeltgruppeS", stand.gruppeS).hintergrundfarbesetzen(cyan);
    el("Merkmale", stand.gruppeS).hintergrundfarbesetzen(cyan);
    el("Ergebnis").sichtbarsetzen(true);
}

// The case as the main window shows it: name, the option from its step date, its group and step.
void neuerheben() {
    stand.ladevorgang = true;
    // Case numbers count from 1 and the list of names from 0. The `max` keeps case number 0 from
    // wrapping round to a huge index, and the next line shows an empty name when the list is too
    // short.
    const size_t index = size_t(std::max(0, fallnummer - 1));
    el("Überzuleiten").textsetzen(index < fallnamen.size() ? trimmen(fallnamen[index]) : std::string());
    std::string datum = trimmen(stand.kopie.stufenbeginndatum);
    // Guards the two cuts below, which need ten characters. Without a complete date the first of
    // January of the working year is used.
    if (datum.empty() || datum.size() < 10) datum = "01.01." + std::to_string(arbeitsjahr);
    // Reads the parts by position in TT.MM.JJJJ: from 01.11.2005 it takes 2005 and 11.
    const int jahr = std::atoi(datum.substr(6, 4).c_str()), monat = std::atoi(datum.substr(3, 2).c_str());
    el("SSOption1", jahr > 2005 || monat > 10 ? 1 : 0).wertsetzen(1);
    // The clamp keeps the index within the eleven buttons 3 to 13.
    altgruppewaehlen(std::clamp(stand.kopie.gruppe, 3, 13));
    stufenlistesetzen(std::clamp(stand.kopie.stufe, 0, 5));
    stand.ladevorgang = false;
    // Group and step are filled in from the case, so the blinking starts at the date on which the
    // step was reached.
    stand.eingabestand = 4;
}

// Runs on each loading of the window. The order matters: the state is reset first, then the month
// may change in the main window, and only after that are the binding and the copy of the case
// taken. Some paths return early and leave the window open with its first input blinking.
void laden(Formular& f) {
    platzieren(f);
    stand = Fensterstand{};
    // The window describes the situation on 31 October 2009: in that year it shows the case's
    // October on the main window, so that the sheet behind it matches.
    if (arbeitsjahr == 2009 && Fallkopf[20] != 9 && formulargeladen("form1")) monatsreiterklicken(9);
    // Closes the window again before anything is read from the case; unloading also resets the
    // state.
    if (Fallkopf[4] != 14) {
        f.entladen();
        return;
    }
    // Taken after the possible change to October. A binding from before it would name the earlier
    // month, and `bindunggilt` would then refuse each write.
    stand.bindung = jetzigebindung();
    stand.kopie = {Fallkopf[2], Fallkopf[5], Fallkopf[7], Fallkopf[20], datumsfeld, Fallkopf[6]};
    try {
        stand.tabellen = sozialtabellenladen(stand.kopie.land);
    } catch (const Dateifehler& fehler) {
        // The window stays open after the message, with `stand.tabellen` as the reset left it.
        meldung(fehler.what(), "Überleitung");
    }
    stand.satznummer = fallnummer;
    Steuerelement& liste = el("Stufenliste");
    // The entries are added before `stufenlistesetzen` selects one; entry 0 is step 1.
    for (int i = 1; i <= 6; ++i) liste.eintraghinzufuegen("Stufe " + std::to_string(i));
    sichtbarkeit({"Label10", "Pfeil", "Ergebnis"}, false);
    // State 1 makes the two transfer options blink; the two filling functions move it on.
    stand.eingabestand = 1;
    stufenlistesetzen(0);
    // Damaged texts or a damaged saved transfer are named; nothing is taken from them.
    if (const auto befund = merkmalsdateipruefen(merkmalsdateipfad())) meldung(begleitdateischaden(*befund), "Tätigkeitsmerkmale");
    const std::optional<Ueberleitungssatz> gespeichert = ueberleitungssatzlesen(stand.satznummer);
    // Without a saved transfer a default record takes its place, so `stand.satz` can be read in
    // either case. Whether there was one is decided by `gespeichert`.
    stand.satz = gespeichert.value_or(Ueberleitungssatz{});
    if (stammsatz.stammsatzmerker == 22 && !gespeichert)
        meldung("Der Fall ist als übergeleitet gekennzeichnet, aber die Datei " + dateisuchen(benutzerpfad(), "SundE.ttt").string() +
                    " enthält für ihn keine gespeicherte Überleitung.\nDie Angaben werden aus dem Fall übernommen.",
                "Überleitung");
    // Restoring needs both the mark in the case and the record in the file. With one of them
    // missing, the case's own values are considered instead.
    if (stammsatz.stammsatzmerker == 22 && gespeichert) {
        wiederherstellen();
    } else if (Fallkopf[20] >= 10) {
        // Month indexes 10 and 11 are November and December, past the reference date of 31
        // October, so nothing is filled in from the case.
        return;
    } else if (stand.kopie.gruppe < 3) {
        // Group indexes 0 to 2 stand for Entgeltgruppe 15 to 13, which have no row in the table of
        // admissible S groups.
        meldung("Für die Entgeltgruppen 13 bis 15 gibt es keine Überleitung", "Kein S und E");
        return;
    } else {
        neuerheben();
    }
    // Puts the input aid back at its design height.
    el("VGZTräger").obensetzen(4800);
    el("Fallgruppen").sichtbarsetzen(false);
    el("Titelalt").sichtbarsetzen(true);
}

// The input due next blinks, light green against white.
void blinken() {
    Fensterstand& s = stand;
    // Flipped once per tick, whichever input is due, so the rhythm continues when the state
    // changes.
    s.blinkhell = !s.blinkhell;
    const int32_t farbe = s.blinkhell ? blinkgruen : weiss;
    switch (s.eingabestand) {
        case 1:
            // The two options swap colours in opposite phase, so one of them is highlighted on
            // each tick.
            el("SSOption1", 0).hintergrundfarbesetzen(s.blinkhell ? blinkgruen : weiss);
            el("SSOption1", 1).hintergrundfarbesetzen(s.blinkhell ? weiss : blinkgruen);
            break;
        case 2:
            // The label is transparent by design and would not show the colour set next.
            el("Label3").transparentsetzen(false);
            el("Label3").hintergrundfarbesetzen(farbe);
            el("pfeilweiss").sichtbarsetzen(!s.blinkhell);
            break;
        case 3:
            el("Stufenliste").hintergrundfarbesetzen(farbe);
            // List and label blink in opposite phase, like the two options.
            el("Label17").hintergrundfarbesetzen(s.blinkhell ? weiss : blinkgruen);
            break;
        case 4: el("Stufebeginn").hintergrundfarbesetzen(farbe); break;
        case 5: el("Endstufenerhöhung").hintergrundfarbesetzen(farbe); break;
        case 6: el("VGZ").hintergrundfarbesetzen(farbe); break;
        case 7:
            // Repeated on each tick, so the result box and the word `fertig` are hidden again as
            // long as the choice of the S group is pending.
            el("Ergebnis").sichtbarsetzen(false);
            el("fertig").sichtbarsetzen(false);
            el("Label10").sichtbarsetzen(true);
            el("Label10").hintergrundfarbesetzen(s.blinkhell ? hellcyan : weiss);
            el("Pfeil").sichtbarsetzen(s.blinkhell);
            break;
        case 8:
            // While `listenansicht` is set, the heading keeps its colour and does not invite a
            // click.
            if (s.listenansicht) break;
            el("Fallgruppeanklicken").hintergrundfarbesetzen(s.blinkhell ? hellgrau : weiss);
            break;
        default: break;
    }
}

}  // namespace

// Hands over the name and the design function; `fenster` later finds the window under the same
// name.
void sozialumstiegregistrieren() { formularanmelden(sozialumstiegname, entwerfen); }

}  // namespace soldara
