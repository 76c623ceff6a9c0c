/*
 * Drives the window that moves a case's June 2009 basic pay into the steps valid from 1 July 2009.
 * Loading switches the main window to June, fills `stand` from the saved record or from the case,
 * and then sets `startfertig`, before which `rechnen` does nothing. The group, step and amount
 * handlers change `stand` or the controls and call `rechnen`, which passes both to `besberechnung`
 * and writes the result back. The letter and the carry reuse that stored result. The carry replays
 * the choices row by row in the main window's July. Controls are found by name and index, so the
 * indexes laid out in `entwerfen` must match those `rechnen` writes.
 */
#include "calculators/ueberleitung/besuegfenster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calc/dienste.h"
#include "calc/fortschreibung.h"
#include "calc/monatsstand.h"
#include "calc/optionstexte.h"
#include "calculators/begleitdateien.h"
#include "calculators/ueberleitung/besoldungsueberleitung.h"
#include "calculators/ueberleitung/besuegdruck.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/besuegsatz.h"
#include "common/belehrungstext.h"
#include "common/betrag.h"
#include "common/monatssatz.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/tarifsatz.h"
#include "mainwindow/zeilen/auswahlanwenden.h"
#include "mainwindow/betragseingabe.h"
#include "mainwindow/blattstand.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/monatsanzeige.h"
#include "platform/dialoge.h"
#include "platform/eingaberegeln.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"
#include "storage/fallbestand.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/meldung.h"
#include "storage/satzjournal.h"
#include "tables/fensterbau.h"

