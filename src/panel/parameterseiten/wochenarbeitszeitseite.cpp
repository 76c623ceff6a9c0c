// Page 222: the regular weekly working hours of the working year per Land and employer group.
// Typing only prepares the cells; "Schließen" takes them all over and writes the year's record.
// "Vorgabewerte" puts the factory hours into the table and shows them, without writing.

#include <optional>
#include <string>

#include "calc/jahresvorgabewerte.h"
#include "calc/jahreswerte.h"
#include "common/arbeitsstand.h"
#include "panel/parameterseiten/parametergitter.h"
#include "panel/parameterseiten/parameterseiten.h"
#include "panel/tablett.h"
#include "platform/zahlformat.h"
#include "storage/jahresvorgaben.h"

namespace soldara {

namespace {

constexpr int seite = 222;
constexpr const char* gruppen[] = {"Beamte", "TVöD-Bund", "TV-L", "TVöD-VKA", "TVöD-P", "Krankenh.",
                                   "SundE", "UniÄrzte", "Ärzte", "Betriebe", "Caritas", "Übrige"};

constexpr int64_t hoechststunden = 16800;  // hundredths of an hour

std::string stundentext(int land, int gruppe) {
    return zahlformatieren(wochenarbeitszeit[static_cast<size_t>(gruppe)][static_cast<size_t>(land)] / 100.0, "##0.00");
}

// A cell's text as hours: no more than the 168 hours of a week.
std::optional<int64_t> stundennehmen(const std::string& text) { return zellzahlannehmen(text, 100, hoechststunden, false, "##0.00"); }

bool eingabezelle(const Gitter& g) { return g.zeile() >= 1 && g.zeile() <= 18 && g.spalte() >= 1 && g.spalte() <= 12; }

// A refused cell shows its stored hours again, not bold.
void zellezuruecksetzen(Gitter& g, int r, int c) {
    g.textmatrixsetzen(r, c, stundentext(r - 1, c - 1));
    g.zellfettsetzen(r, c, false);
}

// Enter checks the cell; in the columns 1 to 6 it also confirms it: a value below 1 is emptied,
// a longer text cut to six characters, the confirmed cell is bold.
void zellebestaetigen(Gitter& g) {
    if (!eingabezelle(g)) return;
    const bool bestaetigen = g.spalte() <= 6;
    const std::string t = bestaetigen ? g.text().substr(0, 6) : g.text();
    const auto stunden = stundennehmen(t);
    if (!stunden) {
        zellezuruecksetzen(g, g.zeile(), g.spalte());
        return;
    }
    if (!bestaetigen) return;
    if (*stunden < 100) {
        g.textsetzen("");
        return;
    }
    g.textsetzen(t);
    g.zellfettsetzen(g.zeile(), g.spalte(), true);
}

// A cell left with a text that is no number of hours is refused there, not at the closing.
void zelleverlassen(Gitter& g) {
    if (eingabezelle(g) && !stundennehmen(g.text())) zellezuruecksetzen(g, g.zeile(), g.spalte());
}

// Takes every cell over into the table and writes the year's record. A cell whose text is refused
// keeps its stored hours and the page stays open to correct it.
void speichernundschliessen() {
    Gitter& g = tablettgitter();
    bool abgelehnt = false;
    for (int r = 1; r <= 18; ++r) {
        for (int c = 1; c <= 12; ++c) {
            const auto stunden = stundennehmen(g.textmatrix(r, c));
            if (!stunden) {
                abgelehnt = true;
                zellezuruecksetzen(g, r, c);
                continue;
            }
            wochenarbeitszeitsetzen(r - 1, c - 1, static_cast<double>(*stunden) / 100.0);
        }
    }
    jahresvorgabenspeichern();
    if (!abgelehnt) seiteschliessen();
}

}  // namespace

void wochenarbeitszeitseitezeigen() {
    Formular& f = tablett();
    const int32_t w = f.breite(), h = f.hoehe();
    const int32_t knopfbreite = (w - 200) / 4;
    const char* knoepfe[][2] = {{"SSCommand1", "Vorgabewerte"}, {"SSCommand2", "Hilfe"}, {"SSCommand4", "ArbZeitVO"}, {"SSCommand3", "Schließen"}};
    for (int i = 0; i < 4; ++i) knopfsetzen(knoepfe[i][0], knoepfe[i][1], 100 + i * knopfbreite, 50, knopfbreite, 400);
    Steuerelement& titel = f.steuer("Kasten", 1);
    titel.lagesetzen(100, 600, 8000, 400);
    titel.schriftgroessesetzen(12);
    titel.fettsetzen(true);
    titel.hintergrundfarbesetzen(f.hintergrundfarbe());
    titel.beschriftungsetzen("Regelmäßige Wochenarbeitszeit in Stunden im Jahr " + std::to_string(arbeitsjahr));
    titel.sichtbarsetzen(true);

    Steuerelement& gf = tablettgitterfeld();
    Gitter& g = gitteranlegen(19, 13, 1, 1);
    // The longest Land names ("Mecklenburg-Vorpommern", "Bundesverwaltung WEST") get a column of
    // their own width and the twelve groups share the rest: at eight points over the panel's
    // width every name shows whole, where thirteen equal columns cut them.
    gf.schriftsetzen(Schrift{"arial", 8});
    const int32_t oben = titel.oben() + titel.hoehe() + 100;
    const int32_t breite = w - 200, hoehe = h - oben - 500;
    const auto landbreite = static_cast<int32_t>(ganzgerade(breite * 0.19));
    const auto spaltenbreite = static_cast<int32_t>(ganzgerade((breite - landbreite - 100) / 12.0));
    const auto zeilenhoehe = static_cast<int32_t>(ganzgerade(hoehe / 19.0 - 8));
    g.spaltenbreitesetzen(0, landbreite);
    for (int s = 1; s < 13; ++s) g.spaltenbreitesetzen(s, spaltenbreite);
    // The three long headings take room from the three short ones beside them.
    const auto anteil = static_cast<int32_t>(ganzgerade(spaltenbreite * 0.15));
    for (int s : {2, 4, 6}) g.spaltenbreitesetzen(s, spaltenbreite + anteil);
    for (int s : {3, 7, 9}) g.spaltenbreitesetzen(s, spaltenbreite - anteil);
    for (int z = 0; z < 19; ++z) g.zeilenhoehesetzen(z, zeilenhoehe);
    gf.lagesetzen(100, oben, breite, 19 * zeilenhoehe + 100);

    for (int land = 0; land <= 17; ++land) g.textmatrixsetzen(land + 1, 0, landname(land));
    g.textmatrixsetzen(4, 0, "Bundesverwaltung WEST");
    g.textmatrixsetzen(18, 0, "Bundesverwaltung OST");
    // The group headings a point smaller, so that "TVöD-Bund" and "Krankenh." fit a value column.
    for (int c = 1; c <= 12; ++c) {
        g.textmatrixsetzen(0, c, gruppen[c - 1]);
        g.zellschriftgroessesetzen(0, c, 7);
    }
    for (int r = 1; r <= 18; ++r)
        for (int c = 1; c <= 12; ++c) {
            g.textmatrixsetzen(r, c, stundentext(r - 1, c - 1));
            g.zellfettsetzen(r, c, false);
            g.zellausrichtungsetzen(r, c, 2);
        }
    gf.fettsetzen(false);
    gf.sichtbarsetzen(true);
}

void wochenarbeitszeitregistrieren() {
    klickzweig(seite, "SSCommand1", [] {
        wochenarbeitszeitvorgeben();
        wochenarbeitszeitseitezeigen();
    });
    klickzweig(seite, "SSCommand2", [] { verweisoeffnen("110", "/W/Wochenarbeitszeit"); });
    klickzweig(seite, "SSCommand4", [] { verweisoeffnen("000", "@azv"); });
    klickzweig(seite, "SSCommand3", speichernundschliessen);
    gittertastenzweig(seite, [](Gitter& g, int& code) {
        if (gittergrundtaste(g, code)) return;
        if (code == '.' || code == ',') g.textsetzen(g.text() + '.');
        else if (code == taste::eingabe) zellebestaetigen(g);
    });
    feldzweig(seite, "MSFlexGrid1", Poolereignis::zellverlassen, [](Steuerelement& feld) { zelleverlassen(feld.gitter()); });
    feldzweig(seite, "MSFlexGrid1", Poolereignis::klick, [](Steuerelement& feld) {
        Gitter& g = feld.gitter();
        if (g.zeile() < 1 || g.spalte() < 1) return;
        g.textsetzen("");
        g.zellfettsetzen(g.zeile(), g.spalte(), false);
    });
}

}  // namespace soldara
