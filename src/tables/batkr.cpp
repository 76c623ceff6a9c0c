/*
 * Builds and drives a window that lays the text modules of one pay grade out in three columns,
 * with its lower and higher neighbour grades named under the outer ones. Loading the window copies
 * the current selection, picks the catalogue, opens its module files and switches on the grade
 * buttons, then clicks the starting grade if there is one. A grade click works out the neighbours,
 * clears the places and refills them from the grade's index record; a click under a column opens
 * the text page of the grade named there. The handlers share the chosen catalogue, the copied
 * selection and the grade variables of batkatalog.h, so the load step has to run before any click.
 * Unloading closes the helper windows and then the module files.
 */
#include "tables/batkr.h"

#include <array>
#include <string>

#include "common/arbeitsstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/hauptdienste.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"
#include "tables/batkatalog.h"
#include "tables/bausteine.h"
#include "tables/fensterbau.h"

namespace soldara {

namespace {

constexpr int32_t teal = rgbfarbe(0, 128, 128);
constexpr int32_t magenta = rgbfarbe(255, 0, 255);
constexpr int32_t grau = rgbfarbe(192, 192, 192);
constexpr int32_t hellgrau = rgbfarbe(224, 224, 224);
constexpr int32_t dunkelrot = rgbfarbe(192, 0, 0);
constexpr int32_t oliv = rgbfarbe(64, 64, 0);
constexpr int32_t orange = rgbfarbe(255, 128, 0);
constexpr int32_t hellgruen = rgbfarbe(192, 255, 192);
constexpr int32_t weiss = rgbfarbe(255, 255, 255);

// Matches the 18 flags in Batkategorie::knoepfe and the highest last position, 17. All 18 buttons
// exist in every catalogue; the surplus ones are only hidden.
constexpr int gruppenknoepfe = 18;
// Top of the grade row: with the button height of 405 it ends at 8925, the inner height set in
// entwerfen.
constexpr int32_t knopfzeile = 8520;
constexpr const char* anfangstitel = "BAT-Vergütungsgruppen";
// Only the sentence that still holds: the announced revision never came.
constexpr const char* vorbehalt =
    "Die Darstellungen für VKA-Angestellte sind hier lediglich Kopien der Darstellungen für die Angestellten des "
    "Bundes und der Länder und müssen noch überarbeitet werden.";
constexpr const char* spaltenhinweis = "Anklicken ruft den vollständigen Text der angezeigten Vergütunggruppe auf.";

// The three columns: left (8 places), middle (9), right (9).
struct Spaltenbau {
    int plaetze;
    int32_t links;    // of a place, in its container
    // Places count upwards from the bottom, 900 apart: place 7 of the left column has its top at
    // 7230 - 6300 = 930.
    int32_t unten0;   // top of place 0
    int32_t breite;
    int32_t feldbreite;
    int32_t feldfarbe;
};
// The position in this table is the column number that nr() puts into the control names, so the
// order must stay left, middle, right.
constexpr Spaltenbau spaltenbau[] = {
    {8, 0, 7230, 3525, 3015, hellgrau},
    {9, 105, 7410, 3525, 3015, weiss},
    {9, 8250, 7200, 2955, 2445, hellgruen},
};

Batkrstand stand;
// Set while the window loads and read by every later grade or column click.
Batkatalog katalog = Batkatalog::bundlaender;

Formular& fenster() { return formular("BATKR"); }
Steuerelement& el(std::string_view name, int index = -1) { return fenster().steuer(name, index); }
// Builds a control name from column and part: nr("FN", 2, 3) gives "FN23", nr("Feld", 1) gives
// "Feld1". The place number is not in the name but is the control index.
std::string nr(std::string_view stamm, int spalte, int teil = -1) {
    std::string n(stamm);
    n += std::to_string(spalte);
    if (teil >= 0) n += std::to_string(teil);
    return n;
}

Steuerelement& anlegen(Formular& f, Steuerart art, std::string_view name, int index, int32_t l, int32_t o, int32_t b,
                       int32_t h, std::string_view text = {}) {
    return steuerelementanlegen(f, art, name, index, l, o, b, h, text);
}

// The range test comes first, so neighbours such as -1 or a position past the last grade are
// refused before a button is looked up.
bool knopfaktiv(int p) { return p >= 0 && p <= letztergruppenknopf && el("VG", p).aktiv(); }

// Switches the panels of form1, whose SSPanel1 is not the one in this window. Does nothing when
// form1 is not loaded.
void hauptfenstertafeln(bool blatt) {
    if (!formulargeladen("form1")) return;
    Formular& f = formular("form1");
    f.steuer("SSPanel1").sichtbarsetzen(blatt);
    f.steuer("SSPanel2").sichtbarsetzen(blatt);
    f.steuer("SSPanel6").sichtbarsetzen(!blatt);
}

// Colour of a place of the middle and right column by the module's kind; the left column is
// always grey. Another kind leaves the colour as it is.
int32_t formfarbe(int spalte, int formart, int32_t bisher) {
    switch (formart) {
        case 0: return spalte == 1 ? teal : grau;
        case 1: return dunkelrot;
        case 2: return oliv;
        case 3: return spalte == 1 ? dunkelrot : orange;
        case 4: return orange;
        default: return bisher;
    }
}

// Writes module record satz into place k of a column and makes the place visible again after
// spaltenleeren has hidden it.
void platzfuellen(int spalte, int k, int satz) {
    const Bausteinsatz b = bausteinlesen(satz);
    constexpr int reihenfolge[] = {0, 1, 2, 3, 4};
    for (int v : reihenfolge) el(nr("FN", spalte, v), k).beschriftungsetzen(b.vorspann[static_cast<size_t>(v)]);
    Steuerelement& feld = el(nr("Feld", spalte), k);
    feld.beschriftungsetzen(b.bausteintext);
    // The stored size works as a switch: any value but 0 gives 8 points, 0 gives 11.
    feld.schriftgroessesetzen(b.schriftgroesse != 0 ? 8 : 11);
    Steuerelement& traeger = el(nr("Träger", spalte), k);
    // The present colour is handed in so that an unknown kind can return it unchanged.
    traeger.hintergrundfarbesetzen(spalte == 0 ? grau : formfarbe(spalte, b.formart, traeger.hintergrundfarbe()));
    traeger.sichtbarsetzen(true);
    el(nr("bst", spalte), k).beschriftungsetzen(std::to_string(satz));
    // Arrows belong to the outer columns: Pfeil0 follows the left places, Pfeil1 the right ones. A
    // filled middle place shows none.
    if (spalte == 0) el("Pfeil0", k).sichtbarsetzen(true);
    if (spalte == 2) el("Pfeil1", k).sichtbarsetzen(true);
}

// Only hides. Old captions and colours stay in the hidden places until platzfuellen writes new
// ones.
void spaltenleeren() {
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < spaltenbau[s].plaetze; ++k) el(nr("Träger", s), k).sichtbarsetzen(false);
    for (int k = 0; k < 8; ++k) el("Pfeil0", k).sichtbarsetzen(false);
    for (int k = 0; k < 9; ++k) el("Pfeil1", k).sichtbarsetzen(false);
}

void spaltezeigen(int spalte, int gruppe) {
    Steuerelement& knopf = el("Spalte", spalte);
    // Has to precede the caption lookup below, because the row has no button 20.
    if (gruppe == keinegruppe) {
        knopf.sichtbarsetzen(false);
        return;
    }
    knopf.beschriftungsetzen(std::string(15, ' ') + el("VG", gruppe).beschriftung());
    knopf.sichtbarsetzen(true);
}

void katalogoeffnen(Formular& f) {
    // Later clicks work from this copy, not from the two globals.
    stand = Batkrstand{zeilenwahl, schaubildnummer};
    katalog = batkatalogwaehlen(stand.besoldungsart, stand.schaubild);
    try {
        bausteindateienoeffnen(katalog);
    } catch (const Dateifehler& fehler) {
        // Without its files the window still opens; every place stays empty.
        meldung(fehler.what(), "Vergütungsgruppen");
    }
    f.symbolsetzen(katalog == Batkatalog::pflege ? "ib" : "ia");
    // Must be set before the loops below and before the starting click, since knopfaktiv measures
    // against it.
    letztergruppenknopf = batletzterknopf(katalog);

    // Category: the buttons that may be clicked; a chart the catalogue does not know offers none.
    for (int p = 0; p < gruppenknoepfe; ++p) el("VG", p).aktivsetzen(false);
    // Without a category kategorienummer keeps its earlier value, but all buttons are then off and
    // gruppeklicken returns before using it.
    if (const auto kat = batkategorie(katalog, stand.schaubild)) {
        kategorienummer = kat->kategorie;
        f.beschriftungsetzen(kat->titel);
        for (int p = 0; p <= letztergruppenknopf; ++p) {
            if (!kat->knoepfe[static_cast<size_t>(p)]) continue;
            el("VG", p).aktivsetzen(true);
            // In the other catalogues the active buttons get their colour with the first grade
            // click.
            if (katalog == Batkatalog::bundlaender) el("VG", p).hintergrundfarbesetzen(teal);
        }
    }

    // The grade row over the window's width; buttons past the catalogue's last grade are no grade.
    const auto gruppen = batgruppen(katalog);
    // Whole-number division: a width of 11190 with 18 buttons gives 11040 / 18 = 613 each, and the
    // few units left over stay free at the right.
    const int32_t breite = (f.breite() - 150) / (letztergruppenknopf + 1);
    for (int p = 0; p < gruppenknoepfe; ++p) {
        Steuerelement& knopf = el("VG", p);
        // Leaving here also keeps gruppen from being read past the last grade.
        if (p > letztergruppenknopf) {
            knopf.sichtbarsetzen(false);
            continue;
        }
        knopf.beschriftungsetzen(gruppen[static_cast<size_t>(p)]);
        knopf.lagesetzen(p * breite, knopfzeile, breite, 405);
    }
    el("Vorbehalt").sichtbarsetzen(katalog == Batkatalog::gemeinden && (stand.besoldungsart == 12 || stand.besoldungsart == 30));
    // Comes last because the click needs enabled and captioned buttons. A start grade whose button
    // is off has no effect.
    if (const auto start = batstartgruppe(katalog, stand.schaubild)) gruppeklicken(*start);
}

// Works as a toggle: a visible help window is unloaded, otherwise it opens with its top right
// corner on that of this window.
void hilfeklicken() {
    if (formulargeladen("BATHilfe") && formular("BATHilfe").sichtbar()) {
        formular("BATHilfe").entladen();
        return;
    }
    Formular& f = fenster();
    Formular& hilfe = formular("BATHilfe");
    hilfe.lagesetzen(f.links() + f.breite() - hilfe.breite(), f.oben(), hilfe.breite(), hilfe.hoehe());
    hilfe.zeigen(Anzeigeart::nichtmodal, &f);
}

// Creates one hidden place: a carrier panel holding the text field, one large and four small marks
// and the record number. With a null container the carrier stays directly on the form.
void ortanlegen(Formular& f, int spalte, int k, Steuerelement* behaelter) {
    const Spaltenbau& b = spaltenbau[spalte];
    Steuerelement& traeger =
        anlegen(f, Steuerart::tafel, nr("Träger", spalte), k, b.links, b.unten0 - 900 * k, b.breite, 900);
    if (behaelter) traeger.behaeltersetzen(behaelter);
    traeger.sichtbarsetzen(false);
    // Positions of the parts count from the carrier's corner, so hiding or moving the carrier
    // takes them along.
    auto drin = [&](Steuerelement& e) -> Steuerelement& {
        e.behaeltersetzen(&traeger);
        return e;
    };
    Steuerelement& feld = drin(anlegen(f, Steuerart::beschriftung, nr("Feld", spalte), k, 450, 60, b.feldbreite, 795));
    feld.schriftsetzen(Schrift{"Arial", 11.25, false, false, false});
    feld.hintergrundfarbesetzen(b.feldfarbe);
    feld.wortumbruchsetzen(true);
    Steuerelement& gross = drin(anlegen(f, Steuerart::beschriftung, nr("FN", spalte, 0), k, 30, 30, 400, 375));
    gross.schriftsetzen(Schrift{"Arial", 15.75, true, false, false});
    gross.vordergrundfarbesetzen(weiss);
    gross.transparentsetzen(true);
    // The four small marks under the large one: 1 top left, 3 top right, 2 bottom left, 4 bottom right.
    constexpr struct {
        int teil;
        int32_t links, oben;
    } marken[] = {{1, 15, 420}, {3, 225, 420}, {2, 15, 660}, {4, 225, 660}};
    for (const auto& m : marken) {
        Steuerelement& marke = drin(anlegen(f, Steuerart::beschriftung, nr("FN", spalte, m.teil), k, m.links, m.oben, 195, 225));
        marke.randstilsetzen(1);
        marke.ausrichtungsetzen(2);
        marke.vordergrundfarbesetzen(weiss);
        marke.transparentsetzen(true);
        marke.schriftsetzen(Schrift{"Arial", 6.75, false, false, false});
    }
    // Ends 45 short of the carrier's right edge and lies over the lower right corner of the text
    // field, hence transparent.
    Steuerelement& nummer = drin(anlegen(f, Steuerart::beschriftung, nr("bst", spalte), k, b.breite - 615, 705, 570, 180));
    nummer.ausrichtungsetzen(1);
    nummer.transparentsetzen(true);
    nummer.schriftsetzen(Schrift{"Arial", 6.75, false, false, false});
}

void entwerfen(Formular& f) {
    f.beschriftungsetzen(anfangstitel);
    // The design size is the inside: the grade row lies at its bottom edge.
    f.lagesetzen(0, 0, 11190, 8925);
    // Adds what the frame took away: if the first call leaves 11070 inside, the width becomes
    // 22380 - 11070 = 11310, and the inside then measures 11190.
    f.lagesetzen(0, 0, 2 * 11190 - f.innenbreite(), 2 * 8925 - f.innenhoehe());
    f.hintergrundfarbesetzen(hellgrau);
    f.tastenvorschausetzen(true);
    f.groessenanpassungsetzen(true);

    anlegen(f, Steuerart::knopf, "Auswahl", -1, 0, 0, 4035, 405, "A u s w a h l ");
    anlegen(f, Steuerart::knopf, "Hilfe", -1, 0, 450, 1995, 375, "Hilfe  ");
    anlegen(f, Steuerart::knopf, "Schließen", -1, 2040, 450, 1995, 375).bildnamesetzen("schliessen");
    Steuerelement& hinweis = anlegen(f, Steuerart::beschriftung, "Vorbehalt", -1, 120, 900, 3800, 1200, vorbehalt);
    hinweis.transparentsetzen(true);
    hinweis.wortumbruchsetzen(true);
    hinweis.sichtbarsetzen(false);

    for (int k = 0; k < 8; ++k) ortanlegen(f, 0, k, nullptr);
    // Middle places lie inside this panel, so their left offset of 105 appears at 4125 in the
    // window.
    Steuerelement& mitte = anlegen(f, Steuerart::tafel, "SSPanel1", -1, 4020, 0, 3735, 8475);
    mitte.hintergrundfarbesetzen(hellgrau);
    for (int k = 0; k < 9; ++k) ortanlegen(f, 1, k, &mitte);
    for (int k = 0; k < 9; ++k) ortanlegen(f, 2, k, nullptr);
    // The arrows beside the places of the same number.
    for (int k = 0; k < 9; ++k) {
        // The offset of 210 centres the 480 high arrow on its 900 high place. The left column has
        // no place 8 and so no arrow for it.
        if (k < 8) anlegen(f, Steuerart::bild, "Pfeil0", k, 3540, 7230 - 900 * k + 210, 480, 480).bildnamesetzen("pfeilrechts");
        anlegen(f, Steuerart::bild, "Pfeil1", k, 7770, 7200 - 900 * k + 210, 480, 480).bildnamesetzen("pfeilrechts");
    }
    for (int k = 0; k < 8; ++k) f.steuer("Pfeil0", k).sichtbarsetzen(false);
    for (int k = 0; k < 9; ++k) f.steuer("Pfeil1", k).sichtbarsetzen(false);

    // The grade buttons before the opening lays them out over the row.
    for (int p = 0; p < gruppenknoepfe; ++p) {
        Steuerelement& knopf = anlegen(f, Steuerart::knopf, "VG", p, p * 615, knopfzeile, 615, 405);
        knopf.aktivsetzen(false);
    }
    constexpr struct {
        int32_t links, breite;
    } spalten[] = {{0, 3525}, {3540, 4695}, {8250, 2190}};
    // Between the lowest places and the grade row; the right one leaves room for the small
    // buttons beside it.
    for (int s = 0; s < 3; ++s) {
        // Fits exactly between the middle column's place 0, which ends at 7410 + 900 = 8310, and
        // the grade row at 8520.
        Steuerelement& knopf = anlegen(f, Steuerart::knopf, "Spalte", s, spalten[s].links, 8310, spalten[s].breite, 210);
        knopf.hinweistextsetzen(spaltenhinweis);
        knopf.ausrichtungsetzen(0);
        // Shown by the first grade click: before it there is no grade to name.
        knopf.sichtbarsetzen(false);
    }
    anlegen(f, Steuerart::knopf, "Spt1", -1, 10470, 8320, 435, 195);
    anlegen(f, Steuerart::knopf, "SSCommand1", -1, 10950, 8340, 105, 165);
    anlegen(f, Steuerart::knopf, "SSCommand2", -1, 11070, 8320, 105, 195);

    f.feld("VG").beiKlick([](Steuerelement& e) { gruppeklicken(e.index()); });
    f.feld("Spalte").beiKlick([](Steuerelement& e) { spalteklicken(e.index()); });
    f.steuer("Hilfe").beiKlick([](Steuerelement&) { hilfeklicken(); });
    // Auswahl and Schließen both unload this window; they differ only in which panels of form1
    // appear afterwards.
    f.steuer("Auswahl").beiKlick([](Steuerelement&) {
        fenster().entladen();
        hauptfenstertafeln(false);
    });
    f.steuer("Schließen").beiKlick([](Steuerelement&) {
        fenster().entladen();
        hauptfenstertafeln(true);
    });
    f.steuer("SSCommand1").beiKlick([](Steuerelement&) { formular("BATedit").zeigen(Anzeigeart::nichtmodal, &fenster()); });
    f.steuer("SSCommand2").beiKlick([](Steuerelement&) { formular("BATAno").zeigen(Anzeigeart::nichtmodal, &fenster()); });
    f.beiLaden([](Formular& fo) { katalogoeffnen(fo); });
    f.beiEntladen([](Formular&, int&) {
        // The editors work on this window's files: they go with them.
        for (const char* name : {"BATedit", "BATAno", "BATHilfe"})
            if (formulargeladen(name)) formular(name).entladen();
        // Runs on every unload, also when opening the files had failed.
        bausteindateienschliessen();
    });
    escapeschliesst(f);
}

}  // namespace

