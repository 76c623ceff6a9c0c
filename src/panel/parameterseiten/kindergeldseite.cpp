// Page 84: the child benefit of the working year. The user enters the amount of each child; the
// running sums for one to six children, which the calculation reads, follow from them and are
// written with the year's record at every accepted Enter.

#include <array>
#include <optional>
#include <string>

#include "calc/jahresvorgabewerte.h"
#include "calc/jahreswerte.h"
#include "common/arbeitsstand.h"
#include "panel/parameterseiten/parametergitter.h"
#include "panel/parameterseiten/parameterseiten.h"
#include "panel/tablett.h"
#include "platform/dialoge.h"
#include "storage/jahresvorgaben.h"

namespace soldara {

namespace {

constexpr int seite = 84;

Festkomma& einzelbetrag(int kind) { return variantenzelle(kind, 1); }

void summenzeigen(Gitter& g) {
    for (int n = 1; n <= 6; ++n) g.textmatrixsetzen(n, 2, ganztext(kindergeldtabelle[static_cast<size_t>(n)]));
}

// The single amounts from the sums, into the work table and column 1.
void einzelbetraegezeigen(Gitter& g) {
    for (int n = 1; n <= 6; ++n) {
        const int betrag = kindergeldtabelle[static_cast<size_t>(n)] - kindergeldtabelle[static_cast<size_t>(n - 1)];
        einzelbetrag(n) = Festkomma::ausganzzahl(betrag);
        g.textmatrixsetzen(n, 1, ganztext(betrag));
    }
}

constexpr int64_t hoechstbetrag = 9999;  // whole euros per child: four digits

// The amount of child `r` as the page stores it, read by the sheet's rules: a whole number of
// euros from 1 to 9999. A refused text is said and nothing is returned.
std::optional<int64_t> betraglesen(const std::string& text) {
    const auto betrag = zellzahlannehmen(text, 1, hoechstbetrag, false, "0");
    if (betrag && *betrag < 1) {
        // No child is paid nothing; an emptied cell reads as 0 and is refused with it.
        meldung("Für jedes Kind ist ein Betrag von mindestens 1 Euro einzugeben. Der bisherige Wert bleibt erhalten.",
                "Eingabefehler", Knoepfe::ok, Symbol::ausruf);
        return std::nullopt;
    }
    return betrag;
}

// Enter in column 1: a whole amount of 1 to 9999 euros for the child of the row. The sums are
// formed anew from the six amounts; sums that would not fit their field are refused with a
// message and nothing changes. A refused cell shows the stored amount again. After Enter
// (`weiter`) the next child's cell is the current one.
void betragspeichern(Gitter& g, bool weiter) {
    const int r = g.zeile();
    if (g.spalte() != 1 || r < 1 || r > 6) return;
    zelleunberuehrt();
    const auto betrag = betraglesen(g.text());
    if (!betrag) {
        g.textsetzen(ganztext(einzelbetrag(r).ganzzahl()));
        return;
    }
    std::array<int64_t, 6> einzeln{};
    for (int n = 1; n <= 6; ++n) einzeln[static_cast<size_t>(n - 1)] = einzelbetrag(n).ganzzahl();
    einzeln[static_cast<size_t>(r - 1)] = *betrag;
    const std::string fehler = kindergeldsummenbilden(einzeln);
    if (!fehler.empty()) {
        meldung(fehler, "Kindergeld", Knoepfe::ok, Symbol::ausruf);
        g.textsetzen(ganztext(einzelbetrag(r).ganzzahl()));
        return;
    }
    einzelbetrag(r) = Festkomma::ausganzzahl(einzeln[static_cast<size_t>(r - 1)]);
    if (weiter && r < 6) {
        g.zellewaehlen(r + 1, 1);
        tablettgitterfeld().fokussetzen();
    }
    summenzeigen(g);
    jahresvorgabenspeichern();
}

void vorgabewerte() {
    Gitter& g = tablettgitter();
    zelleunberuehrt();
    kindergeldsetzen();
    summenzeigen(g);
    jahresvorgabenspeichern();
    einzelbetraegezeigen(g);
}

}  // namespace

void kindergeldseitezeigen() {
    Formular& f = tablett();
    const int32_t x = static_cast<int32_t>(ganzgerade(f.breite() / 2.0 - 2250));
    const char* titel[] = {"Vorgaben für das Kindergeld", nullptr, "Monatsbeträge"};
    const int32_t oben[] = {200, 550, 3500};
    for (int i = 1; i <= 3; ++i) {
        const std::string text = i == 2 ? "im Jahr " + std::to_string(arbeitsjahr) + " in EURO" : titel[i - 1];
        Steuerelement& z = zeilesetzen(i, text, x, oben[i - 1], 5000, 300);
        z.fettsetzen(true);
        if (i < 3) z.schriftgroessesetzen(13);
    }

    Steuerelement& gf = tablettgitterfeld();
    Gitter& g = gitteranlegen(7, 3, 1, 1);
    g.leeren();
    gf.lagesetzen(x, 1000, 4500, 2200);
    // The captions ("Kindergeld für ", "sechstes Kind") get half the grid: at the grid's default
    // width their beginnings were cut off.
    g.spaltenbreitesetzen(0, 4500 / 2);
    g.spaltenbreitesetzen(1, 4500 * 24 / 100);
    g.spaltenbreitesetzen(2, 4500 * 24 / 100);
    g.verbindungsartsetzen(Gitter::verbinden_frei);
    g.zeileverbindensetzen(0, true);
    for (int z = 0; z < 7; ++z) {
        g.zeilenhoehesetzen(z, 300);
        for (int s = 0; s < 3; ++s) {
            g.zellausrichtungsetzen(z, s, 1);
            g.zellschriftgroessesetzen(z, s, 12);
        }
        if (z >= 1) g.zellhintergrundsetzen(z, 2, f.steuer("SSCommand1").hintergrundfarbe());
    }
    const char* kinder[] = {"Kindergeld für ", "erstes Kind", "zweites Kind", "drittes Kind", "viertes Kind", "fünftes Kind", "sechstes Kind"};
    for (int z = 0; z < 7; ++z) g.textmatrixsetzen(z, 0, kinder[z]);
    g.textmatrixsetzen(0, 2, "Summe");
    summenzeigen(g);
    g.textmatrixsetzen(0, 1, "einzeln");
    einzelbetraegezeigen(g);

    knopfsetzen("SSCommand3", "Hilfe", x, 4000, 4500, 400);
    knopfsetzen("SSCommand4", "Bundeskindergeldgesetz", x, 4600, 4500, 400);
    knopfsetzen("SSCommand5", "Abschnitt Kindergeld im EStG", x, 5200, 4500, 400);
    knopfsetzen("SSCommand1", "Vorgabewerte", x, 5800, 4500, 400);
    knopfsetzen("SSCommand2", "Schließen", x, 6400, 4500, 400);
    gf.sichtbarsetzen(true);
}

void kindergeldregistrieren() {
    klickzweig(seite, "SSCommand1", vorgabewerte);
    klickzweig(seite, "SSCommand3", [] { verweisoeffnen("111", "20280"); });
    klickzweig(seite, "SSCommand4", [] { linksatzoeffnen("160", 770); });
    klickzweig(seite, "SSCommand5", [] { verweisoeffnen("193", "Inhalt10"); });
    klickzweig(seite, "SSCommand2", seiteschliessenblattzeigen);
    gittertastenzweig(seite, [](Gitter& g, int& code) {
        if (gittergrundtaste(g, code)) return;
        if (code == taste::eingabe) betragspeichern(g, true);
    });
    feldzweig(seite, "MSFlexGrid1", Poolereignis::klick, [](Steuerelement& feld) {
        Gitter& g = feld.gitter();
        if (g.spalte() != 1) return;
        g.textsetzen("");
        zelleunberuehrt();
    });
    // A cell left with a typed amount takes it as Enter does; a cell only emptied by the click
    // shows its stored amount again, so that what the page shows is what is stored.
    zelleverlassenzweig(seite, [](Gitter& g, bool getippt) {
        const int r = g.zeile();
        if (g.spalte() != 1 || r < 1 || r > 6) return;
        if (getippt) betragspeichern(g, false);
        else g.textsetzen(ganztext(einzelbetrag(r).ganzzahl()));
    });
}

}  // namespace soldara
