/*
 * Builds and runs the window in which a case's first appointment and six earlier periods are
 * entered, stored in EDZ.ttt and turned into a fictitious step start. Its state is the one
 * `stand`: loading binds it to the current case, level and year and fills the record, and the
 * field handlers then change that record. A date or percentage that is accepted goes through
 * berechnen, which computes everything again, redraws the window from the record and saves it. The
 * result reaches the main window only through uebertragen. The file handle stays open from loading
 * to unloading.
 */
#include "calculators/dienstzeiten/erfahrungszeitfenster.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "calc/dienste.h"
#include "calculators/dienstzeiten/datumsfeld.h"
#include "calculators/dienstzeiten/erfahrungszeit.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/betrag.h"
#include "common/edzsatz.h"
#include "common/monatssatz.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "mainwindow/zeilen/auswahlanwenden.h"
#include "mainwindow/hauptdienste.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "tables/fensterbau.h"

namespace soldara {

namespace {

constexpr const char* fenstername = "EDZeit";
// The periods' descriptions (up to 80 characters, "Auszugleichende Zeit nach dem ASchG wegen
// Verzögerung durch Wehrdienst") take `mehr` twips more than the window first gave them; the
// columns right of them move over by as much.
constexpr int32_t mehr = 3300;
// 10515 + 3300 = 13815 twips, which is also the least width that laden gives the window.
constexpr int32_t entwurfsbreite = 10515 + mehr;
constexpr const char* fallgewechselt = "Der Fall wurde inzwischen gewechselt. Bitte öffnen Sie das Fenster erneut.";
constexpr const char* korrigieren = "Bitte korrigieren";

// The window belongs to the case, level and year it opened for and keeps its own file handle.
struct Fensterstand {
    int fall = 0;
    int ebene = 0;
    int jahr = 0;
    Satzdatei datei;
    // The edited record. The fields are redrawn from it, so an entry that has not been taken into
    // it is lost at the next redraw.
    Edzsatz satz;
    // Empty until a computation succeeds, and empty again once one runs without a valid
    // appointment date.
    std::optional<Erfahrungsergebnis> ergebnis;
};
Fensterstand stand;

Formular& fenster() { return formular(fenstername); }
Steuerelement& el(std::string_view name, int index = -1) { return fenster().steuer(name, index); }

// An empty date appears as the blank input mask, not as an empty text.
void feldsetzen(Steuerelement& s, const std::string& t) { s.textsetzen(t.empty() ? "__.__.____" : t); }

// Guards saving and the transfer: the globals may have moved to another case, level or year while
// the window stayed open, and its contents must not be mixed with those.
bool fallpasst() {
    if (stand.fall == fallnummer && stand.ebene == arbeitsebene && stand.jahr == arbeitsjahr) return true;
    meldung(fallgewechselt, "Hinweis");
    return false;
}

// The case number is the record's position in the file. A file error ends here as a message, so it
// does not travel up through the event handlers that lead to this call.
bool schreiben() {
    try {
        stand.datei.schreiben(size_t(stand.fall), edzsatzkodieren(stand.satz));
        return true;
    } catch (const Dateifehler& fehler) {
        meldung(fehler.what(), "Erfahrungszeiten");
        return false;
    }
}

void speichern() {
    if (!fallpasst()) return;
    // laden replaces a record without this mark by the defaults, so it has to be set before the
    // record is written.
    stand.satz.satzkennung = edzsatzkennung;
    schreiben();
}

// Redraws every entry and result field from `stand`. Without a result the columns show 0, while
// the month count and the fictitious start stay blank.
void eintragen() {
    const Edzsatz& s = stand.satz;
    feldsetzen(el("Ernennung"), trimmen(s.ernennungsdatum));
    for (int i = 0; i < 6; ++i) {
        const size_t k = size_t(i);
        el("Vorzeiten", i).textsetzen(trimmen(s.vorzeitentexte[k]));
        el("Prozent", i).textsetzen(std::to_string(s.prozente[k]));
        feldsetzen(el("von", i), trimmen(s.vondaten[k]));
        feldsetzen(el("bis", i), trimmen(s.bisdaten[k]));
    }
    // Index 6 is the sum row below the six periods.
    for (int i = 0; i <= 6; ++i) {
        Zeitraum z{};
        if (stand.ergebnis) z = i < 6 ? stand.ergebnis->abschnitte[size_t(i)] : stand.ergebnis->summe;
        el("Jahre", i).beschriftungsetzen(std::to_string(z.jahre));
        el("Vormonate", i).beschriftungsetzen(std::to_string(z.monate));
        el("Tage", i).beschriftungsetzen(std::to_string(z.tage));
    }
    // The control array `Vormonate` serves three purposes: 0 to 6 are the month column, 7 is the
    // month count inside the closing sentence, and 8 to 12 are the column headings.
    el("Vormonate", 7).beschriftungsetzen(stand.ergebnis ? std::to_string(stand.ergebnis->vorverlegungsmonate) : "");
    el("Fiktiv", 1).beschriftungsetzen(stand.ergebnis ? stand.ergebnis->fiktivbeginn : "");
}

// Computes from the record, not from the fields, so a handler must store its value first. Without
// a valid appointment date it returns before the redraw and the save; the changed record then
// stays in memory until a later save writes it whole.
void berechnen(bool sichern) {
    const Edzsatz& s = stand.satz;
    std::array<Vorzeit, 6> zeiten{};
    for (size_t k = 0; k < 6; ++k) zeiten[k] = {trimmen(s.vondaten[k]), trimmen(s.bisdaten[k]), s.prozente[k]};
    stand.ergebnis = erfahrungszeitberechnen(trimmen(s.ernennungsdatum), zeiten);
    if (!stand.ergebnis) {
        meldung("Bitte Datum der ersten Ernennung eintragen.", "Bitte ...");
        return;
    }
    eintragen();
    if (sichern) speichern();
}

// While programmaenderung is set, the focus-loss handlers return at once, so moving the focus back
// does not start the check of another field. The former value is restored instead of false,
// because a caller may have set the flag itself.
void fokuszurueck(Steuerelement& s) {
    bool vorher = programmaenderung;
    programmaenderung = true;
    s.fokussetzen();
    programmaenderung = vorher;
}

// A date typed into a date field is taken by the sheet's date rules against the date the record
// holds: an impossible date is refused with the sheet's message, the field shows the stored date
// again and keeps the focus; only an emptied field gives the empty date.
std::optional<std::string> datumannehmen(Steuerelement& s, const std::string& gespeichert) {
    std::string d = trimmen(gespeichert);
    if (!dienstzeitdatumnehmen(s, d)) {
        fokuszurueck(s);
        return std::nullopt;
    }
    return d;
}

// A date out of its place: the message, and the field shows the stored date again.
void ablehnen(Steuerelement& s, const char* text, const std::string& gespeichert) {
    meldung(text, korrigieren);
    feldsetzen(s, trimmen(gespeichert));
}

void ernennungverlassen(Steuerelement& s) {
    if (programmaenderung) return;
    auto d = datumannehmen(s, stand.satz.ernennungsdatum);
    if (!d) return;
    stand.satz.ernennungsdatum = *d;
    berechnen(true);
}

void vonverlassen(Steuerelement& s) {
    if (programmaenderung) return;
    const size_t i = size_t(s.index());
    auto d = datumannehmen(s, stand.satz.vondaten[i]);
    if (!d) return;
    // The start must lie at least one day before the appointment: the same day gives 0 and is
    // refused, the day before gives 1 and passes. An emptied field skips the check, so a period
    // can be cleared.
    if (!d->empty() && kalendertage(*d, trimmen(stand.satz.ernennungsdatum)) <= 0) {
        ablehnen(s, "Das Datum muss vor dem Datum der Ernennung liegen", stand.satz.vondaten[i]);
        return;
    }
    stand.satz.vondaten[i] = *d;
    berechnen(true);
}

// An end needs a stored start and must be later than it; an end on the start day gives 0 days and
// is refused. An emptied end is taken without either check.
void bisverlassen(Steuerelement& s) {
    if (programmaenderung) return;
    const size_t i = size_t(s.index());
    auto d = datumannehmen(s, stand.satz.bisdaten[i]);
    if (!d) return;
    if (!d->empty()) {
        const std::string von = trimmen(stand.satz.vondaten[i]);
        if (von.empty()) {
            ablehnen(s, "Bitte zuerst den Beginn des Zeitabschnitts eintragen", stand.satz.bisdaten[i]);
            return;
        }
        if (kalendertage(von, *d) <= 0) {
            ablehnen(s, "Das Datum muss später als der Beginn des Zeitabschnitts liegen", stand.satz.bisdaten[i]);
            return;
        }
    }
    stand.satz.bisdaten[i] = *d;
    berechnen(true);
}

// The percentage of a period, a whole number of 0 to 999 (a half to the even neighbour), taken by
// the sheet's number rules on Enter or when the field is left; a refused text leaves the stored
// percentage in the field and in the computation. False when refused.
bool prozentnehmen(Steuerelement& s) {
    if (programmaenderung) return true;
    const size_t i = size_t(s.index());
    // Starts as the stored percentage, so that writing `wert` back to the field below restores the
    // old number after a refused text and tidies the display of an accepted one.
    int64_t wert = stand.satz.prozente[i];
    const bool genommen = fensterzahlannehmen(s, wert, 1, 999);
    s.textsetzen(std::to_string(wert));
    // Enter moves the focus on, which calls this function a second time through the focus loss.
    // The comparison makes that second call harmless: no new computation and no further write.
    if (genommen && wert != stand.satz.prozente[i]) {
        stand.satz.prozente[i] = int16_t(wert);
        berechnen(true);
    }
    return genommen;
}

void prozenteingabe(Steuerelement& s, int& zeichen) {
    if (zeichen != taste::eingabe) return;
    zeichen = 0;
    // The focus moves to the start date only after an accepted number; a refused one leaves the
    // user in the field.
    if (prozentnehmen(s)) el("von", s.index()).fokussetzen();
}

// The description of a period is kept on Enter and when the field is left: a later computation
// redraws the fields from what is kept.
void vorzeitnehmen(Steuerelement& s) {
    if (programmaenderung) return;
    std::string& text = stand.satz.vorzeitentexte[size_t(s.index())];
    const std::string neu = s.text().substr(0, 80);
    // An unchanged text causes no write, which also covers the focus loss that follows Enter.
    if (neu == text) return;
    text = neu;
    // Saving is enough here, since the description does not enter the computation.
    speichern();
}

void vorzeiteingabe(Steuerelement& s, int& zeichen) {
    if (zeichen != taste::eingabe) return;
    zeichen = 0;
    vorzeitnehmen(s);
    el("Prozent", s.index()).fokussetzen();
}

// Clears descriptions and dates but keeps the appointment and the percentages. A percentage left
// behind has no effect, because a period without both dates counts as zero.
void loeschen() {
    for (size_t k = 0; k < 6; ++k) {
        stand.satz.vorzeitentexte[k].clear();
        stand.satz.vondaten[k].clear();
        stand.satz.bisdaten[k].clear();
    }
    // Needed although berechnen redraws too: without an appointment date berechnen returns early,
    // and the fields would go on showing the deleted entries.
    eintragen();
    berechnen(true);
}

// Hands the fictitious start to the main window. It needs the case the window was opened for and a
// finished result; otherwise a message appears and nothing in the main window changes.
void uebertragen() {
    if (!fallpasst()) return;
    if (!stand.ergebnis) {
        meldung("Bitte Datum der ersten Ernennung eintragen.", "Bitte ...");
        return;
    }
    Formular& haupt = formular("form1");
    Steuerelement& datum = haupt.steuer("bdabeginn");
    datum.textsetzen(stand.ergebnis->fiktivbeginn);
    Fallkopf[1] = 1;
    haupt.steuer("z", 1).beschriftungsetzen(auswahleintrag(1, 1));
    dienstaufrufen(rechendienste.stammsatzspeichern);
    datum.fokussetzen();
    // Sends Enter to the date field, so that the date set by code also passes through that field's
    // key handling, as a typed one would.
    datum.tastedruecken(taste::eingabe);
    // The control is looked up with suchen and set only if the main window has it.
    if (Steuerelement* soldat = haupt.suchen("Soldat")) soldat->wertsetzen(soldatenmerker != 0 ? 1 : 0);
    zeilenwahl = 1;
    auswahlanwenden();
}

void laden() {
    stand.fall = fallnummer;
    stand.ebene = arbeitsebene;
    stand.jahr = arbeitsjahr;
    // `stand` outlives the window, so a result from an earlier opening would otherwise be drawn by
    // eintragen below before the new computation.
    stand.ergebnis.reset();
    if (formulargeladen("form1")) {
        Formular& haupt = formular("form1");
        Formular& f = fenster();
        // As wide as the main window, but never narrower than its own columns, and on the screen:
        // its foot on the main window's, unless that reaches below the screen's edge.
        const int32_t breite = std::max(haupt.breite(), entwurfsbreite);
        // The inner max keeps the upper bound at 0 or more when the window is taller than the
        // screen; std::clamp requires that its upper bound is not below its lower one.
        const int32_t oben = std::clamp(haupt.oben() + haupt.hoehe() - f.hoehe(), 0, std::max(0, bildschirmhoehe() - f.hoehe()));
        f.lagesetzen(std::clamp(haupt.links(), 0, std::max(0, bildschirmbreite() - breite)), oben, breite, f.hoehe());
    }
    try {
        stand.datei.oeffnen(dateisuchen(benutzerpfad(), "EDZ.ttt"), edzsatzlaenge);
        std::array<std::byte, edzsatzlaenge> roh{};
        stand.datei.lesen(size_t(stand.fall), roh);
        stand.satz = edzsatzdekodieren(roh);
    } catch (const Dateifehler& fehler) {
        meldung(fehler.what(), "Erfahrungszeiten");
        stand.satz = {};
    }
    // A record without the expected mark is filled with defaults from the case's name and master
    // data. They are written back only if the file is open, so a failed opening is not followed by
    // a second error message from writing.
    if (stand.satz.satzkennung != edzsatzkennung) {
        stand.satz = edzgrundstellung(stand.satz, fallnamelesen(stand.fall), stammsatz.geburtsdatum,
                                      stammsatz.eintrittsdatum, Fallkopf[20] + 1, arbeitsjahr);
        if (stand.datei.offen()) schreiben();
    }
    // Fills the fields even when the computation below stops for want of an appointment date.
    eintragen();
    // The first computation only shows: the record on disk is already what the window holds.
    programmaenderung = true;
    berechnen(false);
    programmaenderung = false;
}

// An index of -1 stands for a single control, 0 and above for a member of a control array.
// Position and size are given as left, top, width, height.
Steuerelement& anlegen(Formular& f, Steuerart art, std::string_view name, int index, int32_t l, int32_t o, int32_t b,
                       int32_t h, std::string_view text = {}) {
    return steuerelementanlegen(f, art, name, index, l, o, b, h, text);
}

// Creates the controls first and attaches the handlers afterwards, since these are attached to
// controls found by name.
void entwerfen(Formular& f) {
    f.beschriftungsetzen("Berechnung der Stufenlaufzeiten nach § 27 BBesG n.F.");
    f.lagesetzen(0, 0, entwurfsbreite, 4050);
    f.hintergrundfarbesetzen(rgbfarbe(255, 255, 255));
    f.tastenvorschausetzen(true);
    escapeschliesst(f);
    constexpr struct {
        const char* name;
        const char* text;
    } knoepfe[] = {{"§27BBesG", "§ 27 BBesG"}, {"§28BBesG", "§ 28 BBesG"}, {"Verw", "Verw. Vorschr."},
                   {"Bescheide", "Bescheid"},   {"übertragen", "Übertragen"}, {"Hilfe", "Hilfe"},
                   {"löschen", "Inhalte löschen"}, {"Schließen", "Schließen"}};
    int32_t x = 0;
    for (const auto& k : knoepfe) {
        anlegen(f, Steuerart::knopf, k.name, -1, x, 0, 1335, 375, k.text);
        // The step is 15 less than the button width, so neighbouring buttons overlap by that much.
        x += 1320;
    }
    anlegen(f, Steuerart::beschriftung, "Label2", -1, 60, 450, 6000, 285,
            "Erste Ernennung mit Anspruch auf Dienstbezüge nach dem BBesG am");
    anlegen(f, Steuerart::datumsfeld, "Ernennung", -1, 6120, 420, 1300, 315);
    anlegen(f, Steuerart::beschriftung, "Label3", -1, 60, 780, 4500, 255, "Anrechenbare Zeiten davor nach § 28 Abs. 1 BBesG");
    anlegen(f, Steuerart::beschriftung, "Proz", -1, 4800 + mehr, 780, 450, 255, "%");
    constexpr const char* koepfe[] = {"von", "bis", "   J. ", " M. ", " T. "};
    constexpr int32_t kopflinks[] = {5400, 6600, 7900, 8600, 9300};
    for (int k = 0; k < 5; ++k)
        anlegen(f, Steuerart::beschriftung, "Vormonate", 8 + k, kopflinks[k] + mehr, 780, 650, 255, koepfe[k]);
    for (int i = 0; i < 6; ++i) {
        const int32_t y = 1050 + 300 * i;
        anlegen(f, Steuerart::textfeld, "Vorzeiten", i, 60, y, 4650 + mehr, 285).maxlaengesetzen(80);
        anlegen(f, Steuerart::textfeld, "Prozent", i, 4760 + mehr, y, 500, 285, "100").ausrichtungsetzen(2);
        anlegen(f, Steuerart::datumsfeld, "von", i, 5300 + mehr, y, 1200, 285);
        anlegen(f, Steuerart::datumsfeld, "bis", i, 6520 + mehr, y, 1200, 285);
    }
    for (int i = 0; i <= 6; ++i) {
        // The periods stand at 1050 to 2550 in steps of 300; the sum row at 2900 lies just below
        // the line drawn at 2880.
        const int32_t y = i < 6 ? 1050 + 300 * i : 2900;
        for (auto [name, links] : {std::pair{"Jahre", 7800}, std::pair{"Vormonate", 8500}, std::pair{"Tage", 9200}})
            anlegen(f, Steuerart::beschriftung, name, i, links + mehr, y, 600, 255, "0").ausrichtungsetzen(1);
    }
    anlegen(f, Steuerart::linie, "Line1", -1, 7800 + mehr, 2880, 2000, 15);
    anlegen(f, Steuerart::beschriftung, "Label4", -1, 60, 3200, 6400, 255,
            "Der fiktive Beginn der Stufe 1 ist um diese Zeiten vorzuverlegen und zwar um");
    anlegen(f, Steuerart::beschriftung, "Vormonate", 7, 6500, 3200, 450, 255).ausrichtungsetzen(1);
    anlegen(f, Steuerart::beschriftung, "auf", 6, 7000, 3200, 1000, 255, "Monate auf");
    Steuerelement& fiktiv = anlegen(f, Steuerart::beschriftung, "Fiktiv", 1, 8100, 3170, 1300, 285);
    fiktiv.fettsetzen(true);
    fiktiv.hintergrundfarbesetzen(rgbfarbe(0xDD, 0xDD, 0xFF));

    f.steuer("Ernennung").beiFokusverlust(ernennungverlassen);
    f.feld("von").beiFokusverlust(vonverlassen);
    f.feld("bis").beiFokusverlust(bisverlassen);
    // Enter takes a date as leaving the field does; the focus stays.
    const auto miteingabetaste = [](void (*nehmen)(Steuerelement&)) {
        // The function pointer is captured by value because the returned handler is called long
        // after this lambda has ended.
        return [nehmen](Steuerelement& s, int& zeichen) {
            if (zeichen != taste::eingabe) return;
            zeichen = 0;
            nehmen(s);
        };
    };
    f.steuer("Ernennung").beiTastendruck(miteingabetaste(ernennungverlassen));
    f.feld("von").beiTastendruck(miteingabetaste(vonverlassen));
    f.feld("bis").beiTastendruck(miteingabetaste(bisverlassen));
    f.feld("Prozent").beiTastendruck(prozenteingabe);
    f.feld("Prozent").beiFokusverlust([](Steuerelement& s) { prozentnehmen(s); });
    f.feld("Vorzeiten").beiTastendruck(vorzeiteingabe);
    f.feld("Vorzeiten").beiFokusverlust(vorzeitnehmen);
    f.steuer("löschen").beiKlick([](Steuerelement&) { loeschen(); });
    f.steuer("übertragen").beiKlick([](Steuerelement&) { uebertragen(); });
    // Unloading also runs the handler below that closes the file.
    f.steuer("Schließen").beiKlick([](Steuerelement&) { fenster().entladen(); });
    // The law, the regulation, the decision template and the help: pages of the site table.
    constexpr struct {
        const char* knopf;
        const char* linkcode;
        const char* pfad;
    } seiten[] = {{"§27BBesG", "116", "27-Bemessung"},
                  {"§28BBesG", "116", "28-Besoldungsdienstalter"},
                  {"Hilfe", "310", "E/Erfahrungszeiten"},
                  {"Verw", "000", "@erfahrungszeitvorschrift"},
                  {"Bescheide", "000", "@erfahrungszeitbescheid"}};
    // Each handler keeps its own copy of the entry; the pointers in it refer to string literals
    // and so stay valid after this function returns.
    for (const auto& seite : seiten)
        f.steuer(seite.knopf).beiKlick([seite](Steuerelement&) { linkoeffnen(seite.linkcode, 0, seite.pfad); });
    f.beiLaden([](Formular&) { laden(); });
    // Pairs with the opening in laden, which runs again at the next load.
    f.beiEntladen([](Formular&, int&) { stand.datei.schliessen(); });
}

}  // namespace

void erfahrungszeitregistrieren() { formularanmelden(fenstername, entwerfen); }

}  // namespace soldara