namespace soldara {

namespace {

constexpr const char* fenstername = "BesÜG";
constexpr const char* titel = "Überleitung zum 1. Juli 2009";
// Colours carry blue in the high byte and red in the low one, so `rot` is 0x0000FF and `gelb`,
// with full green and red and half blue, is a light yellow. The strong tone of each pair marks the
// chosen step, the pale one the other rows.
constexpr int32_t gelb = 0x80FFFF, blassgelb = 0xDDFFFF, hellgruen = 0xC0FFC0, blassgruen = 0xEEFFEE, weiss = 0xFFFFFF,
                  rot = 0x0000FF, grau = 0xEEEEEE;

// Everything the window remembers between events. `laden` replaces it as a whole, so nothing from
// an earlier opening survives. Part of the input lives here and part in the controls (group, check
// boxes, row visibility); `eingabebilden` joins the two.
struct Fensterstand {
    int fall = 0, jahr = 0, ebene = 0;  // the case the window was opened for
    int schema = 0;                     // pay scheme 0 (A) or 4 (R)
    // Both steps count from 0, like the option indexes: 0 is the row captioned step 1, 11 the last
    // of the twelve rows.
    int altstufe = 0, leistungsstufe = 0, stufenzahl = 12;
    Bestabelle tabelle;
    Besstufen stufen;
    Besergebnis ergebnis;
    // Choices for sheet rows 12 to 14, read from the case while the window starts and written back
    // by the carry after it has switched the month.
    std::array<int, 3> zulagentexte{};
    // False while the window fills its own controls. The handlers that fire meanwhile still update
    // `stand`, but nothing is computed from half-filled inputs.
    bool startfertig = false;
    bool abgebrochen = false;  // June holds no pay to transfer: the load stopped
    Besuegsatz satz;           // the one buffer of the file's record
    bool intern = false;       // options being set by the window itself
    // What the date and the two amount fields hold as taken: a typed text counts only once the
    // sheet's input rules have taken it.
    std::string bda;
    // Whole cents, so that comparing an old and a new amount in `betragnehmen` is exact.
    int64_t allgemeinecent = 0, ausgleichcent = 0;
};
// One state for the one window of this name; the handlers capture nothing and reach it directly.
Fensterstand stand;

Formular& fenster() { return formular(fenstername); }
Steuerelement& el(std::string_view name, int index = -1) { return fenster().steuer(name, index); }

std::filesystem::path besuegpfad() { return dateisuchen(benutzerpfad(), "BesÜG.ttt"); }


// Scheme 0 is accepted with whatever group, scheme 4 only with group index 0 or 1, matching the
// two entries `laden` puts into the list for it.
bool zulaessig() { return Fallkopf[4] == 0 || (Fallkopf[4] == 4 && Fallkopf[5] >= 0 && Fallkopf[5] <= 1); }

std::string bdatext() { return stand.bda; }

// Keeps "no date" as an empty string in `stand` and as the blank mask in the field. Tests for a
// missing date can therefore use `empty()`, and the mask never reaches the computation or the
// saved record.
void bdasetzen(const std::string& datum) {
    const std::string d = trimmen(datum);
    stand.bda = d == "__.__.____" ? std::string() : d;
    el("CBDA").textsetzen(stand.bda.empty() ? "__.__.____" : stand.bda);
}

// The amount fields take at most what their format shows (99.999,99 euros), nothing negative.
constexpr int64_t hoechstcent = 9999999;

// Sets the amount kept for the computation and the field's display together; changing one alone
// would let the window show a figure it does not compute with. Any name other than "Allgemeine"
// addresses the compensation amount.
void betragsetzen(const char* feld, int64_t cent) {
    (std::string_view(feld) == "Allgemeine" ? stand.allgemeinecent : stand.ausgleichcent) = cent;
    el(feld).wertsetzen(double(cent) / 100.0);
}
// Raw values count ten-thousandths of a euro, so a cent is 100 of them. Halves round away from
// zero: 12350 gives 12400 / 100 = 124 cents, 12349 gives 123, and -12350 gives -124. Without the
// sign test negative values would round the other way at the half.
int64_t centvon(Festkomma euro) { return (euro.roh() + (euro.roh() < 0 ? -50 : 50)) / 100; }
// The exact way back: 12345 cents become raw 1234500, which is 123.45 euros. Nothing is rounded in
// this direction.
Festkomma euroaus(int64_t cent) { return Festkomma::ausroh(cent * 100); }

// The renderer paints no ground under option buttons: each stands on a panel of its own, which
// shows the option's colour.
void optionsfarbe(const char* name, int i, int32_t farbe) {
    el(name, i).hintergrundfarbesetzen(farbe);
    el(std::string(name) + "Grund", i).hintergrundfarbesetzen(farbe);
}
// Hides the panel together with its option; hiding the option alone would leave an empty coloured
// box in the row.
void optionzeigen(const char* name, int i, bool an) {
    el(name, i).sichtbarsetzen(an);
    el(std::string(name) + "Grund", i).sichtbarsetzen(an);
}

// Each option stands on a panel of its own, so the toolkit does not turn the others off.
void alleandernaus(const char* name, int k) {
    // Options already off are left alone. Those switched off may run their own Click, which
    // returns at once on value 0, so clearing the others does not start a second round of
    // selection.
    for (int i = 0; i < 12; ++i)
        if (i != k && el(name, i).wert() != 0) el(name, i).wertsetzen(0);
}

// Chooses an option as a click does: its Click runs even when it was on already.
void waehlen(const char* name, int i) {
    // The index is clamped, so a step from a saved record or a table outside 0 to 11 lands on the
    // nearest row instead of addressing a control that does not exist.
    Steuerelement& s = el(name, std::clamp(i, 0, 11));
    // Switching off first turns the assignment below into a real change. Without it, choosing the
    // step that is already on would skip the handler that stores the step and colours the row.
    if (s.wert() != 0) {
        s.wertsetzen(0);
    }
    s.wertsetzen(1);
}

// Switches row i across columns 1 and 2 and the old side of the comparison. `rechnen` then decides
// again about the date and the month and amount cells, so it has to run after this.
void zeilezeigen(int i, bool an) {
    el("BDA", i).sichtbarsetzen(an);
    optionzeigen("Stufe", i, an);
    el("Grundgehalt", i).sichtbarsetzen(an);
    optionzeigen("StufeL", i, an);
    el("GrundgehaltL", i).sichtbarsetzen(an);
    el("mal", i).sichtbarsetzen(an);
    el("multi", i).sichtbarsetzen(an);
}

// ---------------------------------------------------------------- computation

Beseingabe eingabebilden() {
    // Takes a snapshot of the inputs for one computation. It changes nothing, so the letter can
    // build the same snapshot again when printing.
    Beseingabe e;
    e.schema = stand.schema;
    // A list without a selection reports a negative index; the computation then gets group 0
    // rather than an index below its tables.
    e.gruppe = std::max(0, el("CGruppe").listenindex());
    e.gebiet = Fallkopf[2];
    e.altstufe = stand.altstufe;
    e.leistungsstufe = stand.leistungsstufe;
    e.bda = bdatext();
    e.junidaten = stand.stufen.daten;
    e.stufenzahl = stand.stufen.stufenzahl;
    // The visibility of the June amounts is itself an input: a hidden row counts as a step the
    // group does not have. Rows must therefore be shown or hidden before `rechnen`, not after it.
    for (size_t i = 0; i < 12; ++i) e.junisichtbar[i] = el("Grundgehalt", int(i)).sichtbar();
    e.tabelle = stand.tabelle;
    e.stellenzulage = euroaus(stand.allgemeinecent);
    e.ausgleichszulage = euroaus(stand.ausgleichcent);
    e.soldatzeit = el("Check1").wert() != 0;
    e.soldat = el("Check2").wert() != 0;
    return e;
}

// Turns the computation's mark for a July row into a screen colour. These tones are stronger than
// the ones used for the chosen June step, and a row without a mark goes back to white, which also
// clears the colour of the previous result.
int32_t zeilenfarbe(Besfarbe f) {
    switch (f) {
        case Besfarbe::gelb: return 0x00FFFF;
        case Besfarbe::gruen: return 0x00FF00;
        default: return weiss;
    }
}

// The typed text of an amount field; true when it was taken.
bool betragnehmen(Steuerelement& feld) {
    // A reference, because the input rules write the accepted amount straight into `stand`.
    int64_t& cent = feld.name() == "Allgemeine" ? stand.allgemeinecent : stand.ausgleichcent;
    const int64_t vorher = cent;
    // True needs both an accepted text and a different amount. Enter followed by leaving the field
    // therefore computes once: the second call finds the amount unchanged.
    return fensterbetragannehmen(feld, cent, hoechstcent) && cent != vorher;
}

// Computes from what the window shows and writes every result back into it.
void rechnen() {
    // Setting options and the group during loading runs handlers that end here. `starten` makes
    // the one call that counts once all inputs are in place.
    if (!stand.startfertig) return;
    const Beseingabe e = eingabebilden();
    // Kept in `stand` because the letter and the carry work from this result and do not compute
    // their own.
    stand.ergebnis = besberechnung(e);
    const Besergebnis& r = stand.ergebnis;
    // Indexes 16 and 20 are absent on purpose: in column 1 those two lines are the editable amount
    // fields, so there is no panel to write to. Column 2 has panels there and repeats the typed
    // amounts.
    const std::pair<int, Festkomma> ohne[] = {{15, r.grundgehaltohne}, {17, r.zwischensummeohne}, {18, r.erhoehungohne},
                                              {19, r.aufstockung},     {21, r.summeohne},         {22, r.ueberleitungsbetragohne}};
    for (auto [i, w] : ohne) el("Grundgehalt", i).beschriftungsetzen(beseurotext(w));
    const std::pair<int, Festkomma> mit[] = {{15, r.grundgehaltmit}, {16, r.stellenzulage}, {17, r.zwischensummemit},
                                             {18, r.erhoehungmit},   {19, r.aufstockung},   {20, r.ausgleichszulage},
                                             {21, r.summemit},       {22, r.ueberleitungsbetragmit}};
    for (auto [i, w] : mit) el("GrundgehaltL", i).beschriftungsetzen(beseurotext(w));
    // Fifteen July rows, where even indexes are regular steps and odd ones transitional steps. The
    // amounts in these rows come from the table in `gruppewaehlen`; here only dates, visibility
    // and colours change.
    for (int z = 0; z < 15; ++z) {
        const Besneuzeile& n = r.zeilen[size_t(z)];
        el("BDAÜ", z).beschriftungsetzen(n.datum);
        el("BDAÜ", z).sichtbarsetzen(n.datumsichtbar);
        el("StufeÜ", z).sichtbarsetzen(n.sichtbar);
        el("GrundgehaltÜ", z).sichtbarsetzen(n.sichtbar);
        el("malÜ", z).sichtbarsetzen(n.vergleichsichtbar);
        el("MultiÜ", z).sichtbarsetzen(n.vergleichsichtbar);
        for (const char* name : {"BDAÜ", "StufeÜ", "GrundgehaltÜ"}) el(name, z).hintergrundfarbesetzen(zeilenfarbe(n.farbe));
    }
    // Indexes 15 to 17 of the July amounts lie below the fifteen rows and form the subtraction
    // with performance step, without it, and the difference. Index 18 belongs to the comparison
    // panel and is written at the end.
    el("GrundgehaltÜ", 15).beschriftungsetzen(beseurotext(int64_t{r.betragmit}));
    el("GrundgehaltÜ", 16).beschriftungsetzen(beseurotext(int64_t{r.betragohne}));
    el("GrundgehaltÜ", 17).beschriftungsetzen(beseurotext(int64_t{r.mehrbetrag}));
    el("Post").sichtbarsetzen(r.post);
    el("Post").beschriftungsetzen(r.post ? bespostext(r.postbetrag) : std::string());

    // The comparison up to the final step.
    const Besvergleich& v = r.vergleich;
    // Without a date there is no course of steps to show: the old date captions stay as they are,
    // but every date cell of column 1 is hidden.
    const bool datum = !e.bda.empty();
    el("Alteralt").beschriftungsetzen(v.alteralt);
    el("alter").beschriftungsetzen(v.vergleichsende);
    for (int i = 0; i < 12; ++i) {
        if (datum) el("BDA", i).beschriftungsetzen(v.junidaten[size_t(i)]);
        el("BDA", i).sichtbarsetzen(datum && el("Grundgehalt", i).sichtbar());
        // `stufenzahl` can be smaller than the twelve rows. The cells beyond it are emptied so
        // that month counts of a previously chosen group do not linger.
        el("mal", i).beschriftungsetzen(i < e.stufenzahl ? besmonatstext(v.monatealt[size_t(i)]) : std::string());
        el("mal", i).sichtbarsetzen(v.malsichtbar[size_t(i)]);
        el("multi", i).sichtbarsetzen(v.malsichtbar[size_t(i)]);
    }
    // Index 12 is the total below the twelve month cells, a plain number because the word for
    // months stands in its own label beside it.
    el("mal", 12).beschriftungsetzen(std::to_string(v.monatealt[12]));
    // Eighteen amounts in one run: indexes 0 to 11 are the step rows, 12 to 17 the six summary
    // lines under them, in the order `entwerfen` creates them.
    for (int k = 0; k < 18; ++k) el("multi", k).beschriftungsetzen(besvergleichtext(v.betraegealt[size_t(k)]));
    for (int z = 0; z < 15; ++z) el("malÜ", z).beschriftungsetzen(besmonatstext(v.monateneu[size_t(z)]));
    el("malÜ", 15).beschriftungsetzen(std::to_string(v.monateneu[15]));
    for (int z = 0; z < 16; ++z) {
        const Festkomma b = v.betraegeneu[size_t(z)];
        // An amount of zero or less prints as an empty cell, so July rows that play no part in the
        // comparison do not show a row of zeros.
        el("MultiÜ", z).beschriftungsetzen(b.roh() > 0 ? besvergleichtext(b) : std::string());
    }
    el("GrundgehaltÜ", 18).beschriftungsetzen(besvergleichtext(v.ergebnis));
}

void briefdrucken() {
    const int gruppe = std::max(0, el("CGruppe").listenindex());
    // Case numbers start at 1 and the name list at 0, so case 3 reads entry 2. An entry past the
    // end of the list gives an empty name.
    const size_t k = size_t(std::max(0, fallnummer - 1));
    besbriefdrucken(besbriefbilden(eingabebilden(), stand.ergebnis, trimmen(k < fallnamen.size() ? fallnamen[k] : std::string()),
                                   trimmen(el("CGruppe").eintrag(gruppe)), stammsatz));
}

// ---------------------------------------------------------------- steps and tables

// Shows the rows of column 1 from the June step the date gives, and chooses that step in both
// columns.
void stufendatum() {
    // Needs the table of the current group in `stand.tabelle`, so the group has to be chosen
    // first. Without a date it leaves the chosen steps and rows untouched, which is why
    // `gruppewaehlen` also computes on its own.
    const std::string datum = bdatext();
    if (datum.empty()) return;
    const int gruppe = std::max(0, el("CGruppe").listenindex());
    stand.stufen = besstufendaten(stand.schema, gruppe, datum, stand.tabelle);
    const Besstufen& s = stand.stufen;
    for (int i = 0; i < 12; ++i) el("BDA", i).beschriftungsetzen(s.daten[size_t(i)]);
    // Set before the two clicks below: once the window is ready, the first click already computes,
    // and it would otherwise pair the new June step with the old performance step.
    stand.altstufe = stand.leistungsstufe = s.stufe;
    waehlen("Stufe", s.stufe);
    waehlen("StufeL", s.stufe);
    // The clicks above may have computed with the previous row visibility. Rows are settled here,
    // and the call that follows produces the result that stays.
    for (int i = 0; i < 12; ++i) zeilezeigen(i, s.sichtbar[size_t(i)]);
    rechnen();
}

// Loads the pay tables of the chosen group and refills all three columns from them. The order is
// table, captions, row visibility, allowance, then date and computation, since each later part
// reads what the earlier ones set.
void gruppewaehlen() {
    const int gruppe = el("CGruppe").listenindex();
    if (gruppe < 0) return;
    // The installed tables are read only; a missing one reads as empty rows, which the
    // computation refuses with its message.
    stand.tabelle = bestabellelesen(stand.schema, gruppe);
    const Bestabelle& t = stand.tabelle;
    // The empty date gives the step data of the group alone, so that the step count fits the new
    // group even when no date is known. `stufendatum` replaces it when there is one.
    stand.stufen = besstufendaten(stand.schema, gruppe, {}, t);
    for (int i = 0; i < 12; ++i) {
        el("Grundgehalt", i).beschriftungsetzen(beseurotext(int64_t{t.juni[size_t(i)]}));
        el("GrundgehaltL", i).beschriftungsetzen(beseurotext(int64_t{t.juni[size_t(i)]}));
        // From the eighth row on, a June amount of zero means the group has no such step and the
        // row disappears. The first seven rows are not touched here; with a date, `stufendatum`
        // decides about all twelve.
        if (i >= 7) zeilezeigen(i, t.juni[size_t(i)] != 0);
    }
    // Overwrites the allowance with the table's figure for scheme 0. A saved or typed amount must
    // therefore be set after the group, as `starten` does.
    if (stand.schema == 0) betragsetzen("Allgemeine", t.juniallgemeine);
    for (int r = 0; r < 15; ++r) el("GrundgehaltÜ", r).beschriftungsetzen(beseurotext(int64_t{t.juli[size_t(r)]}));
    el("Grundgehalt", 19).beschriftungsetzen(beseurotext(t.aufstockung));
    el("GrundgehaltL", 19).beschriftungsetzen(beseurotext(t.aufstockung));
    stufendatum();
    // Comes after `stufendatum`, because choosing a step there hides this label again once the
    // window is ready.
    el("Eintritt").sichtbarsetzen(true);
    rechnen();
    // A group the installed tables do not hold computes nothing: the clerk learns why at once.
    if (stand.startfertig && !t.brauchbar()) meldung(t.fehler, titel);
}

// ---------------------------------------------------------------- start-up

void neuerheben() {
    // Takes the inputs from the case instead of the saved record. For scheme 0 the choice of group
    // further down replaces this first allowance with the table's; for scheme 4 it stays.
    betragsetzen("Allgemeine", Rechenspalte[9]);
    betragsetzen("Ausgleich", 0);
    const size_t k = size_t(std::max<int>(0, Fallkopf[0]));
    el("Cname").beschriftungsetzen(trimmen(k < fallnamen.size() ? fallnamen[k] : std::string()));
    // Clamped to the list, so a group code beyond the last entry selects that entry. The list's
    // Click handler is what loads the tables, and the date step at the end depends on them.
    el("CGruppe").listenindexsetzen(std::clamp<int>(Fallkopf[5], 0, el("CGruppe").listenanzahl() - 1));
    const bool a = stand.schema == 0;
    int stufe = Fallkopf[7];
    if (!a) {
        // The case counts scheme 4 steps differently from the options. Group 1 with code 2 is
        // raised to 4, written back to the case, and 4 - 3 = 1 selects the row "2: ab 29. Lj.";
        // group 0 with code 2 gives -1, which the clamp below turns into row 0.
        stufe = std::max(stufe, Fallkopf[5] == 0 ? 2 : 4);
        Fallkopf[7] = int16_t(stufe);
        stufe -= 3;
    }
    // A step code without an option of the window (a transitional step, or below R's first)
    // takes the nearest step that has one.
    stufe = std::clamp(stufe, 0, 11);
    stand.altstufe = stufe;
    waehlen("Stufe", stufe);
    waehlen("StufeL", stufe);
    for (const char* n : {"Check1", "Check2", "Label8"}) el(n).sichtbarsetzen(a);
    // The date goes in after the steps: when the case has one, `stufendatum` replaces the steps
    // just chosen by those the date gives, and when it has none they remain.
    bdasetzen(datumsfeld);
    stufendatum();
}

// Decides where the inputs come from, restores them and runs the first computation. Trouble with
// the file leads to a message and, with `gespeichert` still false, to the inputs of the case.
void starten() {
    // Cleared first, because the carry later writes this buffer and would otherwise store
    // leftovers when no record could be read.
    stand.satz = {};
    // A damaged file is named and nothing is taken from it. A record never written holds no inputs
    // to restore, whatever the marker says (federal cases of early 2009 carry it from their group
    // row): the inputs come from the case.
    bool gespeichert = false;
    try {
        if (const auto befund = besuegdateipruefen(besuegpfad())) {
            meldung(begleitdateischaden(*befund), titel);
        } else if (std::filesystem::exists(besuegpfad())) {
            Satzdatei datei;
            datei.lesendoeffnen(besuegpfad(), besuegsatzlaenge);
            std::array<std::byte, besuegsatzlaenge> roh{};
            // One record per case, addressed by the case number; a number below 1 reads the first
            // record.
            datei.lesen(size_t(std::max(1, stand.fall)), roh);
            gespeichert = !satzleer(roh);
            if (gespeichert) stand.satz = besuegsatzdekodieren(roh);
        }
    } catch (const Dateifehler& fehler) {
        meldung(fehler.what(), titel);
    }
    // Both conditions are needed: the marker, which the carry sets, and a record that really holds
    // data.
    if (stammwerte.stammsatzmerker == 22 && gespeichert) {
        const Besuegsatz& s = stand.satz;
        bool erheben = false;
        // The saved scheme is put back into the case head. Scheme 4 needs one of its two groups
        // there; with another group, or with saved scheme 1 to 3, the record does not fit and the
        // inputs are collected from the case.
        if (s.besoldungsordnung == 0) Fallkopf[4] = 0;
        else if (s.besoldungsordnung == 4 && Fallkopf[5] < 2) Fallkopf[4] = 4;
        else if (s.besoldungsordnung >= 1 && s.besoldungsordnung <= 4) erheben = true;
        if (erheben) {
            neuerheben();
        } else {
            el("Cname").beschriftungsetzen(s.fallname);
            waehlen("Stufe", s.altstufe);
            waehlen("StufeL", s.leistungsstufe);
            const std::string d = trimmen(s.bdadatum);
            // A record without a date takes date and steps from the case. What follows still
            // restores the group, amounts and check boxes from the record, over the values
            // `neuerheben` has set.
            if (!d.empty() && d != "__.__.____") bdasetzen(d);
            else neuerheben();
            el("CGruppe").listenindexsetzen(std::clamp<int>(s.gruppenindex, 0, el("CGruppe").listenanzahl() - 1));
            // Has to follow the choice of group, which for scheme 0 overwrites the allowance with
            // the table's amount.
            betragsetzen("Allgemeine", centvon(s.stellenzulage));
            betragsetzen("Ausgleich", centvon(s.ausgleichszulage));
            el("Check1").wertsetzen(s.soldatzeitwahl == 1 ? 1 : 0);
            el("Check2").wertsetzen(s.soldatwahl == 1 ? 1 : 0);
            stufendatum();
        }
    } else {
        neuerheben();
    }
    // From here on handlers compute. Set any earlier, each restored option would start a
    // computation on inputs still incomplete.
    stand.startfertig = true;
    rechnen();
    // `gruppewaehlen` holds this message back while the window loads, so an unusable table is
    // reported here, once.
    if (!stand.tabelle.brauchbar()) meldung(stand.tabelle.fehler, titel);
    for (int r = 12; r <= 14; ++r) stand.zulagentexte[size_t(r - 12)] = zulagentextwaehlen(Fallkopf[size_t(r)]);
}

void laden() {
    stand = Fensterstand{};
    // Case, year and level are noted because the main window can move on while this one is open;
    // `uebertragen` compares them before it writes anything.
    stand.fall = fallnummer;
    stand.jahr = arbeitsjahr;
    stand.ebene = arbeitsebene;
    // The comparison panel is laid out at 7560 and moved here onto the place of column 2 at 3840.
    // The two share that place, and the "Endergebnis" button swaps which one is visible.
    el("SSPanel5").linkssetzen(3840);
    el("SSPanel5").sichtbarsetzen(false);
    el("Label3").beschriftungsetzen("2. Besoldung im Juni 2009       m i t   Leistungsstufen");
    // June first: the transfer starts from the pay of June 2009.
    if (Fallkopf[20] != 5 && formulargeladen("form1")) {
        // Months count from 0, so 5 is June; the carry uses 6 for July.
        monatsreiterwahl = 5;
        monatwaehlen();
    }
    // Read after the switch to June, since the case head then describes that month and the scheme
    // must be the June one.
    stand.schema = Fallkopf[4];
    if (!zulaessig()) {
        stand.abgebrochen = true;
        return;
    }
    const bool a = stand.schema == 0;
    el("Label28").beschriftungsetzen(a ? "Beginn des BDA" : "Geburtstag am");
    for (int i = 0; i < 12; ++i) {
        // Scheme 4 names its steps by year of life in steps of two: index 0 gives "1: ab 27. Lj.",
        // index 11 gives 2 * 11 + 27 = 49, "12: ab 49. Lj.".
        const std::string t = a ? "Stufe " + std::to_string(i + 1)
                                : std::to_string(i + 1) + ": ab " + std::to_string(2 * i + 27) + ". Lj.";
        el("Stufe", i).beschriftungsetzen(t);
        el("StufeL", i).beschriftungsetzen(t);
    }
    Steuerelement& liste = el("CGruppe");
    // Keeps the list's handler quiet while entries are removed and added, so no table is loaded
    // for a selection nobody made.
    stand.intern = true;
    liste.listeleeren();
    // Scheme 0 gets 21 entries, scheme 4 two. The position in this list is the group index used
    // for the tables and, in the carry, for the case head.
    for (int i = 0; i <= (a ? 20 : 1); ++i) liste.eintraghinzufuegen(trimmen(auswahleintrag(5, i)));
    stand.intern = false;
    starten();
}

// ---------------------------------------------------------------- the legal-remedy text

std::filesystem::path belehrungskopie() { return dateisuchen(benutzerpfad(), "Belehrung.txt"); }
std::filesystem::path belehrungsvorlage() { return dateisuchen(std::filesystem::path(datenpfad) / "Texte", "Belehrung.txt"); }

// Editor and column 3 occupy the same area, and the close button sits on the column's heading, so
// the two pairs are always switched in opposite directions.
void editorzeigen(bool an) {
    el("Rechtsmittelträger").sichtbarsetzen(an);
    el("SSCommand8").sichtbarsetzen(an);
    el("SSPanel4").sichtbarsetzen(!an);
    el("Label4").sichtbarsetzen(!an);
}

// The user's own text, or the template while the user has none; nothing is written on opening.
void belehrungoeffnen() {
    std::string t;
    try {
        // A failed read returns before the editor appears. Otherwise closing an empty editor would
        // store that emptiness as the user's text.
        t = belehrungstextlesen(belehrungskopie(), belehrungsvorlage());
    } catch (const Dateifehler& fehler) {
        meldung(fehler.what(), "Rechtsbehelfsbelehrung");
        return;
    }
    while (!t.empty() && t.back() == ' ') t.pop_back();
    el("Rechtsmittelträger").textsetzen(t);
    editorzeigen(true);
    el("Rechtsmittelträger").fokussetzen();
}

// Closing the editor stores its text as the user copy, so the template shown becomes the user's.
void belehrungschliessen() {
    std::string t = el("Rechtsmittelträger").text();
    // The record is one line; printed lines come from the "$" marks.
    for (char& c : t)
        if (c == '\r' || c == '\n') c = ' ';
    try {
        belehrungstextspeichern(belehrungskopie(), t);
    } catch (const Dateifehler& fehler) {
        meldung(fehler.what(), "Rechtsbehelfsbelehrung");
        // Leaves the editor open with its text, so a failed save loses nothing that was typed and
        // can be tried again.
        return;
    }
    editorzeigen(false);
}

// ---------------------------------------------------------------- the carry into the case

void datenspeichern() {
    // Works on the buffer read at start, so fields of the record that are not assigned here keep
    // the values they had in the file.
    Besuegsatz& s = stand.satz;
    s.satzmerker = besuegsatzkennung;
    s.besoldungsordnung = Fallkopf[4];
    s.fallname = el("Cname").beschriftung();
    s.gruppenindex = int16_t(el("CGruppe").listenindex());
    s.altstufe = int16_t(stand.altstufe);
    s.leistungsstufe = int16_t(stand.leistungsstufe);
    s.bdadatum = bdatext();
    s.stellenzulage = euroaus(stand.allgemeinecent);
    s.ausgleichszulage = euroaus(stand.ausgleichcent);
    s.soldatzeitwahl = el("Check1").wert() != 0 ? 1 : 0;
    s.soldatwahl = el("Check2").wert() != 0 ? 1 : 0;
    Satzdatei datei(besuegpfad(), besuegsatzlaenge);
    // Writes the record of the case the window was opened for. It is called inside the carry's
    // transaction, so the file changes together with the month files or not at all.
    datei.schreiben(size_t(stand.fall), besuegsatzkodieren(s));
}

// Row 0 to 14 of the July column to the step code of sheet row 7: steps 1 to 8 are codes 0 to 7,
// the transitional steps to steps 2 to 8 codes 8 to 14.
int stufencode(int neustufe) { return neustufe % 2 == 0 ? neustufe / 2 : (neustufe + 1) / 2 + 7; }

// Checks everything that can refuse the carry before the first change: year, identity of the case,
// a usable result and an intact file. After that the changes run as one transaction.
void uebertragen() {
    if (arbeitsjahr != 2009) {
        meldung("Die Überleitung zum 1. Juli 2009 kann nur im Jahr 2009 übertragen werden.", "Nur in 2009");
        return;
    }
    if (fallnummer != stand.fall || arbeitsjahr != stand.jahr || arbeitsebene != stand.ebene || !formulargeladen("form1")) {
        meldung("Das Hauptfenster zeigt inzwischen einen anderen Fall. Bitte öffnen Sie die Überleitung für diesen Fall erneut.",
                titel);
        return;
    }
    // A table without the group's amounts, or an amount above every July step, carries nothing.
    if (!stand.ergebnis.fehler.empty() || stand.ergebnis.neustufe < 0) {
        // Two different refusals share this message: the computation's own error text, or, when
        // that is empty, a June amount above the highest July step, which shows as a negative
        // `neustufe`.
        meldung(stand.ergebnis.fehler.empty() ? std::string(besueberendstufetext) : stand.ergebnis.fehler, titel);
        return;
    }
    // The carry writes the inputs into "BesÜG.ttt": never into a damaged one.
    std::optional<std::string> befund;
    // False means the check itself failed on a file error, which is something other than a damaged
    // file; either way nothing has been changed yet.
    if (!dateivorgang([&] { befund = besuegdateipruefen(besuegpfad()); })) return;
    if (befund) {
        meldung(begleitdateischaden(*befund) + "\nEs wurde nichts übertragen.", titel);
        return;
    }
    const int neustufe = stand.ergebnis.neustufe;
    const int code = stufencode(neustufe);
    const int gruppe = el("CGruppe").listenindex();
    // The extra amount replaces a performance step: it is never negative.
    const int64_t mehrbetrag = stand.ergebnis.tragbarermehrbetrag();
    std::string naechstes;
    // Row 14 is the final step and has no next rise, so the search is skipped and the empty
    // `naechstes` later blanks the date. For row 4 the search starts at 5 and takes the first row
    // with a visible date; if none has one, the main window's date is left alone.
    bool datumgefunden = neustufe >= 14;
    for (int r = neustufe + 1; r <= 14 && !datumgefunden; ++r)
        if (el("BDAÜ", r).sichtbar()) {
            naechstes = el("BDAÜ", r).beschriftung();
            datumgefunden = true;
        }
    // Every record the carry changes (the month and year files of the level, "BesÜG.ttt", which
    // the journal creates when it is missing) is written in place together at the end through the
    // record journal, or none is: a failure or a crash halfway must not leave the case marked as
    // carried while July to December still hold the June pay. The settings record too, which
    // stores July as the month on screen: a start after a crash must open the case in the month it
    // showed, not in the July never carried.
    // A failed step stops the carry with its message; the main window then shows the case as
    // stored, in the month it showed, so that nothing of the broken carry lingers to be saved later.
    fallvorgang([&] { satzvorgang([&] {
        Formular& haupt = formular("form1");
        // This is the value `starten` tests to restore the saved inputs. It is set in both
        // structures before the master record is saved, so that they agree.
        stammwerte.stammsatzmerker = 22;
        stammsatz.stammsatzmerker = 22;
        dienstaufrufen(rechendienste.stammsatzspeichern);
        // July has to be on screen before the case head is changed. Done later, the new step and
        // group would be entered into June.
        monatsreiterwahl = 6;
        monatwaehlen();
        Fallkopf[1] = 0;
        haupt.steuer("z", 1).beschriftungsetzen("Nächster Stufenaufstieg");
        // `zeilenwahl` tells `auswahlanwenden` which sheet row has changed. Caption, code and row
        // number must therefore be set before every call, here and for the rows below.
        zeilenwahl = 1;
        auswahlanwenden();
        Fallkopf[7] = int16_t(code);
        // Without dates (a step chosen by hand) the main window's date stays as it stood.
        Steuerelement& bda = haupt.steuer("bdabeginn");
        if (datumgefunden) bda.textsetzen(naechstes.empty() ? "__.__.____" : naechstes);
        const std::string d = trimmen(bda.text());
        // The main window keeps a missing date as an empty string too, so the mask is translated
        // back before the date is used for the recalculation.
        datumsfeld = d == "__.__.____" ? std::string() : d;
        fallmonatpacken();
        aenderungscode = 901;
        aenderungsdatum = datumsfeld;
        monatneuberechnen();
        haupt.steuer("z", 5).beschriftungsetzen(auswahleintrag(5, gruppe));
        Fallkopf[5] = int16_t(gruppe);
        zeilenwahl = 5;
        auswahlanwenden();
        // The step is entered again after the group row has been applied, and this time with the
        // caption of row 7 and its own `auswahlanwenden`.
        Fallkopf[7] = int16_t(code);
        haupt.steuer("z", 7).beschriftungsetzen(trimmen(auswahleintrag(7, code)));
        zeilenwahl = 7;
        auswahlanwenden();
        for (int r = 12; r <= 14; ++r) {
            // Comes from the copy made at start and not from the case head, which has been through
            // the change of month and the recalculation since.
            const int wahl = stand.zulagentexte[size_t(r - 12)];
            haupt.steuer("z", r).beschriftungsetzen(trimmen(auswahleintrag(r, wahl)));
            Fallkopf[size_t(r)] = int16_t(wahl);
            zeilenwahl = r;
            auswahlanwenden();
        }
        haupt.steuer("ueberleiten").sichtbarsetzen(false);
        // The amount reaches line 9 by the road of a typed amount.
        haupt.steuer("t", 9).textsetzen(beseurotext(mehrbetrag));
        betragannehmen(9, Eingabeweg::taste);
        Fallkopf[9] = 1;
        zeilenwahl = 9;
        auswahlanwenden();
        // Last of the steps, so the inputs are stored only once the case itself has taken the
        // whole carry.
        datenspeichern();
    }); });
}

// ---------------------------------------------------------------- design

Steuerelement& anlegen(Formular& f, Steuerart art, std::string_view name, int index, int32_t l, int32_t o, int32_t b,
                       int32_t h, std::string_view text = {}, Steuerelement* behaelter = nullptr) {
    // Creates a control and, when a container is given, places it inside; positions then count
    // from the container's corner, which is why columns reuse the same small offsets.
    Steuerelement& e = steuerelementanlegen(f, art, name, index, l, o, b, h, text);
    if (behaelter) e.behaeltersetzen(behaelter);
    return e;
}

Steuerelement& text(Formular& f, std::string_view name, int index, int32_t l, int32_t o, int32_t b, std::string_view t,
                    Steuerelement* in, int32_t h = 255) {
    Steuerelement& e = anlegen(f, Steuerart::beschriftung, name, index, l, o, b, h, t, in);
    // Single lines keep the height 255 and do not wrap. Taller labels, such as the headings with
    // 480, do.
    e.wortumbruchsetzen(h > 300);
    return e;
}

Steuerelement& betrag(Formular& f, std::string_view name, int index, int32_t l, int32_t o, int32_t b, Steuerelement* in) {
    Steuerelement& e = anlegen(f, Steuerart::tafel, name, index, l, o, b, 255, {}, in);
    e.ausrichtungsetzen(4);
    e.hintergrundfarbesetzen(weiss);
    return e;
}

// Builds the pair that `optionsfarbe` and `optionzeigen` rely on: a panel whose name ends in
// "Grund" and the option filling it, both under the same index.
void wahlknopf(Formular& f, const char* name, int index, int32_t l, int32_t o, int32_t b, Steuerelement* in, int32_t ton) {
    Steuerelement& g = anlegen(f, Steuerart::tafel, std::string(name) + "Grund", index, l, o, b, 255, {}, in);
    g.hintergrundfarbesetzen(ton);
    anlegen(f, Steuerart::optionsknopf, name, index, 0, 0, b, 255, {}, &g).hintergrundfarbesetzen(ton);
}

// All columns share this row grid, so June steps, comparison and July rows line up. Row 3, for
// example, starts at 360 + 3 * 285 = 1215 inside its panel.
constexpr int32_t zeile0 = 360, zeilenabstand = 285;
// Common height of the four column panels. The fullest is column 3, whose last label starts at
// 6465 and takes the remaining 7575 - 6465 - 60 = 1050.
constexpr int32_t spaltenhoehe = 7575;

// The sum block of columns 1 and 2, below the twelve steps.
void summenblock(Formular& f, Steuerelement* in, bool ohne) {
    // Starts at 360 + 12 * 285 + 120 = 3900 in both columns, leaving a gap of 120 below the
    // twelfth step.
    const int32_t y0 = zeile0 + 12 * zeilenabstand + 120;
    const char* amount = ohne ? "Grundgehalt" : "GrundgehaltL";
    struct Zeile {
        const char* name;
        int index;
        const char* text;
        int betrag;  // index of the amount panel, -1 none, -2 the allowance field, -3 the compensation field
    };
    // The last number is the amount index that `rechnen` fills. The captions using the name
    // "Grundgehalt" have indexes above 22, so they never collide with an amount.
    const Zeile ohnezeilen[] = {{"Label1", 0, "Berechnung d. Überleitungsbetrags", -1},
                                {"Grundgehalt", 23, "Grundgehalt im Juni 2009", 15},
                                {"Label14", 0, "+ Allgemeine Stellenzulage", -2},
                                {"Label13", 0, "= Zwischensumme", 17},
                                {"Label12", 0, "+ Erhöhung um 2,5 %", 18},
                                {"Label11", 0, "+ Aufstockung für A 2 bis A 8", 19},
                                {"Label6", 1, "+ wegen Ausgleichszulage", -3},
                                {"Label10", 0, "= Zwischensumme", 21},
                                {"Grundgehalt", 25, "Rundung auf volle Euro", 22}};
    const Zeile mitzeilen[] = {{"Label1", 1, "Berechnung d. Überleitungsbetrags", -1},
                               {"Grundgehalt", 44, "Grundgehalt im Juni 2009", 15},
                               {"Label14", 1, "+ Allgemeine Stellenzulage", 16},
                               {"Label13", 1, "= Zwischensumme", 17},
                               {"Label12", 1, "+ Erhöhung um 2,5 %", 18},
                               {"Label11", 1, "+ Aufstockung für A 2 bis A 8", 19},
                               {"Label6", 0, "+ wegen Ausgleichszulage", 20},
                               {"Label10", 1, "= Zwischensumme", 21},
                               {"Grundgehalt", 45, "Rundung auf volle Euro", 22}};
    const Zeile* zeilen = ohne ? ohnezeilen : mitzeilen;
    for (int k = 0; k < 9; ++k) {
        const Zeile& z = zeilen[k];
        const int32_t y = y0 + k * zeilenabstand;
        // The heading takes the full width of the column and has no amount, so the rest of the
        // loop body is skipped.
        if (z.betrag == -1) {
            text(f, z.name, z.index, 60, y, 3370, z.text, in).fettsetzen(true);
            continue;
        }
        if (std::string_view(z.name) == "Grundgehalt")
            anlegen(f, Steuerart::tafel, z.name, z.index, 60, y, 2260, 255, z.text, in).ausrichtungsetzen(0);
        else
            text(f, z.name, z.index, 60, y, 2260, z.text, in);
        if (z.betrag >= 0) {
            betrag(f, amount, z.betrag, 2350, y, 1080, in);
        } else {
            // The negative marks create the two editable amounts. They carry no index because they
            // exist once, in column 1; column 2 repeats their values in panels.
            Steuerelement& e = anlegen(f, Steuerart::betragsfeld, z.betrag == -2 ? "Allgemeine" : "Ausgleich", -1, 2350, y, 1080, 255, {}, in);
            e.formatsetzen("##,##0.00");
            e.ausrichtungsetzen(1);
        }
    }
}

// Builds the controls and attaches the handlers; it fills in no case data, which is left to
// `laden`. Panels are created before their contents because the contents need them as containers.
void entwerfen(Formular& f) {
    f.beschriftungsetzen("Überleitung der Besoldung der Bundesbeamten zum 1. Juli 2009 nach dem Besoldungsüberleitungsgesetz");
    // The client area is 12435 x 9195; the frame and title bar come on top.
    f.lagesetzen(0, 0, 12435 + 120, 9195 + 420);
    f.hintergrundfarbesetzen(grau);
    f.groessenanpassungsetzen(true);
    escapeschliesst(f);

    constexpr struct {
        const char* name;
        const char* text;
        int32_t links, breite;
    } knoepfe[] = {{"SSCommand7", "Endergebnis", 0, 1260},          {"SSCommand5", "Rechtsbehelfsbelehrung", 1320, 2460},
                   {"SSCommand3", "Drucken", 3840, 1020},           {"SSCommand1", "BesÜG", 4920, 1140},
                   {"SSCommand4", "Hilfe", 6120, 1380},             {"SSCommand6", "Ü B E R T R A G E N", 7560, 3420},
                   {"SSCommand2", "Schließen", 11040, 1395}};
    for (const auto& k : knoepfe) anlegen(f, Steuerart::knopf, k.name, -1, k.links, 0, k.breite, 375, k.text);

    // Starts at 375, right under the buttons, and its height of 8820 reaches the 9195 of the
    // client area.
    Steuerelement& p2 = anlegen(f, Steuerart::tafel, "SSPanel2", -1, 0, 375, 12435, 8820);
    p2.hintergrundfarbesetzen(grau);
    Steuerelement& r1 = anlegen(f, Steuerart::rahmen, "SSFrame1", -1, 0, 0, 12435, 600, {}, &p2);
    text(f, "Cname", -1, 120, 220, 3500, {}, &r1).fettsetzen(true);
    text(f, "Label27", -1, 3700, 220, 1300, "Überleitung der", &r1);
    anlegen(f, Steuerart::auswahlliste, "CGruppe", -1, 5000, 170, 3000, 315, {}, &r1);
    text(f, "Label28", -1, 8300, 220, 1600, "Beginn des BDA", &r1);
    anlegen(f, Steuerart::datumsfeld, "CBDA", -1, 9950, 170, 1300, 315, {}, &r1);

    text(f, "Label2", -1, 120, 660, 3495, "1. Besoldung im Juni 2009          o h n e   Leistungsstufen", &p2, 480).fettsetzen(true);
    text(f, "Label3", -1, 3960, 660, 3495, {}, &p2, 480).fettsetzen(true);
    text(f, "Label4", -1, 7560, 660, 4000, " 3. Neue Besoldung ab 1. Juli 2009", &p2, 480).fettsetzen(true);
    anlegen(f, Steuerart::knopf, "SSCommand8", -1, 7560, 660, 2300, 375, "Textfeld schließen", &p2).sichtbarsetzen(false);

    // Column 1: June 2009 without performance steps.
    Steuerelement& p1 = anlegen(f, Steuerart::tafel, "SSPanel1", -1, 120, 1200, 3495, spaltenhoehe, {}, &p2);
    text(f, "Kopf", 1, 60, 60, 3370, "Grundgehalt ab", &p1).fettsetzen(true);
    for (int i = 0; i < 12; ++i) {
        const int32_t y = zeile0 + i * zeilenabstand;
        text(f, "BDA", i, 60, y, 1000, {}, &p1).hintergrundfarbesetzen(blassgelb);
        wahlknopf(f, "Stufe", i, 1080, y, 1220, &p1, blassgelb);
        betrag(f, "Grundgehalt", i, 2350, y, 1080, &p1).hintergrundfarbesetzen(blassgelb);
    }
    summenblock(f, &p1, true);
    // First line below the sum block: 3900 + 9 * 285 + 120 = 6585.
    const int32_t unten = zeile0 + 12 * zeilenabstand + 120 + 9 * zeilenabstand + 120;
    text(f, "Alteralt", -1, 60, unten, 1000, {}, &p1).vordergrundfarbesetzen(rot);
    Steuerelement& eintritt = text(f, "Eintritt", -1, 1080, unten, 2350, "=  Endstufe bisher", &p1);
    eintritt.vordergrundfarbesetzen(rot);
    eintritt.hintergrundfarbesetzen(hellgruen);
    text(f, "alter", -1, 60, unten + 300, 1000, {}, &p1).sichtbarsetzen(false);

    // Column 2: June 2009 with performance steps.
    Steuerelement& p3 = anlegen(f, Steuerart::tafel, "SSPanel3", -1, 3840, 1200, 3495, spaltenhoehe, {}, &p2);
    text(f, "Kopf", 3, 60, 60, 3370, "Grundgehalt ab", &p3).fettsetzen(true);
    for (int i = 0; i < 12; ++i) {
        const int32_t y = zeile0 + i * zeilenabstand;
        wahlknopf(f, "StufeL", i, 1080, y, 1220, &p3, blassgruen);
        betrag(f, "GrundgehaltL", i, 2350, y, 1080, &p3).hintergrundfarbesetzen(blassgruen);
    }
    summenblock(f, &p3, false);

    // Column 2 alternative: the course up to the final step, old beside new.
    Steuerelement& p5 = anlegen(f, Steuerart::tafel, "SSPanel5", -1, 7560, 1200, 3495, spaltenhoehe, {}, &p2);
    text(f, "Kopf", 5, 60, 60, 1650, "           bisher ", &p5).fettsetzen(true);
    text(f, "Label15", -1, 1780, 60, 1650, "übergeleitet", &p5).fettsetzen(true);
    for (int i = 0; i < 12; ++i) {
        const int32_t y = zeile0 + i * zeilenabstand;
        text(f, "mal", i, 30, y, 640, {}, &p5);
        text(f, "multi", i, 680, y, 1040, {}, &p5).ausrichtungsetzen(1);
    }
    for (int r = 0; r < 15; ++r) {
        const int32_t y = zeile0 + r * zeilenabstand;
        text(f, "malÜ", r, 1760, y, 640, {}, &p5);
        text(f, "MultiÜ", r, 2410, y, 1050, {}, &p5).ausrichtungsetzen(1);
    }
    {
        // Below the fifteen rows: 360 + 15 * 285 + 60 = 4695. Column 3 uses the same figure, so
        // both lower blocks begin at one height.
        const int32_t y = zeile0 + 15 * zeilenabstand + 60;
        text(f, "Label9", -1, 30, y, 3430, "Bis zur Endstufe insgesamt", &p5).fettsetzen(true);
        text(f, "mal", 12, 30, y + zeilenabstand, 640, {}, &p5);
        text(f, "Summentext", 0, 680, y + zeilenabstand, 1040, "Monate", &p5);
        text(f, "malÜ", 15, 1760, y + zeilenabstand, 640, {}, &p5);
        text(f, "MultiÜ", 15, 2410, y + zeilenabstand, 1050, {}, &p5).ausrichtungsetzen(1);
        const char* summen[6] = {"Grundgehälter bisher", "+ Allgemeine Stellenzulage", "= Zwischensumme", "+ Erhöhung um 2,5 %",
                                 "+ Aufstockung", "= bisherige Besoldung"};
        for (int k = 0; k < 6; ++k) {
            const int32_t yk = y + (k + 2) * zeilenabstand;
            text(f, "Summentext", k + 1, 30, yk, 2330, summen[k], &p5);
            // Continues the index run of the step amounts at 12, so `rechnen` can fill rows and
            // summary in a single loop.
            text(f, "multi", 12 + k, 2410, yk, 1050, {}, &p5).ausrichtungsetzen(1);
        }
        // The result line starts at 4695 + 8 * 285 + 60 = 7035 and, 255 high, still ends inside
        // the panel.
        const int32_t ye = y + 8 * zeilenabstand + 60;
        anlegen(f, Steuerart::tafel, "Grundgehalt", 12, 30, ye, 2330, 255, "Ergebnis", &p5).fettsetzen(true);
        betrag(f, "GrundgehaltÜ", 18, 2410, ye, 1050, &p5).fettsetzen(true);
    }

    // Column 3: the new pay from July 2009.
    Steuerelement& p4 = anlegen(f, Steuerart::tafel, "SSPanel4", -1, 7560, 1200, 4815, spaltenhoehe, {}, &p2);
    text(f, "Kopf", 4, 60, 60, 4690, "Es wird übergeleitet nach", &p4).fettsetzen(true);
    for (int r = 0; r < 15; ++r) {
        const int32_t y = zeile0 + r * zeilenabstand;
        // Even rows are regular steps, odd rows lead to the next one: row 2 is "Stufe 2", row 3
        // "Überleitungsstufe zu Stufe 3". `stufencode` relies on the same alternation, so captions
        // and carried codes change together.
        std::string t = r % 2 == 0 ? "Stufe " + std::to_string(r / 2 + 1) : "Überleitungsstufe zu Stufe " + std::to_string(r / 2 + 2);
        if (r == 14) t = "=  Endstufe neu         Stufe 8";
        text(f, "BDAÜ", r, 60, y, 1000, {}, &p4).hintergrundfarbesetzen(weiss);
        text(f, "StufeÜ", r, 1080, y, 2300, t, &p4).hintergrundfarbesetzen(weiss);
        betrag(f, "GrundgehaltÜ", r, 3430, y, 1300, &p4);
    }
    {
        int32_t y = zeile0 + 15 * zeilenabstand + 60;
        text(f, "Label21", -1, 60, y, 4690, "Die bisherige Leistungsstufe ergibt:", &p4).fettsetzen(true);
        const struct {
            const char* name;
            const char* text;
            int betrag;
        } zeilen[3] = {{"Label22", "Besoldung   m i t   Leistungsstufe", 15},
                       {"Label24", "- Besoldung   o h n e  Leistungsstufe nach ", 16},
                       {"Label26", "= Ruhegehaltsfähiger Mehrbetrag", 17}};
        for (const auto& z : zeilen) {
            y += zeilenabstand;
            text(f, z.name, -1, 60, y, 3320, z.text, &p4);
            betrag(f, "GrundgehaltÜ", z.betrag, 3430, y, 1300, &p4);
        }
        el("Label26").fettsetzen(true);
        y += zeilenabstand;
        text(f, "Post", -1, 60, y, 4690, {}, &p4).sichtbarsetzen(false);
        y += zeilenabstand + 30;
        anlegen(f, Steuerart::kontrollkasten, "Check2", -1, 60, y, 4690, 255, "Soldat (wirkt auf die Dauer der Erfahrungszeiten)", &p4)
            .hintergrundfarbesetzen(grau);
        y += zeilenabstand + 30;
        // Has no caption of its own, because its text is long and needs the wrapping label beside
        // it.
        anlegen(f, Steuerart::kontrollkasten, "Check1", -1, 60, y, 255, 255, {}, &p4).hintergrundfarbesetzen(grau);
        text(f, "Label8", -1, 360, y, 4390, 
             "Soldat auf Zeit, jedoch nicht Offizier des Truppen- dienstes, des Militärmusikdienstes, des Sanitätsdienstes Bund "
             "des Geoinformations- dienstes der Bundeswehr (betr. Ü-Stufe 2 und 3)",
             &p4, spaltenhoehe - y - 60);
    }
    // The editor takes the place of column 3 while it is open.
    Steuerelement& rt = anlegen(f, Steuerart::textfeld, "Rechtsmittelträger", -1, 7560 + 120, 1200 + 120, 4590, 7300, {}, &p2);
    rt.mehrzeiligsetzen(true);
    rt.maxlaengesetzen(belehrungstextlaenge);
    rt.sichtbarsetzen(false);

    // ------------------------------------------------------------ handlers
    f.steuer("CGruppe").beiKlick([](Steuerelement&) {
        if (!stand.intern) gruppewaehlen();
    });
    f.feld("Stufe").beiKlick([](Steuerelement& s) {
        // Switching an option off also ends up here. Returning keeps the stored step and the
        // colours as the newly chosen option sets them.
        if (s.wert() == 0) return;
        const int k = s.index();
        alleandernaus("Stufe", k);
        stand.altstufe = k;
        for (int i = 0; i < 12; ++i) {
            const int32_t c = i == k ? gelb : blassgelb;
            el("BDA", i).hintergrundfarbesetzen(c);
            optionsfarbe("Stufe", i, c);
            el("Grundgehalt", i).hintergrundfarbesetzen(c);
        }
        // While the window loads, step and colours are enough; the panels have their starting
        // state from `laden`.
        if (!stand.startfertig) return;
        // A new step leaves the comparison view, so column 2 is visible again together with its
        // heading.
        el("SSPanel5").sichtbarsetzen(false);
        el("SSPanel3").sichtbarsetzen(true);
        el("Label3").beschriftungsetzen("2. Besoldung im Juni 2009       m i t   Leistungsstufen");
        el("Eintritt").sichtbarsetzen(false);
        rechnen();
    });
    // A step chosen with the mouse stands without dates; the step with performance steps never
    // lies below it.
    f.feld("Stufe").beiMausab([](Steuerelement& s, const Mausdaten&) {
        const int k = s.index();
        // Raises the performance step only when it lies below the new step; a higher one is kept.
        // The click on "StufeL" stores the value and colours its row.
        if (stand.leistungsstufe < k) waehlen("StufeL", k);
        for (int i = 0; i < 12; ++i) {
            el("BDA", i).sichtbarsetzen(false);
            el("BDAÜ", i).sichtbarsetzen(false);
        }
        // Mouse handling is separate from the click because `stufendatum` selects steps through
        // the same click and must keep its date, whereas a step picked by hand no longer follows
        // from one.
        bdasetzen({});
    });
    f.feld("StufeL").beiKlick([](Steuerelement& s) {
        if (s.wert() == 0) return;
        const int k = s.index();
        alleandernaus("StufeL", k);
        stand.leistungsstufe = k;
        for (int i = 0; i < 12; ++i) {
            const int32_t c = i == k ? hellgruen : blassgruen;
            optionsfarbe("StufeL", i, c);
            el("GrundgehaltL", i).hintergrundfarbesetzen(c);
        }
        if (stand.startfertig) rechnen();
    });
    f.feld("StufeL").beiMausab([](Steuerelement& s, const Mausdaten&) {
        // Compares the pressed step with the June step and, if they do not fit, shows a message;
        // the handler itself does not undo the choice.
        if (const auto text = besplausibilitaet(stand.altstufe, s.index())) meldung(*text, besunplausibeltitel);
    });
    // An amount is taken by the sheet's rules when Enter confirms it or the field is left; a
    // refused text leaves the amount as it was.
    for (const char* n : {"Allgemeine", "Ausgleich"}) {
        f.steuer(n).beiTastendruck([](Steuerelement& feld, int& zeichen) {
            // `betragnehmen` stands before the test of `startfertig`, so a valid text is taken in
            // either case and only the computation depends on the window being ready.
            if (zeichen == taste::eingabe && betragnehmen(feld) && stand.startfertig) rechnen();
        });
        f.steuer(n).beiFokusverlust([](Steuerelement& feld) {
            if (betragnehmen(feld) && stand.startfertig) rechnen();
        });
    }
    f.steuer("CBDA").beiFokusverlust([](Steuerelement& s) {
        if (!fensterdatumannehmen(s, stand.bda)) {
            s.fokussetzen();
            return;
        }
        s.textsetzen(stand.bda.empty() ? "__.__.____" : stand.bda);
        if (stand.bda.empty()) s.fokussetzen();
    });
    f.steuer("SSCommand7").beiKlick([](Steuerelement&) {
        if (bdatext().empty()) {
            meldung("Diese Berechnung ist nur möglich,\nwenn der Beginn des Besoldungsdienstalters\nangegeben ist.", "Bitte BDA angeben");
            return;
        }
        // The visible panel is the whole state of this switch: if column 2 is showing, the
        // comparison replaces it, otherwise the reverse. The heading follows the same flag.
        const bool vergleich = el("SSPanel3").sichtbar();
        el("SSPanel3").sichtbarsetzen(!vergleich);
        el("SSPanel5").sichtbarsetzen(vergleich);
        el("Label3").beschriftungsetzen(vergleich ? "2. Besoldungsvergleich          ab 1. Juli 2009 bis zur Endstufe"
                                                  : "2. Besoldung im Juni 2009       m i t   Leistungsstufen");
    });
    f.steuer("SSCommand5").beiKlick([](Steuerelement&) { belehrungoeffnen(); });
    f.steuer("SSCommand8").beiKlick([](Steuerelement&) { belehrungschliessen(); });
    for (const char* n : {"Check1", "Check2"})
        f.steuer(n).beiKlick([](Steuerelement&) {
            meldung("Leider ist diese Funktion noch nicht fertig", "Bitte um Geduld");
            if (stand.startfertig) rechnen();
        });
    f.steuer("SSCommand1").beiKlick([](Steuerelement&) { linkoeffnen("160", 894); });
    f.steuer("SSCommand4").beiKlick([](Steuerelement&) { linkoeffnen("310", 897); });
    f.steuer("SSCommand2").beiKlick([](Steuerelement&) { fenster().entladen(); });
    f.steuer("SSCommand3").beiKlick([](Steuerelement&) { briefdrucken(); });
    f.steuer("SSCommand6").beiKlick([](Steuerelement&) { uebertragen(); });
    f.beiLaden([](Formular&) { laden(); });
}

}  // namespace

// Has to run before the window is opened or the main window's reset asks for the check, because
// both the form's design and the hook are set here.
void besuegregistrieren() {
    formularanmelden(fenstername, entwerfen);
    // The main window's reset writes the file too, under the same rule: never over a damaged one.
    hauptdienste.besuegschaden = []() -> std::optional<std::string> {
        // Returns the damage text, or nothing when the file may be written. A file error raised by
        // the check is not caught here and passes to the caller.
        if (const auto befund = besuegdateipruefen(besuegpfad())) return begleitdateischaden(*befund);
        return std::nullopt;
    };
}

}  // namespace soldara
