// Page 85: the church-tax settings of the working year per Land (rate, cap, flat rate, monthly
// minimum) and the switch whether flat-rate church tax is taken from all staff. Typing prepares
// the cells; "Schließen" takes them over into the working table and the year's record.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "calc/jahreswerte.h"
#include "calc/parameterdateien.h"
#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "panel/parameterseiten/parametergitter.h"
#include "panel/parameterseiten/parameterseiten.h"
#include "panel/tablett.h"
#include "platform/zahlformat.h"

namespace soldara {

namespace {

constexpr int seite = 85;
constexpr int ersteszeile = 5;  // Land 0; Land 16 in row 21, Land 17 is not on the page
constexpr int letztesland = 16;
const int32_t hellgruen = rgbfarbe(192, 255, 192);
const int32_t weiss = rgbfarbe(255, 255, 255);

// A cell of a Land from the record's four values; column 4 repeats the rate of column 1.
template <size_t N>
void zellezeigen(Gitter& g, int land, int spalte, const std::array<int16_t, N>& werte) {
    const int z = land + ersteszeile;
    switch (spalte) {
        case 1:
        case 4: g.textmatrixsetzen(z, spalte, ganztext(werte[0])); break;
        case 2: g.textmatrixsetzen(z, 2, zahlformatieren(werte[1] / 10.0, "")); break;
        case 3: g.textmatrixsetzen(z, 3, werte[2] < 11 ? ganztext(werte[2]) : zahlformatieren(werte[2] / 10.0, "")); break;
        default: g.textmatrixsetzen(z, 5, zahlformatieren(werte[3] / 100.0, "0.00"));
    }
}

template <size_t N>
void landzeigen(Gitter& g, int land, const std::array<int16_t, N>& werte) {
    for (int s = 1; s <= 5; ++s) zellezeigen(g, land, s, werte);
}

// The case's Land row shows which flat rate applies; a case of the federal administration East
// has no row on the page and nothing is marked.
void pauschsatzmarkieren() {
    const int land = Fallkopf[2];
    if (land < 0 || land > letztesland) return;
    Gitter& g = tablettgitter();
    const bool nurmitglieder = tablettfeld("opt", 0).wert() != 0;
    const int z = land + ersteszeile;
    g.zellhintergrundsetzen(z, nurmitglieder ? 4 : 3, hellgruen);
    g.zellhintergrundsetzen(z, nurmitglieder ? 3 : 4, weiss);
    g.zellewaehlen(z, nurmitglieder ? 3 : 4);
}

void tastegedrueckt(Gitter& g, int& code) {
    const int s = g.spalte();
    const std::string t = g.text();
    const size_t n = zeichenanzahl(t);
    const bool ziffer = code >= '0' && code <= '9';
    if (s == 1) {
        if (ziffer) g.textsetzen(std::string(1, static_cast<char>(code)));
        g.textmatrixsetzen(g.zeile(), 4, g.text());
        return;
    }
    if (s != 2 && s != 3 && s != 5) return;
    if (code == taste::rueck) {
        gittergrundtaste(g, code);
    } else if (code == ',') {
        if (n == 1 || n == 2) g.textsetzen(t + ",");
    } else if (ziffer) {
        if (n < (s == 5 ? 4u : 3u)) g.textsetzen(t + static_cast<char>(code));
        const std::string neu = g.text();
        // The cap takes d or d,d up to 4,9; the flat rate d or d,d.
        if (s == 2 && !neu.empty() && neu[0] > '4') g.textsetzen("4,0");
        else if ((s == 2 || s == 3) && zeichenanzahl(neu) == 2 && neu[1] != ',') g.textsetzen("0,0");
    }
}

// The value of a cell in the record's scale, read by the sheet's rules (an empty cell is 0); each
// value is a 16-bit field. Column 1 is whole percent; the cap is entered in percent and kept in
// tenths; the flat rate is whole percent without a comma and tenths with one (values from 11 on
// mean tenths); the minimum is entered in euros, "4" as well as "4,00", and kept in cents. A text
// that is no such number is said with the sheet's message and nothing is returned.
std::optional<int64_t> zellwert(const std::string& text, int spalte) {
    constexpr int64_t hoechst = 32767;
    switch (spalte) {
        case 1: return zellzahlannehmen(text, 1, hoechst);
        case 2: return zellzahlannehmen(text, 10, hoechst, false, "0.0");
        case 3:
            return text.find(',') != std::string::npos ? zellzahlannehmen(text, 10, hoechst, false, "0.0")
                                                        : zellzahlannehmen(text, 1, hoechst);
        default: return zellzahlannehmen(text, 100, hoechst);
    }
}

// "Schließen": every Land's cells and the switch into the working table and the year's record.
// Every cell is checked; a refused one shows its stored value again, nothing is stored then and
// the page stays open on the first refused cell.
void speichernundschliessen() {
    Gitter& g = tablettgitter();
    auto neu = kirchensteuerlaender;
    std::optional<std::pair<int, int>> erstefalsche;
    for (int s : {1, 2, 3, 5}) {
        for (int land = 0; land <= letztesland; ++land) {
            const int z = land + ersteszeile;
            const auto wert = zellwert(g.textmatrix(z, s), s);
            if (!wert) {
                zellezeigen(g, land, s, kirchensteuerlaender[static_cast<size_t>(land)]);
                if (s == 1) zellezeigen(g, land, 4, kirchensteuerlaender[static_cast<size_t>(land)]);
                if (!erstefalsche) erstefalsche = {z, s};
                continue;
            }
            neu[static_cast<size_t>(land)][static_cast<size_t>(s == 5 ? 3 : s - 1)] = static_cast<int16_t>(*wert);
        }
    }
    if (erstefalsche) {
        g.zellewaehlen(erstefalsche->first, erstefalsche->second);
        return;
    }
    kirchensteuerlaender = neu;
    kirchensteuerschalter = tablettfeld("opt", 0).wert() != 0 ? -1 : 0;
    kirchensteuervorgabenspeichern();
    seiteschliessen();
}

void vorgaben() {
    kirchensteuervorgabeschreiben(arbeitsjahr);
    Gitter& g = tablettgitter();
    for (int land = 0; land <= letztesland; ++land)
        landzeigen(g, land, kirchensteuervorgabenpuffer.laender[static_cast<size_t>(land)]);
}

}  // namespace

void kirchensteuerseitezeigen() {
    Formular& f = tablett();
    const int32_t x = static_cast<int32_t>(ganzgerade(f.breite() / 2.0 - 2200));
    f.verbergen();
    if (formulargeladen("form1")) {
        Formular& haupt = formular("form1");
        // Down to the foot of the tip line, wherever the panel starts: no sheet row shows below.
        if (const Steuerelement* tip = haupt.suchen("Tip"))
            f.hoehesetzen(std::max<int32_t>(0, haupt.innenoben() + tip->formoben() + tip->hoehe() - f.oben()));
    }
    Steuerelement& titel = zeilesetzen(0, "Vorgabewerte für die Kirchensteuer " + std::to_string(arbeitsjahr), x, 100, 6000, 400);
    titel.schriftgroessesetzen(14);
    titel.fettsetzen(true);

    Steuerelement& gf = tablettgitterfeld();
    Gitter& g = gitteranlegen(22, 6, 5, 1);
    // The page is as high as the sheet and the tip line: the grid takes what the two rows of
    // options and buttons at its foot leave, each of its 22 rows at most 300 twips high.
    const int32_t h = f.hoehe();
    const int32_t zeilenhoehe = std::min<int32_t>(300, (h - 1600 - 60) / 22);
    gf.lagesetzen(100, 600, std::min<int32_t>(11000, f.breite() - 120), 22 * zeilenhoehe + 60);
    for (int z = 0; z <= 21; ++z) g.zeilenhoehesetzen(z, zeilenhoehe);
    g.spaltenbreitesetzen(0, 2400);
    for (int s = 1; s <= 5; ++s) {
        g.spaltenbreitesetzen(s, 1700);
        g.spaltenausrichtungsetzen(s, 2);
    }
    g.verbindungsartsetzen(Gitter::verbinden_frei);
    for (int z = 0; z <= 2; ++z) g.zeileverbindensetzen(z, true);
    const char* kopf[6][5] = {
        {"Bundesland", "", "", "", ""},
        {"Kirchensteuer-", "satz", "", "", "%"},
        {"Kappung", "in % des zu", "versteuernden", "Einkommens", "% "},
        {"Steuersatz bei pauschaler", "Lohnsteuer bei Erhebung", "von   a l l e n", "Bediensteten", "%"},
        {"Steuersatz bei pauschaler", "Lohnsteuer bei Erhebung", "nur von den", "Konfessionsang.", "%"},
        {"Mindest-", "betrag", "monatlich", "", "Euro"},
    };
    for (int s = 0; s < 6; ++s)
        for (int z = 0; z < 5; ++z) g.textmatrixsetzen(z, s, kopf[s][z]);
    for (int land = 0; land <= letztesland; ++land) {
        g.textmatrixsetzen(land + ersteszeile, 0, landname(land));
        landzeigen(g, land, kirchensteuerlaender[static_cast<size_t>(land)]);
    }
    if (Fallkopf[2] >= 0 && Fallkopf[2] <= letztesland)
        for (int s = 1; s <= 5; ++s) g.zellhintergrundsetzen(Fallkopf[2] + ersteszeile, s, hellgruen);
    gf.sichtbarsetzen(true);

    const char* optionen[] = {"Pauschsteuer nur von Konfessionsangehörigen", "Pauschsteuer von allen Bediensteten"};
    for (int i = 0; i <= 1; ++i) {
        Steuerelement& o = tablettfeld("opt", i);
        o.beschriftungsetzen(optionen[i]);
        o.lagesetzen(200, i == 0 ? h - 900 : h - 450, 5500, 400);
        o.schriftgroessesetzen(12);
        o.sichtbarsetzen(true);
    }
    tablettfeld("opt", kirchensteuerschalter == -1 ? 0 : 1).wertsetzen(1);

    const int32_t x2 = x + 2500;
    knopfsetzen("SSCommand1", "Hilfe", x2, h - 900, 1500, 400);
    knopfsetzen("SSCommand2", "Vorgaben", x2 + 1700, h - 900, 1700, 400);
    knopfsetzen("SSCommand3", "Schließen", x2 + 3600, h - 900, 1500, 400);
    knopfsetzen("SSCommand4", "Informationen zur Kirchensteuer", x2, h - 450, 5100, 400);
}

void kirchensteuerregistrieren() {
    klickzweig(seite, "SSCommand1", [] { verweisoeffnen("111", "20290"); });
    klickzweig(seite, "SSCommand2", vorgaben);
    klickzweig(seite, "SSCommand3", speichernundschliessen);
    klickzweig(seite, "SSCommand4", [] { linksatzoeffnen("000", 771); });
    feldzweig(seite, "opt", Poolereignis::klick, [](Steuerelement&) { pauschsatzmarkieren(); });
    gittertastenzweig(seite, tastegedrueckt);
    // A click into a value cell empties it, so that typing starts afresh.
    feldzweig(seite, "MSFlexGrid1", Poolereignis::klick, [](Steuerelement& feld) {
        Gitter& g = feld.gitter();
        if (!tablett().sichtbar()) return;
        if (g.zeile() >= ersteszeile && g.zeile() <= 21 && g.spalte() >= 1 && g.spalte() <= 5) g.textsetzen("");
    });
}

}  // namespace soldara
