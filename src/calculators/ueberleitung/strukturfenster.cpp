/*
 * Lets the user choose a case's status at the transfer and shows the compensation that follows
 * from it. The option handlers write into the shared `stand` and end in `berechnen`, mostly by way
 * of `neu`, which first refreshes the captions. `berechnen` paints the admissible options white
 * and then reads those colours back to decide how a choice is marked, so the controls carry state
 * as well. Opening runs `laden`, which fills the case list; picking a case runs `fallzeigen`.
 * Saving and printing start from the same `stand` and the visible controls.
 */
#include "calculators/ueberleitung/strukturfenster.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "calculators/ueberleitung/strukturausgleich.h"
#include "calculators/ueberleitung/strukturdruck.h"
#include "common/arbeitsstand.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/hauptdienste.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"
#include "tables/fensterbau.h"

namespace soldara {

namespace {

constexpr const char* fenstername = "Struktur";
constexpr const char* titel = "Strukturausgleich";
// The numbers are written blue, green, red from the high byte down, so `rot` is 0x0000FF. `weiss`
// is more than a colour: `berechnen` takes it as the sign of an admissible option.
constexpr int32_t weiss = rgbfarbe(255, 255, 255), hellgrau = 0xEEEEEE, mittelgrau = 0xDDDDDD, hellgelb = 0xC0FFFF,
                  gelb = 0x00FFFF, gruen = 0x80FF80, rot = 0x0000FF, grau = 0x808080, knopfflaeche = 0xF0F0F0;

// The window keeps its own case and its own copy of that case's master record: the main
// window's record stays untouched, so closing has nothing to restore.
struct Fensterstand {
    int fall = 0;  // record number of the case shown
    // The working year and level at the time of opening, which `speichern` compares with the
    // current ones.
    int jahr = 0, ebene = 0;
    Strukturwahl wahl;
    bool gewaehlt[8]{};  // which choices carry a mark: 0 Dienst, 1 Egruppe, 2 Gebiet, 3 zuschlag, 5 Vgruppe, 6 Aufstieg, 7 SStufe
    Strukturoptionen optionen;
    // Filled on opening and emptied on closing.
    Strukturtabelle tabelle;
    // `tabellegemeldet` is not reset on closing, so the missing table is reported once per program
    // run, while `tabellefehlt` is set anew on each opening.
    bool tabellefehlt = false, tabellegemeldet = false;
    Strukturergebnis ergebnis;
    // The option, check box and list handlers return at once while this is set.
    bool intern = false;  // options being set by the window itself
};
// One instance for the single window; it outlives the window, so the next opening finds the old
// values until `laden` and `fallzeigen` replace them.
Fensterstand stand;

// The values index `stand.gewaehlt`, so they have to agree with the positions listed there.
enum Auswahl { dienst = 0, egruppe = 1, gebiet = 2, zuschlag = 3, vgruppe = 5, aufstieg = 6, sstufe = 7 };

Formular& fenster() { return formular(fenstername); }
Steuerelement& el(std::string_view name, int index = -1) { return fenster().steuer(name, index); }

// The renderer paints no ground under option buttons and check boxes: each stands on a panel of
// its own, which shows the colour of the option.
Steuerelement* grund(std::string_view name, int index) { return fenster().suchen(std::string(name) + "Grund", index); }

// Paints the option and its panel alike. Controls without a panel are allowed and just take the
// colour themselves.
void tonsetzen(std::string_view name, int index, int32_t farbe) {
    el(name, index).hintergrundfarbesetzen(farbe);
    if (Steuerelement* g = grund(name, index)) g->hintergrundfarbesetzen(farbe);
}

void zeigen(std::string_view name, int index, bool an) {
    el(name, index).sichtbarsetzen(an);
    if (Steuerelement* g = grund(name, index)) g->sichtbarsetzen(an);
}

// Apart from `weiss`, the values all come out as the same light grey, so an option is either white
// or not.
int32_t farbe(Optionsfarbe f) {
    switch (f) {
    case Optionsfarbe::weiss: return weiss;
    case Optionsfarbe::grau: return hellgrau;
    default: return hellgrau;
    }
}

// Options marked `unberuehrt` keep the colour they have. `von` skips leading slots that have no
// control, as slot 0 of `zuschlag`.
template <size_t N>
void faerben(const char* name, const std::array<Optionsfarbe, N>& farben, int von = 0) {
    for (size_t i = size_t(von); i < N; ++i)
        if (farben[i] != Optionsfarbe::unberuehrt) tonsetzen(name, int(i), farbe(farben[i]));
}

void wertsetzen(Steuerelement& e, double w) {
    // The earlier value is put back rather than false, so a call made while the flag is already
    // set does not release the handlers too soon.
    const bool vorher = stand.intern;
    stand.intern = true;
    e.wertsetzen(w);
    stand.intern = vorher;
}

// Only the chosen option of an array is on.
void markieren(const char* name, int von, int bis, int gewaehlt, bool an) {
    // With `an` false the whole array is cleared, which is how a case without a stored choice
    // starts.
    for (int i = von; i <= bis; ++i) wertsetzen(el(name, i), an && i == gewaehlt ? 1 : 0);
}

// Where the promotion options begin in their frame, below the red note.
constexpr int32_t aufstiegoben = 1900;

void optionenzeigen() {
    // The options are kept between calls because an area leaves some captions as they were; a
    // fresh object here would lose them.
    strukturoptionenbilden(stand.optionen, stand.wahl);
    const Strukturoptionen& o = stand.optionen;
    for (int i = 0; i < 20; ++i) {
        el("Vgruppe", i).beschriftungsetzen(o.vgruppe[size_t(i)]);
        zeigen("Vgruppe", i, o.vgruppesichtbar[size_t(i)]);
    }
    // Visible options are stacked without gaps: after a tall one at 1900 the next stands at 2600,
    // after a normal one at 2140. A hidden option gets a position too but does not move y on.
    int32_t y = aufstiegoben;
    for (int i = 0; i < 13; ++i) {
        Steuerelement& a = el("Aufstieg", i);
        Steuerelement& g = *grund("Aufstieg", i);
        const int32_t h = o.aufstieghoch[size_t(i)] ? 700 : 240;
        a.beschriftungsetzen(o.aufstieg[size_t(i)]);
        // The panel moves within the frame, while the option stays at 0, 0 of its panel and just
        // follows the height.
        g.lagesetzen(g.links(), y, g.breite(), h);
        a.lagesetzen(0, 0, a.breite(), h);
        zeigen("Aufstieg", i, o.aufstiegsichtbar[size_t(i)]);
        if (o.aufstiegsichtbar[size_t(i)]) y += h;
    }
    for (int i = 0; i < 15; ++i) {
        el("SStufe", i).beschriftungsetzen(o.stufe[size_t(i)]);
        zeigen("SStufe", i, o.stufesichtbar[size_t(i)]);
    }
}

// Red asks for a choice that is still missing or does not fit, grey says the step is done.
void titelsetzen(const char* rahmen, bool gemacht) { el(rahmen).vordergrundfarbesetzen(gemacht ? grau : rot); }

// Look-up, result, colours and marks: what every choice ends with.
void berechnen() {
    const Strukturwahl& w = stand.wahl;
    const bool laender = w.dienst == 5, kr = w.dienst == 7;
    Strukturergebnis& e = stand.ergebnis;
    // The result is replaced as a whole, so nothing of the previous choice stays behind in it.
    e = strukturberechnen(w, stand.tabelle);
    // Row 0 holds the headings and is left alone.
    for (int r = 1; r <= 16; ++r) {
        el("Jahrspalte", r).beschriftungsetzen(e.jahr[size_t(r)]);
        el("Monatspalte", r).beschriftungsetzen(e.monat[size_t(r)]);
        el("Gesamtspalte", r).beschriftungsetzen(e.gesamt[size_t(r)]);
        el("Jahrspalte", r).sichtbarsetzen(e.jahrsichtbar[size_t(r)]);
        el("Monatspalte", r).sichtbarsetzen(e.monatsichtbar[size_t(r)]);
        el("Gesamtspalte", r).sichtbarsetzen(e.gesamtsichtbar[size_t(r)]);
        // An empty amount cell takes the grey of the window, so just the cells with an amount
        // stand out.
        el("Monatspalte", r).hintergrundfarbesetzen(e.monat[size_t(r)].empty() ? hellgrau : hellgelb);
        el("Gesamtspalte", r).hintergrundfarbesetzen(e.gesamt[size_t(r)].empty() ? hellgrau : hellgelb);
    }
    el("Jahrspalte", 16).hintergrundfarbesetzen(e.dauerhaftgelb ? gelb : hellgrau);
    el("ab2009").sichtbarsetzen(e.ab2009);

    // The colours of the admissible options, then the marks on what is chosen.
    if (stand.gewaehlt[dienst]) {
        // This has to run before the marks further down. It takes the yellow of an earlier mark
        // off the options the area colours and restores the white that the marks test for. Without
        // a chosen area there is nothing to colour by, and the options keep the colours set by
        // `fallzeigen`.
        const Strukturfarben f = strukturfarbenbilden(w);
        faerben("Gebiet", f.gebiet);
        faerben("zuschlag", f.zuschlag, 1);
        for (int i = 0; i <= 16; ++i)
            if (f.egruppe[size_t(i)] != Optionsfarbe::unberuehrt) {
                el("Enummer", i).hintergrundfarbesetzen(farbe(f.egruppe[size_t(i)]));
                el("Egruppe", i).hintergrundfarbesetzen(farbe(f.egruppe[size_t(i)]));
                // Takes the raised edge off the earlier choice; the mark below puts it on the
                // current one.
                el("Enummer", i).aussenfasesetzen(0);
            }
        faerben("Vgruppe", f.vgruppe);
        faerben("Aufstieg", f.aufstieg);
        faerben("SStufe", f.stufe);
    }
    el("SSFrame2").beschriftungsetzen(laender ? " 2. TV-L Entgeltgruppe, in die am 1. November 2006 übergeleitet wurde:"
                                              : " 2. TVöD-Entgeltgruppe, in die am 1. Oktober 2005 übergeleitet wurde:");
    // The caption depends on the area, and a group the area does not know has an empty one, which
    // hides its panel together with the option on it.
    for (int i = 0; i <= 16; ++i) {
        const std::string t = entgeltgruppentext(w.dienst, i);
        el("Enummer", i).beschriftungsetzen(t);
        el("Enummer", i).sichtbarsetzen(!t.empty());
    }
    el("monatlich").beschriftungsetzen(laender ? "jeweils von Nov. bis Okt." : "jeweils von Okt. bis Sept.");

    // Marks.
    const auto istweiss = [](const char* name, int i) { return el(name, i).hintergrundfarbe() == weiss; };
    // The new pay group is marked without the test for white, unlike the steps that follow.
    if (stand.gewaehlt[egruppe]) {
        el("Egruppe", w.entgeltgruppe).hintergrundfarbesetzen(hellgelb);
        el("Enummer", w.entgeltgruppe).hintergrundfarbesetzen(hellgelb);
        el("Enummer", w.entgeltgruppe).aussenfasesetzen(2);
    }
    titelsetzen("SSFrame2", stand.gewaehlt[egruppe]);
    if (stand.gewaehlt[zuschlag]) {
        // The test has to come before `tonsetzen`, which overwrites the very colour it reads.
        const bool ok = istweiss("zuschlag", w.zuschlag);
        tonsetzen("zuschlag", w.zuschlag, ok ? hellgelb : hellgrau);
        titelsetzen("SSFrame4", ok);
    } else {
        titelsetzen("SSFrame4", false);
    }
    if (stand.gewaehlt[gebiet]) {
        // The two areas exclude each other, so 1 - gebiet is the other one: with 1 chosen, option
        // 0 goes back to white.
        tonsetzen("Gebiet", 1 - w.gebiet, weiss);
        tonsetzen("Gebiet", w.gebiet, hellgelb);
    }
    titelsetzen("SSFrame6", stand.gewaehlt[gebiet]);
    // The four employment types are always open to choice, so they are white whatever else is set.
    for (int i = 4; i <= 7; ++i) tonsetzen("Dienst", i, weiss);
    if (stand.gewaehlt[dienst]) tonsetzen("Dienst", w.dienst, hellgelb);
    titelsetzen("SSFrame3", stand.gewaehlt[dienst]);
    struct Markierung {
        Auswahl a;
        const char* name;
        const char* rahmen;
        int index;
    };
    // The last three steps share one treatment: grey-out and red title when nothing is chosen,
    // otherwise a mark whose colour depends on whether the option was white.
    for (const Markierung& m : {Markierung{vgruppe, "Vgruppe", "SSFrame5", w.verguetungsgruppe},
                                Markierung{aufstieg, "Aufstieg", "SSFrame8", w.aufstieg}, Markierung{sstufe, "SStufe", "SSFrame7", w.stufe}}) {
        if (!stand.gewaehlt[m.a]) {
            titelsetzen(m.rahmen, false);
            continue;
        }
        const bool ok = istweiss(m.name, m.index);
        // A choice that leads to no table row stays visible in a darker grey instead of being
        // dropped, so the user sees which step to change.
        tonsetzen(m.name, m.index, ok ? hellgelb : mittelgrau);
        // For the old pay group an inadmissible choice leaves the title as it was; the other two
        // turn red.
        if (ok || m.a != vgruppe) titelsetzen(m.rahmen, ok);
    }
    // The check box is a single control, hence index -1, and is painted by its value without a
    // test.
    tonsetzen("Halbierung", -1, w.halbierung == 2 ? hellgelb : weiss);

    const bool ost = w.dienst == 4 || w.dienst == 5;
    el("Gebiet", 1).beschriftungsetzen(ost ? "Ost = 92,5%" : "Ost");
    el("Ostanp").sichtbarsetzen(ost);

    // A table without rows for the area says so rather than "no compensation".
    if (stand.tabellefehlt || !stand.tabelle.bereichbelegt(w.dienst))
        el("Ergebnis").beschriftungsetzen("Für diesen Bereich enthält die installierte Tabelle keine Werte.");
    else
        el("Ergebnis").beschriftungsetzen(e.ergebnis);
    // The note needs both: option 0 chosen and option 5 on offer in this area. It reads
    // `stand.optionen`, so the captions have to be up to date by now.
    el("Keinaufstieg").beschriftungsetzen(stand.gewaehlt[aufstieg] && w.aufstieg == 0 && stand.optionen.aufstiegsichtbar[5]
                                              ? "Ausgewiesene Aufstiegsfälle haben Vorrang"
                                              : "");
    el("zahlungsende").sichtbarsetzen(e.zahlungsende);
    el("Höhergruppierung").sichtbarsetzen(e.hoehergruppierung);
    // Each recalculation turns the button green, also the one that ends `fallzeigen`; a successful
    // save turns it back.
    el("Speichern").hintergrundfarbesetzen(gruen);
    (void)kr;
}

void neu() {
    // Captions and visibility come first, because `berechnen` reads the visibility of a promotion
    // option.
    optionenzeigen();
    berechnen();
}

// The case's master record as stored, read afresh.
std::array<std::byte, stammsatzlaenge> stammsatzroh(int fall) {
    std::array<std::byte, stammsatzlaenge> roh{};
    // Errors are not handled here; the callers catch `Dateifehler` around this call and show its
    // text.
    jahresdatei.lesen(size_t(fall), roh);
    return roh;
}

std::string feld(const std::array<std::byte, stammsatzlaenge>& roh, size_t ab, size_t laenge) {
    // `ab` and `laenge` count bytes of the stored record. The converted text can be longer than
    // `laenge` when it holds characters outside ASCII, so positions in it need not match the
    // record.
    return auswindows1252(std::string_view(reinterpret_cast<const char*>(roh.data()) + ab, laenge));
}

void fallzeigen(int fall) {
    stand.fall = fall;
    // If reading fails, both texts stay empty and the window goes on with what `strukturwahllesen`
    // makes of empty fields.
    std::string f35, f6;
    try {
        const auto roh = stammsatzroh(fall);
        f35 = feld(roh, 1570, 35);
        f6 = feld(roh, 1772, 6);
    } catch (const Dateifehler& fehler) {
        meldung(fehler.what(), titel);
    }
    // Zero bytes of a field that was never filled become blanks, so that the reader meets
    // characters it can compare.
    for (char& c : f35)
        if (c == '\0') c = ' ';
    const Strukturgelesen g = strukturwahllesen(f35, f6);
    stand.wahl = g.wahl;
    // A stored choice counts as complete: all marks are set together, or none.
    std::fill(std::begin(stand.gewaehlt), std::end(stand.gewaehlt), g.gespeichert);
    if (g.ortszuschlagzurueck)
        meldung("Bitte überprüfen Sie die Einstellung für den Ortszuschlag", "Ortszuschlag wurde auf Stufe 1 zurückgesetzt");
    const Strukturwahl& w = stand.wahl;
    // The marks are set through `wertsetzen`, so the handlers stay quiet and the result is worked
    // out once, at the end.
    markieren("Dienst", 4, 7, w.dienst, g.gespeichert);
    markieren("Gebiet", 0, 1, w.gebiet, g.gespeichert);
    for (int i = 0; i <= 16; ++i) wertsetzen(el("Egruppe", i), g.gespeichert && i == w.entgeltgruppe ? 1 : 0);
    markieren("zuschlag", 1, 2, w.zuschlag, g.gespeichert);
    // The box follows the choice even when nothing is stored, since the defaults carry a value for
    // it.
    wertsetzen(el("Halbierung"), w.halbierung == 2 ? 1 : 0);
    markieren("Vgruppe", 0, 19, w.verguetungsgruppe, g.gespeichert);
    markieren("Aufstieg", 0, 12, w.aufstieg, g.gespeichert);
    markieren("SStufe", 0, 14, w.stufe, g.gespeichert);
    // A fresh case starts from plain colours: nothing stands out before an area is chosen.
    for (int i = 4; i <= 7; ++i) tonsetzen("Dienst", i, hellgrau);
    for (int i = 0; i <= 16; ++i) {
        el("Egruppe", i).hintergrundfarbesetzen(hellgrau);
        el("Enummer", i).hintergrundfarbesetzen(hellgrau);
        el("Enummer", i).aussenfasesetzen(0);
    }
    // Tariff area and local allowance start white, so a choice made there before the employment
    // type already counts as admissible.
    for (int i = 0; i <= 1; ++i) tonsetzen("Gebiet", i, weiss);
    for (int i = 1; i <= 2; ++i) tonsetzen("zuschlag", i, weiss);
    for (int i = 0; i < 20; ++i) tonsetzen("Vgruppe", i, hellgrau);
    for (int i = 0; i < 13; ++i) tonsetzen("Aufstieg", i, hellgrau);
    for (int i = 0; i < 15; ++i) tonsetzen("SStufe", i, hellgrau);
    // Comes after the colours are reset; otherwise the marks of the previous case would be taken
    // for the state of this one.
    neu();
}

// Writes the two choice fields of the shown case, and nothing else of its record.
void speichern() {
    // 0 means that no case is shown, as after closing.
    if (stand.fall < 1) return;
    // A record number has a meaning just within its year and level. After a change the same number
    // could belong to somebody else, so nothing is written.
    if (stand.jahr != arbeitsjahr || stand.ebene != arbeitsebene) {
        meldung("Das Jahr oder die Ebene wurde inzwischen gewechselt. Bitte öffnen Sie das Fenster erneut.", titel);
        return;
    }
    try {
        // The record is read again right before writing, so changes saved elsewhere since the case
        // was shown are kept.
        auto roh = stammsatzroh(stand.fall);
        std::string f35 = feld(roh, 1570, 35), f6 = feld(roh, 1772, 6);
        // Both fields are cleared of zero bytes here, because characters the window does not own
        // go back into the record.
        for (char& c : f35)
            if (c == '\0') c = ' ';
        for (char& c : f6)
            if (c == '\0') c = ' ';
        strukturwahlschreiben(stand.wahl, f35, f6);
        // Back in the stored encoding one character is one byte again, so the lengths fit the
        // fields.
        const std::string a = nachwindows1252(f35), b = nachwindows1252(f6);
        // The limit keeps a longer text from running into the next field; a shorter one leaves the
        // remaining bytes as they were.
        std::memcpy(roh.data() + 1570, a.data(), std::min<size_t>(a.size(), 35));
        std::memcpy(roh.data() + 1772, b.data(), std::min<size_t>(b.size(), 6));
        // Writing comes before the two steps below: if it fails, the main window's copy stays
        // unchanged and the button stays green.
        jahresdatei.schreiben(size_t(stand.fall), roh);
        // The main window's case takes the choice too, so that its next save keeps it.
        if (stand.fall == fallnummer) {
            stammsatz.strukturschluessel = f35;
            stammsatz.strukturauswahl = f6;
        }
        el("Speichern").hintergrundfarbesetzen(knopfflaeche);
    } catch (const Dateifehler& fehler) {
        meldung(fehler.what(), titel);
    }
}

Strukturbrief briefbilden() {
    Strukturbrief b;
    const Strukturwahl& w = stand.wahl;
    b.dienst = w.dienst;
    b.entgeltgruppe = w.entgeltgruppe;
    b.zuschlag = w.zuschlag;
    b.halbierung = w.halbierung;
    b.gebiet = el("Gebiet", w.gebiet).beschriftung();
    // There are options just for 1 and 2, so another stored value is brought into that range
    // before the control is looked up.
    b.zuschlagtext = el("zuschlag", std::clamp(w.zuschlag, 1, 2)).beschriftung();
    b.vgruppe = el("Vgruppe", w.verguetungsgruppe).beschriftung();
    b.aufstieg = el("Aufstieg", w.aufstieg).beschriftung();
    // The long captions may hold line breaks, but the letter prints the promotion on one line.
    std::replace(b.aufstieg.begin(), b.aufstieg.end(), '\n', ' ');
    b.stufe = el("SStufe", w.stufe).beschriftung();
    for (int r = 1; r <= 16; ++r) {
        b.jahr[size_t(r)] = el("Jahrspalte", r).beschriftung();
        // A hidden cell may still have a caption. It is passed on as empty, and the letter then
        // leaves out the row; the other two columns need no such test.
        b.monat[size_t(r)] = el("Monatspalte", r).sichtbar() ? el("Monatspalte", r).beschriftung() : std::string();
        b.gesamt[size_t(r)] = el("Gesamtspalte", r).beschriftung();
    }
    b.zahlungsende = el("zahlungsende").sichtbar();
    b.name = el("Combo1").text();
    try {
        // The address is read from the file by the window's own case, which need not be the one
        // open in the main window.
        const auto roh = stammsatzroh(stand.fall);
        b.stammsatz = stammsatzdekodieren(roh);
    } catch (const Dateifehler& fehler) {
        meldung(fehler.what(), titel);
    }
    return b;
}

void laden() {
    // Noted for the check in `speichern`.
    stand.jahr = arbeitsjahr;
    stand.ebene = arbeitsebene;
    stand.tabellefehlt = !stand.tabelle.laden(std::filesystem::path(datenpfad) / "Tarife" / "Strukturausgleich.txt");
    if (stand.tabellefehlt && !stand.tabellegemeldet) {
        stand.tabellegemeldet = true;
        meldung("Die Strukturausgleichstabelle (Tarife/Strukturausgleich.txt) ist nicht installiert.", titel);
    }
    if (formulargeladen("form1")) {
        Formular& haupt = formular("form1");
        Formular& f = fenster();
        // The inner limit keeps the right and lower edges on the screen, the outer one wins if the
        // window is larger than the screen. With the main window at 15000, a screen of 20000 and a
        // width of 11025 the left edge becomes 8975.
        f.lagesetzen(std::max(0, std::min(haupt.links(), bildschirmbreite() - f.breite())),
                     std::max(0, std::min(haupt.oben(), bildschirmhoehe() - f.hoehe())), f.breite(), f.hoehe());
    }
    el("Hinweis").beschriftungsetzen(
        "AUSSERTARIFLICH:\nAuch in der durch Aufstieg erreichten Verg.Gr. steht der Strukturausgleich zu, wenn die Stufe zutrifft.");
    Steuerelement& liste = el("Combo1");
    // Keeps the list's own events from loading a case while the entries change.
    stand.intern = true;
    liste.listeleeren();
    // The spare record at the end is no case, unless the main window shows it.
    const int faelle = std::max({1, fallanzahl - 1, strukturfall});
    // A missing name gives a blank entry rather than none, because the position stands for the
    // record number: entry k is case k + 1.
    for (int k = 0; k < faelle; ++k) liste.eintraghinzufuegen(trimmen(size_t(k) < fallnamen.size() ? fallnamen[size_t(k)] : std::string()));
    stand.intern = false;
    // A case asked for through `strukturfall` goes before the one in the main window; the limit
    // guards against a number outside the list.
    const int wahl = std::clamp(strukturfall > 0 ? strukturfall : fallnummer, 1, faelle);
    // The flag is released before this line, so the list's handler is free to show the case.
    liste.listenindexsetzen(wahl - 1);
    fensterkennung = 3;
}

// ---------------------------------------------------------------- design

Steuerelement& anlegen(Formular& f, Steuerart art, std::string_view name, int index, int32_t l, int32_t o, int32_t b,
                       int32_t h, std::string_view text = {}, Steuerelement* behaelter = nullptr) {
    Steuerelement& e = steuerelementanlegen(f, art, name, index, l, o, b, h, text);
    // Inside a container the position counts from the container's corner, not from the window's.
    if (behaelter) e.behaeltersetzen(behaelter);
    return e;
}

Steuerelement& hinweis(Formular& f, std::string_view name, int32_t l, int32_t o, int32_t b, int32_t h, std::string_view text,
                       Steuerelement* behaelter) {
    Steuerelement& e = anlegen(f, Steuerart::beschriftung, name, -1, l, o, b, h, text, behaelter);
    // The notes are longer than their line, so they wrap within the given width.
    e.wortumbruchsetzen(true);
    return e;
}

// An option on its ground panel (see `tonsetzen`).
void wahlknopf(Formular& f, Steuerart art, std::string_view name, int index, int32_t l, int32_t o, int32_t b, int32_t h,
               std::string_view text, Steuerelement* behaelter, int32_t ton = hellgrau) {
    // The name with "Grund" and the same index are what `grund` searches for; an option created
    // without this panel would be coloured without its ground.
    Steuerelement& g = anlegen(f, Steuerart::tafel, std::string(name) + "Grund", index, l, o, b, h, {}, behaelter);
    g.hintergrundfarbesetzen(ton);
    anlegen(f, art, name, index, 0, 0, b, h, text, &g).hintergrundfarbesetzen(ton);
}

// Creates the controls and connects their handlers; it loads no data. Captions that depend on the
// area are left empty or provisional here and are set by `optionenzeigen` and `berechnen`.
void entwerfen(Formular& f) {
    f.beschriftungsetzen("Strukturausgleich aus der Überleitung in den TVöD (ohne Gewähr)");
    f.lagesetzen(0, 0, 11025, 8925);
    f.hintergrundfarbesetzen(hellgrau);
    f.tastenvorschausetzen(true);
    f.groessenanpassungsetzen(true);
    escapeschliesst(f);

    anlegen(f, Steuerart::auswahlliste, "Combo1", -1, 60, 60, 3000, 315);
    constexpr struct {
        const char* name;
        const char* text;
        int32_t breite;
    } knoepfe[] = {{"TVÜVKA", "Liste", 900},       {"SSCommand1", "Hinweise zu § 12", 1700}, {"Hilfe", "Hilfe", 900},
                   {"Drucken", "Drucken", 1100}, {"Speichern", "Speichern", 1100},          {"Schließen", "Schließen", 1100}};
    // Each button starts 80 after the end of the one before: the first at 3140, the second at 3140
    // + 900 + 80 = 4120. A changed width moves the rest along.
    int32_t x = 3140;
    for (const auto& k : knoepfe) {
        anlegen(f, Steuerart::knopf, k.name, -1, x, 40, k.breite, 360, k.text);
        x += k.breite + 80;
    }
    el("Speichern").hinweistextsetzen("Grün = Änderungen sind noch nicht gespeichert.");

    Steuerelement& r3 = anlegen(f, Steuerart::rahmen, "SSFrame3", -1, 60, 460, 10785, 620, "1. Dienstverhältnis");
    // The indexes 4 to 7 are the values of `Strukturwahl::dienst` itself, so the click handler can
    // store them unchanged.
    const char* dienste[4] = {"BAT Bund", "BAT Land", "BAT VKA", "KR"};
    for (int i = 4; i <= 7; ++i)
        wahlknopf(f, Steuerart::optionsknopf, "Dienst", i, 120 + (i - 4) * 1300, 260, 1200, 270, dienste[i - 4], &r3);
    hinweis(f, "Reihe", 5400, 200, 5300, 200, "Bitte gehen Sie der Reihe nach vor (von 1. bis 7.). ", &r3);
    hinweis(f, "Rot", 5400, 400, 5300, 200, "Bei Feldern mit roter Überschrift fehlt die Auswahl.", &r3);

    Steuerelement& r2 =
        anlegen(f, Steuerart::rahmen, "SSFrame2", -1, 60, 1120, 10785, 760, "2. In welche Entgeltgruppe ist der Beschäftigte übergeleitet worden?");
    // Left to right 15Ü, 15, 14, 13Ü, 13, 12 ... 3, 2Ü, 2.
    const int reihenfolge[17] = {16, 15, 14, 0, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    for (int p = 0; p < 17; ++p) {
        const int i = reihenfolge[p];
        // The option above, the group's number below it (centred at the bottom).
        Steuerelement& n = anlegen(f, Steuerart::tafel, "Enummer", i, 90 + p * 630, 230, 600, 500, entgeltgruppentext(6, i), &r2);
        n.ausrichtungsetzen(8);
        n.hintergrundfarbesetzen(hellgrau);
        // The option sits on the number panel and shares its index, so hiding the panel in
        // `berechnen` hides both.
        anlegen(f, Steuerart::optionsknopf, "Egruppe", i, 190, 30, 240, 240, {}, &n).hintergrundfarbesetzen(hellgrau);
    }

    Steuerelement& r1 = anlegen(f, Steuerart::rahmen, "SSFrame1", -1, 60, 1920, 7140, 6560, "Status am Überleitungszeitpunkt");
    Steuerelement& r6 = anlegen(f, Steuerart::rahmen, "SSFrame6", -1, 60, 240, 1560, 1200, "3. Tarifgebiet", &r1);
    wahlknopf(f, Steuerart::optionsknopf, "Gebiet", 0, 90, 240, 1400, 255, "West", &r6);
    wahlknopf(f, Steuerart::optionsknopf, "Gebiet", 1, 90, 490, 1400, 255, "Ost = 92,5%", &r6);
    hinweis(f, "Ostanp", 90, 750, 1400, 420, "jeweiliger (!) Ost- Anpassungssatz", &r6);
    Steuerelement& r4 = anlegen(f, Steuerart::rahmen, "SSFrame4", -1, 60, 1480, 1560, 2220, "4. Ortszuschlag", &r1);
    hinweis(f, "Label4", 90, 240, 1400, 1100, "nach den tatsäch- lichen Verhältnissen bei In-Kraft-Treten des TVÜ", &r4);
    wahlknopf(f, Steuerart::optionsknopf, "zuschlag", 1, 90, 1360, 1400, 255, "Stufe 1", &r4);
    wahlknopf(f, Steuerart::optionsknopf, "zuschlag", 2, 90, 1620, 1400, 255, "Stufe 2", &r4);
    wahlknopf(f, Steuerart::kontrollkasten, "Halbierung", -1, 90, 1900, 1400, 255, "Eheg. im öff.D.", &r4, weiss);
    hinweis(f, "Label1", 90, 3760, 1500, 2700,
            "Nur weiß hinterlegte Optionsfelder führen zu einem Strukturaus- gleich. Aber nicht für jede Kombination der weiß "
            "hinterlegten Optionsfelder ist ein Strukturausgleich festgelegt.",
            &r1);

    Steuerelement& r5 = anlegen(f, Steuerart::rahmen, "SSFrame5", -1, 1680, 240, 1700, 6240, "5. Verg. Gr.,", &r1);
    hinweis(f, "Label5", 60, 230, 1580, 400, "in die originär eingruppiert wurde", &r5);
    // The last of the twenty starts at 660 + 19 * 275 = 5885 and ends at 6140, just inside the
    // frame's 6240.
    for (int i = 0; i < 20; ++i) wahlknopf(f, Steuerart::optionsknopf, "Vgruppe", i, 60, 660 + 275 * i, 1600, 255, {}, &r5);

    Steuerelement& r8 = anlegen(f, Steuerart::rahmen, "SSFrame8", -1, 3440, 240, 1700, 6240, "6. mit Aufstieg", &r1);
    hinweis(f, "Hinweis", 60, 230, 1600, 1620, {}, &r8).vordergrundfarbesetzen(rot);
    // These are starting positions; `optionenzeigen` stacks the options anew whenever the captions
    // change.
    for (int i = 0; i < 13; ++i) wahlknopf(f, Steuerart::optionsknopf, "Aufstieg", i, 60, aufstiegoben + 240 * i, 1600, 240, {}, &r8);

    Steuerelement& r7 = anlegen(f, Steuerart::rahmen, "SSFrame7", -1, 5200, 240, 1880, 6240, "7. aus Stufe", &r1);
    hinweis(f, "Label7", 60, 230, 1760, 420, "bei In-Kraft-Treten des TVÜ", &r7);
    hinweis(f, "Keinaufstieg", 60, 680, 1760, 420, {}, &r7).vordergrundfarbesetzen(rot);
    for (int i = 0; i < 15; ++i) wahlknopf(f, Steuerart::optionsknopf, "SStufe", i, 60, 1140 + 275 * i, 1760, 255, {}, &r7);

    Steuerelement& r9 = anlegen(f, Steuerart::rahmen, "SSFrame9", -1, 7260, 1920, 3585, 6560, "= Strukturausgleich");
    hinweis(f, "Ergebnis", 60, 230, 3460, 420, {}, &r9).fettsetzen(true);
    hinweis(f, "monatlich", 60, 660, 3460, 220, {}, &r9);
    constexpr int32_t zeile0 = 900, zeilenhoehe = 250;
    const char* koepfe[3] = {"Jahr", "monatl.", "im Jahr"};
    // Row 0 becomes the headings, rows 1 to 16 carry the result under the same indexes as in
    // `Strukturergebnis`.
    for (int r = 0; r <= 16; ++r) {
        const int32_t y = zeile0 + r * zeilenhoehe;
        Steuerelement& j = anlegen(f, Steuerart::tafel, "Jahrspalte", r, 60, y, 900, 240, r == 0 ? koepfe[0] : "", &r9);
        Steuerelement& m = anlegen(f, Steuerart::tafel, "Monatspalte", r, 1000, y, 1150, 240, r == 0 ? koepfe[1] : "", &r9);
        Steuerelement& g = anlegen(f, Steuerart::tafel, "Gesamtspalte", r, 2190, y, 1300, 240, r == 0 ? koepfe[2] : "", &r9);
        for (Steuerelement* e : {&j, &m, &g}) {
            e->hintergrundfarbesetzen(hellgrau);
            e->ausrichtungsetzen(r == 0 ? 7 : 4);  // amounts right, headings centred
        }
        // The year column is centred in all rows, which overrides the alignment set in the loop.
        j.ausrichtungsetzen(7);
    }
    const int32_t unten = zeile0 + 17 * zeilenhoehe;
    // This note starts at 900 + 13 * 250 = 4150 and so lies over rows 13 to 16. The next one
    // covers the yearly column from row 11. Whether cells or notes show is decided together in
    // `Strukturergebnis`; changing one side alone would make them overlap.
    hinweis(f, "zahlungsende", 60, zeile0 + 13 * zeilenhoehe, 3460, 980,
            "Wenn der Wegfall des Strukturausgleichs nicht mit einem Stufenaufstieg zusammenfällt, wird er bis zum nächsten "
            "Stufenaufstieg weitergezahlt, nicht jedoch beim Aufstieg in die Endstufe.",
            &r9);
    hinweis(f, "Höhergruppierung", 2190, zeile0 + 11 * zeilenhoehe, 1300, 1480,
            "Bei einer Höher- gruppie- rung wird der Unter- schieds- betrag angerech- net.", &r9);
    Steuerelement& ab = anlegen(f, Steuerart::tafel, "ab2009", -1, 60, unten + 80, 3460, 300, {}, &r9);
    // The text is a child of the panel, so showing or hiding `ab2009` takes it along.
    hinweis(f, "Label9", 30, 30, 3400, 240, "wird frühestens ab 1.März 2009 geleistet", &ab).vordergrundfarbesetzen(rot);
    ab.sichtbarsetzen(false);
    el("zahlungsende").sichtbarsetzen(false);
    el("Höhergruppierung").sichtbarsetzen(false);

    f.feld("Dienst").beiKlick([](Steuerelement& s) {
        // Value 0 belongs to an option that is being switched off; just the one switched on
        // carries the new choice.
        if (stand.intern || s.wert() == 0) return;
        stand.wahl.dienst = s.index();
        stand.gewaehlt[dienst] = true;
        neu();
    });
    const auto egruppewaehlen = [](int i) {
        stand.wahl.entgeltgruppe = i;
        stand.gewaehlt[egruppe] = true;
        // Sets the options by hand, because a click on the number panel does not touch the option
        // itself. The calls go through `wertsetzen` and do not lead back here.
        for (int k = 0; k <= 16; ++k) wertsetzen(el("Egruppe", k), k == i ? 1 : 0);
        neu();
    };
    f.feld("Egruppe").beiKlick([egruppewaehlen](Steuerelement& s) {
        if (stand.intern || s.wert() == 0) return;
        egruppewaehlen(s.index());
    });
    f.feld("Enummer").beiKlick([egruppewaehlen](Steuerelement& s) {
        if (!stand.intern) egruppewaehlen(s.index());
    });
    f.feld("Gebiet").beiKlick([](Steuerelement& s) {
        if (stand.intern || s.wert() == 0) return;
        stand.wahl.gebiet = s.index();
        stand.gewaehlt[gebiet] = true;
        neu();
    });
    f.feld("zuschlag").beiKlick([](Steuerelement& s) {
        if (stand.intern || s.wert() == 0) return;
        // The spouse's employment plays a part in step 2 alone, so step 1 takes the tick away and
        // puts `halbierung` back to 1.
        if (s.index() == 1) {
            stand.wahl.halbierung = 1;
            wertsetzen(el("Halbierung"), 0);
        }
        stand.wahl.zuschlag = s.index();
        stand.gewaehlt[zuschlag] = true;
        neu();
    });
    f.steuer("Halbierung").beiKlick([](Steuerelement& s) {
        if (stand.intern) return;
        if (s.wert() != 0) {
            // Ticking the box implies step 2, so the allowance is set and marked along with it.
            // Removing the tick leaves the allowance at step 2.
            stand.wahl.halbierung = 2;
            stand.wahl.zuschlag = 2;
            stand.gewaehlt[zuschlag] = true;
            markieren("zuschlag", 1, 2, 2, true);
        } else {
            stand.wahl.halbierung = 1;
        }
        berechnen();
    });
    f.feld("Vgruppe").beiKlick([](Steuerelement& s) {
        if (stand.intern || s.wert() == 0) return;
        stand.wahl.verguetungsgruppe = s.index();
        stand.gewaehlt[vgruppe] = true;
        neu();
    });
    f.feld("Aufstieg").beiKlick([](Steuerelement& s) {
        if (stand.intern || s.wert() == 0) return;
        stand.wahl.aufstieg = s.index();
        stand.gewaehlt[aufstieg] = true;
        neu();
    });
    f.feld("SStufe").beiKlick([](Steuerelement& s) {
        if (stand.intern || s.wert() == 0) return;
        stand.wahl.stufe = s.index();
        stand.gewaehlt[sstufe] = true;
        neu();
    });
    f.steuer("Combo1").beiKlick([](Steuerelement& s) {
        // A negative index means that no entry is selected; otherwise the position plus 1 is the
        // record number.
        if (stand.intern || s.listenindex() < 0) return;
        fallzeigen(s.listenindex() + 1);
    });
    f.steuer("Speichern").beiKlick([](Steuerelement&) { speichern(); });
    f.steuer("Drucken").beiKlick([](Steuerelement&) { strukturbriefdrucken(briefbilden()); });
    f.steuer("Schließen").beiKlick([](Steuerelement&) { fenster().entladen(); });
    f.steuer("Hilfe").beiKlick([](Steuerelement&) { linkoeffnen("111", 0, "119"); });
    f.steuer("SSCommand1").beiKlick([](Steuerelement&) {
        const int d = stand.wahl.dienst;
        // Areas 6 and 7 share the last branch here, while the list button below tells them apart.
        if (d == 4) linkoeffnen("157", 662);
        else if (d == 5) linkoeffnen("154", 663);
        else linkoeffnen("141", 664);
    });
    f.steuer("TVÜVKA").beiKlick([](Steuerelement&) {
        const int d = stand.wahl.dienst;
        if (d == 4) linkoeffnen("157", 665);
        else if (d == 5) linkoeffnen("154", 666);
        else if (d == 6) linkoeffnen("141", 667);
        else linkoeffnen("141", 668);
    });
    f.beiLaden([](Formular&) { laden(); });
    f.beiEntladen([](Formular&, int&) {
        // With the case at 0 a late save does nothing. The table is given up here because the next
        // opening reads it again.
        stand.fall = 0;
        stand.tabelle.saetzesetzen({});
    });
}

}  // namespace

// Just makes the design known under the window's name; no control is created at this point.
void strukturregistrieren() { formularanmelden(fenstername, entwerfen); }

}  // namespace soldara
