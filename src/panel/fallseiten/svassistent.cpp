/*
 * Runs the window that classifies a main job, a short-term job and two marginal-job columns for
 * social insurance and carries one of the four results into the open case. laden fetches the
 * stored record into puffer, reinholen unpacks it into svzustand, and einordnen passes that state
 * to svzentrum and displays the outcome. Clicks on options and check boxes change svzustand and
 * run einordnen again; while ladesperre is set, these handlers and the focus handlers of the entry
 * fields return at once. speichern merges the state back into the record, and svuebertragen copies
 * a column's codes to Fallkopf, saves, closes the window and then applies the rows.
 */
#include "panel/fallseiten/svassistent.h"

#include <algorithm>
#include <exception>

#include "calc/kirchensteuer.h"
#include "calc/kvcode.h"
#include "calc/monatsstand.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/blattzeilen.h"
#include "common/satzkodierung.h"
#include "mainwindow/zeilen/auswahlanwenden.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/zeilen/regeln.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "panel/fensterbau.h"
#include "platform/eingaberegeln.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"
#include "storage/svstatusdatei.h"
#include "calc/svassistentvorgabe.h"

namespace soldara {

// Arrays for the two marginal-job columns are used at 1 and 2, matching the control indexes, and
// svcodes at 1 to 4, which is the result column plus one. Slot 0 is left unused here, so a loop
// that starts at 0 would miss the controls.
Svzustand svzustand;
// Result columns run from 0 to 3, so the starting value 5 matches none of them and no transfer
// button is coloured.
int svuebertragspalte = 5;

namespace {

constexpr int32_t entwurfsbreite = 15000;
constexpr int32_t entwurfshoehe = 9900;  // the result panels and their transfer buttons whole below the columns
constexpr int32_t weiss = rgbfarbe(255, 255, 255);
constexpr int32_t gelb = rgbfarbe(255, 255, 0);
constexpr int minijobkasse = 34;       // row 46: the mini-job office
constexpr int keinezusatzkasse = 39;   // row 25: no supplementary pension
// The position is the result column, the same j that numbers the transfer buttons. Each name forms
// a group of five labels indexed 36 to 40, so the order here has to match the column order in
// svassistententwerfen.
constexpr const char* ergebnisnamen[4] = {"SVH", "SVK", "SV1", "SVW"};

// Kept between classifications: svzentrum receives it along with the state, and the KBCheck
// handler presets two of its flags before reclassifying.
Svanzeige anzeige;
Svstatussatz puffer;       // the record as read; fields the window does not edit keep their bytes
// Code that can run while the lock is already set must put the former value back, as anzeigen
// does. The click handlers may simply clear it, because they get that far only when it was false.
bool ladesperre = false;
std::string feldvorher;    // an amount field's text when it got the focus
// Tells the zero that feldbetreten puts into a field from a zero typed by the user; the text alone
// looks the same in both cases.
bool feldgetippt = false;

Formular& sv() { return formular("SV"); }

std::string betragtext(Festkomma euro) { return zahlformatieren(euro.alsdouble(), "###,##0.00"); }

// Strips spaces only, not tabs or line ends. With "  Stadt  " the first other character is at 2
// and the last at 6, so 6 - 2 + 1 = 5 characters remain; a text of nothing but spaces comes back
// empty.
std::string getrimmt(std::string s) {
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The record counts as never saved when its first employer name is empty or blank. A name that
// begins with an umlaut or a digit ("Ärztekammer", "1. Kreisverwaltung") is the clerk's saved
// status like any other: judged by its first character it was replaced by the defaults.
bool leersatz(const Svstatussatz& s) { return trimmen(s.arbeitgeber[0]).empty(); }

// An index without a matching button changes nothing, so an unexpected code in a stored record
// leaves the group as it stands.
void optionwaehlen(std::string_view name, int index) {
    if (Steuerelement* o = sv().suchen(name, index)) o->wertsetzen(1);
}

void kastensetzen(std::string_view name, int index, bool an) {
    if (Steuerelement* k = sv().suchen(name, index)) k->wertsetzen(an ? 1 : 0);
}

// Needs ladesperre to be set by the caller, because it sets options and check boxes whose click
// handlers would otherwise change the state halfway through the copy. The computed sums and the
// codes are not taken from the record; they stay at their initial values until einordnen runs.
void reinholen() {
    Formular& f = sv();
    Svzustand& z = svzustand;
    z = Svzustand{};
    for (int i = 0; i < 4; ++i) f.steuer("Arbeitgeber", i).textsetzen(getrimmt(puffer.arbeitgeber[static_cast<size_t>(i)]));
    z.hauptart = puffer.hauptart;
    optionwaehlen("HBOpt", z.hauptart);
    z.kvart = puffer.kvart;
    optionwaehlen("HBKV", z.kvart);
    z.schuelerart = puffer.schuelerart;
    optionwaehlen("Schüler", z.schuelerart);
    z.ueber20std = puffer.ueber20std != 0;
    kastensetzen("HBCheck", -1, z.ueber20std);
    z.hrvoll = puffer.hrvoll != 0;
    kastensetzen("HR", -1, z.hrvoll);
    z.hauptentgelt = puffer.hauptentgelt;
    z.kurzart = puffer.kurzart;
    optionwaehlen("KBopt", z.kurzart);
    z.regelmaessig = puffer.regelmaessig != 0;
    z.ueber400 = puffer.ueber400 != 0;
    z.berufsmaessig = puffer.berufsmaessig != 0;
    kastensetzen("KBCheck", 0, z.regelmaessig);
    kastensetzen("KBCheck", 1, z.ueber400);
    kastensetzen("KBCheck", 2, z.berufsmaessig);
    // The state holds a single kind of health insurance for both frames. The value read last is
    // the one that counts from here on, and speichern writes it to both fields of the record.
    z.kvart = puffer.kvartgeringfuegig;
    optionwaehlen("GBKV", z.kvart);
    z.rvverzicht = puffer.rvverzicht != 0;
    kastensetzen("GBCheck", 1, z.rvverzicht);
    // The record counts the two jobs from 0 and the state from 1: the monthly pay of job 2 lies in
    // puffer.monatslohn[1] and goes to z.monatslohn[2].
    for (size_t i = 1; i <= 2; ++i) {
        z.privathaushalt[i] = puffer.privathaushalt[i - 1] != 0;
        kastensetzen("priv", static_cast<int>(i), z.privathaushalt[i]);
        z.monatslohn[i] = puffer.monatslohn[i - 1];
        z.monate[i] = puffer.monate[i - 1];
        z.urlaubsgeld[i] = puffer.urlaubsgeld[i - 1];
        z.weihnachtsgeld[i] = puffer.weihnachtsgeld[i - 1];
    }
    svuebertragspalte = puffer.uebertragspalte;
    // Marks the column that was last transferred. A stored 2 turns the third button yellow, and a
    // value outside 0 to 3 leaves all four in the normal button colour.
    for (int j = 0; j < 4; ++j) f.steuer("Übertrag", j).hintergrundfarbesetzen(j == svuebertragspalte ? gelb : systemfarbe_knopfflaeche);
}

// Shows the state, the visibility and the proposals the classification decided.
void anzeigen() {
    Formular& f = sv();
    const Svzustand& z = svzustand;
    const Svanzeige& a = anzeige;
    // Remembers the lock instead of clearing it at the end, so a caller that already holds it does
    // not lose it through this call.
    bool gesperrt = ladesperre;
    ladesperre = true;
    f.steuer("HBEuro").textsetzen(betragtext(z.hauptentgelt));
    for (int i = 1; i <= 2; ++i) {
        auto u = static_cast<size_t>(i);
        // A field that has the focus is left alone, since it may hold a half-typed entry that the
        // stored amount would overwrite.
        if (!f.steuer("loh", i).hatfokus()) f.steuer("loh", i).textsetzen(betragtext(z.monatslohn[u]));
        if (!f.steuer("Mon", i).hatfokus()) f.steuer("Mon", i).textsetzen(std::to_string(z.monate[u]));
        if (!f.steuer("Url", i).hatfokus()) f.steuer("Url", i).textsetzen(betragtext(z.urlaubsgeld[u]));
        if (!f.steuer("Wei", i).hatfokus()) f.steuer("Wei", i).textsetzen(betragtext(z.weihnachtsgeld[u]));
        f.steuer("AllMo", i).textsetzen(betragtext(z.jahreslohn[u]));
        f.steuer("JaSum", i).textsetzen(betragtext(z.jahressumme[u]));
        f.steuer("MoDurch", i).textsetzen(betragtext(z.monatsdurchschnitt[u]));
        f.steuer("priv", i).sichtbarsetzen(a.priv[u]);
        f.steuer("GBGrenze", i).sichtbarsetzen(a.gbgrenze[u]);
    }
    f.steuer("KVTafel").sichtbarsetzen(a.kvtafel);
    f.steuer("Schülertafel").sichtbarsetzen(a.schuelertafel);
    f.steuer("SVEntgelt").sichtbarsetzen(a.sventgelt);
    f.steuer("HBCheck").sichtbarsetzen(a.hbcheck);
    f.steuer("HR").sichtbarsetzen(a.hr);
    f.steuer("GBCheck", 1).sichtbarsetzen(a.gbcheck1);
    f.steuer("GBCheck", 1).beschriftungsetzen(a.gbcheck1text);
    f.steuer("LSTinfo").sichtbarsetzen(a.lstinfo);
    f.steuer("Lstkurz").sichtbarsetzen(a.lstkurz);
    f.steuer("deckel2").sichtbarsetzen(a.deckel2);
    f.steuer("HB", 1).beschriftungsetzen(a.hb1text);
    // Only boxes 0 and 2 can be hidden, and only these two have an information picture beside
    // them. Box 1 stays visible whatever the classification says.
    for (int k : {0, 2}) {
        f.steuer("KBCheck", k).sichtbarsetzen(a.kbcheck[static_cast<size_t>(k)]);
        f.steuer("KBCheckB", k).sichtbarsetzen(a.kbcheckb[static_cast<size_t>(k)]);
    }
    for (int j = 0; j < 4; ++j) {
        auto u = static_cast<size_t>(j);
        f.steuer("vielleicht", j).beschriftungsetzen(a.vielleichttext[u]);
        f.steuer("vielleicht", j).sichtbarsetzen(a.vielleicht[u]);
        f.steuer("Übertrag", j).sichtbarsetzen(a.uebertrag[u]);
        const auto& codes = z.svcodes[u + 1];
        // Slot 36 of the codes holds the tax class and is therefore looked up in the list of row
        // 33. From 37 on, the slot number and the row number are the same.
        f.steuer(ergebnisnamen[j], 36).beschriftungsetzen(auswahleintrag(33, codes[36]));
        for (int r = 37; r <= 40; ++r) f.steuer(ergebnisnamen[j], r).beschriftungsetzen(auswahleintrag(r, codes[static_cast<size_t>(r)]));
    }
    ladesperre = gesperrt;
}

// Reclassifies from the state; the one write into the case is row 37 for fund 34.
void einordnen() {
    // Passes the case values by copy, so svzentrum cannot change Fallkopf directly. A value in row
    // 20 above 11 is replaced by 0: 11 goes through as 11, 12 becomes 0.
    Svfall fall{Fallkopf[zeilesteuerklasse], Fallkopf[37], Fallkopf[46], Fallkopf[20] <= 11 ? Fallkopf[20] : 0};
    svzentrum(svzustand, anzeige, fall);
    Fallkopf[37] = static_cast<int16_t>(fall.kvoption);
    // Has to come last, because it shows the codes, sums and visibility flags that svzentrum has
    // just worked out.
    anzeigen();
}

// Returns true only once the record has been written. The callers close the window on true and
// leave it open on false, so the entries are still there for another try.
bool speichern() {
    Formular& f = sv();
    const Svzustand& z = svzustand;
    Svstatussatz s = puffer;
    for (size_t i = 0; i < 4; ++i) {
        std::string name = f.steuer("Arbeitgeber", static_cast<int>(i)).text();
        // Both name fields are filled from the same text, cut to 35 and to 50 characters.
        // reinholen shows the shorter one again.
        s.arbeitgeber[i] = zeichenanfang(name, 35);
        s.arbeitgeberlang[i] = zeichenanfang(name, 50);
    }
    s.hauptart = static_cast<int16_t>(z.hauptart);
    s.kvart = s.kvartgeringfuegig = static_cast<int16_t>(z.kvart);
    s.schuelerart = static_cast<int16_t>(z.schuelerart);
    // Truth values go into the record as -1 and 0, while reading accepts any value other than 0 as
    // true.
    s.ueber20std = z.ueber20std ? -1 : 0;
    s.hrvoll = z.hrvoll ? -1 : 0;
    s.hauptentgelt = z.hauptentgelt;
    s.kurzart = static_cast<int16_t>(z.kurzart);
    s.reserve160 = 0;
    s.regelmaessig = z.regelmaessig ? -1 : 0;
    s.ueber400 = z.ueber400 ? -1 : 0;
    s.berufsmaessig = z.berufsmaessig ? -1 : 0;
    s.rvverzicht = z.rvverzicht ? -1 : 0;
    s.reserve176.fill(0);
    for (size_t i = 1; i <= 2; ++i) {
        s.privathaushalt[i - 1] = z.privathaushalt[i] ? -1 : 0;
        s.monatslohn[i - 1] = z.monatslohn[i];
        s.monate[i - 1] = static_cast<int16_t>(z.monate[i]);
        s.urlaubsgeld[i - 1] = z.urlaubsgeld[i];
        s.weihnachtsgeld[i - 1] = z.weihnachtsgeld[i];
    }
    // The codes lie row by row with four columns each. Column 2, row 39 goes to (2 - 1) + 4 * (39
    // - 37) = 9, and column 4, row 40 to the last place, 15. Slot 36, the tax class, is not
    // stored; a new classification supplies it.
    for (size_t c = 1; c <= 4; ++c)
        for (size_t r = 37; r <= 40; ++r) s.svcodes[(c - 1) + 4 * (r - 37)] = static_cast<int16_t>(z.svcodes[c][r]);
    s.uebertragspalte = static_cast<int16_t>(svuebertragspalte);
    try {
        svstatusschreiben(fallnummer, s);
        // Replaced only after the write has succeeded, so after a failure the next attempt still
        // starts from the last good record.
        puffer = s;
        return true;
    } catch (const std::exception& fehler) {
        meldung(std::string("Die Angaben konnten nicht gespeichert werden.\r") + fehler.what(), "Speichern", Knoepfe::ok,
                Symbol::kritisch);
        return false;
    }
}

void schliessen() {
    // The question comes first so that sv() is asked only for a window that is loaded; closing
    // twice does no harm.
    if (formulargeladen("SV")) sv().entladen();
}

// The order matters: lock, position, record, controls, unlock, classification. einordnen needs the
// complete state, and reinholen needs the lock.
void laden(Formular& f) {
    ladesperre = true;
    // Flags left from an earlier case must not reach the first classification of this one.
    anzeige = Svanzeige{};
    // The window keeps its own size (the main window may be smaller than its columns and result
    // panels) and lies over the main window, moved back onto the screen where it would leave it.
    {
        int32_t links = 0, oben = 0;
        if (formulargeladen("form1")) {
            Formular& h = formular("form1");
            // Centres over the main window. With its left edge at 1000 and a width of 12000, this
            // gives 1000 + (12000 - 15000) / 2 = -500, which the limit below turns into 0.
            links = h.links() + (h.breite() - entwurfsbreite) / 2;
            oben = h.oben() + (h.hoehe() - entwurfshoehe) / 2;
        }
        // The inner limit keeps the right edge on the screen, the outer one the left edge. On a
        // screen narrower than the window the inner limit is negative and the outer one wins, so
        // the window starts at 0 and its buttons at the left remain reachable.
        links = std::max<int32_t>(0, std::min(links, bildschirmbreite() - entwurfsbreite));
        oben = std::max<int32_t>(0, std::min(oben, bildschirmhoehe() - entwurfshoehe));
        f.lagesetzen(links, oben, entwurfsbreite, entwurfshoehe);
    }
    std::optional<Svstatussatz> satz;
    try {
        // A record that cannot be read is handled like a missing one: the branch below fills in
        // the defaults.
        satz = svstatuslesen(fallnummer);
    } catch (const std::exception&) {
        satz.reset();
    }
    if (!satz || leersatz(*satz)) {
        Svstatussatz neu;
        svassistentvorgabeschreiben(neu);
        // A new status starts from the gross the case earns in the month shown, not from a
        // figure of no case at all.
        if (Rechenspalte[22] > 0) neu.hauptentgelt = Festkomma::ausroh(int64_t{Rechenspalte[22]} * 100);
        puffer = neu;
        // A failed write is only reported. Loading goes on with the defaults in puffer, and
        // speichern can try again later.
        try {
            svstatusschreiben(fallnummer, puffer);
        } catch (const std::exception& fehler) {
            meldung(std::string("Die Angaben konnten nicht gespeichert werden.\r") + fehler.what(), "Speichern", Knoepfe::ok,
                    Symbol::kritisch);
        }
    } else {
        puffer = *satz;
    }
    reinholen();
    ladesperre = false;
    einordnen();
    // Case numbers start at 1 and the list of names at 0, so case 3 takes fallnamen[2]. A number
    // below 1 falls back to the first name, and one beyond the list gives an empty name.
    size_t fall = fallnummer >= 1 ? static_cast<size_t>(fallnummer - 1) : 0;
    std::string name = fall < fallnamen.size() ? fallnamen[fall] : std::string();
    // Brings the name to exactly 35 bytes, padding a short one with blanks and cutting a long one.
    // It is then added to the caption text that the design ends with a blank.
    name.resize(35, ' ');
    f.beschriftungsetzen(f.beschriftung() + name);
}

// --- the entries

using Feldregel = void (*)(Steuerelement&);

// Monthly pay, holiday and Christmas money of one job: up to 99.999,99 euros.
constexpr int64_t hoechstcent = 9'999'999;

// A typed amount, taken by the sheet's rules; a refused text brings the stored amount back and
// the classification stays as it was.
bool betragverlassen(Steuerelement& s, Festkomma& ziel, bool neuordnen) {
    // Read and cleared in one go, so that leaving the field after Enter is judged as a new,
    // untyped visit.
    const bool getippt = feldgetippt;
    feldgetippt = false;
    // Left without typing: the field shows again what it held; the entry is not erased.
    if (!getippt && s.text() == "0,00") {
        s.textsetzen(feldvorher);
        return true;
    }
    // The stored amount goes in as whole cents and the accepted one comes out in the same
    // variable. For 400,00 euros that is 40000 cents, and 40000 * (skala / 100) gives back 400 *
    // skala, the raw form of 400.
    int64_t cent = rundengerade(ziel * 100);
    if (!fensterbetragannehmen(s, cent, hoechstcent)) return false;
    ziel = Festkomma::ausroh(cent * (Festkomma::skala / 100));
    // With neuordnen false the amount is stored but the shown results stay until the next
    // classification. This is how the main job's pay behaves when its field is merely left; Enter
    // in that field reclassifies at once.
    if (neuordnen) einordnen();
    return true;
}

Festkomma& betragziel(const Steuerelement& s) {
    // Keeps the array access within 1 and 2. A control with another index, such as HBEuro with -1,
    // gets 1 here, and its name then leads to the main job's pay at the end, where the index plays
    // no part.
    auto i = static_cast<size_t>(s.index() >= 1 && s.index() <= 2 ? s.index() : 1);
    if (s.name() == "loh") return svzustand.monatslohn[i];
    if (s.name() == "Url") return svzustand.urlaubsgeld[i];
    if (s.name() == "Wei") return svzustand.weihnachtsgeld[i];
    return svzustand.hauptentgelt;
}

void feldbetreten(Steuerelement& s) {
    if (ladesperre) return;
    // The old text has to be saved before the zero replaces it, as betragverlassen and
    // monateuebernehmen bring it back when nothing was typed. The zero is then selected in full,
    // so the first digit typed takes its place.
    feldvorher = s.text();
    feldgetippt = false;
    s.textsetzen(s.name() == "Mon" ? "0" : "0,00");
    s.markierungsetzen(0, s.text().size());
}

bool monateuebernehmen(Steuerelement& s) {
    const bool getippt = feldgetippt;
    feldgetippt = false;
    if (!getippt && s.text() == "0") {
        s.textsetzen(feldvorher);
        return true;
    }
    // Uses the index without a check, so it may be called only for the month fields 1 and 2.
    int& monate = svzustand.monate[static_cast<size_t>(s.index())];
    int64_t n = monate;
    // Accepts 1 to 12. On a refusal the function ends before the assignment, so the state keeps
    // its former number of months.
    if (!fensterzahlannehmen(s, n, 1, 12)) return false;
    monate = static_cast<int>(n);
    return true;
}

void weiter(std::string_view name, int index) {
    if (Steuerelement* s = sv().suchen(name, index)) s->fokussetzen();
}

void tasteineingabe(Steuerelement& s, int& zeichen) {
    // Each key other than Enter marks the field as typed in, even if the text ends up unchanged. A
    // number of months above 12 is cut to 12 here and once more on Enter.
    if (zeichen != taste::eingabe) {
        feldgetippt = true;
        if (s.name() == "Mon" && zahllesen(s.text()) > 12) s.textsetzen("12");
        return;
    }
    zeichen = 0;
    const std::string& name = s.name();
    int i = s.index();
    if (name == "HBEuro") {
        betragverlassen(s, svzustand.hauptentgelt, true);
    } else if (name == "Mon") {
        if (zahllesen(s.text()) > 12) s.textsetzen("12");
        // After a refusal neither the classification nor the move to the next field takes place.
        if (!monateuebernehmen(s)) return;
        einordnen();
        weiter("Url", i);
    } else {
        // A refused entry keeps the focus in its field.
        if (!betragverlassen(s, betragziel(s), true)) return;
        // Enter leads through one column from monthly pay to holiday money to Christmas money,
        // passing over the months, and from the end of column 1 to the pay of column 2. At the end
        // of column 2 the focus stays where it is.
        if (name == "loh") weiter("Url", i);
        else if (name == "Url") weiter("Wei", i);
        else if (name == "Wei" && i == 1) weiter("loh", 2);
    }
}

void feldverlassen(Steuerelement& s) {
    // The focus can also be lost while the window is being filled or taken down; in both cases the
    // text is not an entry to be taken over.
    if (ladesperre || !formulargeladen("SV")) return;
    if (s.name() == "HBEuro") {
        betragverlassen(s, svzustand.hauptentgelt, false);
    } else if (s.name() == "Mon") {
        // A refused number of months leaves the classification alone. An untouched field counts as
        // accepted and is classified again with the same value.
        if (monateuebernehmen(s)) einordnen();
    } else {
        betragverlassen(s, betragziel(s), true);
    }
}

void infozeigen(const char* titel, std::initializer_list<const char*> zeilen) {
    std::string text;
    for (const char* z : zeilen) {
        // The break goes before every line but the first. An empty string between two texts
        // therefore produces a blank line, which the text on professional employment uses to
        // separate its two lists.
        if (!text.empty()) text += "\r";
        text += z;
    }
    meldung(text, titel, Knoepfe::ok, Symbol::information);
}

// Knows the kinds 1 and 2; with any other value no message appears.
void lstinfozeigen(int art) {
    if (art == 1)
        infozeigen("Versteuerung über Lohnsteuerkarte?",
                   {"Wenn Sie keinen Ehegatten mit steuerpflichtigem Einkommen", "und kein sonstiges steuerpflichtiges Einkommen haben,",
                    "können Sie die 2%-ige Steuerbelastung des Arbeitgebers vermeiden,",
                    "indem Sie ihm individuelle Versteuerung über Lohnsteuerkarte anbieten."});
    else if (art == 2)
        infozeigen("Individuelle Wahl der Lohnsteuerklasse",
                   {"Die Versteuerung muß individuell über eine Lohnsteuerkarte erfolgen.",
                    "Die hier beispielhaft angezeigte Lohnsteuerklasse ist dafür",
                    "nicht maßgebend. Bitte prüfen Sie separat, welche Lohnsteuerklasse",
                    "bei Ihren personlichen Verhältnissen am günstigsten ist."});
}

// --- design

Steuerelement& anlegen(Formular& f, Steuerart art, std::string_view name, int index, int32_t l, int32_t o, int32_t b,
                       int32_t h, std::string_view text = {}, Steuerelement* in = nullptr) {
    Steuerelement& s = steueranlegen(f, art, name, index, l, o, b, h, text, in);
    // Labels, options and check boxes get the white of the window and wrap their captions, which
    // several of the two-line texts depend on. Other kinds keep what steueranlegen gives them, so
    // panels are coloured by the caller.
    if (art == Steuerart::beschriftung || art == Steuerart::optionsknopf || art == Steuerart::kontrollkasten) {
        s.hintergrundfarbesetzen(weiss);
        s.wortumbruchsetzen(true);
    }
    return s;
}

void betragsfeld(Formular& f, std::string_view name, int index, int32_t l, int32_t o, int32_t b, Steuerelement* in = nullptr) {
    Steuerelement& s = anlegen(f, Steuerart::textfeld, name, index, l, o, b, 285, {}, in);
    s.ausrichtungsetzen(1);
    // Shown as the amounts of the sheet, also after a refused entry.
    s.formatsetzen("###,##0.00");
}

constexpr const char* hauptarten[13] = {"Angestellter oder Arbeiter",   "Beamter",
                                        "Schüler",                      "Auszubildender",
                                        "Student als Aushilfe",         "Student im Vor-/Nachpraktikum",
                                        "Student im Zwischenpraktikum", "Altersrentner über 65",
                                        "Altersrentner unter 65",       "Berufsunfähigkeitsrentner",
                                        "Erwerbsunfähigkeitsrentner",   "Selbständig",
                                        "Keine"};
constexpr const char* kvarten[4] = {"Mitglied in gesetzl. KV", "freiw. in GKV (Firmenzahler)", "freiw. in GKV (Selbstzahler)",
                                    "privat oder nicht KV-versich."};
constexpr const char* schuelerarten[4] = {"a)  Nur in den           Sommerferien",
                                          "b) Laufend, aber weniger          als 15 Std. pro Woche",
                                          "c) Schnupperwochen oder       Praktika als Fachschüler", "d) soweit nicht a) bis c)"};
constexpr const char* kurzarten[3] = {"a)  nicht länger als 2 Monate", "b)  nicht länger als                  50 Arbeitstage.",
                                      "c)  länger als a) oder b)"};

// Builds one marginal-job column; i has to be 1 or 2, since the entry handlers use the control's
// index directly for the arrays in svzustand. All heights are counted from o, so the whole block
// moves with that one value.
void geringfuegigspalte(Formular& f, int i, int32_t x) {
    const int32_t o = 1450;
    anlegen(f, Steuerart::kontrollkasten, "priv", i, x, o, 3500, 260, "Beschäftigung im Privathaushalt");
    Steuerelement& grenze = anlegen(f, Steuerart::beschriftung, "GBGrenze", i, x, o + 280, 3500, 420,
                                    i == 1 ? "Geringfügigkeitsgrenze überschritten"
                                           : "Die einzelnen entgeltgeringfügigen Beschäftigungen überschreiten zusammen die Grenze von 400 €.");
    grenze.vordergrundfarbesetzen(rgbfarbe(255, 0, 0));
    grenze.fettsetzen(true);
    // Starts hidden; anzeigen shows it when the classification sets gbgrenze for this column.
    grenze.sichtbarsetzen(false);
    anlegen(f, Steuerart::beschriftung, "Kopf1", i, x, o + 720, 3500, 240, "Berechn. d. Geringfügigkeitsgrenze");
    anlegen(f, Steuerart::beschriftung, "Kopf2", i, x, o + 960, 3500, 240, "Monatslohn x Monate = Jahreslohn");
    betragsfeld(f, "loh", i, x, o + 1230, 1100);
    anlegen(f, Steuerart::beschriftung, "mal", i, x + 1120, o + 1230, 150, 285, "x");
    Steuerelement& mon = anlegen(f, Steuerart::textfeld, "Mon", i, x + 1280, o + 1230, 450, 285);
    mon.ausrichtungsetzen(1);
    mon.formatsetzen("0");
    anlegen(f, Steuerart::beschriftung, "gleich", i, x + 1750, o + 1230, 150, 285, "=");
    // The yearly pay, the year's sum and the monthly average are computed: they take no input.
    betragsfeld(f, "AllMo", i, x + 1920, o + 1230, 1200);
    f.steuer("AllMo", i).gesperrtsetzen(true);
    anlegen(f, Steuerart::beschriftung, "euro", i, x + 3140, o + 1230, 200, 285, "€");
    anlegen(f, Steuerart::beschriftung, "UrlText", i, x, o + 1600, 1800, 285, "Urlaubsgeld");
    betragsfeld(f, "Url", i, x + 1920, o + 1600, 1200);
    anlegen(f, Steuerart::beschriftung, "WeiText", i, x, o + 1930, 1800, 285, "Weihnachtsgeld");
    betragsfeld(f, "Wei", i, x + 1920, o + 1930, 1200);
    anlegen(f, Steuerart::linie, "Strich", i, x + 1920, o + 2250, 1200, 0);
    anlegen(f, Steuerart::beschriftung, "JaText", i, x, o + 2300, 1800, 285, "Jahresgehalt");
    betragsfeld(f, "JaSum", i, x + 1920, o + 2300, 1200);
    f.steuer("JaSum", i).gesperrtsetzen(true);
    anlegen(f, Steuerart::beschriftung, "MoText", i, x, o + 2630, 1800, 285, "Monatsdurchschnitt");
    betragsfeld(f, "MoDurch", i, x + 1920, o + 2630, 1200);
    f.steuer("MoDurch", i).gesperrtsetzen(true);
}

}  // namespace

void svuebertragen(int j) {
    // Any number but 0 to 3 leaves the case untouched, including the starting value 5 of
    // svuebertragspalte.
    if (j < 0 || j > 3) return;
    const auto& codes = svzustand.svcodes[static_cast<size_t>(j + 1)];
    svuebertragspalte = j;
    // Slot 36 carries the tax class. It has to be in Fallkopf before steuerklassezerlegen, which
    // is called without an argument.
    Fallkopf[zeilesteuerklasse] = static_cast<int16_t>(codes[36]);
    steuerklassezerlegen();
    // Codes from 53 up set the two fixed choices for the surcharge and church tax; 52 and below
    // reset both rows, and kirchensteuersatzsetzen follows on the cleared values.
    if (Fallkopf[zeilesteuerklasse] > 52) {
        Fallkopf[35] = 3;  // "Soli.Z. in Pauschalstr. enth."
        Fallkopf[36] = 8;  // "Ki.Str. in Pauschalstr. enth."
    } else {
        Fallkopf[35] = 0;
        Fallkopf[36] = 0;
        kirchensteuersatzsetzen();
    }
    Fallkopf[37] = static_cast<int16_t>(codes[37]);
    kvartableiten();
    for (int r = 38; r <= 40; ++r) Fallkopf[static_cast<size_t>(r)] = static_cast<int16_t>(codes[static_cast<size_t>(r)]);
    // A job of marginal pay is collected by the mini-job office, whatever insurer the employee has
    // (§ 28i Satz 5 SGB IV): its flat contributions, levies and uniform flat tax go there.
    const bool geringfuegig = geringfuegigentlohnt(Fallkopf[37], Fallkopf[39]);
    if (geringfuegig) Fallkopf[46] = minijobkasse;
    // The two copies hold seven values in this order, so place 0 is row 33 and place 3 is row 37.
    // Row 34 is left out because the transfer does not set it. They are taken after the last of
    // these rows has been written.
    constexpr int zeilen[7] = {33, 35, 36, 37, 38, 39, 40};
    for (size_t k = 0; k < 7; ++k) svuebernahmewerte[k] = svstatuswerte[k] = Fallkopf[static_cast<size_t>(zeilen[k])];
    auto knopfbeschriften = [](int r) {
        if (!formulargeladen("form1")) return;
        if (Steuerelement* z = formular("form1").suchen("z", r)) z->beschriftungsetzen(auswahleintrag(r, Fallkopf[static_cast<size_t>(r)]));
    };
    for (int r : {35, 36, 38, 39, 40}) knopfbeschriften(r);
    // The rows below are applied only after a successful write and with the window already closed.
    // Nothing after this point needs its controls: the values come from Fallkopf, and j is a plain
    // copy of the button's index.
    if (!speichern()) return;
    schliessen();

    // Each row by its own code, as if chosen again, so that its rules and the carry-forward run.
    for (int r = 33; r <= 40; ++r) {
        zeilenwahl = r;
        aenderungscode = 100 + r;
        // Read afresh on each pass, so a row takes along whatever the rules of the rows before it
        // have changed. Row 37, for example, runs with the code 137 and its current value.
        aenderungswert = Fallkopf[static_cast<size_t>(r)];
        auswahlanwenden();
    }
    zeilenwahl = 26;
    aenderungscode = 126;
    aenderungswert = Fallkopf[26];
    auswahlanwenden();
    // Without the waiver of its freedom from pension insurance (row 39 option 3) a job of marginal
    // pay is not insured in the supplementary pension (ATV / ATV-K Anlage 2 Satz 1): no fund. A
    // fund of a job with the waiver stays as the case has it.
    if (geringfuegig && Fallkopf[39] != 3 && Fallkopf[25] >= 5 && Fallkopf[25] <= 38) {
        Fallkopf[25] = keinezusatzkasse;
        zeilenwahl = 25;
        aenderungscode = 125;
        aenderungswert = Fallkopf[25];
        auswahlanwenden();
    }

    if (Fallkopf[37] == 129 || Fallkopf[38] == 8 || Fallkopf[39] == 9 || Fallkopf[39] == 10 || Fallkopf[40] == 4)
        meldung("Für die Berechnung der Sozialversicherungsbeiträge in der Gleitzone\r"
                "bei mehreren Beschäftigungen ist eine besondere Berechnung durchzuführen.",
                "Assistent für die Gleitzonen-Berechnung aufrufen?", Knoepfe::ok, Symbol::information);
    for (int r = 50; r <= 53; ++r) knopfbeschriften(r);
}

// Creates every control before the events are attached, because the second half looks the controls
// up by name and index. Children need their frame or panel first, since it is passed to them as
// the parent.
void svassistententwerfen(Formular& f) {
    f.lagesetzen(0, 0, entwurfsbreite, entwurfshoehe);
    f.hintergrundfarbesetzen(weiss);
    f.groessenanpassungsetzen(true);
    f.tastenvorschausetzen(true);
    f.beschriftungsetzen("Bestimmung der Sozialversicherungspflicht für ");

    anlegen(f, Steuerart::knopf, "Hilfe", -1, 10200, 60, 1500, 400, "Hilfe       ").hinweistextsetzen("  Hilfe  ");
    anlegen(f, Steuerart::knopf, "Speichern", -1, 11750, 60, 1500, 400, "Speichern  ").hinweistextsetzen("  Speichern und schließen  ");
    anlegen(f, Steuerart::knopf, "Schliessen", -1, 13300, 60, 1500, 400, "Schließen ").hinweistextsetzen("  Ohne Speicherung abbrechen  ");

    // The columns are 3600 wide with a gap of 100: 120 + 3600 + 100 = 3820. The last one ends at
    // 11220 + 3600 = 14820, within the window's width of 15000.
    const int32_t x[4] = {120, 3820, 7520, 11220};
    const char* koepfe[4] = {"Hauptbeschäftigung", "Zeitgeringfügige Beschäftigung", "Zuerst aufgenommener Mini-Job",
                             "Später aufgenommene Mini-Jobs (summiert)"};
    for (int j = 0; j < 4; ++j) {
        anlegen(f, Steuerart::tafel, "HB", j, x[j], 560, 3600, 360, koepfe[j]);
        anlegen(f, Steuerart::textfeld, "Arbeitgeber", j, x[j], 960, 3600, 300, "Arbeitgeber").hinweistextsetzen("Arbeitgeber");
    }
    // Column 0.
    // The two check boxes stand beside the short kinds (lines 1 to 4 and 8 to 11); the long ones
    // between them take the column's whole width.
    for (int i = 0; i < 13; ++i) {
        const bool nebenkasten = i <= 3 || (i >= 7 && i <= 10);
        // Thirteen lines of 250 reach from 1300 to 4550, just above the frames at 4600; a further
        // kind of main job would run into them.
        anlegen(f, Steuerart::optionsknopf, "HBOpt", i, x[0], 1300 + i * 250, nebenkasten ? 2300 : 3600, 250, hauptarten[i]);
    }
    // Each box takes the height of the four short kinds beside it: its caption wraps into as many
    // lines.
    anlegen(f, Steuerart::kontrollkasten, "HBCheck", -1, x[0] + 2320, 1300, 1280, 1000,
            "über 20 Std. pro Woche an mehr als 26 Wochen (182 T.)");
    anlegen(f, Steuerart::kontrollkasten, "HR", -1, x[0] + 2320, 3050, 1280, 1000,
            "AN zahlt auch in der Gleit- zone die vollen RV-Beiträge");
    Steuerelement& kvtafel = anlegen(f, Steuerart::rahmen, "KVTafel", -1, x[0], 4600, 3600, 1150, "Krankenversicherung");
    for (int i = 0; i < 4; ++i) anlegen(f, Steuerart::optionsknopf, "HBKV", i, 100, 220 + i * 225, 3400, 225, kvarten[i], &kvtafel);
    // Occupies the same place as the health insurance frame. It starts hidden, and the flags
    // kvtafel and schuelertafel decide which of the two is seen.
    Steuerelement& schueler = anlegen(f, Steuerart::rahmen, "Schülertafel", -1, x[0], 4600, 3600, 1150, "Arbeitsumfang");
    for (int i = 0; i < 4; ++i)
        anlegen(f, Steuerart::optionsknopf, "Schüler", i, 100, 220 + i * 225, 3000, 225, schuelerarten[i], &schueler);
    anlegen(f, Steuerart::bild, "Image1", -1, 3150, 220, 300, 300, {}, &schueler);
    schueler.sichtbarsetzen(false);
    Steuerelement& entgelt = anlegen(f, Steuerart::tafel, "SVEntgelt", -1, x[0], 5800, 3600, 360);
    entgelt.hintergrundfarbesetzen(weiss);
    anlegen(f, Steuerart::beschriftung, "SVEntgeltText", -1, 60, 40, 2100, 285, "Sozialvers.pflichtiges Entgelt", &entgelt);
    betragsfeld(f, "HBEuro", -1, 2200, 40, 1100, &entgelt);
    anlegen(f, Steuerart::beschriftung, "SVEntgeltEuro", -1, 3320, 40, 200, 285, "€", &entgelt);

    // Column 1.
    anlegen(f, Steuerart::beschriftung, "KBHinweis", -1, x[1], 1300, 3600, 600,
            "Im Kalenderjahr zusammen mit früheren kurzfristigen, versich.- freien Beschäftigungen");
    for (int i = 0; i < 3; ++i) anlegen(f, Steuerart::optionsknopf, "KBopt", i, x[1], 1950 + i * 420, 3600, 400, kurzarten[i]);
    anlegen(f, Steuerart::kontrollkasten, "KBCheck", 0, x[1], 3300, 3000, 285, "regelmäßig");
    anlegen(f, Steuerart::kontrollkasten, "KBCheck", 1, x[1], 3650, 3000, 285, "über 400 Euro monatlich");
    anlegen(f, Steuerart::kontrollkasten, "KBCheck", 2, x[1], 4000, 3000, 285, "berufsmäßig");
    anlegen(f, Steuerart::bild, "KBCheckB", 0, x[1] + 3100, 3300, 300, 285);
    anlegen(f, Steuerart::bild, "KBCheckB", 2, x[1] + 3100, 4000, 300, 285);

    // Columns 2 and 3.
    geringfuegigspalte(f, 1, x[2]);
    geringfuegigspalte(f, 2, x[3]);
    Steuerelement& gbkv = anlegen(f, Steuerart::rahmen, "GBKVTafel", -1, x[2], 4600, 3600, 1150, "Krankenversicherung");
    const char* gbkvarten[4] = {kvarten[0], kvarten[1], kvarten[2], "privat oder nicht KV-versichert"};
    for (int i = 0; i < 4; ++i) anlegen(f, Steuerart::optionsknopf, "GBKV", i, 100, 220 + i * 225, 3400, 225, gbkvarten[i], &gbkv);
    anlegen(f, Steuerart::kontrollkasten, "GBCheck", 1, x[2], 5800, 3600, 420, svtextverzicht);
    // Spans 1400 to 4600 and so covers the entry block of column 3, whose fields run from 1450 to
    // 4365.
    Steuerelement& deckel = anlegen(f, Steuerart::tafel, "deckel2", -1, x[3], 1400, 3600, 3200);
    deckel.hintergrundfarbesetzen(rgbfarbe(224, 224, 224));

    // Results.
    Steuerelement& balken = anlegen(f, Steuerart::tafel, "Ergebnisbalken", -1, 120, 6300, 14700, 300, "E r g e b n i s s e");
    balken.hintergrundfarbesetzen(rgbfarbe(192, 192, 192));
    for (int j = 0; j < 4; ++j) {
        Steuerelement& e = anlegen(f, Steuerart::tafel, "Ergebnis", j, x[j], 6650, 3600, 2700);
        e.hintergrundfarbesetzen(weiss);
        for (int r = 36; r <= 40; ++r)
            anlegen(f, Steuerart::beschriftung, ergebnisnamen[j], r, 60, 60 + (r - 36) * 330, 3480, 320, {}, &e);
        anlegen(f, Steuerart::knopf, "Übertrag", j, 60, 2280, 3480, 360, "Ü b e r t r a g e n", &e);
        // Covers the five result labels, the last of which ends at 1700, but stops at 2250, above
        // the transfer button at 2280. The button can thus be shown or hidden independently of
        // this panel.
        Steuerelement& v = anlegen(f, Steuerart::tafel, "vielleicht", j, 0, 0, 3600, 2250, {}, &e);
        v.hintergrundfarbesetzen(rgbfarbe(255, 255, 192));
        v.wortumbruchsetzen(true);
        v.sichtbarsetzen(false);
    }
    anlegen(f, Steuerart::bild, "Lstkurz", -1, 3250, 60, 300, 300, {}, &f.steuer("Ergebnis", 1)).sichtbarsetzen(false);
    anlegen(f, Steuerart::bild, "LSTinfo", -1, 3250, 60, 300, 300, {}, &f.steuer("Ergebnis", 2)).sichtbarsetzen(false);

    // Events.
    f.beiLaden(laden);
    // Clears the lock for good when the window goes, so that an interrupted fill cannot leave the
    // handlers dead at the next opening.
    f.beiEntladen([](Formular&, int&) { ladesperre = false; });
    f.beiTasteab([](Formular&, int& code, int) {
        if (code != taste::escape) return;
        code = 0;
        // This service is optional and is called only if it has been set. Closing follows in
        // either case, without saving.
        if (tablettdienste.tastenmaschinezuruecksetzen) tablettdienste.tastenmaschinezuruecksetzen();
        schliessen();
    });
    f.steuer("Hilfe").beiKlick([](Steuerelement&) {
        befehlausfuehren(hauptdienste.internetseiteoeffnen, "Internetseite", std::string("000"), std::string("859"));
    });
    f.steuer("Speichern").beiKlick([](Steuerelement&) {
        if (speichern()) schliessen();
    });
    f.steuer("Schliessen").beiKlick([](Steuerelement&) { schliessen(); });
    // Reads the lock at the moment of each click, not when the handlers are attached.
    auto gesperrt = [] { return ladesperre; };
    f.feld("HBOpt").beiKlick([gesperrt](Steuerelement& s) {
        if (gesperrt()) return;
        svzustand.hauptart = s.index();
        einordnen();
    });
    auto kvklick = [gesperrt](Steuerelement& s) {
        if (gesperrt()) return;
        svzustand.kvart = s.index();
        // The two insurance frames show the same choice. The lock keeps the click event of the
        // mirrored option from coming back into this handler, and the classification then runs
        // once for both.
        ladesperre = true;
        optionwaehlen(s.name() == "HBKV" ? "GBKV" : "HBKV", s.index());
        ladesperre = false;
        einordnen();
    };
    f.feld("HBKV").beiKlick(kvklick);
    f.feld("GBKV").beiKlick(kvklick);
    f.steuer("HBCheck").beiKlick([gesperrt](Steuerelement& s) {
        if (gesperrt()) return;
        svzustand.ueber20std = s.wert() != 0;
        einordnen();
    });
    auto rvklick = [gesperrt](Steuerelement& s) {
        if (gesperrt()) return;
        bool an = s.wert() != 0;
        // The box in the main job and the waiver in the marginal job are kept as one decision: a
        // click on either sets both state fields and ticks the other box. HR has no index, hence
        // -1; the waiver box has index 1.
        svzustand.hrvoll = svzustand.rvverzicht = an;
        ladesperre = true;
        kastensetzen(s.name() == "HR" ? "GBCheck" : "HR", s.name() == "HR" ? 1 : -1, an);
        ladesperre = false;
        einordnen();
    };
    f.steuer("HR").beiKlick(rvklick);
    f.steuer("GBCheck", 1).beiKlick(rvklick);
    f.feld("Schüler").beiKlick([gesperrt](Steuerelement& s) {
        if (gesperrt()) return;
        svzustand.schuelerart = s.index();
        einordnen();
    });
    f.feld("KBopt").beiKlick([gesperrt](Steuerelement& s) {
        if (gesperrt()) return;
        svzustand.kurzart = s.index();
        einordnen();
    });
    f.feld("KBCheck").beiKlick([gesperrt](Steuerelement& s) {
        if (gesperrt()) return;
        bool an = s.wert() != 0;
        if (s.index() == 0) {
            svzustand.regelmaessig = an;
            // Box 2 and its picture depend on the other two boxes. Ticking "regelmäßig" hides
            // them; ticking "über 400 Euro" shows them only if the job is not regular, and
            // unticking it hides them. The flags are set before einordnen, which hands them to
            // svzentrum and then displays them.
            if (an) anzeige.kbcheck[2] = anzeige.kbcheckb[2] = false;
        } else if (s.index() == 1) {
            svzustand.ueber400 = an;
            anzeige.kbcheck[2] = anzeige.kbcheckb[2] = an && !svzustand.regelmaessig;
        } else {
            svzustand.berufsmaessig = an;
        }
        einordnen();
    });
    f.feld("priv").beiKlick([gesperrt](Steuerelement& s) {
        if (gesperrt()) return;
        svzustand.privathaushalt[static_cast<size_t>(s.index())] = s.wert() != 0;
        einordnen();
    });
    f.steuer("Image1").beiKlick([](Steuerelement&) {
        infozeigen("Jugendarbeitsschutz",
                   {"Kind i.S.d. Jugendarbeitsschutzgesetzes ist,", "wer noch keine 15 Jahre alt ist (früher 14).",
                    "Damit wird das Kinderarbeitsverbot ausgeweitet.", "Kinder über 13 Jahren dürfen jedoch leichte und ",
                    "für sie geeignete Arbeit ausführen, z.B.", "- Zeitungen austragen,", "- Haushaltsdienstleistungen",
                    "- Botengänge,", "- Betreuungsleistungen für ältere Menschen,", "- Nachhilfe,", "- Babysitting.",
                    "Die Dauer darf jedoch zwei Stunden pro Tag ", "und fünf Tage pro Woche nicht überschreiten. ",
                    "Es ist weiterhin verboten, Kinder vor der Schule und", "zwischen 18 und 8 Uhr zu beschäftigen."});
    });
    f.steuer("KBCheckB", 0).beiKlick([](Steuerelement&) {
        infozeigen("Voraussetzung: Nicht regelmäßig",
                   {"Regelmäßig wird eine Beschäftigung ausgeübt,", "wenn sie von vornherein auf ständige Wiederholung gerichtet ist",
                    "und über einen längeren Zeitraum (über ein Jahr hinaus)", "ausgeübt werden soll.",
                    "Eine Regelmäßigkeit liegt auch vor, wenn ein Rahmenarbeitsvertrag",
                    "(mit Arbeitseinsätzen bis zu 50 Tagen) für länger als 12 Monate",
                    "vereinbart wird oder zwischen zwei einjährigen Rahmenarbeitsverträgen", "eine Pause von weniger als zwei Monaten liegt."});
    });
    f.steuer("KBCheckB", 2).beiKlick([](Steuerelement&) {
        infozeigen("Voraussetzung bei mehr als 400 €: Nicht berufsmäßig",
                   {"Berufsmäßigkeit in diesem Sinne liegt z.B. vor:", "- zwischen Schule und Dauerbeschäftigung,",
                    "- zwischen Studiumsabschluß und Eintritt ins Berufsleben,", "- während einer gesetzlichen Dienstpflicht,",
                    "- während der Elternzeit,", "- während eines unbezahlten Urlaubs,",
                    "- während des Bezugs von Arbeitslosengeld /-hilfe", "- während der Registrierung als Arbeitssuchender.", "",
                    "Berufsmäßigkeit in diesem Sinne liegt z.B. nicht vor:", "- zwischen Schule und Studium,",
                    "- zwischen Schule und Wehrdienst,", "- neben einer soz.vers.pflichtigen Hauptbeschäftigung",
                    "- während des Bezugs von Vorruhestandsgeld.",
                    "- nach dem Ausscheiden a.d. Berufsleben (Hausfrau, Rentner)."});
    });
    f.steuer("LSTinfo").beiKlick([](Steuerelement&) { lstinfozeigen(svzustand.lstinfoart); });
    f.steuer("Lstkurz").beiKlick([](Steuerelement&) { lstinfozeigen(2); });

    // All nine entry fields share the same three handlers, which tell them apart by name and
    // index. A new entry field needs its own case in betragziel, or its amount would land in the
    // main job's pay.
    Steuerelement* felder[] = {&f.steuer("HBEuro"), &f.steuer("loh", 1), &f.steuer("loh", 2), &f.steuer("Mon", 1),
                               &f.steuer("Mon", 2), &f.steuer("Url", 1), &f.steuer("Url", 2), &f.steuer("Wei", 1),
                               &f.steuer("Wei", 2)};
    for (Steuerelement* s : felder) {
        s->beiFokuserhalt(feldbetreten);
        s->beiTastendruck(tasteineingabe);
        s->beiFokusverlust(feldverlassen);
    }
    for (int i = 1; i <= 2; ++i) {
        // The computed fields pass the focus on: the yearly pay and the year's sum to the monthly
        // average, and that one to the monthly pay of the same column, where typing is possible
        // again.
        f.steuer("AllMo", i).beiFokuserhalt([](Steuerelement& s) { weiter("MoDurch", s.index()); });
        f.steuer("JaSum", i).beiFokuserhalt([](Steuerelement& s) { weiter("MoDurch", s.index()); });
        f.steuer("MoDurch", i).beiFokuserhalt([](Steuerelement& s) { weiter("loh", s.index()); });
    }
    f.feld("Übertrag").beiKlick([](Steuerelement& s) { svuebertragen(s.index()); });
}

// Links the name "SV" with its design. This has to happen before the window is first requested, as
// sv() finds it by that name alone.
void svassistentanmelden() { formularanmelden("SV", svassistententwerfen); }

}  // namespace soldara