// The reference stays valid, but its contents change with the next loading of the window.
const Batkrstand& batkrstand() { return stand; }

// Serves both the buttons and the starting click from katalogoeffnen. A position that is out of
// range or switched off changes nothing.
void gruppeklicken(int p) {
    if (!knopfaktiv(p)) return;
    mittelgruppe = p;
    if (formulargeladen("BATHilfe")) formular("BATHilfe").entladen();
    for (int q = 0; q <= letztergruppenknopf; ++q)
        if (knopfaktiv(q)) el("VG", q).hintergrundfarbesetzen(q == p ? magenta : teal);

    // Takes the next lower active grade, skipping at most one: from 5 with 4 off and 3 on it is 3.
    // From 2 with 1 off it is none, as position 0 is not reached by skipping.
    linksgruppe = keinegruppe;
    if (knopfaktiv(p - 1))
        linksgruppe = p - 1;
    else if (p > 2 && knopfaktiv(p - 2))
        linksgruppe = p - 2;
    // No extra limit is needed here: with 13 as the last position, knopfaktiv refuses 14 and 15.
    rechtsgruppe = keinegruppe;
    if (knopfaktiv(p + 1))
        rechtsgruppe = p + 1;
    else if (knopfaktiv(p + 2))
        rechtsgruppe = p + 2;
    spaltezeigen(0, linksgruppe);
    spaltezeigen(1, p);
    spaltezeigen(2, rechtsgruppe);

    // A grade without an entry shows nothing rather than the modules of the grade before.
    spaltenleeren();
    const auto satz = batindexsatz(katalog, kategorienummer, p);
    indexsatznummer = satz.value_or(0);
    el("Spt1").beschriftungsetzen(satz ? std::to_string(*satz) : std::string());
    if (!satz) return;
    // Entry k of each list is the module record for place k, counted from the bottom; entries of 0
    // or less leave the place hidden.
    const Bausteinindex x = bausteinindexlesen(*satz);
    for (int k = 0; k < 8; ++k)
        if (x.links[static_cast<size_t>(k)] > 0) platzfuellen(0, k, x.links[static_cast<size_t>(k)]);
    for (int k = 0; k < 9; ++k)
        if (x.mitte[static_cast<size_t>(k)] > 0) platzfuellen(1, k, x.mitte[static_cast<size_t>(k)]);
    for (int k = 0; k < 9; ++k)
        if (x.rechts[static_cast<size_t>(k)] > 0) platzfuellen(2, k, x.rechts[static_cast<size_t>(k)]);
}

// Uses the grades stored by the last grade click, so the page always matches the name on the
// column button.
void spalteklicken(int spalte) {
    const int gruppe = spalte == 0 ? linksgruppe : spalte == 1 ? mittelgruppe : rechtsgruppe;
    if (gruppe == keinegruppe) return;
    const int satz = batlinksatz(katalog, kategorienummer, gruppe, stand.schaubild);
    if (satz > 0) linkoeffnen("134", satz);
}

// Only registers the builder under the name that fenster() looks up; the catalogue is chosen
// later, on loading.
void batkranmelden() { formularanmelden("BATKR", entwerfen); }

}  // namespace soldara
