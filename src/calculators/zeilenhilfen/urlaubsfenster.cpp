/*
 * Runs the leave calculation window of one case: it lays out the sheet, fills it from the master
 * data and the case's yearly record, recomputes after each accepted change, stores the entries on
 * closing and prints the sheet. Input goes from a control through `annehmen` and `genommen` to
 * `urlaubsberechnung`, which collects the values with `eingabelesen`, calls the calculation and
 * writes the result into the captions. `stand` and `zahlangaben` hold the state these steps share.
 * `entwerfen` must have created the controls before `laden` can fill them, and `laden` must bind
 * the case and find the base days before it reads the record.
 */
#include "calculators/zeilenhilfen/urlaubsfenster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calculators/fensterbindung.h"
#include "calculators/zeilenhilfen/urlaubsberechnung.h"
#include "calculators/zeilenhilfen/urlaubssatz.h"
#include "calculators/zeitraum.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/uhr.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/eingaberegeln.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"
#include "printing/druckrahmen.h"
#include "printing/nachweisrahmen.h"
#include "storage/einstellungen.h"
#include "storage/falldateien.h"
#include "tables/fensterbau.h"

namespace soldara {

namespace {

constexpr const char* fenstername = "Urlaubsber";
constexpr const char* titel = "Urlaubsberechnung";
constexpr int32_t grau = rgbfarbe(224, 224, 224), hellorange = rgbfarbe(255, 224, 192), blassgelb = rgbfarbe(255, 255, 192),
                  gelb = rgbfarbe(255, 255, 0), restgelb = rgbfarbe(255, 255, 128), rot = rgbfarbe(255, 0, 0);

// Value columns: lines 16 to 19 have days, base and share; all other values stand in the last.
constexpr int32_t tagespalte = 8310, vonspalte = 9105, wertspalte = 9900, wertbreite = 1000;

// State that outlives a single event. There is one instance, so the window serves one case at a
// time, and `laden` sets it up again for the next one.
struct Fensterstand {
    Fensterbindung bindung;
    Satzdatei datei;
    Urlaubssatz satz;  // as read: birth date, group text and dates go back unchanged
    // The base days used by the calculation are these, not the text of `Anspruch`; `laden` and
    // `genommen` have to keep the two in step.
    int grundurlaub = 0, lebensjahr = 0, jugendwerktage = 0;
    // True while code itself writes into the sheet. The handlers that compute or take figures
    // return at once then, so half-filled fields never reach the calculation; it must be cleared
    // before a wanted `urlaubsberechnung`.
    bool fuellt = false;
    Urlaubsergebnis ergebnis;
};
Fensterstand stand;

// A number field: its figure as taken, in 1/`skala` (days whole or in tenths, euros in cents),
// and the most it takes. A typed text counts only once the sheet's input rules have taken it.
struct Zahlangabe {
    // With one decimal `skala` is 10, so 12.5 days are held as 125 and a limit of 99 days as 990.
    // Integers make the comparison of old and new figure in `annehmen` exact.
    int64_t skala = 1, hoechst = 0, wert = 0;
};
std::map<std::string, Zahlangabe> zahlangaben;  // by name and index, from the design
// Row 3 of the days taken becomes "tdbnumber5/3", a control without an index gets "/-1". The
// comparison is case-sensitive, so a name must be spelled exactly as in the design, or `wert`
// falls back to the control's own value.
std::string schluessel(std::string_view name, int index) { return std::string(name) + "/" + std::to_string(index); }
// Null means that the control was not created by `zahlfeld`, as with the check box `SSCheck1`. The
// pointer stays valid when further fields are entered, since a `std::map` does not move its
// elements.
Zahlangabe* zahlangabe(std::string_view name, int index) {
    const auto it = zahlangaben.find(schluessel(name, index));
    return it == zahlangaben.end() ? nullptr : &it->second;
}

Formular& fenster() { return formular(fenstername); }
Steuerelement& el(std::string_view name, int index = -1) { return fenster().steuer(name, index); }
// Gives the figure last taken, not the text now standing in the field, so a half-typed number does
// not influence a computation set off elsewhere. Controls without a `Zahlangabe` answer with their
// own value.
double wert(std::string_view name, int index = -1) {
    if (const Zahlangabe* z = zahlangabe(name, index)) return static_cast<double>(z->wert) / static_cast<double>(z->skala);
    return el(name, index).wert();
}

// The schemes whose base days are entered by hand. The test decides in `laden` whether `Anspruch`
// is unlocked and the stored days apply, and in the focus handler whether the message about the
// fixed setting appears.
bool freiesschema(int schema) { return schema >= 24 && schema <= 27; }

// The rounding rule that line 12 follows (see `urlaubberechnen`).
const char* rundungshinweis(int schema) {
    switch (urlaubstarif(schema)) {
        case Urlaubstarif::tvoed: return "(Rundung nach § 26 Abs. 1 TVöD)";
        case Urlaubstarif::tvl: return "(Rundung nach § 26 Abs. 1 TV-L)";
        case Urlaubstarif::keiner: break;
    }
    return schema < 6 ? "(bitte noch evtl. Rundungsvorschrift beachten)" : "(Rundung nach § 5 Abs. 2 BUrlG)";
}

// Text and taken figure are written together; setting the text alone would leave the computation
// on the old number. Rounding to the scale turns 12.5 into 125 for a field with one decimal.
void feldsetzen(std::string_view name, int index, double w) {
    Steuerelement& s = el(name, index);
    s.textsetzen(zahlformatieren(w, s.format()));
    if (Zahlangabe* z = zahlangabe(name, index)) z->wert = std::llround(w * static_cast<double>(z->skala));
}
void feldsetzen(std::string_view name, double w) { feldsetzen(name, -1, w); }

std::string anteiltext(float x) { return zahlformatieren(x, "0.000000"); }

// ---------------------------------------------------------------- computation

Urlaubseingabe eingabelesen() {
    // Gathers the input afresh for each run, partly from `stand`, partly from the controls, so no
    // second copy of the field values has to be kept up to date.
    Urlaubseingabe e;
    e.grundurlaub = stand.grundurlaub;
    e.lebensjahr = stand.lebensjahr;
    e.jugendwerktage = stand.jugendwerktage;
    // This is the scheme of the month shown, whereas the base days were found with the scheme of
    // the first month with pay; the two can differ within a year.
    e.schema = Fallkopf[4];
    e.zusatz4 = wert("Zusatzfeld");
    e.zusatz7 = wert("TDBNumber9");
    e.monate = static_cast<int>(wert("TDBNumber4"));
    e.rentenmonate = static_cast<int>(wert("TDBNumber2"));
    e.sonderurlaubsmonate = static_cast<int>(wert("TDBNumber3"));
    // A negative list index is raised to 0, since the calculation derives days from the index.
    // Index 0 is a real entry: half a day a week here, 25 days off in the correction list below.
    e.tageindex = std::max(0, el("Combo1").listenindex());
    e.korrekturindex = std::max(0, el("Combo3").listenindex());
    e.schwerbehindert = wert("SSCheck1") != 0;
    e.vorjahresrest = static_cast<float>(wert("tdbnumber11"));
    e.vorjahresbasis = static_cast<float>(wert("tdbnumber12"));
    // The control arrays count from 1 to 6, the arrays of the input from 0 to 5.
    for (int i = 1; i <= 6; ++i) {
        e.genommen[size_t(i - 1)] = static_cast<float>(wert("tdbnumber5", i));
        e.basis[size_t(i - 1)] = static_cast<float>(wert("tdbnumber6", i));
    }
    e.monatsverguetung = wert("tdbnumber7");
    e.abzugeltendetage = static_cast<int>(wert("TDBNumber10"));
    return e;
}

void markieren(int url, bool an) { el("url", url).hintergrundfarbesetzen(an ? gelb : blassgelb); }

void abgeltungzeigen() {
    if (stand.fuellt) return;
    abgeltungberechnen(eingabelesen(), stand.ergebnis);
    el("Label36").beschriftungsetzen(stand.ergebnis.abgeltungszeile);
}

// The full run: one pass from the controls through the calculation back to the captions. The
// result is kept in `stand` as well, for the compensation and the printout.
void urlaubsberechnung() {
    if (stand.fuellt) return;
    const Urlaubsergebnis r = stand.ergebnis = urlaubberechnen(eingabelesen());
    el("url", 4).beschriftungsetzen(std::to_string(r.zeile5));
    el("url", 5).beschriftungsetzen(std::to_string(r.zeile5));
    el("url", 6).beschriftungsetzen(kurzzahl(r.zeile6));
    el("url", 7).beschriftungsetzen(std::to_string(r.zeile8));
    el("url", 8).beschriftungsetzen(kurzzahl(r.zeile9));
    el("url", 9).beschriftungsetzen(kurzzahl(r.zeile10));
    el("url", 10).beschriftungsetzen(kurzzahl(r.zeile11));
    el("url", 11).beschriftungsetzen(kurzzahl(r.zeile12));
    el("url", 15).beschriftungsetzen(kurzzahl(r.zeile13));
    el("url", 16).beschriftungsetzen(r.jugend ? kurzzahl(r.zeile14) : "0");
    el("url", 12).beschriftungsetzen(kurzzahl(r.zeile15));
    el("url", 13).beschriftungsetzen(kurzzahl(r.jahresanspruch));
    el("url", 27).beschriftungsetzen(kurzzahl(r.jahresanspruch));
    el("Label12").beschriftungsetzen(r.formel13);
    el("Label29").beschriftungsetzen(r.jugend ? r.formel14 : std::string());
    el("Label14").beschriftungsetzen(r.formel15);
    markieren(11, r.markiert12);
    markieren(15, r.markiert13);
    markieren(16, r.markiert14);
    el("Verhältnis", 9).beschriftungsetzen("1,000000");
    el("Verhältnis", 0).beschriftungsetzen(anteiltext(r.anteilvorjahr));
    for (int i = 1; i <= 6; ++i) el("Verhältnis", i).beschriftungsetzen(anteiltext(r.anteile[size_t(i - 1)]));
    el("Verhältnis", 8).beschriftungsetzen(anteiltext(r.gesamtanteil));
    el("Verhältnis", 7).beschriftungsetzen(anteiltext(r.restanteil));
    el("url", 17).beschriftungsetzen(kurzzahl(r.bezugsanspruch));
    el("url", 14).beschriftungsetzen(zahlformatieren(r.resturlaub, "#0.00"));
    el("Label48").beschriftungsetzen(r.kuerzungshinweis);
    // The computed days replace whatever stood in the field. With the flag set, a handler running
    // during this write returns without taking the figure or starting another run.
    stand.fuellt = true;
    feldsetzen("TDBNumber10", r.abzugeltendetage);
    stand.fuellt = false;
    el("Label36").beschriftungsetzen(r.abgeltungszeile);
}

// Lines 10 and 11 together never exceed the months of line 9; the field typed in gives way
// last.
void monategeaendert(std::string_view geaendert) {
    if (stand.fuellt) return;
    stand.fuellt = true;
    const double m = wert("TDBNumber4");
    if (geaendert == "TDBNumber4") {
        if (wert("TDBNumber2") + wert("TDBNumber3") > m) {
            feldsetzen("TDBNumber3", 0);
            if (wert("TDBNumber2") > m) feldsetzen("TDBNumber2", 0);
        }
    } else {
        // Here the field just typed in is cut and the other one stays. With 6 months of
        // employment, 2 in the other field and 7 typed, the first test lowers 7 to 6 and the
        // second lowers it to 4.
        const std::string_view anderes = geaendert == "TDBNumber2" ? "TDBNumber3" : "TDBNumber2";
        if (wert(geaendert) > m) feldsetzen(geaendert, m);
        if (wert(geaendert) + wert(anderes) > m) feldsetzen(geaendert, m - wert(anderes));
    }
    // The flag has to fall before the call below, which would otherwise return without computing.
    stand.fuellt = false;
    urlaubsberechnung();
}

// What a figure taken sets going.
void genommen(const Steuerelement& s) {
    const std::string& n = s.name();
    if (n == "Anspruch") {
        stand.grundurlaub = static_cast<int>(wert(n));
        el("url", 3).beschriftungsetzen(std::to_string(stand.grundurlaub));
        urlaubsberechnung();
    } else if (n == "TDBNumber4" || n == "TDBNumber2" || n == "TDBNumber3") {
        // The months are first brought into agreement with each other; `monategeaendert` then
        // starts the full run itself.
        monategeaendert(n);
    } else if (n == "tdbnumber7" || n == "TDBNumber10") {
        abgeltungzeigen();
    } else {
        urlaubsberechnung();
    }
}

// Days and amounts are taken by the sheet's number rules and messages, on Enter or when the
// field is left; a refused text leaves the figure taken before, in the field and the computation.
void annehmen(Steuerelement& s) {
    // Handles both Enter and loss of focus. A control without a `Zahlangabe` has no scale or limit
    // to check against and is ignored.
    Zahlangabe* z = zahlangabe(s.name(), s.index());
    if (stand.fuellt || !z) return;
    const int64_t vorher = z->wert;
    // A message shown while the text is being checked can take the focus from the field, and the
    // loss of focus leads back into this function; the flag ends that second call at once.
    stand.fuellt = true;
    // A computation follows only if the figure has changed. Enter and then leaving the field
    // therefore computes once, and merely passing through a field does not replace typed days to
    // compensate.
    const bool neu = fensterzahlannehmen(s, z->wert, z->skala, z->hoechst) && z->wert != vorher;
    stand.fuellt = false;
    if (neu) genommen(s);
}

// ---------------------------------------------------------------- record

void satzlesen() {
    // Lets go of the file from an earlier load before another is opened, since the window holds a
    // single `Satzdatei`.
    stand.datei.schliessen();
    // Starts as zeros, so if the file cannot be opened the test below finds a new record and the
    // sheet opens with the defaults.
    std::array<std::byte, urlaubssatzlaenge> roh{};
    try {
        // The file belongs to the working year, and the case number bound in `laden` picks the
        // record in it; the binding must therefore be set before this function runs.
        stand.datei.oeffnen(dateisuchen(benutzerpfad(), "Urlaub." + jahresendung(arbeitsjahr)), urlaubssatzlaenge);
        stand.datei.lesen(size_t(stand.bindung.fall), roh);
    } catch (const Dateifehler& fehler) {
        meldung(fehler.what(), titel);
    }
    // A record is new only while the calculator never wrote it; a stored 0 months stays.
    const bool neu = std::all_of(roh.begin(), roh.end(), [](std::byte b) { return b == std::byte{0}; });
    // The default record takes over the base days found by scheme, group and age, so `laden` has
    // to compute them before this call.
    stand.satz = neu ? urlaubssatzvorgabe(stand.grundurlaub) : urlaubssatzdekodieren(roh);
}

// Overwrites the fields that stand on the sheet in the record read earlier and leaves the rest as
// it was. Pay and days to compensate are not stored; both are derived again at the next load.
void speichern() {
    Urlaubssatz& s = stand.satz;
    s.grundurlaub = static_cast<float>(stand.grundurlaub);
    s.tageindex = static_cast<float>(el("Combo1").listenindex());
    s.korrekturindex = static_cast<float>(el("Combo3").listenindex());
    s.zusatz4 = static_cast<float>(wert("Zusatzfeld"));
    s.zusatz7 = static_cast<float>(wert("TDBNumber9"));
    s.monate = static_cast<float>(wert("TDBNumber4"));
    s.rentenmonate = static_cast<float>(wert("TDBNumber2"));
    s.sonderurlaubsmonate = static_cast<float>(wert("TDBNumber3"));
    // A set box is stored as -1; on reading, `laden` accepts any value other than 0 as set.
    s.schwerbehindert = wert("SSCheck1") != 0 ? -1.0f : 0.0f;
    s.vorjahresrest = static_cast<float>(wert("tdbnumber11"));
    s.vorjahresbasis = static_cast<float>(wert("tdbnumber12"));
    for (int i = 1; i <= 6; ++i) {
        s.zeitraeume[size_t(i - 1)] = el("Text1", i).text();
        s.genommen[size_t(i - 1)] = static_cast<float>(wert("tdbnumber5", i));
        s.basis[size_t(i - 1)] = static_cast<float>(wert("tdbnumber6", i));
    }
    s.reserve = {};
    // Writes to the case bound at loading, not to the one the main window shows by now;
    // `schliessen` checks beforehand that the binding still holds.
    stand.datei.schreiben(size_t(stand.bindung.fall), urlaubssatzkodieren(s));
}

void schliessen() {
    // Another case in the main window: its record would take this one's entries. A file that
    // did not open has said so already.
    if (!stand.datei.offen() || !bindunggilt(stand.bindung, titel)) {
        // Leaves without storing; the entries made in this window are dropped.
        fenster().entladen();
        return;
    }
    // Storing comes before unloading because it reads the controls and needs the open file, which
    // the unload handler closes. If writing fails the window stays open, so the entries are kept
    // and closing can be tried again.
    try {
        speichern();
    } catch (const Dateifehler& fehler) {
        meldung(fehler.what(), titel);
        return;
    }
    fenster().entladen();
}

// ---------------------------------------------------------------- opening

std::string ohneendblanks(std::string t) {
    while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.pop_back();
    return t;
}

// The order matters: bind the case, find scheme, group and age, compute the base days, read the
// record, fill the fields, and only then clear `fuellt` and compute once with everything in place.
void laden(Formular& f) {
    stand.fuellt = true;
    stand.bindung = jetzigebindung();
    stand.ergebnis = {};
    if (formulargeladen("form1")) {
        Formular& haupt = form1();
        // Places the window at the main window's corner but keeps it on the screen. On a screen
        // 19200 wide, a main window at 10000 and this width of 11040 give min(10000, 8160) = 8160;
        // the outer maximum holds the edge at 0 on a smaller screen.
        f.lagesetzen(std::max(0, std::min(haupt.links(), bildschirmbreite() - f.breite())),
                     std::max(0, std::min(haupt.oben(), bildschirmhoehe() - f.hoehe())), f.breite(), f.hoehe());
    }
    // `fallnummer` counts from 1 and the names from 0. A number of 0 is treated like the first
    // case, and an index beyond the list gives an empty name.
    const size_t fallindex = size_t(std::max(0, fallnummer - 1));
    const std::string name = fallindex < fallnamen.size() ? trimmen(fallnamen[fallindex]) : std::string();
    f.beschriftungsetzen("Urlaubsanspruch von " + name + " im Jahr " + std::to_string(arbeitsjahr));

    // The scheme and group at the beginning of the leave year: those of the first month with pay,
    // read from the stored months only (the loaded month stays as it is), never past December.
    const int gezeigt = std::clamp<int>(Fallkopf[20] + 1, 1, 12);
    int schema = Fallkopf[4], gruppe = Fallkopf[5];
    // Stops at the first month with pay; if there is none, the values of the last month read
    // remain. With March shown, no pay in January and pay in February, those of February count.
    // The loop runs at least once, since the bound is never below 1.
    for (int m = 1; m <= gezeigt; ++m) {
        const Monatsauszug a = monatsauszuglesen(m);
        schema = a.fallkopf[4];
        gruppe = a.fallkopf[5];
        if (a.rechenspalte[20] > 0) break;
    }
    const auto& gruppen = auswahllisten[5];
    // A group outside the list gives an empty caption instead of an access beyond its end.
    el("url", 2).beschriftungsetzen(gruppe >= 0 && size_t(gruppe) < gruppen.size() ? trimmen(gruppen[size_t(gruppe)]) : std::string());
    const std::string geburt = trimmen(stammsatz.geburtsdatum);
    el("url", 0).beschriftungsetzen(geburt);
    const auto tag = kalenderdatumlesen(geburt);
    const int geburtsjahr = geburt.size() >= 4 ? std::atoi(geburt.substr(geburt.size() - 4).c_str()) : 0;
    stand.lebensjahr = arbeitsjahr - geburtsjahr;
    // The minors' minimum needs the exact day, since the age at the start of the year decides;
    // without a readable date it is 0, which means that it does not apply.
    stand.jugendwerktage = tag ? jugendwerktage({tag->jahr, tag->monat, tag->tag}, arbeitsjahr) : 0;
    el("url", 1).beschriftungsetzen(std::to_string(stand.lebensjahr));
    stand.grundurlaub = grundurlaubberechnen(schema, gruppe, stand.lebensjahr, arbeitsjahr);

    satzlesen();
    const Urlaubssatz& s = stand.satz;
    Steuerelement& anspruch = el("Anspruch");
    // In the free schemes the stored base days replace the computed ones, which served as the
    // default of a new record. In the others the stored figure is ignored, so a changed group or
    // age takes effect at the next load.
    if (freiesschema(Fallkopf[4])) {
        stand.grundurlaub = static_cast<int>(rundengerade(double(s.grundurlaub)));
        anspruch.gesperrtsetzen(false);
        anspruch.hintergrundfarbesetzen(rgbfarbe(255, 255, 255));
    } else {
        anspruch.gesperrtsetzen(true);
        anspruch.hintergrundfarbesetzen(blassgelb);
    }
    el("url", 3).beschriftungsetzen(std::to_string(stand.grundurlaub));
    feldsetzen("Anspruch", stand.grundurlaub);

    // Stored indexes outside the lists fall back to the five-day week without correction.
    const int tageindex = static_cast<int>(s.tageindex), korrektur = static_cast<int>(s.korrekturindex);
    el("Combo1").listenindexsetzen(tageindex >= 0 && tageindex < 14 ? tageindex : 9);
    el("Combo3").listenindexsetzen(korrektur >= 0 && korrektur <= 50 ? korrektur : 25);
    feldsetzen("Zusatzfeld", s.zusatz4);
    feldsetzen("TDBNumber9", s.zusatz7);
    feldsetzen("TDBNumber4", s.monate);
    feldsetzen("TDBNumber2", s.rentenmonate);
    feldsetzen("TDBNumber3", s.sonderurlaubsmonate);
    el("SSCheck1").wertsetzen(s.schwerbehindert != 0 ? 1 : 0);
    feldsetzen("tdbnumber11", s.vorjahresrest);
    feldsetzen("tdbnumber12", s.vorjahresbasis);
    for (int i = 1; i <= 6; ++i) {
        feldsetzen("tdbnumber5", i, s.genommen[size_t(i - 1)]);
        feldsetzen("tdbnumber6", i, s.basis[size_t(i - 1)]);
        // Blanks and zero bytes at the end of the stored text are removed; left in place, they
        // would use up part of the 40 characters the field accepts.
        el("Text1", i).textsetzen(ohneendblanks(s.zeitraeume[size_t(i - 1)]));
    }
    // The computation column holds cents: 345678 becomes 3456.78 euros. The pay thus starts from
    // the current computation at each load, not from a figure typed earlier.
    feldsetzen("tdbnumber7", Rechenspalte[22] / 100.0);
    el("Label63").beschriftungsetzen(rundungshinweis(Fallkopf[4]));
    // Everything is filled in now; with the flag still set the first computation would return
    // without a result.
    stand.fuellt = false;
    urlaubsberechnung();
}

// Shown when the locked field gets the focus. The kinds of employment named here have to agree
// with the schemes that `freiesschema` lets through.
void unveraenderlich() {
    meldung("Eine Änderung ist nur bei folgenden Dienstverhältnissen möglich:\r- Dienstverhältnis mit bes. Tabelle\r"
            "- Angestellter mit Gehalt nach Vereinbarung\r- Geringfügig Beschäftigter\r- ohne Gehalt",
            "Unveränderliche Einstellung");
}

// ---------------------------------------------------------------- links

void vorschriftoeffnen() {
    // The scheme of the month shown selects the link. Scheme 11 lies inside the span from 10 to 27
    // but has a target of its own, so the following test leaves it out; a scheme outside 0 to 37
    // reaches the last call.
    const int s = Fallkopf[4];
    if (s >= 0 && s <= 7) return linkoeffnen("000", 650);
    if (s == 11) return linkoeffnen("135", 653);
    if (s == 10 || (s >= 12 && s <= 27)) return linkoeffnen("132", 652);
    if (s >= 28 && s <= 37) return linkoeffnen("133", 651);
    linkoeffnen("nnn", 0);
}

// ---------------------------------------------------------------- design

Steuerelement& anlegen(Formular& f, Steuerart art, std::string_view name, int index, int32_t x, int32_t y, int32_t b, int32_t h,
                       std::string_view text = {}, Steuerelement* in = nullptr) {
    Steuerelement& s = steuerelementanlegen(f, art, name, index, x, y, b, h, text);
    // Inside a container the coordinates count from its corner, so the frame must exist before its
    // contents, and they are placed with small values.
    if (in) s.behaeltersetzen(in);
    return s;
}

Steuerelement& ausgabe(Formular& f, std::string_view name, int index, int32_t x, int32_t y, int32_t b, int32_t farbe,
                       Steuerelement* in = nullptr) {
    Steuerelement& s = anlegen(f, Steuerart::beschriftung, name, index, x, y, b, 255, {}, in);
    s.randstilsetzen(1);
    s.ausrichtungsetzen(2);
    s.hintergrundfarbesetzen(farbe);
    return s;
}

Steuerelement& zahlfeld(Formular& f, std::string_view name, int index, int32_t x, int32_t y, int32_t b, double hoechst,
                        const char* format = "0", Steuerelement* in = nullptr) {
    Steuerelement& s = anlegen(f, Steuerart::betragsfeld, name, index, x, y, b, 285, {}, in);
    s.formatsetzen(format);
    s.ausrichtungsetzen(1);
    // The limit is checked when the figure is taken, with the sheet's message, not clamped.
    const char* komma = std::strchr(format, '.');
    const int64_t skala = komma ? static_cast<int64_t>(std::pow(10, std::strlen(komma + 1))) : 1;
    // The limit is scaled like the figure, so 999999.99 becomes 99999999; rounding absorbs the
    // binary error of the product. Designing the window anew sets the taken figure back to 0 until
    // `laden` fills it.
    zahlangaben[schluessel(name, index)] = {skala, std::llround(hoechst * static_cast<double>(skala)), 0};
    return s;
}

// Captions lie on the window's grey.
void text(Formular& f, std::string_view name, int32_t x, int32_t y, int32_t b, std::string_view t, Steuerelement* in = nullptr) {
    anlegen(f, Steuerart::beschriftung, name, -1, x, y, b, 255, t, in).transparentsetzen(true);
}

// The sign stands just left of the value column. The line number makes the control's name unique.
void operatorzeichen(Formular& f, int zeile, int32_t y, std::string_view zeichen) {
    text(f, "Operator" + std::to_string(zeile), wertspalte - 260, y + 15, 220, zeichen);
}

// `y` walks down the sheet, and each block adds its own height, so a change in one block shifts
// those below. The handlers come last because they are attached to controls looked up by name.
void entwerfen(Formular& f) {
    f.lagesetzen(0, 0, 11040, 8925);
    f.hintergrundfarbesetzen(grau);
    f.tastenvorschausetzen(true);
    Schrift schrift = f.schrift();
    schrift.name = "Arial";
    f.schriftsetzen(schrift);
    escapeschliesst(f);

    constexpr const char* knoepfe[4][2] = {
        {"SSCommand1", "Drucken"}, {"SSCommand2", "Vorschrift"}, {"SSCommand3", "Hilfe"}, {"SSCommand4", "Schliessen"}};
    for (int k = 0; k < 4; ++k) anlegen(f, Steuerart::knopf, knoepfe[k][0], -1, 120 + 1400 * k, 60, 1300, 360, knoepfe[k][1]);

    // Lines 1 and 2: who and which group.
    int32_t y = 540;
    text(f, "Label1", 120, y, 1400, "1.  Geboren am");
    ausgabe(f, "url", 0, 1560, y, 1150, hellorange).hinweistextsetzen("Geburtstag aus den Stammdaten (\"Büroklammer in Programmzeile 6)");
    text(f, "Label2", 2850, y, 3500, "Demnach wird im Laufe des Urlaubsjahres das ");
    ausgabe(f, "url", 1, 6350, y, 500, hellorange);
    text(f, "Label3", 6900, y, 2100, ". Lebensjahr vollendet.");
    y += 280;
    text(f, "Label4", 120, y, 3900, "2.  Vergütungsgruppe zu Beginn des Urlaubsjahres");
    ausgabe(f, "url", 2, 4050, y, 3600, hellorange);
    text(f, "Label5", wertspalte, y, wertbreite, "Urlaubstage");

    // Lines 3 to 8: the days of the year on the case's week.
    y += 280;
    text(f, "Label6", 120, y, 1900, "3.  Urlaubsanspruch bei");
    text(f, "Label7", 2020, y, 420, "Fünf");
    text(f, "Label8", 2440, y, 5500, "-Tagewoche (5 Arbeitstage * 52 Wochen = 260 Arbeitstage jährl.)");
    ausgabe(f, "url", 3, wertspalte, y, wertbreite, blassgelb).sichtbarsetzen(false);
    zahlfeld(f, "Anspruch", -1, wertspalte, y - 15, wertbreite, 40);
    y += 280;
    text(f, "Label9", 120, y, 2400, "4.  +  Zusatzurlaub ");
    operatorzeichen(f, 4, y, "+");
    zahlfeld(f, "Zusatzfeld", -1, wertspalte, y - 15, wertbreite, 15);
    y += 280;
    text(f, "Label10", 120, y, 2400, "5.  Zwischenergebnis");
    operatorzeichen(f, 5, y, "=");
    ausgabe(f, "url", 4, wertspalte, y, wertbreite, blassgelb);
    y += 280;
    text(f, "Label11", 120, y + 200, 400, "6.  ");
    Steuerelement& rahmen =
        anlegen(f, Steuerart::rahmen, "SSFrame1", -1, 520, y, 9280, 640, "Umrechnung bei Abweichungen von der Fünftagewoche");
    ausgabe(f, "url", 5, 120, 280, 500, blassgelb, &rahmen);
    text(f, "Label15", 640, 280, 700, "/ 260 X (", &rahmen);
    anlegen(f, Steuerart::auswahlliste, "Combo1", -1, 1360, 250, 3900, 315, {}, &rahmen);
    text(f, "Label16", 5300, 280, 180, "+", &rahmen);
    anlegen(f, Steuerart::auswahlliste, "Combo3", -1, 5520, 250, 1700, 315, {}, &rahmen);
    text(f, "Label17", 7260, 280, 1960, ")  = ( kaufm. gerundet)", &rahmen);
    ausgabe(f, "url", 6, wertspalte, y + 280, wertbreite, blassgelb);
    y += 680;
    text(f, "Label18", 120, y, 2400, "7.  +  Zusatzurlaub");
    operatorzeichen(f, 7, y, "+");
    zahlfeld(f, "TDBNumber9", -1, wertspalte, y - 15, wertbreite, 20);
    y += 280;
    text(f, "Label19", 120, y, 2400, "8.   = Zwischensumme");
    operatorzeichen(f, 8, y, "=");
    ausgabe(f, "url", 7, wertspalte, y, wertbreite, blassgelb);

    // Lines 9 to 11: proration by months; the BUrlV note under line 9.
    struct Monatszeile {
        // One row of the month lines: the caption before the field, the field, the caption behind
        // it, the sign and the index of the `url` that shows the result.
        int zeile;
        const char *vorn, *vorntext, *feld, *hinten, *hintentext, *zeichen;
        int url;
    };
    constexpr Monatszeile monatszeilen[3] = {
        {9, "Label20", "9.  Der Anspruch aus", "TDBNumber4", "Label21", "vollen Beschäftigungsmonaten  beträgt anteilig", "=", 8},
        {10, "Label23", "10.  - Kürzung für", "TDBNumber2", "Label24",
         "volle Kal.-Monate des Bezugs von befristeter Rente wegen verminderter Erwerbsfähigkeit", "-", 9},
        {11, "Label25", "11.  - Kürzung für", "TDBNumber3", "Label26",
         "volle Kalendermonate Sonderurlaub (ausgen. Fortbildungsurlaub bis 3 Monate)", "-", 10}};
    for (const Monatszeile& m : monatszeilen) {
        y += 280;
        text(f, m.vorn, 120, y, 1700, m.vorntext);
        zahlfeld(f, m.feld, -1, 1850, y - 15, 450, 12);
        text(f, m.hinten, 2400, y, 7000, m.hintentext);
        operatorzeichen(f, m.zeile, y, m.zeichen);
        ausgabe(f, "url", m.url, wertspalte, y, wertbreite, blassgelb);
        if (m.zeile != 9) continue;
        y += 240;
        Steuerelement& burlv = anlegen(f, Steuerart::beschriftung, "Label22", -1, 400, y, 9000, 225,
                                       " (BUrlV: beim Ausscheiden wegen Rente i.d. 1. Jahreshälfte = 6 Monate, i.d. 2. Jahreshälfte = 12 Monate)");
        Schrift klein = burlv.schrift();
        klein.name = "Arial";
        klein.groesse = 7;
        burlv.schriftsetzen(klein);
        burlv.transparentsetzen(true);
        y -= 20;
    }
    y += 280;
    text(f, "Label27", 120, y, 4300, "12.  Gesamter Urlaubsanspruch  für das laufende Jahr");
    text(f, "Label63", 4450, y, 4900, {});
    operatorzeichen(f, 12, y, "=");
    ausgabe(f, "url", 11, wertspalte, y, wertbreite, blassgelb);

    // Lines 13 to 15: the statutory minimums and the additional leave.
    y += 280;
    text(f, "Label28", 120, y, 2000, "13.  Mindesturlaub nach ");
    anlegen(f, Steuerart::knopf, "SSCommand5", -1, 2150, y - 30, 1500, 300, "§ 3 BUrlG");
    text(f, "Label12", 3750, y, 5800, {});
    ausgabe(f, "url", 15, wertspalte, y, wertbreite, blassgelb);
    y += 300;
    text(f, "Label30", 120, y, 2000, "14.  Mindesturlaub nach ");
    anlegen(f, Steuerart::knopf, "SSCommand6", -1, 2150, y - 30, 1500, 300, "§ 19 JArbSchG");
    text(f, "Label29", 3750, y, 5800, {});
    ausgabe(f, "url", 16, wertspalte, y, wertbreite, blassgelb);
    y += 300;
    text(f, "Label31", 120, y, 400, "15.");
    anlegen(f, Steuerart::kontrollkasten, "SSCheck1", -1, 520, y - 15, 300, 285);
    text(f, "Label32", 850, y, 2650, "Zusatzurlaub f. Schwerbehinderte ");
    anlegen(f, Steuerart::knopf, "SSCommand7", -1, 3500, y - 30, 1400, 300, "§ 125 SGB IX");
    text(f, "Label14", 5000, y, 4500, {});
    operatorzeichen(f, 15, y, "+");
    ausgabe(f, "url", 12, wertspalte, y, wertbreite, blassgelb);

    // Lines 16 to 19: days, the entitlement they refer to, and their share.
    y += 300;
    text(f, "Label33", tagespalte, y, 750, "Tage");
    text(f, "Label34", vonspalte, y, 750, "von");
    text(f, "Label35", wertspalte, y, wertbreite, "Anteil");
    for (const char* k : {"Label33", "Label34", "Label35"}) f.steuer(k).ausrichtungsetzen(2);
    y += 250;
    text(f, "Label37", 120, y, 4000, "16.  Urlaubsanspruch für das laufende Jahr");
    ausgabe(f, "url", 13, tagespalte, y, 750, blassgelb);
    ausgabe(f, "url", 27, vonspalte, y, 750, blassgelb);
    ausgabe(f, "Verhältnis", 9, wertspalte, y, wertbreite, blassgelb);
    y += 280;
    text(f, "Label38", 120, y, 4000, "17.  Resturlaub aus dem Vorjahr");
    zahlfeld(f, "tdbnumber11", -1, tagespalte, y - 15, 750, 70, "0.0");
    zahlfeld(f, "tdbnumber12", -1, vonspalte, y - 15, 750, 99, "0.0");
    ausgabe(f, "Verhältnis", 0, wertspalte, y, wertbreite, blassgelb);
    y += 280;
    const int32_t zeile18 = y;
    text(f, "Label39", 120, y, 3700, "18.  Verbrauchter Urlaub im laufenden Jahr");
    constexpr const char* buchstaben[6] = {"a)", "b)", "c)", "d)", "e)", "f)"};
    for (int i = 1; i <= 6; ++i) {
        text(f, std::string("Buchstabe") + std::to_string(i), 3900, y, 300, buchstaben[i - 1]);
        // The texts have no handler, since no computation uses them; `speichern` reads them from
        // the fields on closing.
        anlegen(f, Steuerart::textfeld, "Text1", i, 4250, y - 15, 3950, 285).maxlaengesetzen(40);
        zahlfeld(f, "tdbnumber5", i, tagespalte, y - 15, 750, 99, "0.0");
        zahlfeld(f, "tdbnumber6", i, vonspalte, y - 15, 750, 99, "0.0");
        ausgabe(f, "Verhältnis", i, wertspalte, y, wertbreite, blassgelb);
        y += 280;
    }
    text(f, "Label47", 4250, y + 15, 1200, "19. Resturlaub");
    Steuerelement& hinweis = anlegen(f, Steuerart::beschriftung, "Label48", -1, 5500, y + 15, 2700, 255);
    hinweis.vordergrundfarbesetzen(rot);
    hinweis.transparentsetzen(true);
    Steuerelement& rest = ausgabe(f, "url", 14, tagespalte, y + 15, 750, restgelb);
    rest.fettsetzen(true);
    ausgabe(f, "url", 17, vonspalte, y + 15, 750, blassgelb);
    ausgabe(f, "Verhältnis", 7, wertspalte, y + 15, wertbreite, blassgelb);
    anlegen(f, Steuerart::linie, "Line1", -1, wertspalte, y + 290, wertbreite, 0);
    ausgabe(f, "Verhältnis", 8, wertspalte, y + 320, wertbreite, blassgelb);

    // Line 20 beside lines 18 and 19: the compensation of the days not taken.
    Steuerelement& formel = anlegen(f, Steuerart::rahmen, "Frame1", -1, 120, zeile18 + 300, 3650, 1920,
                                    "Formel für die Urlaubsabgeltung");
    Steuerelement& zaehler = anlegen(f, Steuerart::beschriftung, "Label40", -1, 60, 240, 3530, 255,
                                     "Monatl. Urlaubsverg. x 12 x abzugeltende Tage", &formel);
    zaehler.vordergrundfarbesetzen(rot);
    zaehler.transparentsetzen(true);
    zaehler.ausrichtungsetzen(2);
    Steuerelement& bruch = anlegen(f, Steuerart::linie, "Line2", -1, 300, 510, 3050, 0, {}, &formel);
    bruch.linienbreitesetzen(2);
    Steuerelement& nenner = anlegen(f, Steuerart::beschriftung, "Label41", -1, 60, 540, 3530, 255,
                                    "52 * Anzahl der Arbeitstage je Woche", &formel);
    nenner.vordergrundfarbesetzen(rot);
    nenner.transparentsetzen(true);
    nenner.ausrichtungsetzen(2);
    text(f, "Label42", 60, 870, 2200, "Beispiel: Urlaubsvergütung", &formel);
    zahlfeld(f, "tdbnumber7", -1, 2300, 840, 1250, 999999.99, "#,##0.00", &formel);
    text(f, "Label43", 60, 1170, 2200, "abzugeltende Tage", &formel);
    zahlfeld(f, "TDBNumber10", -1, 2300, 1140, 1250, 45, "0", &formel);
    Steuerelement& betrag = anlegen(f, Steuerart::beschriftung, "Label36", -1, 60, 1450, 3530, 420, {}, &formel);
    betrag.wortumbruchsetzen(true);
    betrag.fettsetzen(true);
    betrag.transparentsetzen(true);

    // Combo1: k stands for (k + 1) / 2 days a week; Combo3: a correction of k - 25 days a year.
    for (int k = 0; k < 14; ++k) {
        // The yearly figure counts half days: k = 9 gives 5.0 days a week and 10 * 26 = 260 days a
        // year, the same as 5 * 52.
        const double tage = (k + 1) / 2.0;
        f.steuer("Combo1").eintraghinzufuegen(" " + zahlformatieren(tage, "0.0") + " Arbeitstage X 52 Wochen = " +
                                              std::to_string((k + 1) * 26) + " Arb.Tage");
    }
    // Together the two loops make 51 entries: indexes 0 to 24 are 25 down to 1 days off, index 25
    // is no correction and index 50 is 25 additional days. `laden` and the calculation rely on
    // this order.
    for (int n = 25; n >= 1; --n) f.steuer("Combo3").eintraghinzufuegen(" " + std::to_string(n) + " freie Tage");
    for (int n = 0; n <= 25; ++n) f.steuer("Combo3").eintraghinzufuegen(" " + std::to_string(n) + " Arbeitstage");

    // Tab order: the inputs from top to bottom.
    int tab = 0;
    for (const char* n : {"Anspruch", "Zusatzfeld", "Combo1", "Combo3", "TDBNumber9", "TDBNumber4", "TDBNumber2", "TDBNumber3",
                          "SSCheck1", "tdbnumber11", "tdbnumber12"})
        f.steuer(n).tabindexsetzen(tab++);
    // Row by row: text, days, base, then the next row, as an entry is typed.
    for (int i = 1; i <= 6; ++i)
        for (const char* n : {"Text1", "tdbnumber5", "tdbnumber6"}) f.steuer(n, i).tabindexsetzen(tab++);
    f.steuer("tdbnumber7").tabindexsetzen(tab++);
    f.steuer("TDBNumber10").tabindexsetzen(tab++);

    // Lists and check box have no text to be checked, so a click computes at once. Should setting
    // them in `laden` raise a click, `fuellt` stops the computation.
    auto rechnen = [](Steuerelement&) { urlaubsberechnung(); };
    for (const char* n : {"Combo1", "Combo3", "SSCheck1"}) f.steuer(n).beiKlick(rechnen);
    // Enter and loss of focus lead to the same function, so a figure counts however the entry
    // ends. The parameter is generic because it receives single controls as well as whole control
    // arrays.
    const auto annehmend = [](auto&& feld) {
        feld.beiTastendruck([](Steuerelement& s, int& zeichen) {
            if (zeichen == taste::eingabe) annehmen(s);
        });
        feld.beiFokusverlust(annehmen);
    };
    for (const char* n : {"Anspruch", "Zusatzfeld", "TDBNumber9", "TDBNumber4", "TDBNumber2", "TDBNumber3", "tdbnumber11", "tdbnumber12",
                          "tdbnumber7", "TDBNumber10"})
        annehmend(f.steuer(n));
    // One registration serves the rows of a control array; `annehmen` tells them apart by the
    // index of the control.
    for (const char* n : {"tdbnumber5", "tdbnumber6"}) annehmend(f.feld(n));
    f.steuer("Anspruch").beiFokuserhalt([](Steuerelement&) {
        if (!freiesschema(Fallkopf[4])) unveraenderlich();
    });

    f.steuer("SSCommand1").beiKlick([](Steuerelement&) { urlaubsberechnungdrucken(); });
    f.steuer("SSCommand2").beiKlick([](Steuerelement&) { vorschriftoeffnen(); });
    f.steuer("SSCommand3").beiKlick([](Steuerelement&) { linkoeffnen("111", 0, "67"); });
    f.steuer("SSCommand4").beiKlick([](Steuerelement&) { schliessen(); });
    f.steuer("SSCommand5").beiKlick([](Steuerelement&) { linkoeffnen("500", 654); });
    f.steuer("SSCommand6").beiKlick([](Steuerelement&) { linkoeffnen("500", 655); });
    f.steuer("SSCommand7").beiKlick([](Steuerelement&) { linkoeffnen("280", 656); });
    f.beiLaden([](Formular& fo) { laden(fo); });
    // Releases the file on unloading but stores nothing; storing is the task of `schliessen`,
    // which runs before it.
    f.beiEntladen([](Formular&, int&) { stand.datei.schliessen(); });
}

// ---------------------------------------------------------------- print

constexpr int32_t A = 1000, B = 8000, C = 13000;

// Prints at a column without ending the line, so several calls fill one line; a call of `zeile`
// closes it.
void bei(int32_t x, std::string_view t) {
    drucker().xsetzen(x);
    drucker().drucken(t);
}
void zeile() { drucker().zeilenende(); }
void zeile(int32_t x, std::string_view t) {
    bei(x, t);
    zeile();
}
void zeile(int32_t x, std::string_view t, int32_t x2, std::string_view t2) {
    bei(x, t);
    zeile(x2, t2);
}
// The printout reads the controls instead of computing again, so results appear with the rounding
// and wording of the window.
std::string cap(std::string_view name, int index = -1) { return el(name, index).beschriftung(); }
std::string feldtext(std::string_view name, int index = -1) { return el(name, index).text(); }

}  // namespace

// Prints the sheet from top to bottom. It needs the loaded window, since nearly all its text comes
// from there, and returns without printing when the window is closed.
void urlaubsberechnungdrucken() {
    if (!formulargeladen(fenstername)) return;
    const Druckzustand zustand(Ausrichtung::querformat);
    berichtbeginnen();
    Drucker& d = drucker();
    schriftsetzen("courier new", 12);
    d.schriftnamesetzen("arial");
    zeile();
    zeile();
    bei(A, briefkopf[0]);
    // Continues the line begun above. The third line of the letterhead takes the place beside the
    // first; if it is blank, today's date is printed further to the right instead.
    if (!trimmen(briefkopf[2]).empty())
        zeile(B, trimmen(briefkopf[2]));
    else
        zeile(C, kurzdatum(heutigertag()));
    zeile(A, briefkopf[1]);
    d.schriftgroessesetzen(12);
    d.fettsetzen(true);
    zeile();
    const std::string fallname = formulargeladen("form1") ? trimmen(form1().steuer("z", 0).beschriftung()) : std::string();
    zeile(A, "Berechnung des Urlaubsanspruchs für " + fallname);
    d.fettsetzen(false);
    zeile();
    zeile(A, "1.  Geboren am", B, cap("url", 0));
    zeile(A + 300, "Demnach wird im Laufe des Urlaubsjahres das ", B, cap("url", 1) + " " + ". Lebensjahr vollendet.");
    // The window's own group, that of the beginning of the leave year.
    zeile(A, "2.  Vergütungsgruppe zu Beginn des Urlaubsjahres", B, cap("url", 2));
    zeile(A, "3.  Urlaubsanspruch bei einer Fünftagewoche", C, cap("url", 3));
    zeile(A, "4.  +  Zusatzurlaub ", C, feldtext("Zusatzfeld"));
    zeile(A, "5.  Zwischenergebnis", C, cap("url", 4));
    zeile(A, "6.  " + cap("SSFrame1"));
    zeile(A + 300, cap("url", 4) + " / 260 X (" + el("Combo1").eintrag(el("Combo1").listenindex()) + " + " +
                       el("Combo3").eintrag(el("Combo3").listenindex()) + ")");
    zeile(A + 300, "= (kaufmännisch gerundet)", C, cap("url", 6));
    zeile(A, "7.  +  Zusatzurlaub", C, feldtext("TDBNumber9"));
    zeile(A, "8.   = Zwischensumme", C, cap("url", 7));
    zeile(A, "9.  Der Anspruch aus " + feldtext("TDBNumber4") + " vollen Beschäftigungsmonaten  beträgt anteilig", C, cap("url", 8));
    zeile(A + 300, " (BUrlV: beim Ausscheiden wegen Rente i.d. 1. Jahreshälfte = 6 Monate, i.d. 2. Jahreshälfte = 12 Monate)");
    zeile(A, "10.  - Kürzung für " + feldtext("TDBNumber2") + " volle Kal.-Monate des Bezugs von befristeter Rente wegen verminderter Erwerbsfähigkeit",
          C, cap("url", 9));
    zeile(A, "11.  - Kürzung für " + feldtext("TDBNumber3") + " volle Kalendermonate Sonderurlaub (ausgen. Fortbildungsurlaub bis 3 Monate)", C,
          cap("url", 10));
    zeile(A, "12.  Gesamter Urlaubsanspruch  für das laufende Jahr " + cap("Label63"), C, cap("url", 11));
    zeile(A, "13.  Mindesturlaub nach " + cap("SSCommand5") + cap("Label12"), C, cap("url", 15));
    if (stand.ergebnis.jugend) zeile(A, "14.  Mindesturlaub nach " + cap("SSCommand6") + cap("Label29"), C, cap("url", 16));
    if (wert("SSCheck1") != 0) zeile(A, "15.  Zusatzurlaub f. Schwerbehinderte " + cap("SSCommand7") + cap("Label14"), C, cap("url", 12));
    zeile();
    bei(10000, "Tage");
    zeile(11500, "von", C, "Anteil");
    bei(A, "16.  Urlaubsanspruch für das laufende Jahr");
    bei(10000, cap("url", 13));
    zeile(11500, cap("url", 27), C, cap("Verhältnis", 9));
    bei(A, "17.  Resturlaub aus dem Vorjahr");
    bei(10000, feldtext("tdbnumber11"));
    zeile(11500, feldtext("tdbnumber12"), C, cap("Verhältnis", 0));
    zeile();
    bei(A, "18.  Verbrauchter Urlaub ");
    for (int i = 1; i <= 6; ++i) {
        bei(A + 3000, feldtext("Text1", i));
        bei(10000, feldtext("tdbnumber5", i));
        zeile(11500, feldtext("tdbnumber6", i), C, cap("Verhältnis", i));
    }
    bei(A, "19. Resturlaub");
    d.fettsetzen(true);
    d.drucken("  " + cap("Label48"));
    d.fettsetzen(false);
    bei(10000, cap("url", 14));
    zeile(11500, cap("url", 17), C, cap("Verhältnis", 7));
    d.xsetzen(C);
    // Underscores sit low on a laser printer.
    if (druckerart == 0) d.ysetzen(d.y() - 250);
    zeile(C, "________");
    zeile(C, cap("Verhältnis", 8));
    zeile(A, "20. Höhe einer etwaigen Urlaubsabgeltung: " + cap("Label36"));
    zeile(A, "      (Monatl. Urlaubsvergütung x 12    /    Arbeitstage je Woche * 52    *   abzugeltende Urlaubstage)");
    d.fettsetzen(false);
    d.schriftgroessesetzen(10);
    zeile();
    // Ending the document reports whether printing succeeded; the user sees a message only on
    // failure.
    const Druckergebnis ergebnis = d.dokumentbeenden();
    if (!ergebnis.ok) meldung(ergebnis.meldung, "Drucken");
}

// Links the design to the window's name; `fenster` looks the form up under the same constant.
void urlaubsberregistrieren() { formularanmelden(fenstername, entwerfen); }

}  // namespace soldara
