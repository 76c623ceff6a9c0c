/*
 * Edits the fixed-length text records of the working year's catalogue, or of the link table, one
 * record at a time in the window "Textedit". The scroll bar's value is the current record number:
 * choosing a category, searching, jumping and storing all move it, and its Change event reloads
 * the display from the file. `datei()` picks the file by the mode held in the shared `zustand`,
 * which outlives the window and is therefore reset at loading. Enter checks and stores the text,
 * then advances one record. Unloading closes the year files and the link table and, after a store,
 * rebuilds the lists that were read from the texts.
 */
#include "tables/textedit.h"

#include <array>
#include <string>

#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/textsatz.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/zeilen/listenladen.h"
#include "platform/dialoge.h"
#include "platform/eingaberegeln.h"
#include "platform/fenster.h"
#include "tables/fensterbau.h"
#include "storage/falldateien.h"
#include "storage/speicherdienste.h"
#include "tables/katalogordnung.h"

namespace soldara {

// Receives the first and last record number and a reader that returns the text of a record. The
// reader asks `datei()` at each call, so in link mode it delivers the link table.
std::function<void(int, int, const std::function<std::string(int)>&)> katalogdruckhook;

namespace {

namespace fs = std::filesystem;

// Sizes both the array of files and the row of "nachjahr" buttons. Index i stands for 2008 + i, so
// index 3 is 2011; the 2008 is written out again in the button captions and in the load handler,
// and has to change there too.
constexpr int jahre = 5;  // the catalogues of 2008 to 2012

struct Zustand {
    // A slot stays closed when its year has no file; its copy button is then disabled.
    std::array<Satzdatei, jahre> jahreskataloge;
    Satzdatei links;           // the link table, while the window edits it
    // Switched on by `linksoeffnen` and off again only by unloading or loading the window.
    bool linksmodus = false;
    bool gespeichert = false;  // a text was stored: the lists are rebuilt at closing
    bool kategoriesetzen = false;
    // The record numbers the fields `IMnumber1` to `IMnumber3` last took: the jump and the print
    // use these, and a refused text brings them back into its field.
    std::array<int64_t, 3> nummern{};
    bool nimmt = false;  // a field is being taken: a refusal's message must not take it twice
};
Zustand zustand;

Formular& fenster() { return formular("Textedit"); }
// Index -1 addresses a control that stands alone; the "nachjahr" buttons are addressed by 0 to 4.
Steuerelement& el(std::string_view name, int index = -1) { return fenster().steuer(name, index); }

// The file the window edits: the working year's catalogue, or the link table.
Satzdatei& datei() { return zustand.linksmodus ? zustand.links : textkatalog; }

// The whole record as text, padding included. A closed file leaves the zeroed buffer as it is, and
// since NULs become blanks the result is then a record of blanks, not an error.
std::string rohsatz(const Satzdatei& d, int n) {
    std::array<std::byte, textsatzlaenge> roh{};
    if (d.offen()) d.lesen(static_cast<size_t>(n), roh);
    std::string text = auswindows1252(std::string_view(reinterpret_cast<const char*>(roh.data()), roh.size()));
    for (char& c : text)
        if (c == '\0') c = ' ';
    return text;
}

// No second copy of the record number is kept, so the number and the scroll bar cannot disagree.
int aktuell() { return static_cast<int>(el("ssScroll1").wert()); }

// Shows a category without choosing it. The flag holds back the click handler of `Combo1`, which
// would otherwise narrow the range and throw the user to the first record of the category.
void kategoriezeigen(int kategorie) {
    zustand.kategoriesetzen = true;
    el("Combo1").listenindexsetzen(kategorie);
    zustand.kategoriesetzen = false;
}

// The category box follows the record; the range stays.
void ordnungfuellen() {
    const int n = aktuell();
    const int kategorie = katalogkategorie(n);
    kategoriezeigen(kategorie);
    // Replaces the heading that `aufstocken` has just set, so this has to run after it. Categories
    // 47 to 49 show the entry of option list 2 that `Fallkopf[2]` selects.
    if (kategorie >= 47 && kategorie <= 49) el("Unterordnung").beschriftungsetzen(trimmen(auswahleintrag(2, Fallkopf[2])));
}

// Reads the record afresh from the file: whatever was typed but not stored is lost, and the colour
// of a refused text is set back.
void aufstocken() {
    const int n = aktuell();
    el("SSPanel1").beschriftungsetzen(std::to_string(n));
    const std::string text = datei().offen() ? rohsatz(datei(), n) : std::string();
    el("Text1").textsetzen(text);
    el("Text1").vordergrundfarbesetzen(grundfarbe(0));
    el("SSPanel2").beschriftungsetzen(std::to_string(zeichenanzahl(trimmen(text))));
    // The heading is itself a record of the same file; `katalogueberschrift` gives its number for
    // record n.
    el("Unterordnung").beschriftungsetzen(datei().offen() ? textsatzlesen(datei(), static_cast<size_t>(katalogueberschrift(n))) : "");
    ordnungfuellen();
}

// Moves to record n; the scroll bar runs `aufstocken` through Change, or here when it stays.
void gehezu(int n) {
    Steuerelement& regler = el("ssScroll1");
    if (static_cast<int>(regler.wert()) == n)
        aufstocken();
    else
        regler.wertsetzen(n);
}

// Callers set the range before they move, so that the target already lies within it.
void bereichsetzen(int von, int bis) { el("ssScroll1").grenzensetzen(von, bis); }

// Confines the scroll bar to the records of the category, which also depend on `Fallkopf[2]`,
// until a search or a jump widens the range again.
void kategoriewaehlen(int kategorie) {
    const Katalogbereich b = katalogbereich(kategorie, Fallkopf[2]);
    bereichsetzen(b.von, b.bis);
    gehezu(b.von);
}

// At the upper end of the range nothing happens, not even a reload: in a range of 10 to 12,
// storing record 12 leaves 12 on show with the text as typed.
void weiter() {
    const int n = aktuell();
    if (n < static_cast<int>(el("ssScroll1").maximum())) gehezu(n + 1);
}

// A refused text stays in its field in colour 12 for correction; the record is not written and the
// window does not move on.
void speichern() {
    Steuerelement& feld = el("Text1");
    if (auto grund = katalogtextpruefen(feld.text())) {
        feld.vordergrundfarbesetzen(grundfarbe(12));
        signalton();
        meldung(*grund, "Texte");
        return;
    }
    textsatzschreiben(datei(), static_cast<size_t>(aktuell()), trimmen(feld.text()));
    // Set for the link table as well, so storing a link also rebuilds the lists at closing.
    zustand.gespeichert = true;
    weiter();
}

// Searches from record `von` on. Without a hit, `keintreffer` takes the place of the search word
// and the window shows record 7000.
void suchen(int von, const char* keintreffer) {
    Sanduhr sanduhr;
    const auto treffer = katalogsuchen(datei(), el("Text2").text(), von);
    if (!treffer) el("Text2").textsetzen(keintreffer);
    gehezu(treffer.value_or(7000));
}

// Takes the record number typed into `IMnumber<n>` by the sheet's number rules. The field empties
// itself when entered, so that typing replaces the number: left empty, it keeps the number.
bool satznummernehmen(int n) {
    if (zustand.nimmt) return false;
    Steuerelement& feld = el("IMnumber" + std::to_string(n));
    int64_t& nummer = zustand.nummern[static_cast<size_t>(n - 1)];
    if (trimmen(feld.text()).empty()) {
        // With 120 taken earlier, Enter in the emptied field shows 120 again and counts as
        // accepted. A 0 means that no number has been taken yet: the field stays empty and the
        // caller does nothing.
        if (nummer != 0) feld.wertsetzen(static_cast<double>(nummer));
        return nummer != 0;
    }
    zustand.nimmt = true;
    const bool genommen = fensterzahlannehmen(feld, nummer, 1, katalogletztersatz);
    zustand.nimmt = false;
    return genommen;
}

// The limits in the message are written out; a change of `katalogletztersatz` has to be carried
// into the text as well.
bool satznummerpruefen(int64_t n) {
    if (n >= 1 && n <= katalogletztersatz) return true;
    meldung("Bitte geben Sie eine Datensatznummer von 1 bis 8000 ein.", "Texte");
    return false;
}

void springen() {
    const int64_t n = zustand.nummern[2];
    if (!satznummerpruefen(n)) return;
    // The number may lie outside the category on show, so the full range comes first.
    bereichsetzen(1, katalogletztersatz);
    gehezu(static_cast<int>(n));
    ordnungfuellen();
}

void drucken() {
    const int64_t von = zustand.nummern[0], bis = zustand.nummern[1];
    // Ends silently while one of the two numbers has not been taken; the range message is only for
    // numbers that were given.
    if (von <= 0 || bis <= 0) return;
    if (!satznummerpruefen(von) || !satznummerpruefen(bis)) return;
    befehlausfuehren(katalogdruckhook, "Der Druck der Texte", static_cast<int>(von), static_cast<int>(bis),
                     [](int n) { return rohsatz(datei(), n); });
}

// Copies the record as stored in the working year's catalogue, byte for byte and under the same
// number, not the text being typed. Moving on afterwards lets repeated clicks copy one record
// after another.
void jahrkopieren(int i) {
    Satzdatei& ziel = zustand.jahreskataloge[static_cast<size_t>(i)];
    // In link mode the current number belongs to another table, so a copy from the catalogue would
    // hit an unrelated record.
    if (zustand.linksmodus || !ziel.offen() || !textkatalog.offen()) return;
    const int n = aktuell();
    ziel.schreiben(static_cast<size_t>(n), textkatalog.lesen(static_cast<size_t>(n)));
    weiter();
}

void linksoeffnen() {
    // Opened before the mode changes: if opening throws, `datei()` still returns the catalogue.
    zustand.links.oeffnen(dateisuchen(fs::path(programmpfad), "Links.txt"), textsatzlaenge);
    zustand.linksmodus = true;
    // The year copies have no meaning for the link table.
    for (int i = 0; i < jahre; ++i) el("nachjahr", i).aktivsetzen(false);
    fenster().beschriftungsetzen("Editieren der Links");
    // The record number stays the same, so no Change event would load the link's text.
    aufstocken();
}

// Two-digit year with a leading zero: 2008 gives "MyText08.txt".
std::string katalogname(int jahr) {
    char puffer[20];
    std::snprintf(puffer, sizeof puffer, "MyText%02d.txt", jahr % 100);
    return puffer;
}

Steuerelement& anlegen(Formular& f, Steuerart art, std::string_view name, int index, int32_t l, int32_t o, int32_t b,
                       int32_t h, std::string_view text = {}) {
    return steuerelementanlegen(f, art, name, index, l, o, b, h, text);
}

// Creates the controls before attaching handlers, which are looked up by name, and each frame
// before the panel placed inside it. No file is opened here; that is left to the load handler.
void entwerfen(Formular& f) {
    f.lagesetzen(0, 0, 9600, 7200);
    f.tastenvorschausetzen(true);
    f.groessenanpassungsetzen(true);
    anlegen(f, Steuerart::beschriftung, "Label2", -1, 240, 120, 2000, 255, "Grobauswahl");
    anlegen(f, Steuerart::auswahlliste, "Combo1", -1, 240, 380, 5000, 315);
    anlegen(f, Steuerart::beschriftung, "Label3", -1, 240, 780, 2000, 255, "Feinauswahl");
    anlegen(f, Steuerart::bildlauf, "ssScroll1", -1, 240, 1040, 5000, 255);
    // The counters lie inside their frames, placed from the frame's corner.
    anlegen(f, Steuerart::rahmen, "Frame1", -1, 5340, 120, 1800, 700, "Datensatz");
    anlegen(f, Steuerart::tafel, "SSPanel1", -1, 120, 280, 1560, 330).behaeltersetzen(&f.steuer("Frame1"));
    anlegen(f, Steuerart::tafel, "Unterordnung", -1, 240, 1440, 6900, 330);
    anlegen(f, Steuerart::textfeld, "Text1", -1, 240, 1900, 5000, 330).ausrichtungsetzen(2);
    anlegen(f, Steuerart::beschriftung, "Label4", -1, 240, 2260, 5000, 255, "Die Eingabetaste bewirkt das Speichern.");
    anlegen(f, Steuerart::rahmen, "Frame2", -1, 5340, 1800, 1800, 700, "Höchstens 35 Zeichen");
    anlegen(f, Steuerart::tafel, "SSPanel2", -1, 120, 280, 1560, 330).behaeltersetzen(&f.steuer("Frame2"));
    anlegen(f, Steuerart::beschriftung, "Label5", -1, 240, 2700, 2000, 255, "Suche das Wort");
    anlegen(f, Steuerart::textfeld, "Text2", -1, 2300, 2660, 2940, 330);
    anlegen(f, Steuerart::knopf, "SSCommand1", -1, 5340, 2640, 1800, 370, "Weitersuchen");
    anlegen(f, Steuerart::beschriftung, "Label6", -1, 240, 3160, 2000, 255, "Gehe zu Datensatz Nr.");
    anlegen(f, Steuerart::betragsfeld, "IMnumber3", -1, 2300, 3120, 1200, 330).formatsetzen("0");
    anlegen(f, Steuerart::beschriftung, "Label7", -1, 240, 3620, 2000, 255, "Drucke Datensätze von");
    anlegen(f, Steuerart::betragsfeld, "IMnumber1", -1, 2300, 3580, 1200, 330).formatsetzen("0");
    anlegen(f, Steuerart::beschriftung, "Label8", -1, 3600, 3620, 500, 255, "bis");
    anlegen(f, Steuerart::betragsfeld, "IMnumber2", -1, 4100, 3580, 1200, 330).formatsetzen("0");
    // One button every 420 units, each 380 high: the last starts at 120 + 4 * 420 = 1800 and ends
    // at 2180, above "Links" at 2400.
    for (int i = 0; i < jahre; ++i)
        anlegen(f, Steuerart::knopf, "nachjahr", i, 7200, 120 + i * 420, 2160, 380, "Kopieren nach " + std::to_string(2008 + i));
    anlegen(f, Steuerart::knopf, "Linkseditieren", -1, 7200, 2400, 2160, 380, "Links");
    anlegen(f, Steuerart::knopf, "SSCommand3", -1, 7200, 2820, 2160, 380, "Hilfe");
    anlegen(f, Steuerart::knopf, "SSCommand2", -1, 7200, 3240, 2160, 380, "S c h l i e ß e n");
    anlegen(f, Steuerart::beschriftung, "Label1", -1, 240, 4100, 9120, 2560).wortumbruchsetzen(true);

    f.steuer("Combo1").beiKlick([](Steuerelement& e) {
        if (!zustand.kategoriesetzen) kategoriewaehlen(e.listenindex());
    });
    f.steuer("ssScroll1").beiAenderung([](Steuerelement&) { aufstocken(); });
    f.steuer("ssScroll1").beiBildlauf([](Steuerelement&) { aufstocken(); });
    // Counts the trimmed text, the form in which `speichern` writes it. A text of exactly
    // `textsatzlaenge` characters keeps the normal colour; the colour is only a hint, the decision
    // falls in `katalogtextpruefen`.
    f.steuer("Text1").beiTasteauf([](Steuerelement& e, int&, int) {
        const size_t laenge = zeichenanzahl(trimmen(e.text()));
        el("SSPanel2").beschriftungsetzen(std::to_string(laenge));
        e.vordergrundfarbesetzen(grundfarbe(laenge > textsatzlaenge ? 12 : 0));
    });
    f.steuer("Text1").beiTasteab([](Steuerelement&, int& code, int) {
        if (code != taste::eingabe) return;
        code = 0;
        speichern();
    });
    // Emptied on entry, so that neither the last word nor a "not found" text is searched for.
    f.steuer("Text2").beiFokuserhalt([](Steuerelement& e) { e.textsetzen(""); });
    f.steuer("Text2").beiTastendruck([](Steuerelement&, int& zeichen) {
        if (zeichen != taste::eingabe) return;
        zeichen = 0;
        // A hit may lie in any category, so the range is opened before the search moves the bar.
        bereichsetzen(1, katalogletztersatz);
        suchen(1, "Leider nicht gefunden");
    });
    f.steuer("SSCommand1").beiKlick([](Steuerelement&) {
        Steuerelement& regler = el("ssScroll1");
        regler.grenzensetzen(regler.minimum(), katalogletztersatz);
        int s = aktuell();
        // Continues behind the current record, from 120 at 121; beyond `katalogsuchende` it begins
        // again at record 1.
        if (s > katalogsuchende) s = 0;
        suchen(s + 1, "Nicht gefunden");
    });
    for (const char* name : {"IMnumber1", "IMnumber2", "IMnumber3"})
        f.steuer(name).beiFokuserhalt([](Steuerelement& e) { e.textsetzen(""); });
    // Leaving a field takes its number just as Enter does. The handler holds its own copy of `n`,
    // since the loop variable is gone by the time it runs.
    for (int n = 1; n <= 3; ++n)
        f.steuer("IMnumber" + std::to_string(n)).beiFokusverlust([n](Steuerelement&) { satznummernehmen(n); });
    f.steuer("IMnumber3").beiTastendruck([](Steuerelement&, int& zeichen) {
        Steuerelement& regler = el("ssScroll1");
        regler.grenzensetzen(regler.minimum(), katalogletztersatz);
        if (zeichen != taste::eingabe) return;
        zeichen = 0;
        if (satznummernehmen(3)) springen();
    });
    f.steuer("IMnumber1").beiTastendruck([](Steuerelement&, int& zeichen) {
        if (zeichen != taste::eingabe) return;
        zeichen = 0;
        // The focus moves on only with an accepted number; a refused one leaves the user in this
        // field.
        if (satznummernehmen(1)) el("IMnumber2").fokussetzen();
    });
    f.steuer("IMnumber2").beiTastendruck([](Steuerelement&, int& zeichen) {
        if (zeichen != taste::eingabe) return;
        zeichen = 0;
        if (satznummernehmen(2)) drucken();
    });
    f.feld("nachjahr").beiKlick([](Steuerelement& e) { jahrkopieren(e.index()); });
    f.steuer("Linkseditieren").beiKlick([](Steuerelement&) { linksoeffnen(); });
    f.steuer("SSCommand3").beiKlick([](Steuerelement&) {
        befehlausfuehren(hauptdienste.internetseiteoeffnen, "Die Hilfeseite", std::string("111"), std::string("20440"));
    });
    f.steuer("SSCommand2").beiKlick([](Steuerelement&) {
        Sanduhr sanduhr;
        fenster().entladen();
        if (seitencode == 69 && monatsdateien[0].offen()) fallanzahl = static_cast<int>(monatsdateien[0].satzanzahl());
    });

    f.beiLaden([](Formular& fo) {
        zustand.linksmodus = false;
        zustand.gespeichert = false;
        zustand.nummern = {};
        const fs::path texte = fs::path(datenpfad) / "Texte";
        for (int i = 0; i < jahre; ++i) {
            const fs::path pfad = dateisuchen(texte, katalogname(2008 + i));
            std::error_code ec;
            // A missing year is no error: its slot stays closed.
            if (fs::exists(pfad, ec)) zustand.jahreskataloge[static_cast<size_t>(i)].oeffnen(pfad, textsatzlaenge);
            fo.steuer("nachjahr", i).aktivsetzen(zustand.jahreskataloge[static_cast<size_t>(i)].offen());
        }
        fo.beschriftungsetzen("Editieren der Texte des Jahres " + std::to_string(arbeitsjahr));
        if (formulargeladen("form1")) {
            fo.obensetzen(formular("form1").oben());
            fo.linkssetzen(formular("form1").links());
        }
        Steuerelement& kategorien = fo.steuer("Combo1");
        kategorien.listeleeren();
        // The first 38 captions are catalogue records 5271 to 5308 and can be edited in this very
        // window; a change shows in the box at the next opening. The others, or all of them
        // without an open catalogue, come from the program.
        for (int i = 0; i < katalogkategorien; ++i)
            kategorien.eintraghinzufuegen(i < 38 && textkatalog.offen() ? textsatzlesen(textkatalog, static_cast<size_t>(5271 + i))
                                                                       : std::string(kategoriebeschriftung(i)));
        std::string anleitung;
        // The nine records are joined with their padding, which keeps the words at the record
        // borders apart.
        for (int n = 3861; n <= 3869; ++n) anleitung += rohsatz(textkatalog, n);
        fo.steuer("Label1").beschriftungsetzen(anleitung);
        // The place is set once, at opening: a message box that reactivates the window must not
        // throw the user back to record 1.
        bereichsetzen(1, katalogletztersatz);
        // Showing the category suppresses the click handler, so the choice has to be made
        // explicitly afterwards.
        kategoriezeigen(0);
        kategoriewaehlen(0);
    });
    f.beiAktivieren([](Formular& fo) {
        fo.beschriftungsetzen(zustand.linksmodus ? "Editieren der Links"
                                                 : "Editieren der Texte des Jahres " + std::to_string(arbeitsjahr));
    });
    escapeschliesst(f);
    f.beiEntladen([](Formular&, int&) {
        for (auto& d : zustand.jahreskataloge) d.schliessen();
        zustand.links.schliessen();
        zustand.linksmodus = false;
        // After a store the lists are built anew from the catalogue and the month is shown again.
        if (zustand.gespeichert) {
            zustand.gespeichert = false;
            auswahllistenladen();
            // The cost centres are storage's list, not an option list: row 27's button and box,
            // the year views and the annual totals read it.
            kostenstellennamenladen();
            // The hook may be unset, in which case the lists are rebuilt without showing the month
            // again.
            if (speicherdienste.monatanzeigen) speicherdienste.monatanzeigen();
        }
    });
}

}  // namespace

void texteditanmelden() { formularanmelden("Textedit", entwerfen); }

}  // namespace soldara
