/*
 * Derives hourly rates for overtime, extra work and time supplements on a panel inside the
 * supplements window. Each of three frames divides a monthly salary, made of a pay-table step plus
 * an addition, by the month's hours, and offers that rate beside the table's rate and an
 * individual one. The design function builds the panel and must run first; opening it loads group,
 * steps and hours, and later changes run through `stundensatzkalkulieren` or directly
 * `saetzeberechnen`. Working values stay in the shared `panel` until the user accepts them, when
 * the rates go into the window's fields and the choices into the master record.
 */
#include "calculators/zeilenhilfen/satzberechnung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/dienste.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/tarifwerte.h"
#include "calculators/zeilenhilfen/stundensatzregeln.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/festkomma.h"
#include "common/monatssatz.h"
#include "common/satzdatei.h"
#include "common/stammsatz.h"
#include "common/tarifsatz.h"
#include "common/satzkodierung.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/zeilen/listenladen.h"
#include "platform/dialoge.h"
#include "platform/eingaberegeln.h"
#include "platform/zahlformat.h"
#include "tables/fensterbau.h"
#include "tables/tariftabellen.h"

namespace soldara {

namespace {

// The panel has no form of its own: its controls belong to the window with this name and are
// looked up there.
constexpr const char* fenstername = "Zuschläge";
constexpr const char* titel = "Stundensätze";
// Yellow marks the chosen step, green the rate option in force, white the rates not chosen.
constexpr int32_t gelb = rgbfarbe(255, 255, 0), gruen = rgbfarbe(0, 255, 0), weiss = rgbfarbe(255, 255, 255);
// Step buttons per frame; the first fifteen amounts of the table row belong to them, index for
// index.
constexpr int stufen = 15;
// Stored amounts above this are no rate nor component of a salary: they read as 0.
constexpr int32_t hoechstbetrag = 10000;  // cents
// Weekly hours and weeks a month: at most what their fields show (99,999), in thousandths.
constexpr int64_t hoechststunden = 99999;

// The controls of the three frames, by Satzrahmen.
struct Rahmennamen {
    const char* rahmen;
    const char* ueberschrift;
    const char* text;
    const char* stufe;
    const char* option;
    int satz;  // index of `Satz` and `Monatsgehalt`
    const char* prostunde;
    const char* tabellenwert;
    const char* individuell;
};
// The frame order differs from the order of `Satz` and `Monatsgehalt`: frame 0 uses index 1, frame
// 1 index 2 and frame 2 index 0. Additions are therefore reached through `satz`, while steps,
// options and individual rates go by frame.
constexpr std::array<Rahmennamen, 3> rahmennamen = {{
    {"SSFrame8", "Label1", "Überstunden (1a und 1c)", "MStufe", "Mopt", 1, "MProStunde", "MTabellenwert", "Mindividuell"},
    {"SSFrame10", "Label9", "Mehrarbeit (1b)", "RStufe", "Ropt", 2, "RProStunde", "RTabellenwert", "Rindividuell"},
    {"SSFrame11", "Label16", "Zeit- zuschläge", "EStufe", "Zopt", 0, "ProStunde", "Tabellenwert", "Individuell"},
}};

// The regulation texts beside the frames, by Satzrahmen.
struct Hinweisnamen {
    const char* ueberschrift;
    const char* ueberschrifttext;
    const char* text;
    const char* knopf;
    const char* knopftext;
};
constexpr std::array<Hinweisnamen, 3> hinweisnamen = {{
    {"Label20", "Überstunden, Arbeit in der Rufbereitschaft", "Label25", "Überstundenlink", "Überstunden"},
    {"Label21", "Mehrarbeit, Quote aus Rufbereitschaft", "Label24", "Mehrarbeitlink", "Mehrarbeit"},
    {"Label22", "Zeitzuschläge", "Hinweis", "Zeitzuschlaglink", "Zeitzuschlag"},
}};

// What the panel works with while the window is loaded; the choices go to the master record
// only with "Auswahl übernehmen".
struct Panelstand {
    bool programmaenderung = false;  // the panel fills itself: its handlers neither compute nor refill
    // The group the panel calculates for. It starts as the case's and may be changed in the list
    // without altering the case.
    int16_t satzgruppe = 0;
    std::array<int16_t, 3> satzstufen{};    // by Satzrahmen
    std::array<bool, 3> stufegewaehlt{};    // a step of the frame is marked
    bool stundenvomfall = false;            // the next fill takes the hours from the case
    std::array<int32_t, 3> satzzusaetze{};  // by `Satz` index: time allowances, overtime, extra work
    std::array<int16_t, 3> satzarten{};     // by Satzrahmen
    // In cents, as taken from the field.
    std::array<int32_t, 3> satzindividuell{};
    int32_t satzwochenstunden = 0, satzwochen = 0;
    std::array<int32_t, tarifspalten> tabellenzeile{};  // the panel's own row: the case's stays untouched
    std::array<std::string, 3> seiten;                  // pages of the link buttons
    // Callbacks supplied by the surrounding window; either may be empty and is tested before it is
    // called.
    Satzanschluss anschluss;
};
Panelstand panel;

Formular& fenster() { return formular(fenstername); }
Steuerelement& el(std::string_view name, int index = -1) { return fenster().steuer(name, index); }

// Rounds after scaling, since a decimal such as 4.348 has no exact binary form and plain
// truncation could end one unit too low.
int32_t ganzzahl(double x, double faktor) { return static_cast<int32_t>(rundengerade(x * faktor)); }

// Writes in the control's own format, so the format must have been set before.
void feldsetzen(Steuerelement& s, double w) { s.textsetzen(zahlformatieren(w, s.format())); }

// Tells whether the case has stored choices. A mark above 1 is not accepted and is reset to 0 in
// the record on the way.
bool gespeichert() {
    if (stammsatz.satzgespeichert > 1) stammsatz.satzgespeichert = 0;
    return stammsatz.satzgespeichert > 0;
}

// Table amount of a step in euros; a step outside the fifteen counts as 0.
double tabellenbetrag(int stufe) {
    return stufe >= 0 && stufe < stufen ? panel.tabellenzeile[static_cast<size_t>(stufe)] / 100.0 : 0.0;
}

// ---------------------------------------------------------------- the row of the pay table

// The case's row of the chosen month's table for the panel's group: only an existing table is
// read, and a missing one gives an empty row.
std::array<int32_t, tarifspalten> tabellenzeilelesen() {
    // With nothing selected the list index is -1; it is raised to 0, the first entry.
    const int wahl = satzmonatswahl(Fallkopf[20], 22200 + std::max(0, el("Combo1").listenindex()));
    const Tabellenmonat t = satztabellenmonat(arbeitsjahr, wahl);
    const int16_t fallgruppe = Fallkopf[5];
    // The record number is determined without arguments, so the panel's group is put into the case
    // head for this one call and the case's own group goes back straight after it.
    Fallkopf[5] = panel.satzgruppe;
    const int32_t nummer = tarifsatznummerermitteln();
    Fallkopf[5] = fallgruppe;
    std::array<int32_t, tarifspalten> zeile{};
    const std::filesystem::path pfad = tarifdateipfad(t.jahr, t.monat);
    std::error_code ec;
    // Without a record number or a file the row stays all zeros, and the panel then shows no
    // steps. The error code variant of the check keeps a file system error from throwing.
    if (nummer <= 0 || !std::filesystem::exists(pfad, ec)) return zeile;
    try {
        Satzdatei datei(pfad, tarifsatzlaenge);
        std::array<std::byte, tarifsatzlaenge> roh{};
        datei.lesen(static_cast<size_t>(nummer), roh);
        const Tarifsatz satz = tarifsatzdekodieren(roh);
        // An implausible record is treated like a missing one. The row is assigned last, so a read
        // error also leaves it at zeros, after its message.
        if (tarifsatzglaubhaft(satz)) zeile = tarifzeileuebernehmen(satz.betraege);
    } catch (const Dateifehler& fehler) {
        meldung(fehler.what(), titel);
    }
    return zeile;
}

// The step names of a pay group: the case's own list for its group; for another group the list
// is built as for the case beside the sheet, which keeps its rows.
std::vector<std::string> stufennamen(int gruppe) {
    if (gruppe == Fallkopf[5]) return auswahllisten[7];
    // The group is changed in a copy of the head, so nothing has to be restored.
    auto kopf = Fallkopf;
    kopf[5] = static_cast<int16_t>(gruppe);
    return stufenlistefuer(kopf);
}

// ---------------------------------------------------------------- rates

void stufemarkieren(int r, int stufe) {
    // This flag tells a deliberately chosen step 0 from a frame without any choice; refills set
    // salaries only for frames that carry it.
    panel.stufegewaehlt[static_cast<size_t>(r)] = true;
    for (int i = 0; i < stufen; ++i)
        el(rahmennamen[static_cast<size_t>(r)].stufe, i).hintergrundfarbesetzen(i == stufe ? gelb : systemfarbe_knopfflaeche);
}

// The frame's table step plus its addition: 3000.00 and 50.00 show 3050.00. `saetzeberechnen`
// later reads the salary back from this field, so it has to be set first.
void gehaltsetzen(int r, int stufe) {
    const int k = rahmennamen[static_cast<size_t>(r)].satz;
    feldsetzen(el("Monatsgehalt", k), tabellenbetrag(stufe) + panel.satzzusaetze[static_cast<size_t>(k)] / 100.0);
}

void saetzeberechnen();

// A step of a frame chosen, as by a click on its button.
void stufewaehlen(int r, int stufe) {
    // Works both for a click and for a programmed choice: the former flag decides at the end. A
    // click computes the rates at once; during a fill the caller computes after everything is set.
    stufemarkieren(r, stufe);
    panel.satzstufen[static_cast<size_t>(r)] = static_cast<int16_t>(stufe);
    const bool alt = panel.programmaenderung;
    panel.programmaenderung = true;
    gehaltsetzen(r, stufe);
    panel.programmaenderung = alt;
    if (!panel.programmaenderung) saetzeberechnen();
}

// The computed and the table's rate of each frame, from the salary and the hours of a month.
void saetzeberechnen() {
    // The hours as taken, not as typed.
    const double stunden = panel.satzwochen / 1000.0 * (panel.satzwochenstunden / 100000.0);
    const bool alt = panel.programmaenderung;
    panel.programmaenderung = true;
    // 39.5 hours a week at 4.348 weeks show 171.746 hours a month.
    feldsetzen(el("proMonat"), stunden);
    panel.programmaenderung = alt;
    for (size_t r = 0; r < 3; ++r) {
        const Rahmennamen& n = rahmennamen[r];
        // The salary is taken from the field in whole cents, so what is divided is exactly what
        // the user sees.
        const int64_t gehalt = rundengerade(el("Monatsgehalt", n.satz).wert() * 100);
        feldsetzen(el(n.prostunde), static_cast<double>(gehaltsstundensatz(gehalt, stunden)) / 100.0);
        // Entry 26 of the row is the table's own hourly rate in cents, the same for the three
        // frames.
        feldsetzen(el(n.tabellenwert), panel.tabellenzeile[26] / 100.0);
    }
    el("Label7").beschriftungsetzen("Gehalt / " + el("proMonat").text() + " Stunden = ");
}

void optionfaerben(int r, int art) {
    const Rahmennamen& n = rahmennamen[static_cast<size_t>(r)];
    const char* felder[3] = {n.prostunde, n.tabellenwert, n.individuell};
    for (int i = 0; i < 3; ++i) el(felder[i]).hintergrundfarbesetzen(i == art ? gruen : weiss);
}

// An option already set is coloured and recorded here. For one not yet set only its value changes;
// colour and `satzarten` then come from the click handler attached in `rahmenanlegen`, which does
// the same two steps.
void optionwaehlen(int r, int art) {
    Steuerelement& o = el(rahmennamen[static_cast<size_t>(r)].option, art);
    if (o.wert() != 0) {
        optionfaerben(r, art);
        panel.satzarten[static_cast<size_t>(r)] = static_cast<int16_t>(art);
    } else {
        o.wertsetzen(1);
    }
}

// ---------------------------------------------------------------- regulation texts

void hinweiseleeren() {
    // For schemes without a table row: the buttons get their general captions back, and the
    // emptied pages make a click on them do nothing.
    for (const Hinweisnamen& h : hinweisnamen) {
        el(h.text).beschriftungsetzen("");
        el(h.knopf).beschriftungsetzen(h.knopftext);
        el(h.knopf).sichtbarsetzen(true);
    }
    panel.seiten = {};
}

void hinweisezeigen() {
    // Depends on the group chosen in the panel, so it is repeated after a change of group.
    const auto hinweise = vorschrifthinweise(Fallkopf[4], panel.satzgruppe);
    for (size_t r = 0; r < 3; ++r) {
        const Hinweisnamen& h = hinweisnamen[r];
        el(h.text).beschriftungsetzen(hinweise[r].text);
        el(h.knopf).beschriftungsetzen(hinweise[r].knopf);
        // A rate without a regulation of its own has no button to press.
        el(h.knopf).sichtbarsetzen(!hinweise[r].seite.empty());
        // Kept for the button's handler, which looks up the page when it is clicked.
        panel.seiten[r] = hinweise[r].seite;
    }
}

// ---------------------------------------------------------------- filling

void stufenverbergen() {
    // Clears the former group's buttons first, since the new row may have fewer steps and the fill
    // only shows those with an amount.
    for (const Rahmennamen& n : rahmennamen)
        for (int i = 0; i < stufen; ++i) {
            el(n.stufe, i).sichtbarsetzen(false);
            el(n.stufe, i).beschriftungsetzen("");
        }
    for (int i = 0; i < stufen; ++i) el("AStufe", i).sichtbarsetzen(false);
}

// Reads the row and fills the panel. `vorwaehlen`: the steps start from the case's again (a new
// opening, group or month); a changed component keeps the steps the user marked.
void stundensatzkalkulieren(bool vorwaehlen) {
    const int schema = Fallkopf[4];
    stufenverbergen();
    // These three schemes get an empty row: no steps are offered and no record is read.
    if (schema >= 25 && schema <= 27) {
        panel.tabellenzeile = {};
        hinweiseleeren();
    } else {
        // The row has to be in place before any salary is set, because `gehaltsetzen` reads its
        // amounts.
        panel.tabellenzeile = tabellenzeilelesen();
        const std::vector<std::string> namen = stufennamen(panel.satzgruppe);
        for (int i = 0; i < stufen; ++i) {
            const int32_t betrag = panel.tabellenzeile[static_cast<size_t>(i)];
            // A step without an amount does not exist in this group and stays hidden in the three
            // frames and in the name column.
            if (betrag <= 0) continue;
            for (const Rahmennamen& n : rahmennamen) {
                el(n.stufe, i).beschriftungsetzen(zahlformatieren(betrag / 100.0, "##,##0.00"));
                el(n.stufe, i).sichtbarsetzen(true);
            }
            // The name list can be shorter than the row; the step is then shown without a name.
            el("AStufe", i).beschriftungsetzen(static_cast<size_t>(i) < namen.size() ? trimmen(namen[static_cast<size_t>(i)]) : "");
            el("AStufe", i).sichtbarsetzen(true);
        }
        hinweisezeigen();
        const bool alt = panel.programmaenderung;
        panel.programmaenderung = true;
        // Stored choices or a changed addition keep the marked steps, and only their salaries are
        // set anew from the current row. Otherwise the steps are proposed from scheme, group and
        // the case's step.
        if (gespeichert() || !vorwaehlen) {
            for (int r = 0; r < 3; ++r)
                if (panel.stufegewaehlt[static_cast<size_t>(r)]) gehaltsetzen(r, panel.satzstufen[static_cast<size_t>(r)]);
        } else {
            const Stufenvorwahl v = satzstufenvorwaehlen(schema, panel.satzgruppe, Fallkopf[7]);
            for (int r = 0; r < 3; ++r) {
                const int stufe = v.stufe[static_cast<size_t>(r)];
                // A negative proposal means no step for this frame; its salary and mark stay as
                // they were.
                if (stufe < 0) continue;
                panel.satzstufen[static_cast<size_t>(r)] = static_cast<int16_t>(stufe);
                gehaltsetzen(r, stufe);
                stufemarkieren(r, stufe);
            }
        }
        panel.programmaenderung = alt;
    }
    // The hours come from the case when the panel opens without stored choices; after that they
    // are the user's, and a refill for another group or component keeps them.
    const bool alt = panel.programmaenderung;
    panel.programmaenderung = true;
    // Used once per opening: the flag is cleared here, so a later change of group does not
    // overwrite hours the user has typed.
    if (panel.stundenvomfall) {
        panel.satzwochenstunden = Rechenspalte[0];
        panel.satzwochen = 4348;
        panel.stundenvomfall = false;
    }
    // Three decimals are shown: hours of 39.12345 appear as 39.123 and are then kept as 3912300,
    // so the calculation agrees with the display.
    feldsetzen(el("Arbeitsstunden"), panel.satzwochenstunden / 100000.0);
    feldsetzen(el("Wochen"), panel.satzwochen / 1000.0);
    // Kept as the fields show them.
    panel.satzwochenstunden = ganzzahl(el("Arbeitsstunden").wert(), 100000);
    panel.satzwochen = ganzzahl(el("Wochen").wert(), 1000);
    panel.programmaenderung = alt;
    // Comes last because it needs the salaries and the hours of this fill.
    saetzeberechnen();
}

// The choices of the case's master record, as the user left them.
void auswahlwiederherstellen() {
    // Runs as part of opening, before the table row is read. Values out of range are corrected in
    // the master record in memory as well, since the loops work on references to its fields.
    panel.programmaenderung = true;
    Steuerelement& gruppen = el("Gruppenbezeichnung");
    // A stored group that the list does not contain is passed over, and the case's group set by
    // the opening stays.
    if (stammsatz.satzgruppe >= 0 && static_cast<size_t>(stammsatz.satzgruppe) < gruppen.listenanzahl()) {
        gruppen.listenindexsetzen(stammsatz.satzgruppe);
        panel.satzgruppe = stammsatz.satzgruppe;
    }
    for (size_t r = 0; r < 3; ++r) {
        int16_t& stufe = stammsatz.satzstufen[r];
        if (stufe < 0 || stufe >= stufen) stufe = 0;
        // With the flag set this marks the step without computing. The salary it writes is
        // provisional: the additions follow below and the row is read afterwards, and
        // `stundensatzkalkulieren` sets it again.
        stufewaehlen(static_cast<int>(r), stufe);
    }
    for (size_t r = 0; r < 3; ++r) optionwaehlen(static_cast<int>(r), std::clamp<int>(stammsatz.satzarten[r], 0, 2));
    for (size_t r = 0; r < 3; ++r) {
        int32_t& satz = stammsatz.satzindividuell[r];
        // Anything negative or above 10000 cents, that is 100.00 euros, becomes 0; 10000 itself is
        // kept.
        if (satz > hoechstbetrag || satz < 0) satz = 0;
        feldsetzen(el(rahmennamen[r].individuell), satz / 100.0);
        panel.satzindividuell[r] = satz;
    }
    // This loop runs by `Satz` index, unlike the ones above, which run by frame.
    for (size_t k = 0; k < 3; ++k) {
        int32_t& zusatz = stammsatz.satzzusaetze[k];
        if (zusatz > hoechstbetrag || zusatz < 0) zusatz = 0;
        feldsetzen(el("Satz", static_cast<int>(k)), zusatz / 100.0);
        panel.satzzusaetze[k] = zusatz;
    }
    // Stored hours take the place of the case's; the opening does not ask for the latter in this
    // case.
    panel.satzwochenstunden = stammsatz.satzwochenstunden;
    panel.satzwochen = stammsatz.satzwochen;
    panel.programmaenderung = false;
}

// ---------------------------------------------------------------- buttons

void auswahluebernehmen() {
    // A failed check ends the transfer before any field or the record has been changed.
    if (panel.anschluss.bindungpruefen && !panel.anschluss.bindungpruefen()) return;
    // The rate in force for a frame, in euros. An individual rate comes from the value last taken,
    // not from the text in its field; the other two are read from their locked fields.
    auto gewaehlt = [](int r) -> double {
        const Rahmennamen& n = rahmennamen[static_cast<size_t>(r)];
        const int art = panel.satzarten[static_cast<size_t>(r)];
        if (art == 2) return panel.satzindividuell[static_cast<size_t>(r)] / 100.0;
        return el(art == 0 ? n.prostunde : n.tabellenwert).wert();
    };
    const double ueberstunden = gewaehlt(ueberstundenrahmen), mehrarbeit = gewaehlt(mehrarbeitsrahmen),
                 zeit = gewaehlt(zeitzuschlagsrahmen);
    // One rate per frame, but the overtime rate supplies two fields of the window, 0 and 10.
    feldsetzen(el("Stunden", 19), zeit);
    feldsetzen(el("Prozent", 0), ueberstunden);
    feldsetzen(el("Prozent", 10), ueberstunden);
    feldsetzen(el("Prozent", 16), mehrarbeit);
    el("Satzberechnung").sichtbarsetzen(false);
    el("Vorgabewe").sichtbarsetzen(true);
    el("Berechnungaufrufen").sichtbarsetzen(true);
    // Called once the new rates stand in their fields, so the window calculates with them.
    if (panel.anschluss.neuberechnen) panel.anschluss.neuberechnen();
    // From here on the working values become the case's stored choices.
    stammsatz.satzgruppe = panel.satzgruppe;
    stammsatz.satzstufen = panel.satzstufen;
    stammsatz.satzzusaetze = panel.satzzusaetze;
    stammsatz.satzarten = panel.satzarten;
    stammsatz.satzindividuell = panel.satzindividuell;
    stammsatz.satzwochenstunden = panel.satzwochenstunden;
    stammsatz.satzwochen = panel.satzwochen;
    // Makes the next opening restore these choices instead of proposing steps and hours from the
    // case.
    stammsatz.satzgespeichert = 1;
    // Kept at once: the choices outlive the window also when no transfer follows.
    dienstaufrufen(rechendienste.stammsatzspeichern);
}

void panelschliessen() {
    // Leaves the rate fields and the master record alone; the window just returns to its normal
    // view.
    el("Satzberechnung").sichtbarsetzen(false);
    el("Vorgabewe").sichtbarsetzen(true);
    el("Berechnungaufrufen").sichtbarsetzen(true);
}

// The panel's typed amounts and hours are taken by the sheet's number rules and messages, on
// Enter or when the field is left; a refused text leaves the value taken before. True when a new
// value was taken.
bool annehmen(Steuerelement& s, int64_t& wert, int64_t skala, int64_t hoechst) {
    // `wert` counts in units of 1/`skala`, cents for amounts and thousandths for hours. The flag
    // blocks a second call while the field is being taken, for instance when rewriting it or a
    // message makes it lose the focus.
    if (panel.programmaenderung) return false;
    const int64_t vorher = wert;
    panel.programmaenderung = true;
    const bool genommen = fensterzahlannehmen(s, wert, skala, hoechst);
    panel.programmaenderung = false;
    // An accepted but unchanged value yields false, which spares the callers a needless refill.
    return genommen && wert != vorher;
}

template <typename Nehmen>
void annehmend(Steuerelement& feld, Nehmen nehmen) {
    // Enter and leaving the field run the same function. Leaving after Enter finds the value
    // unchanged and triggers no second calculation.
    feld.beiTastendruck([nehmen](Steuerelement& s, int& zeichen) {
        if (zeichen == taste::eingabe) nehmen(s);
    });
    feld.beiFokusverlust(nehmen);
}

// ---------------------------------------------------------------- design

Steuerelement& anlegen(Formular& f, Steuerart art, std::string_view name, int index, int32_t x, int32_t y, int32_t b, int32_t h,
                       Steuerelement* in, std::string_view text = {}) {
    // Creates a control and places it in its container; the coordinates count from that container,
    // not from the window.
    Steuerelement& s = steuerelementanlegen(f, art, name, index, x, y, b, h, text);
    s.behaeltersetzen(in);
    return s;
}

Steuerelement& text(Formular& f, std::string_view name, int index, int32_t x, int32_t y, int32_t b, int32_t h, Steuerelement* in,
                    std::string_view t = {}) {
    Steuerelement& s = anlegen(f, Steuerart::beschriftung, name, index, x, y, b, h, in, t);
    s.transparentsetzen(true);
    // Labels higher than one line wrap; the single-line ones are 225 or 255 high and do not.
    s.wortumbruchsetzen(h > 300);
    return s;
}

Steuerelement& betrag(Formular& f, std::string_view name, int index, int32_t x, int32_t y, int32_t b, const char* format,
                      Steuerelement* in) {
    Steuerelement& s = anlegen(f, Steuerart::betragsfeld, name, index, x, y, b, 285, in);
    // Set here because `feldsetzen` formats every amount with it.
    s.formatsetzen(format);
    s.ausrichtungsetzen(1);
    s.hintergrundfarbesetzen(weiss);
    return s;
}

// Rows of the frames (inside a frame) and columns of the panel (twips).
constexpr int32_t rahmenoben = 540, stufenoben = 660, stufenhoehe = 240, satzy = 4420, gehalty = 4900, prostundey = 5330,
                  tabelley = 5680, individuelly = 6030, rahmenhoehe = 6450;
// The frames are 1200 wide and 1250 apart; the third starts at 3060 + 2 x 1250 = 5560 and ends at
// 6760, before the right column at 6900.
constexpr int32_t beschriftungx = 120, beschriftungbreite = 2880, rahmenx = 3060, rahmenbreite = 1200, rahmenabstand = 1250,
                  rechtsx = 6900, rechtsbreite = 3960;

void rahmenanlegen(Formular& f, Steuerelement* tafel, int r) {
    // The handlers below capture the frame number by value, since they run long after this call
    // has returned.
    const Rahmennamen& n = rahmennamen[static_cast<size_t>(r)];
    Steuerelement& rahmen =
        anlegen(f, Steuerart::rahmen, n.rahmen, -1, rahmenx + r * rahmenabstand, rahmenoben, rahmenbreite, rahmenhoehe, tafel);
    Steuerelement& kopf = text(f, n.ueberschrift, -1, 60, 180, rahmenbreite - 120, 420, &rahmen, n.text);
    kopf.ausrichtungsetzen(2);
    kopf.fettsetzen(true);
    for (int i = 0; i < stufen; ++i) {
        Steuerelement& k = anlegen(f, Steuerart::knopf, n.stufe, i, 120, stufenoben + i * stufenhoehe, rahmenbreite - 240, stufenhoehe,
                                   &rahmen);
        k.sichtbarsetzen(false);
        // The button's index is the step, and with it the position in the table row.
        k.beiKlick([r](Steuerelement& s) { stufewaehlen(r, s.index()); });
    }
    Steuerelement& satz = betrag(f, "Satz", n.satz, 120, satzy, rahmenbreite - 240, "##,##0.00", &rahmen);
    satz.hinweistextsetzen("Weitere Gehaltsbestandteile in Euro, die zum Tabellenentgelt hinzukommen.");
    annehmend(satz, [](Steuerelement& s) {
        // The control's index is already the `Satz` index, so no translation from the frame is
        // needed.
        int32_t& zusatz = panel.satzzusaetze[static_cast<size_t>(s.index())];
        int64_t cent = zusatz;
        if (!annehmen(s, cent, 100, hoechstbetrag)) return;
        zusatz = static_cast<int32_t>(cent);
        // A new addition changes the salary, not the choice of step, so the steps are kept.
        stundensatzkalkulieren(false);
    });
    feldsetzen(satz, 0);
    Steuerelement& gehalt = betrag(f, "Monatsgehalt", n.satz, 120, gehalty, rahmenbreite - 240, "##,##0.00", &rahmen);
    feldsetzen(gehalt, 0);
    gehalt.gesperrtsetzen(true);
    gehalt.tabstopsetzen(false);
    // The salary is computed, so a click on it leads to the addition beneath which the user can
    // change it.
    gehalt.beiMausab([](Steuerelement& s, const Mausdaten&) { el("Satz", s.index()).fokussetzen(); });
    const char* felder[3] = {n.prostunde, n.tabellenwert, n.individuell};
    const int32_t zeilen[3] = {prostundey, tabelley, individuelly};
    for (int art = 0; art < 3; ++art) {
        Steuerelement& o = anlegen(f, Steuerart::optionsknopf, n.option, art, 60, zeilen[art], 240, 255, &rahmen);
        // Also completes `optionwaehlen` when that function switches an option on.
        o.beiKlick([r, art](Steuerelement&) {
            optionfaerben(r, art);
            panel.satzarten[static_cast<size_t>(r)] = static_cast<int16_t>(art);
        });
        Steuerelement& feld = betrag(f, felder[art], -1, 330, zeilen[art] - 15, rahmenbreite - 420, "##0.00", &rahmen);
        feldsetzen(feld, 0);
        if (art < 2) {
            // A computed rate takes no input: the focus goes on to its option.
            feld.gesperrtsetzen(true);
            feld.tabstopsetzen(false);
            feld.beiFokuserhalt([r, art](Steuerelement&) { el(rahmennamen[static_cast<size_t>(r)].option, art).fokussetzen(); });
        } else {
            feld.beiFokuserhalt([r](Steuerelement&) {
                // Entering the field already chooses the individual rate; the flag keeps the
                // panel's own filling from doing so.
                if (!panel.programmaenderung) optionwaehlen(r, 2);
            });
            annehmend(feld, [r](Steuerelement& s) {
                int32_t& satz = panel.satzindividuell[static_cast<size_t>(r)];
                int64_t cent = satz;
                if (panel.programmaenderung) return;
                // The result is not needed: even an unchanged or refused entry means that the user
                // wants the individual rate, so the option is chosen in any case. A refused text
                // leaves `cent` at the former value.
                annehmen(s, cent, 100, hoechstbetrag);
                satz = static_cast<int32_t>(cent);
                optionwaehlen(r, 2);
            });
        }
    }
    // Matches the fresh panel state, in which `satzarten` is 0 for the three frames.
    optionfaerben(r, 0);
}

}  // namespace

void satzberechnungentwerfen(Formular& f, Satzanschluss anschluss) {
    // Starts from a clean state; the callbacks must be moved in afterwards or they would be wiped.
    panel = {};
    panel.anschluss = std::move(anschluss);
    // The design's own values start nothing.
    panel.programmaenderung = true;
    Steuerelement& knopf = steuerelementanlegen(f, Steuerart::knopf, "Berechnungaufrufen", -1, 7440, 60, 1780, 285,
                                                "Stundensätze festlegen");
    knopf.hinweistextsetzen("Berechnet die Stundensätze aus der Entgelttabelle oder legt sie individuell fest.");
    knopf.sichtbarsetzen(false);
    knopf.beiKlick([](Steuerelement&) { satzberechnungoeffnen(); });

    Steuerelement& tafel = steuerelementanlegen(f, Steuerart::tafel, "Satzberechnung", -1, 0, 0, 10920, 8160);
    // Hidden until `satzberechnungoeffnen` shows it over the window.
    tafel.sichtbarsetzen(false);
    Steuerelement* t = &tafel;
    text(f, "Label17", -1, beschriftungx, 150, 2860, 255, t, "Berechnung de Stundensätze für").fettsetzen(true);
    text(f, "Tarifgebiet", -1, rahmenx, 150, rechtsx - rahmenx - 100, 255, t).fettsetzen(true);
    Steuerelement& gruppen = anlegen(f, Steuerart::auswahlliste, "Gruppenbezeichnung", -1, rechtsx, 105, rechtsbreite, 315, t);
    gruppen.beiKlick([](Steuerelement& s) {
        // Clearing the list or a group outside it gives -1, which must not become the panel's
        // group. A programmed selection still sets the group but leaves the refill to the opening.
        if (s.listenindex() < 0) return;
        panel.satzgruppe = static_cast<int16_t>(s.listenindex());
        if (!panel.programmaenderung) stundensatzkalkulieren(true);
    });

    // Step names on the left, in line with the step buttons of the frames; the row captions below.
    for (int i = 0; i < stufen; ++i)
        text(f, "AStufe", i, beschriftungx, rahmenoben + stufenoben + i * stufenhoehe + 15, beschriftungbreite, 225, t).sichtbarsetzen(false);
    text(f, "zusatz", -1, beschriftungx, rahmenoben + satzy - 100, beschriftungbreite, 480, t,
         "Zusätzlich zu berücksichtigende Gehaltsbestandteile");
    text(f, "massgabe", -1, beschriftungx, rahmenoben + gehalty + 15, beschriftungbreite, 255, t, "Maßgebliches Gehalt");
    text(f, "Label7", -1, beschriftungx, rahmenoben + prostundey, beschriftungbreite, 255, t, "Gehalt / Stunden = ");
    text(f, "Label15", -1, beschriftungx, rahmenoben + tabelley, beschriftungbreite, 255, t, "Hinterlegter Stundensatz");
    text(f, "Label18", -1, beschriftungx, rahmenoben + individuelly, beschriftungbreite, 255, t, "Individueller Stundensatz");
    for (int r = 0; r < 3; ++r) rahmenanlegen(f, t, r);

    // The regulations on the right.
    text(f, "Label19", -1, rechtsx, rahmenoben, rechtsbreite, 255, t, "Berechnungsvorschriften").fettsetzen(true);
    for (size_t r = 0; r < 3; ++r) {
        const Hinweisnamen& h = hinweisnamen[r];
        // The blocks begin at 840, 2400 and 3960. The button ends 1240 + 285 = 1525 below the
        // start, within the spacing of 1560.
        const int32_t y = 840 + static_cast<int32_t>(r) * 1560;
        text(f, h.ueberschrift, -1, rechtsx, y, rechtsbreite, 255, t, h.ueberschrifttext).fettsetzen(true);
        text(f, h.text, -1, rechtsx, y + 270, rechtsbreite, 960, t);
        Steuerelement& link = anlegen(f, Steuerart::knopf, h.knopf, -1, rechtsx, y + 1240, 3000, 285, t, h.knopftext);
        link.hinweistextsetzen("Öffnet die Vorschrift im Internet.");
        link.beiKlick([r](Steuerelement&) {
            // Checked at the click, because the page changes with group and scheme.
            if (panel.seiten[r].empty()) return;
            befehlausfuehren(hauptdienste.regelungsseiteoeffnen, "Internetseite", panel.seiten[r]);
        });
    }

    // The hours of a month.
    const int32_t stundeny = 5560, feldx = rechtsx + 1400, einheitx = rechtsx + 2360;
    text(f, "Label26", -1, rechtsx, stundeny, rechtsbreite, 255, t, "Stunden im Monat").fettsetzen(true);
    text(f, "Stundenlabel", -1, rechtsx, stundeny + 270, rechtsbreite, 450, t,
         "Das massgebliche Monatsgehalt wird bezahlt für eine regelmäßige wöchentliche");
    text(f, "Label8", -1, rechtsx, stundeny + 780, 1350, 255, t, "Arbeitszeit von");
    // Typed hours count once taken; the panel's own fill sets the kept values itself.
    annehmend(betrag(f, "Arbeitsstunden", -1, feldx, stundeny + 750, 900, "#0.000", t), [](Steuerelement& s) {
        // Converts hundred-thousandths to the field's thousandths, 3950000 to 39500, and back
        // after taking. The largest entry, 99999, becomes 9999900 and fits the 32-bit field.
        int64_t tausendstel = std::llround(panel.satzwochenstunden / 100.0);
        if (!annehmen(s, tausendstel, 1000, hoechststunden)) return;
        panel.satzwochenstunden = static_cast<int32_t>(tausendstel * 100);
        saetzeberechnen();
    });
    text(f, "Label6", -1, einheitx, stundeny + 780, 1500, 255, t, "Stunden.");
    text(f, "Label3", -1, rechtsx, stundeny + 1110, 1350, 255, t, "Bei durchschnittl.");
    annehmend(betrag(f, "Wochen", -1, feldx, stundeny + 1080, 900, "#0.000", t), [](Steuerelement& s) {
        // Weeks are already kept in thousandths and need no conversion.
        int64_t tausendstel = panel.satzwochen;
        if (!annehmen(s, tausendstel, 1000, hoechststunden)) return;
        panel.satzwochen = static_cast<int32_t>(tausendstel);
        saetzeberechnen();
    });
    text(f, "Label14", -1, einheitx, stundeny + 1110, 1600, 255, t, "Wochen pro Monat");
    text(f, "Label5", -1, rechtsx, stundeny + 1440, 1350, 255, t, "ergeben sich");
    Steuerelement& promonat = betrag(f, "proMonat", -1, feldx, stundeny + 1410, 900, "##0.000", t);
    promonat.gesperrtsetzen(true);
    promonat.tabstopsetzen(false);
    text(f, "Label27", -1, einheitx, stundeny + 1440, 1600, 255, t, "Stunden pro Monat");

    Steuerelement& ok = anlegen(f, Steuerart::knopf, "SSCommand7", -1, rechtsx, 7420, 1900, 400, t, "Auswahl übernehmen");
    ok.hinweistextsetzen("Übernimmt die gewählten Stundensätze in den Assistenten und merkt sich die Auswahl für diesen Fall.");
    ok.beiKlick([](Steuerelement&) { auswahluebernehmen(); });
    Steuerelement& zu = anlegen(f, Steuerart::knopf, "SSCommand9", -1, rechtsx + 2060, 7420, 1900, 400, t, "          Schließen  ");
    zu.hinweistextsetzen("Schließt diese Berechnung, ohne etwas zu übernehmen.");
    zu.beiKlick([](Steuerelement&) { panelschliessen(); });
    // From here on the handlers react to the user.
    panel.programmaenderung = false;
}

void satzberechnungoeffnen() {
    Steuerelement& tafel = el("Satzberechnung");
    tafel.obensetzen(0);
    tafel.sichtbarsetzen(true);
    // Holds until the controls are prepared, so that the panel is filled once, by the call at the
    // end, and not at each step.
    panel.programmaenderung = true;
    el("Vorgabewe").sichtbarsetzen(false);
    el("Berechnungaufrufen").sichtbarsetzen(false);
    el("Calculator").sichtbarsetzen(false);
    el("Tarifgebiet").beschriftungsetzen(trimmen(auswahlknopftext(4)));
    Steuerelement& gruppen = el("Gruppenbezeichnung");
    gruppen.listeleeren();
    const auto& liste = auswahllisten[5];
    // Stops at the first blank entry and after 24, which keeps the list index equal to the group
    // number.
    for (size_t i = 0; i < liste.size() && i < 24 && !trimmen(liste[i]).empty(); ++i) gruppen.eintraghinzufuegen(trimmen(liste[i]));
    // A group beyond the list is still the case's: its rows are read, only the list shows none.
    panel.satzgruppe = Fallkopf[5];
    // Marks from an earlier opening must not count for this case.
    panel.stufegewaehlt = {};
    if (Fallkopf[5] >= 0 && static_cast<size_t>(Fallkopf[5]) < gruppen.listenanzahl()) gruppen.listenindexsetzen(Fallkopf[5]);
    // Stored choices bring their own hours; without them the fill takes the hours from the case.
    if (gespeichert()) auswahlwiederherstellen();
    else panel.stundenvomfall = true;
    panel.programmaenderung = false;
    // Passing true proposes steps for a case without stored choices; with stored ones the restored
    // steps are kept.
    stundensatzkalkulieren(true);
}

// Sets the same kind of rate in the three frames: 0 computed, 1 from the table, 2 individual.
void satzartenwaehlen(int art) {
    const bool alt = panel.programmaenderung;
    panel.programmaenderung = true;
    for (int r = 0; r < 3; ++r) optionwaehlen(r, art);
    panel.programmaenderung = alt;
}

// The order matters: the control is looked up only when the window is loaded.
bool satzberechnungsichtbar() { return formulargeladen(fenstername) && el("Satzberechnung").sichtbar(); }

// Puts a rate given in cents into a frame, in the field and in the panel state alike, so that a
// later transfer uses it. A frame number outside 0 to 2 is ignored; with `waehlen` false the
// chosen option stays.
void satzindividuellzeigen(int rahmen, int64_t cent, bool waehlen) {
    if (rahmen < 0 || rahmen > 2) return;
    const bool alt = panel.programmaenderung;
    panel.programmaenderung = true;
    feldsetzen(el(rahmennamen[static_cast<size_t>(rahmen)].individuell), static_cast<double>(cent) / 100.0);
    panel.satzindividuell[static_cast<size_t>(rahmen)] = static_cast<int32_t>(cent);
    if (waehlen) optionwaehlen(rahmen, 2);
    panel.programmaenderung = alt;
}

}  // namespace soldara
