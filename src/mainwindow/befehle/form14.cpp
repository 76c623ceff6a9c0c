/*
 * Builds and runs the window in which the user recolours the main window. A click on a `coli`
 * panel stores the segment in ausgewaehltessegment; "Farben ändern" writes the chosen colour into
 * that entry of `Farbtabelle`, and farbeuebertragen shows it at once in the main window. The
 * preset buttons replace the table and repaint everything, the save buttons write the table to one
 * year's record. The window has to be registered through form14anmelden before it can be fetched
 * by name, which farbenregistrieren does.
 */
#include "mainwindow/befehle/form14.h"

#include <array>
#include <cstdint>
#include <optional>

#include "calc/parameterdateien.h"
#include "common/arbeitsstand.h"
#include "common/jahresvorgaben.h"
#include "mainwindow/befehle/farbenanwenden.h"
#include "mainwindow/form1.h"
#include "mainwindow/befehle/tastenmaschine.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "storage/jahresvorgaben.h"
#include "storage/speicherdienste.h"

namespace soldara {

// Clicks store only 0 to 16 here. A click on panel 17 leaves it alone, so "Farben ändern" still
// goes to the segment chosen before.
int ausgewaehltessegment = 0;

namespace {

// The range also fixes the number of buttons: five years match the five places in jahresknopfoben,
// with 2010 at index 2 and top 3000. A longer range needs more places there.
constexpr int erstesjahr = 2008, letztesjahr = 2012;

// The colour dialog opens with the colour of its last use in this window, not the segment's.
int32_t letztefarbe = 0;

struct Lage {
    int32_t links, oben, breite, hoehe;
};

// The segment panels: 0 to 5 the left edge of the main window from top to bottom, 6 to 10 the
// right edge, then the bands, backgrounds and input fields, 17 the border style.
constexpr std::array<Lage, 18> colilagen = {{
    {60, 540, 300, 1095},    {60, 1770, 300, 1425},   {60, 3330, 300, 1695},   {60, 5160, 300, 1665},
    {60, 6990, 300, 1065},   {60, 8190, 300, 1065},   {5640, 390, 300, 3495},  {5640, 3960, 300, 1095},
    {5640, 5160, 300, 1785}, {5640, 7020, 300, 1425}, {5640, 8550, 300, 795},  {2130, 420, 1725, 465},
    {2130, 900, 1725, 465},  {420, 8880, 1665, 465},  {3990, 8880, 1605, 465}, {480, 450, 1515, 645},
    {3990, 450, 1575, 675},  {2190, 8880, 1725, 465},
}};
// There is no text for panel 17, because its caption shows the border style and is set in laden
// and coliklicken.
constexpr const char* colitexte[17] = {"", "", "", "", "", "", "", "", "", "", "",
                                       "Arbeitsbereich", "Zeitraum", "Hintergrund links", "Hintergrund rechts",
                                       "Eingabefeld links", "Eingabefeld rechts"};
constexpr int32_t jahresknopfoben[5] = {2280, 2640, 3000, 3360, 3720};

// The button names are built from the year, and laden finds the preset button again through the
// same function.
std::string vorschlagname(int jahr) { return "com" + std::to_string(jahr); }
std::string speichername(int jahr) { return "selbst" + std::to_string(jahr); }

Formular& fenster() { return formular("Form14"); }

// Unselected panels look raised with a grey face, the selected one pressed in and light green;
// the panels never show the segment's own colour.
void panelaussehen(Steuerelement& p, bool gewaehlt) {
    p.innenfasesetzen(gewaehlt ? 2 : 1);
    p.aussenfasesetzen(gewaehlt ? 1 : 2);
    p.fasenbreitesetzen(gewaehlt ? 3 : 2);
    p.randbreitesetzen(gewaehlt ? 2 : 4);
    p.hintergrundfarbesetzen(grundfarbe(gewaehlt ? 10 : 7));
}

// Segment 12 resets the month tabs and year buttons; the main window marks its own again.
void markierungenerneuern() { dienstaufrufen(speicherdienste.markierungenanzeigen); }

// For 0 to 16 all panels are first reset and then one is pressed in, so exactly one looks
// selected. Panel 17 works as a switch and steps the border style on. Either way the table is then
// copied into the working year's record in memory.
void coliklicken(int i) {
    Formular& f = fenster();
    if (i >= 0 && i <= 16) {
        for (int k = 0; k <= 16; ++k) panelaussehen(f.steuer("coli", k), false);
        panelaussehen(f.steuer("coli", i), true);
        ausgewaehltessegment = i;
    } else if (i == 17) {
        // The captions while stepping are the window's own; the load-time ones are shorter.
        constexpr const char* naechste[4] = {"3D ", "flach + Rahmen", "3D + Rahmen", "flach"};
        // The list is indexed by the old style and names the one that follows: with style 1 the
        // caption becomes "flach + Rahmen" and the style 2, with style 3 it becomes "flach" and
        // wraps round to 0. A value outside 0 to 3 is not stepped.
        int32_t& art = Farbtabelle[17];
        if (art >= 0 && art <= 3) {
            f.steuer("coli", 17).beschriftungsetzen(naechste[art]);
            art = (art + 1) % 4;
        }
        rahmenartanwenden();
    }
    farbtabellevormerken();
}

void farbenaendern() {
    std::optional<int32_t> farbe = farbewaehlen(letztefarbe);
    if (!farbe) return;  // cancelled: nothing changes
    letztefarbe = *farbe;
    // The entry is written before farbeuebertragen, which paints from the table.
    Farbtabelle[static_cast<size_t>(ausgewaehltessegment)] = *farbe;
    farbeuebertragen();
}

// The order counts: the preset changes the table, painting reads it, and the marks come last
// because painting segment 12 has wiped them out.
void vorschlagnehmen(int jahr) {
    farbschemaladen(jahr);
    farbenanwenden();
    markierungenerneuern();
}

void laden(Formular& f) {
    Formular& haupt = form1();
    // The window takes 0.6 of the main window's width, its full height, and is centred over it:
    // with a main window 10000 wide at left 0, it is 6000 wide and starts at 5000 - 3000 = 2000.
    const int32_t breite = static_cast<int32_t>(0.6 * haupt.breite());
    f.lagesetzen(haupt.links() + haupt.breite() / 2 - breite / 2, haupt.oben(), breite, haupt.hoehe());
    f.steuer("coli", 17).beschriftungsetzen(rahmenartname(Farbtabelle[17]));
    ausgewaehltessegment = 0;
    // Goes through the click handler so that panel and stored segment agree from the start; this
    // also copies the table into the record in memory.
    coliklicken(0);
    // The buttons are numbered from 1 when made, so 0 puts the working year's preset first in the
    // tab order. The check is needed because other years have no such button.
    if (arbeitsjahr >= erstesjahr && arbeitsjahr <= letztesjahr) f.steuer(vorschlagname(arbeitsjahr)).tabindexsetzen(0);
}

void farbfenstertaste(Formular& f, int& code, int) {
    if (code != taste::escape) return;
    // The key code belongs to the caller and is cleared before the form is unloaded; the form is
    // not touched after that.
    code = 0;
    f.entladen();
    // The main window drops the next key and forgets a half-typed command.
    tastenmaschinezuruecksetzen();
}

}  // namespace

// Names the style as it is, unlike the list in coliklicken, which names the next one: 2 gives
// "flach m.Rand" here. An unknown style gives an empty caption.
std::string rahmenartname(int art) {
    constexpr const char* namen[4] = {"flach o.Rand", "3D o.Rand", "flach m.Rand", "3D m.Rand"};
    return art >= 0 && art <= 3 ? namen[art] : "";
}

// Repaints just the chosen segment instead of the whole window. Segment 12 is the one that needs
// the marks renewed afterwards.
void farbeuebertragen() {
    if (ausgewaehltessegment == 17) {
        rahmenartanwenden();
        return;
    }
    segmentfaerben(ausgewaehltessegment);
    if (ausgewaehltessegment == 12) markierungenerneuern();
}

// Writes the present table to the record of `jahr`; years outside 2008 to 2012 are ignored. The
// copy into memory comes before the choice of branch, so the working year's record takes the table
// even when another year is saved.
void farbenspeichern(int jahr) {
    if (jahr < erstesjahr || jahr > letztesjahr) return;
    farbtabellevormerken();
    if (jahr == arbeitsjahr) {
        jahresvorgabenspeichern();
        return;
    }
    // Another year: only its colour group changes, its other settings stay as stored.
    const size_t nummer = static_cast<size_t>(jahr - jahresvorgabenersterjahr);
    // The file may already be open from other use; it is opened only if needed and stays open
    // afterwards.
    if (!jahresvorgabendatei.offen())
        parameterdateioeffnen(jahresvorgabendatei, benutzerdatei("soldara11.vee"), jahresvorgabenlaenge);
    std::array<std::byte, jahresvorgabenlaenge> daten{};
    // The whole record is read, decoded, given the new table and written back under the same
    // number, which carries the other settings over.
    jahresvorgabendatei.lesen(nummer, daten);
    Jahresvorgaben satz = jahresvorgabendekodieren(daten);
    satz.farbtabelle = Farbtabelle;
    jahresvorgabendatei.schreiben(nummer, jahresvorgabenkodieren(satz));
}

void form14entwerfen(Formular& f) {
    f.beschriftungsetzen("Farbauswahl für die einzelnen Fenstersegmente");
    f.hintergrundfarbesetzen(grundfarbe(15));
    f.rahmenstilsetzen(1);
    // The panels reach down to 9345 twips: the design size is the inside, the frame comes on top.
    f.lagesetzen(0, 0, 5985, 9420);
    // The first call sets the design size as outer size so that the frame can be measured, the
    // second adds the frame. If 5985 outside leaves 5895 inside, the new width is 2 * 5985 - 5895
    // = 6075, and the inside becomes 5985.
    f.lagesetzen(0, 0, 2 * 5985 - f.innenbreite(), 2 * 9420 - f.innenhoehe());
    f.minimierknopfsetzen(false);
    f.maximierknopfsetzen(false);
    f.intaskleistesetzen(false);
    // farbfenstertaste hangs on the form, so it depends on this preview to see Escape while a
    // button has the focus.
    f.tastenvorschausetzen(true);
    f.schriftsetzen(Schrift{"Arial", 8.25, false, false, false});
    const Schrift arial = f.schrift();
    int tab = 1;
    // Numbers the buttons in the order they are made, so moving a call changes the tab order. The
    // returned reference lets the caller attach the click handler.
    auto knopf = [&](const std::string& name, const std::string& text, Lage l) -> Steuerelement& {
        Steuerelement& k = f.anlegen(Steuerart::knopf, name);
        k.lagesetzen(l.links, l.oben, l.breite, l.hoehe);
        k.beschriftungsetzen(text);
        k.schriftsetzen(arial);
        k.tabindexsetzen(tab++);
        return k;
    };
    // With a null `in` the label sits directly on the form; otherwise the container is set before
    // the position.
    auto beschriftung = [&](const char* name, const std::string& text, Lage l, Steuerelement* in) -> Steuerelement& {
        Steuerelement& b = f.anlegen(Steuerart::beschriftung, name);
        if (in) b.behaeltersetzen(in);
        b.lagesetzen(l.links, l.oben, l.breite, l.hoehe);
        b.beschriftungsetzen(text);
        b.schriftsetzen(arial);
        b.wortumbruchsetzen(true);
        b.hintergrundfarbesetzen(grundfarbe(15));
        return b;
    };

    knopf("comabbruch", "Schließen", {0, 0, 5940, 360}).beiKlick([](Steuerelement&) { fenster().entladen(); });
    beschriftung("Label2", "Sie können die voreingestellten Farbkombinationen mit den folgenden Schaltflächen aufrufen:",
                 {720, 1440, 2415, 855}, nullptr);
    beschriftung("Label3", "Speichern Sie die eingestellte Farb-Kombination für ein bestimmtes Jahr", {3240, 1440, 2190, 585},
                 nullptr);
    // The handlers copy `jahr`, because the loop variable is long gone when a click arrives. The
    // same holds for the save buttons.
    for (int jahr = erstesjahr; jahr <= letztesjahr; ++jahr)
        knopf(vorschlagname(jahr), "Vorschlag für " + std::to_string(jahr), {720, jahresknopfoben[jahr - erstesjahr], 2100, 360})
            .beiKlick([jahr](Steuerelement&) { vorschlagnehmen(jahr); });
    for (int jahr = erstesjahr; jahr <= letztesjahr; ++jahr)
        knopf(speichername(jahr), "Speichern für " + std::to_string(jahr), {3240, jahresknopfoben[jahr - erstesjahr], 2100, 360})
            .beiKlick([jahr](Steuerelement&) { farbenspeichern(jahr); });
    knopf("SSCommand1", "Farben ändern", {720, 4080, 4635, 495}).beiKlick([](Steuerelement&) { farbenaendern(); });

    Steuerelement& hilfe = f.anlegen(Steuerart::tafel, "SSPanel2");
    hilfe.lagesetzen(720, 4680, 4695, 1575);
    hilfe.hintergrundfarbesetzen(grundfarbe(15));
    hilfe.aussenfasesetzen(0);
    beschriftung("Label1",
                 "Wählen Sie mit den grauen Profilleisten das einzufärbende Fenstersegment  und  Klicken Sie dann auf "
                 "\"Farben ändern\". Wenn Sie alle Fenstersegmente eingefärbt haben, können Sie diese Einstellung für ein "
                 "bestimmtes Jahr speichern. Erstellen Sie für jedes Jahr eine eigene   Farbkombination, damit Sie schon an "
                 "der Farbe erkennen können, welches Jahr Sie bearbeiten.",
                 {60, 60, 4575, 1455}, &hilfe);

    // All panels start unselected; laden marks the first one when the window is loaded.
    for (int i = 0; i <= 17; ++i) {
        Steuerelement& p = f.anlegen(Steuerart::tafel, "coli", i);
        const Lage& l = colilagen[static_cast<size_t>(i)];
        p.lagesetzen(l.links, l.oben, l.breite, l.hoehe);
        p.schriftsetzen(arial);
        p.ausrichtungsetzen(7);
        if (i <= 16) p.beschriftungsetzen(colitexte[i]);
        panelaussehen(p, false);
    }
    // One handler serves the whole array and learns from the control's index which panel was
    // clicked.
    f.feld("coli").beiKlick([](Steuerelement& s) { coliklicken(s.index()); });

    f.beiLaden(laden);
    // The window closes as soon as it is no longer the active one.
    f.beiDeaktivieren([](Formular& form) { form.entladen(); });
    f.beiTasteab(farbfenstertaste);
    // Switched on only after everything has its design place; laden gives the window another size
    // later.
    f.groessenanpassungsetzen(true);
}

// Hands over the design function under the name that fenster() looks up, so the two names must
// stay the same.
void form14anmelden() { formularanmelden("Form14", form14entwerfen); }

// Puts farbenanwenden into the service table, so that code can have the window painted through
// speicherdienste.
void farbenregistrieren() {
    speicherdienste.farbenanwenden = farbenanwenden;
    form14anmelden();
}

}  // namespace soldara
