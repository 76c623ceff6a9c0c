/*
 * Builds three small windows: one edits a text module, one the module numbers of a pay group, and
 * one shows help. Typed numbers pass through nummernehmen into variables shared by the handlers
 * (modulnummer, indexnummer, eintraege), and records are addressed from those variables, not from
 * the text in the boxes. The buttons that load or save therefore take the number field first and
 * stop when it is refused. Records are read from and written to the catalogue files currently
 * open, so bausteindateienoeffnen must have run before anything can be saved.
 */
#include "tables/bausteinfenster.h"

#include <array>
#include <string>

#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "platform/dialoge.h"
#include "platform/eingaberegeln.h"
#include "platform/fenster.h"
#include "tables/batkatalog.h"
#include "tables/batkr.h"
#include "tables/fensterbau.h"
#include "tables/bausteine.h"

namespace soldara {

namespace {

Steuerelement& anlegen(Formular& f, Steuerart art, std::string_view name, int index, int32_t l, int32_t o, int32_t b,
                       int32_t h, std::string_view text = {}) {
    return steuerelementanlegen(f, art, name, index, l, o, b, h, text);
}

// A record or module number, as the files count them.
constexpr int64_t hoechstnummer = 32767;
// True while a field is taken: a refusal's message must not take it a second time.
bool nimmt = false;

// Takes the number typed into a text box by the sheet's number rules; the box shows the number
// taken, or the one kept after a refusal.
bool nummernehmen(Steuerelement& feld, int64_t& wert, bool negativ) {
    // A handler that fires while a field is being taken ends here and reports failure; `wert` and
    // the box stay as they are until the outer call finishes.
    if (nimmt) return false;
    nimmt = true;
    const bool genommen = fensterzahlannehmen(feld, wert, 1, hoechstnummer, negativ);
    nimmt = false;
    // The box is rewritten on both paths, so it always ends up showing the number that the
    // variable holds.
    feld.textsetzen(std::to_string(wert));
    return genommen;
}

// A record number field: a number from 1 on; `nummer` is the one taken before and after.
bool satznummernehmen(Steuerelement& feld, int64_t& nummer) {
    // Works on a copy, so `nummer` changes only after both checks. If 12 was taken before and 0 is
    // typed, the box goes back to 12 and the caller gets false.
    int64_t n = nummer;
    if (!nummernehmen(feld, n, false)) return false;
    if (n < 1) {
        meldung("Bitte geben Sie eine Satznummer ab 1 ein.", "Bausteine");
        feld.textsetzen(std::to_string(nummer));
        return false;
    }
    nummer = n;
    return true;
}

// The icon and place the catalogue's small windows share: the picture of the catalogue the
// catalogue window has open (the nursing catalogue's for pay scheme 31 without one); at the
// main window's top left.
void nebenfensterlegen(Formular& f) {
    // An open catalogue window is asked for the scheme and chart it opened with, because the main
    // window's current choice may have moved on since then.
    const bool pflege = formulargeladen("BATKR")
                            ? batkatalogwaehlen(batkrstand().besoldungsart, batkrstand().schaubild) == Batkatalog::pflege
                            : Fallkopf[4] == 31;
    f.symbolsetzen(pflege ? "ib" : "ia");
    if (formulargeladen("form1")) {
        f.obensetzen(formular("form1").oben());
        f.linkssetzen(formular("form1").links());
    }
}

// --- BATedit

int gewaehlteform = 0;
int gewaehlteschrift = 0;
int64_t modulnummer = 1;  // what `satzzähler` took

// Looks the control up anew on each call. Index -1 means a single control, 0 and up an element of
// a control array such as `Formen` or `Vorspann`.
Steuerelement& ed(std::string_view name, int index = -1) { return formular("BATedit").steuer(name, index); }

// Shows how many characters are still free, without counting outer blanks. Both sides are made
// signed so that a text that is too long shows a negative count instead of wrapping around: 103
// characters give -3.
void zaehlerzeigen() {
    ed("Zähler").beschriftungsetzen(
        std::to_string(static_cast<long>(bausteintextbreite) - static_cast<long>(zeichenanzahl(trimmen(ed("Schreibfläche").text())))));
}

bool satzzaehlernehmen() { return satznummernehmen(ed("satzzähler"), modulnummer); }

// Fills the editor from record `modulnummer`, replacing whatever is in it. A record past the end
// of the file arrives empty, which gives the first kind, large type and blank texts.
void satzladen() {
    const Bausteinsatz s = bausteinlesen(static_cast<int>(modulnummer));
    // There are only five option buttons, so a stored value outside 0 to 4 is pulled to the
    // nearest one: 7 selects button 4. In the same way a size other than 0 counts as small.
    gewaehlteform = std::clamp<int>(s.formart, 0, 4);
    gewaehlteschrift = s.schriftgroesse != 0 ? 1 : 0;
    ed("Formen", gewaehlteform).wertsetzen(1);
    ed("Letter", gewaehlteschrift).wertsetzen(1);
    for (int i = 0; i < 5; ++i) ed("Vorspann", i).textsetzen(s.vorspann[static_cast<size_t>(i)]);
    ed("Schreibfläche").schriftgroessesetzen(gewaehlteschrift == 1 ? 9 : 11);
    ed("Schreibfläche").textsetzen(s.bausteintext);
    zaehlerzeigen();
}

// Stores the editor's content under the number in the record field. Kind and type size come from
// the variables that the option buttons set, the texts from their boxes; the record's own number
// is filled in by bausteinschreiben.
void satzspeichern() {
    if (!satzzaehlernehmen()) return;
    Bausteinsatz s;
    s.formart = static_cast<int16_t>(gewaehlteform);
    s.schriftgroesse = static_cast<int16_t>(gewaehlteschrift);
    for (int i = 0; i < 5; ++i) s.vorspann[static_cast<size_t>(i)] = zeichenanfang(trimmen(ed("Vorspann", i).text()), 3);
    // The record has room for 100 characters, and the box accepts more. Blanks are trimmed before
    // the cut, so leading blanks use up none of the 100 places.
    s.bausteintext = zeichenanfang(trimmen(ed("Schreibfläche").text()), bausteintextbreite);
    // The six texts are joined to test them in one go. The test comes before the write, so one
    // character without a Windows-1252 code leaves the old record untouched.
    if (!windows1252darstellbar(s.bausteintext + s.vorspann[0] + s.vorspann[1] + s.vorspann[2] + s.vorspann[3] + s.vorspann[4])) {
        meldung("Der Text enthält Zeichen, die in der Bausteindatei nicht gespeichert werden können. Gespeichert wurde nichts.",
                "Bausteine");
        return;
    }
    bausteinschreiben(static_cast<int>(modulnummer), s);
}

void batediteentwerfen(Formular& f) {
    f.beschriftungsetzen("Bausteine erstellen");
    // The client area holds the five kinds side by side, each as wide as its name, and the buttons
    // under the writing panel.
    f.lagesetzen(0, 0, 8880, 4440);
    // The first call sets the outer size, the second adds what the window frame took from it. If
    // 8880 outside leaves 8760 inside, the new width is 17760 - 8760 = 9000 and the client area
    // gets its 8880. The measurement needs the first call.
    f.lagesetzen(0, 0, 2 * 8880 - f.innenbreite(), 2 * 4440 - f.innenhoehe());
    f.tastenvorschausetzen(true);
    anlegen(f, Steuerart::textfeld, "satzzähler", -1, 240, 240, 900, 315, "1");
    anlegen(f, Steuerart::knopf, "ab", -1, 1200, 240, 600, 315, "ab");
    anlegen(f, Steuerart::knopf, "Auf", -1, 1860, 240, 600, 315, "auf");
    struct Form {
        const char* name;
        int32_t breite;
    };
    constexpr Form formen[] = {{"Merkmal", 1080}, {"Heraushebung", 1500}, {"Bewährung", 1260}, {"Zulage", 1000}, {"Sonstiges", 1200}};
    // `x` advances by the width of the button just placed, so it has to be raised before `i`. The
    // buttons start at 2640, 3720, 5220, 6480 and 7480, and the last ends at 8660, inside the
    // client width of 8880.
    for (int i = 0, x = 2640; i < 5; x += formen[i].breite, ++i)
        anlegen(f, Steuerart::optionsknopf, "Formen", i, x, 240, formen[i].breite - 20, 315, formen[i].name);
    Steuerelement& tafel = anlegen(f, Steuerart::tafel, "wachstafel", -1, 240, 720, 8400, 3000);
    // Puts a control into the panel. The positions of these controls count from the panel's
    // corner, not from the window's: top 600 lies 600 below the panel's upper edge.
    auto drin = [&](Steuerelement& e) { e.behaeltersetzen(&tafel); };
    Steuerelement& flaeche = anlegen(f, Steuerart::textfeld, "Schreibfläche", -1, 120, 600, 6900, 2200);
    flaeche.mehrzeiligsetzen(true);
    drin(flaeche);
    drin(anlegen(f, Steuerart::beschriftung, "Zähler", -1, 7140, 600, 1100, 255));
    drin(anlegen(f, Steuerart::optionsknopf, "Letter", 0, 7140, 1000, 1100, 255, "Groß"));
    drin(anlegen(f, Steuerart::optionsknopf, "Letter", 1, 7140, 1300, 1100, 255, "Klein"));
    for (int i = 0; i < 5; ++i) drin(anlegen(f, Steuerart::textfeld, "Vorspann", i, 120 + i * 700, 120, i == 0 ? 660 : 500, 315));
    anlegen(f, Steuerart::knopf, "Speichern", -1, 240, 3900, 1500, 400, "Speichern");
    anlegen(f, Steuerart::knopf, "Laden", -1, 1860, 3900, 1500, 400, "Laden");
    anlegen(f, Steuerart::knopf, "Schließen", -1, 7140, 3900, 1500, 400, "Schließen");

    // The buttons take the record number first, as leaving the field does.
    f.steuer("satzzähler").beiFokusverlust([](Steuerelement&) { satzzaehlernehmen(); });
    // Enter takes the number but loads nothing; that is left to the buttons.
    f.steuer("satzzähler").beiTastendruck([](Steuerelement&, int& zeichen) {
        if (zeichen == taste::eingabe) satzzaehlernehmen();
    });
    // Steps from the number now in the box, even if it was typed just before the click. At 1 it
    // stays at 1 and reads that record again.
    f.steuer("ab").beiKlick([](Steuerelement&) {
        if (!satzzaehlernehmen()) return;
        modulnummer = std::max<int64_t>(1, modulnummer - 1);
        ed("satzzähler").textsetzen(std::to_string(modulnummer));
        satzladen();
    });
    f.steuer("Auf").beiKlick([](Steuerelement&) {
        if (!satzzaehlernehmen()) return;
        // Stops at 32767, the largest number that fits the 16-bit field in the record. Records
        // past the end of the file can be reached, which is how new modules are added.
        modulnummer = std::min(hoechstnummer, modulnummer + 1);
        ed("satzzähler").textsetzen(std::to_string(modulnummer));
        satzladen();
    });
    f.steuer("Laden").beiKlick([](Steuerelement&) {
        if (satzzaehlernehmen()) satzladen();
    });
    f.steuer("Speichern").beiKlick([](Steuerelement&) { satzspeichern(); });
    // One handler serves the whole control array; the index of the clicked button is the value
    // stored in the record.
    f.feld("Formen").beiKlick([](Steuerelement& e) { gewaehlteform = e.index(); });
    f.feld("Letter").beiKlick([](Steuerelement& e) {
        gewaehlteschrift = e.index();
        ed("Schreibfläche").schriftgroessesetzen(e.index() == 1 ? 8 : 11);
    });
    f.steuer("Schreibfläche").beiAenderung([](Steuerelement&) { zaehlerzeigen(); });
    f.steuer("Schließen").beiKlick([](Steuerelement&) { formular("BATedit").entladen(); });
    // Runs each time the window is loaded. The variables outlive the window, so the number is set
    // back to 1 to agree with the box, and then record 1 is shown at once.
    f.beiLaden([](Formular& fo) {
        nebenfensterlegen(fo);
        gewaehlteform = 0;
        modulnummer = 1;
        satzladen();
    });
    escapeschliesst(f);
}

// --- BATAno

Steuerelement& ano(std::string_view name, int index = -1) { return formular("BATAno").steuer(name, index); }

// One column of the arrangement: the name of its control array and the number of its places.
struct Spalte {
    const char* name;
    int anzahl;
};
// The position in this table is the column number `s` used throughout this window. Its order must
// agree with spalteimindex and spaltenummer, and the counts with the arrays in Bausteinindex.
constexpr Spalte spalten[] = {{"links", 8}, {"Mitte", 9}, {"rechts", 9}};

// Gives columns of 8 and 9 numbers a common type, so that loading and saving can share one loop.
// The span points into `x`; writing through it changes `x`, which must outlive it.
std::span<int16_t> spalteimindex(Bausteinindex& x, int s) {
    if (s == 0) return x.links;
    if (s == 1) return x.mitte;
    return x.rechts;
}

// What the fields took: the index record's number and its 26 module numbers (0 or negative
// leaves a place empty).
int64_t indexnummer = 1;
// Every column has 9 places here although the left one uses 8; its last place stays 0 and is not
// stored.
std::array<std::array<int64_t, 9>, 3> eintraege{};

// The way back from a control's name to its column. A name that is neither `links` nor `Mitte`
// counts as the right column.
int spaltenummer(std::string_view name) { return name == "links" ? 0 : name == "Mitte" ? 1 : 2; }

bool anonrnehmen() { return satznummernehmen(ano("AnoNr"), indexnummer); }
// Hands over a reference to the matching place in `eintraege`, so an accepted number lands there
// directly and a refused one leaves the earlier value. Negative numbers are allowed here, unlike
// in the record number field.
bool eintragnehmen(Steuerelement& feld) {
    return nummernehmen(feld, eintraege[static_cast<size_t>(spaltenummer(feld.name()))][static_cast<size_t>(feld.index())], true);
}

// Sets the variable and the box together; setting only one would let the display and the stored
// record drift apart.
void eintragsetzen(int s, int i, int64_t wert) {
    eintraege[static_cast<size_t>(s)][static_cast<size_t>(i)] = wert;
    ano(spalten[s].name, i).textsetzen(std::to_string(wert));
}

// Shows the arrangement with the number in the record field. A number past the end of the file
// fills all 26 boxes with 0.
void anoladen() {
    if (!anonrnehmen()) return;
    Bausteinindex x = bausteinindexlesen(static_cast<int>(indexnummer));
    for (int s = 0; s < 3; ++s) {
        auto werte = spalteimindex(x, s);
        for (int i = 0; i < spalten[s].anzahl; ++i) eintragsetzen(s, i, werte[static_cast<size_t>(i)]);
    }
}

// Every field is taken first; a refused one stores nothing.
void anospeichern() {
    if (!anonrnehmen()) return;
    for (const auto& s : spalten)
        for (int i = 0; i < s.anzahl; ++i)
            if (!eintragnehmen(ano(s.name, i))) return;
    // Reached only once all 26 fields were accepted. The record is built in full before the single
    // write, so the file never gets half an arrangement.
    Bausteinindex x;
    for (int s = 0; s < 3; ++s) {
        auto werte = spalteimindex(x, s);
        for (int i = 0; i < spalten[s].anzahl; ++i)
            werte[static_cast<size_t>(i)] = static_cast<int16_t>(eintraege[static_cast<size_t>(s)][static_cast<size_t>(i)]);
    }
    bausteinindexschreiben(static_cast<int>(indexnummer), x);
}

void batanoentwerfen(Formular& f) {
    f.beschriftungsetzen("Bausteine zusammenstellen");
    f.lagesetzen(0, 0, 5200, 4800);
    f.tastenvorschausetzen(true);
    anlegen(f, Steuerart::textfeld, "AnoNr", -1, 240, 240, 900, 315);
    // Columns stand 1200 apart and places 340 apart, counted upwards: place 0 lies at 3600 and
    // place 8 at 880. The left column ends one place lower, at 1220, as it has only 8.
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < spalten[s].anzahl; ++i)
            // Entry 0 at the bottom of its column.
            anlegen(f, Steuerart::textfeld, spalten[s].name, i, 240 + s * 1200, 3600 - i * 340, 1000, 315);
    anlegen(f, Steuerart::knopf, "Speichern", -1, 3900, 240, 1100, 400, "Speichern");
    anlegen(f, Steuerart::knopf, "Laden", -1, 3900, 720, 1100, 400, "Laden");
    anlegen(f, Steuerart::knopf, "Leeren", -1, 3900, 1200, 1100, 400, "Leeren");
    anlegen(f, Steuerart::knopf, "Schließen", -1, 3900, 3600, 1100, 400, "Schließen");
    f.steuer("Laden").beiKlick([](Steuerelement&) { anoladen(); });
    f.steuer("Speichern").beiKlick([](Steuerelement&) { anospeichern(); });
    // Empties the boxes and the variables but leaves the record number and the file alone; the
    // stored arrangement changes only with the save button.
    f.steuer("Leeren").beiKlick([](Steuerelement&) {
        for (int s = 0; s < 3; ++s)
            for (int i = 0; i < spalten[s].anzahl; ++i) eintragsetzen(s, i, 0);
    });
    f.steuer("AnoNr").beiFokusverlust([](Steuerelement&) { anonrnehmen(); });
    f.steuer("AnoNr").beiTastendruck([](Steuerelement&, int& zeichen) {
        if (zeichen == taste::eingabe) anonrnehmen();
    });
    for (const auto& s : spalten) f.feld(s.name).beiFokusverlust([](Steuerelement& e) { eintragnehmen(e); });
    f.steuer("Schließen").beiKlick([](Steuerelement&) { formular("BATAno").entladen(); });
    // Variables left from an earlier opening are reset. Unlike the module editor, this window
    // reads no record until the load button is clicked.
    f.beiLaden([](Formular& fo) {
        nebenfensterlegen(fo);
        indexnummer = 1;
        eintraege = {};
        fo.steuer("AnoNr").textsetzen("1");
    });
    escapeschliesst(f);
}

// --- BATHilfe

void bathilfeentwerfen(Formular& f) {
    f.beschriftungsetzen("So finden Sie die richtige Vergütungsgruppe:");
    f.hintergrundfarbesetzen(0x00C0FFFF);
    f.lagesetzen(0, 0, 7110, 8055);
    f.tastenvorschausetzen(true);
    // A paragraph of the help text with the height set aside for it, as the height is not worked
    // out from the text.
    struct Absatz {
        const char* name;
        const char* text;
        int32_t hoehe;
    };
    const Absatz absaetze[] = {
        {"H1", "1. Berufsgruppe in der Auswahlbox oben links auswählen.", 500},
        {"H2", "2. Zutreffende Vergütungsgruppe mit Hilfe der Schaltflächen am unteren Rand auswählen", 500},
        {"H3",
         "3. Zuordnung mit Hilfe der hinterlegten Texte der Vergütungsordnung kontrollieren. Die Tätigkeitsmerkmale sind  in "
         "den Textbausteinen wegen der Beschränkung auf 100 Zeichen nur grob skizziert. Die Texte sind mit den "
         "BAT-Schaltflächen unterhalb der Textbausteine aufrufbar.",
         1100},
        {"H4", "4. Ausgewählte Vergütungsgruppe in die Berechnung übertragen mit der Schaltfläche \"Übertrag\".", 500},
        {"H5",
         "Maßgebend ist die mittlere Spalte. Die linke Spalte enthält die Fallgruppe, in der eine Bewährungszeit  abzuleisten "
         "ist. Die rechte Spalte zeigt Aufrückungsmöglichkeiten. In der rechten Spalte werden in orangem Rahmen auch "
         "Vergütungsgruppen- zulagen angezeigt, die in der Verg.Gr. in der mittleren Spalte gewährt werden.",
         1300},
        {"H6",
         "Nach der Auswahl in der Auswahlbox sind nicht nur die Vergütungsgruppen des ausgewählten Berufs aktiviert, sondern  "
         "auch die Vergütungsgruppen verwandter Berufe. Die zusammenfassende Bezeichnung der aktivierten Vergütungsgruppen "
         "wird in der Titelzeile des Fensters angezeigt.",
         1300},
        {"Label1",
         "Die Textbausteine können mit Hilfe der kleinen Schaltflächen in der unteren rechten Ecke des Fensters aktualisiert "
         "oder korrigiert werden. Dazu sind die Bausteine in der unteren rechten Ecke nummeriert. Die Nummer des Datensatzes, "
         "der die Bausteine einer Vergütungsgruppe zusammenfasst, ist in der mittleren BAT-Schaltfläche angegeben.",
         1300},
    };
    // Running top edge: each paragraph starts 120 below the end of the one before. H1 at 120 with
    // height 500 puts H2 at 740; the last one ends at 7340, within the window height of 8055.
    int32_t oben = 120;
    for (const auto& a : absaetze) {
        Steuerelement& l = anlegen(f, Steuerart::beschriftung, a.name, -1, 180, oben, 6600, a.hoehe, a.text);
        l.schriftsetzen(Schrift{"MS Sans Serif", 9.75, false, false, false});
        l.transparentsetzen(true);
        l.wortumbruchsetzen(true);
        // The labels cover most of the window and receive the clicks made on them, so each needs
        // its own handler for a click anywhere to close the help.
        l.beiKlick([](Steuerelement&) { formular("BATHilfe").entladen(); });
        oben += a.hoehe + 120;
    }
    f.beiKlick([](Formular& fo) { fo.entladen(); });
    escapeschliesst(f);
}

}  // namespace

// Ties each window name to the function that lays it out. The same names are used in the
// formular() calls of the handlers, so a renamed window has to be changed in both places.
void bausteinfensteranmelden() {
    formularanmelden("BATedit", batediteentwerfen);
    formularanmelden("BATAno", batanoentwerfen);
    formularanmelden("BATHilfe", bathilfeentwerfen);
}

}  // namespace soldara
