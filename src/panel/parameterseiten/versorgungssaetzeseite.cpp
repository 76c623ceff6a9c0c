// Page 9: the percentage of pay a civil servant's employer sets aside as pension levy or pension
// reserve, one rate per Land, for the working year. A rate is stored when the user presses Enter
// in its cell; "Vorgabewerte" restores the year's factory rates. Both write the year's record.

#include <optional>
#include <string>

#include "calc/jahreswerte.h"
#include "calc/regelvorgaben.h"
#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "panel/parameterseiten/parametergitter.h"
#include "panel/parameterseiten/parameterseiten.h"
#include "panel/tablett.h"
#include "platform/dialoge.h"
#include "platform/zahlformat.h"
#include "storage/jahresvorgaben.h"

namespace soldara {

namespace {

constexpr int seite = 9;

std::string satztext(int16_t hundertstel, const char* muster) { return zahlformatieren(hundertstel / 100.0, muster); }

constexpr int64_t hoechstsatz = 8000;  // 80 % in hundredths
constexpr size_t hoechstzeichen = 5;   // "80.00", the longest rate the page takes

// A refused or unconfirmed text gives way to the stored rate, in the form the cell had: bold once
// confirmed.
void satzzuruecksetzen(Gitter& g, int land) {
    const bool bestaetigt = g.zellfett(g.zeile(), 1);
    g.textsetzen(satztext(versorgungssaetze[static_cast<size_t>(land)], bestaetigt ? "#0.00" : "00.00"));
}

// Enter in column 1: a rate of 0 to 80 percent in at most five characters, read by the sheet's
// rules ("1.2.3" is no rate). A refused text is said and the cell shows the stored rate again.
void satzspeichern(Gitter& g) {
    const int land = g.zeile() - 1;
    if (g.spalte() != 1 || land < 0 || land > 17) return;
    zelleunberuehrt();
    const std::string t = g.text();
    auto satz = zellzahlannehmen(t, 100, hoechstsatz, false, "#0.00");
    if (satz && zeichenanzahl(t) > hoechstzeichen) {
        meldung("Bitte geben Sie den Satz mit höchstens fünf Zeichen ein (zum Beispiel 33,50). Er wurde nicht übernommen.",
                "Eingabefehler", Knoepfe::ok, Symbol::ausruf);
        satz.reset();
    }
    if (!satz) {
        satzzuruecksetzen(g, land);
        return;
    }
    versorgungssaetze[static_cast<size_t>(land)] = static_cast<int16_t>(*satz);
    g.textsetzen(satztext(versorgungssaetze[static_cast<size_t>(land)], "#0.00"));
    g.zellfettsetzen(g.zeile(), 1, true);
    jahresvorgabenspeichern();
}

void vorgabewerte() {
    versorgungssaetzesetzen();
    jahresvorgabenspeichern();
    Gitter& g = tablettgitter();
    for (int land = 0; land <= 17; ++land) g.textmatrixsetzen(land + 1, 1, satztext(versorgungssaetze[static_cast<size_t>(land)], "00.00"));
}

}  // namespace

void versorgungssaetzeseitezeigen() {
    Formular& f = tablett();
    const int32_t w = f.breite(), h = f.hoehe();
    const int32_t knopfbreite = (w - 600) / 3;
    knopfsetzen("SSCommand1", "Vorgabewerte", 200, 50, knopfbreite, 400);
    knopfsetzen("SSCommand2", "Hilfe", 200 + knopfbreite + 200, 50, knopfbreite, 400);
    knopfsetzen("SSCommand3", "Schließen", 200 + 2 * (knopfbreite + 200), 50, knopfbreite, 400);
    for (int r = 1; r <= 2; ++r) {
        Steuerelement& k = f.steuer("Kasten", r);
        k.lagesetzen(100, 350 * r + 200, w - 200, 350);
        k.schriftgroessesetzen(12);
        k.fettsetzen(true);
        k.hintergrundfarbesetzen(f.hintergrundfarbe());
        k.beschriftungsetzen(r == 1 ? "Pensionsumlage bzw." : "Versorgungsrücklage im Jahr " + std::to_string(arbeitsjahr));
        k.sichtbarsetzen(true);
    }

    Steuerelement& gf = tablettgitterfeld();
    Gitter& g = gitteranlegen(19, 2, 1, 1);
    gf.schriftsetzen(Schrift{"Arial", 11});
    const Steuerelement& titel = f.steuer("Kasten", 2);
    const int32_t oben = titel.oben() + titel.hoehe() + 100;
    const int32_t breite = w * 9 / 10;
    const int32_t zeilenhoehe = (h - oben - 500) / 19 - 8;
    for (int z = 0; z < 19; ++z) g.zeilenhoehesetzen(z, zeilenhoehe);
    gf.lagesetzen(100, oben, breite, 19 * zeilenhoehe + 100);
    g.spaltenbreitesetzen(0, static_cast<int32_t>(breite * 0.58));
    g.spaltenbreitesetzen(1, static_cast<int32_t>(breite * 0.4));

    for (int land = 0; land <= 17; ++land) g.textmatrixsetzen(land + 1, 0, landname(land));
    g.textmatrixsetzen(18, 0, "Bundesverwaltung");
    g.textmatrixsetzen(0, 1, "Umlagesatz in %");
    for (int land = 0; land <= 17; ++land) {
        g.textmatrixsetzen(land + 1, 1, satztext(versorgungssaetze[static_cast<size_t>(land)], "00.00"));
        g.zellausrichtungsetzen(land + 1, 1, 2);
    }
    gf.fettsetzen(false);
    gf.sichtbarsetzen(true);
}

void versorgungssaetzeseiteregistrieren() {
    klickzweig(seite, "SSCommand1", vorgabewerte);
    klickzweig(seite, "SSCommand2", [] { verweisoeffnen("111", "218764"); });
    klickzweig(seite, "SSCommand3", seiteschliessen);
    feldzweig(seite, "MSFlexGrid1", Poolereignis::zellbetreten, [](Steuerelement& feld) { feld.gitter().textsetzen(""); });
    // A cell left with a typed rate takes it as Enter does; a cell only emptied by entering it
    // shows the rate it holds, so that what the page shows is what is stored.
    zelleverlassenzweig(seite, [](Gitter& g, bool getippt) {
        const int land = g.zeile() - 1;
        if (g.spalte() != 1 || land < 0 || land > 17) return;
        if (getippt) satzspeichern(g);
        else satzzuruecksetzen(g, land);
    });
    gittertastenzweig(seite, [](Gitter& g, int& code) {
        if (gittergrundtaste(g, code)) return;
        if (code == '.' || code == ',') g.textsetzen(g.text() + '.');
        else if (code == taste::eingabe) satzspeichern(g);
    });
}

}  // namespace soldara
