// Page 64: the percentage of its base at which the annual special payment of sheet line 18 is paid,
// per pay scheme and West and Ost, for the working year. Only the schemes 25 to 37 and "AVR
// Caritas" (schemes 8 and 9 together) are shown; every accepted Enter writes the year's record.

#include <string>

#include "calc/jahresvorgabewerte.h"
#include "calc/jahreswerte.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "common/textsatz.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "panel/parameterseiten/parametergitter.h"
#include "panel/parameterseiten/parameterseiten.h"
#include "panel/tablett.h"
#include "storage/jahresvorgaben.h"

namespace soldara {

namespace {

constexpr int seite = 64;
constexpr int caritaszeile = 28;  // stands for the pay schemes 8 and 9

// The plain number text of a percentage: a blank before a value of 0 or more, a point, no
// trailing zeros ("82.14", "61.6", "100").
std::string zahltext(Festkomma wert) {
    const int64_t roh = wert.roh();
    const int64_t betrag = roh < 0 ? -roh : roh;
    std::string t = (roh < 0 ? "-" : " ") + std::to_string(betrag / Festkomma::skala);
    std::string bruch = std::to_string(betrag % Festkomma::skala + Festkomma::skala).substr(1);
    while (!bruch.empty() && bruch.back() == '0') bruch.pop_back();
    if (!bruch.empty()) t += "." + bruch;
    return t;
}

// Four decimals by the number of characters: 82.14 shows 82.1400, 95 shows 95.0000, 9.5 shows
// 9.50000 (the rule counts characters, not decimals). A whole number always gets ".0000": by the
// count alone 101 would show as 1010000.
std::string auffuellen(const std::string& text) {
    const std::string kern = trimmen(text);
    const size_t n = zeichenanzahl(kern);
    if (n == 0) return text + "0.0000";
    if (kern.find('.') == std::string::npos) return text + ".0000";
    if (n == 3) return text + "0000";
    if (n == 4) return text + "000";
    if (n == 5) return text + "00";
    if (n == 6) return text + "0";
    return text;
}

bool prozentzelle(int zeile, int spalte) { return spalte >= 1 && spalte <= 2 && zeile >= 1 && zeile <= 38; }

Festkomma& prozent(int zeile, int spalte) {
    auto& seiteprozente = dienstverhaeltnisprozente[static_cast<size_t>(spalte - 1)];
    return seiteprozente[zeile == caritaszeile ? 8 : static_cast<size_t>(zeile - 1)];
}

std::string gespeichertesprozent(int zeile, int spalte) { return auffuellen(zahltext(prozent(zeile, spalte))); }

// Takes the typed percentage of the current cell (0 to 101) and writes the year's record; the cell
// shows the typed text completed to four decimals. A refused text brings the sheet's message and
// the cell shows the stored percentage again. True when the percentage was taken.
bool prozentnehmen(Gitter& g) {
    const int z = g.zeile(), s = g.spalte();
    zelleunberuehrt();
    const auto wert = anteilzellenehmen(g.text());
    if (!wert) {
        g.textsetzen(gespeichertesprozent(z, s));
        return false;
    }
    const std::string t = trimmen(g.text());
    g.textsetzen(auffuellen(zeichenanzahl(t) > 7 ? "100.0000" : t));
    auto& seiteprozente = dienstverhaeltnisprozente[static_cast<size_t>(s - 1)];
    if (z == caritaszeile) seiteprozente[9] = *wert;
    prozent(z, s) = *wert;
    jahresvorgabenspeichern();
    return true;
}

// Enter: the percentage is taken and the next cell is the one below; from row 22 on (every
// visible row) it is row 1 of the other column. A refused percentage keeps the cell.
void prozentspeichern(Gitter& g) {
    const int z = g.zeile(), s = g.spalte();
    if (!prozentzelle(z, s) || !prozentnehmen(g)) return;
    if (z >= 22) g.zellewaehlen(1, 3 - s);
    else g.zellewaehlen(z + 1, s);
    tablettgitterfeld().fokussetzen();
}

void tastegedrueckt(Gitter& g, int& code) {
    if (gittergrundtaste(g, code)) return;
    const std::string& t = g.text();
    if (code == '.') {
        if (zahlwert(t) <= 100) g.textsetzen(t + '.');
    } else if (code == ',') {
        if (t.find('.', 1) == std::string::npos) g.textsetzen(t + '.');
    } else if (code == taste::eingabe) {
        prozentspeichern(g);
    }
}

void vorgabewerte() {
    dienstverhaeltnisprozentesetzen();
    jahresvorgabenspeichern();
    dienstverhaeltnisprozenteanzeigen();
}

}  // namespace

void dienstverhaeltnisprozenteanzeigen() {
    Gitter& g = tablettgitter();
    zelleunberuehrt();
    for (int z = 1; z <= 25; ++z) g.zeilenhoehesetzen(z, 0);
    for (int s = 1; s <= 2; ++s)
        for (int z = 26; z <= 38; ++z) {
            g.zellhintergrundsetzen(z, s, systemfarbe_fenster);
            g.textmatrixsetzen(z, s, gespeichertesprozent(z, s));
        }
}

void dienstverhaeltnisprozenteseitezeigen() {
    Formular& f = tablett();
    const int32_t w = f.breite(), h = f.hoehe();
    Steuerelement& titel = zeilesetzen(0, textsatzlesen(textkatalog, 4020) + "  " + std::to_string(arbeitsjahr), 300, 5000, w * 4 / 10, 300);
    titel.schriftgroessesetzen(11);
    titel.fettsetzen(true);
    const bool hinweis = Fallkopf[4] >= 25 && Fallkopf[4] <= 37;
    for (int i = 2; i <= 7; ++i) {
        std::string text;
        if (hinweis) {
            text = textsatzlesen(textkatalog, static_cast<size_t>(4020 + i));
            if (i == 7) text += " " + std::to_string(arbeitsjahr) + ":";
        }
        Steuerelement& z = zeilesetzen(i, text, 300, 5000 + 290 * (i - 1), w * 4 / 10, 290);
        z.schriftgroessesetzen(12);
        z.fettsetzen(false);
    }

    Steuerelement& gf = tablettgitterfeld();
    Gitter& g = gitteranlegen(39, 3, 1, 1);
    g.leeren();
    gf.schriftsetzen(Schrift{"Arial", gf.schrift().groesse});
    g.festfarbesetzen(Farbtabelle[0]);
    const int32_t breite = w * 56 / 100;
    // Fifteen rows and the grid's frame within the page, below its top margin.
    const int32_t zeilenhoehe = (h - 400) / 15;
    gf.lagesetzen(w * 43 / 100, 150, breite, 75 + 15 * zeilenhoehe);
    g.spaltenbreitesetzen(0, breite / 2);
    g.spaltenbreitesetzen(1, breite * 24 / 100);
    g.spaltenbreitesetzen(2, breite * 24 / 100);
    for (int z = 0; z < 39; ++z) {
        g.zeilenhoehesetzen(z, zeilenhoehe);
        for (int s = 1; s <= 2; ++s) {
            g.zellschriftgroessesetzen(z, s, 12);
            if (z >= 25) g.zellausrichtungsetzen(z, s, 1);
        }
    }
    for (int code = 0; code <= 37; ++code) g.textmatrixsetzen(code + 1, 0, trimmen(auswahleintrag(4, code)));
    g.textmatrixsetzen(caritaszeile, 0, "AVR Caritas");
    const char* kopf[] = {"Dienstverh. (Zeile 4)", "West in % ", "Ost in % "};
    for (int s = 0; s < 3; ++s) {
        g.textmatrixsetzen(0, s, kopf[s]);
        g.zellfettsetzen(0, s, true);
    }

    dienstverhaeltnisprozenteanzeigen();
    const int32_t knopfbreite = (w - 1200) / 3;
    knopfsetzen("SSCommand1", "Vorgabewerte", 300, 300, knopfbreite, 400);
    knopfsetzen("SSCommand4", "Vorschrift", 300, 800, knopfbreite, 400);
    knopfsetzen("SSCommand3", "Hilfe", 300, 1300, knopfbreite, 400);
    knopfsetzen("SSCommand2", "Schließen", 300, 1800, knopfbreite, 400);
    gf.sichtbarsetzen(true);
}

void dienstverhaeltnisprozenteregistrieren() {
    klickzweig(seite, "SSCommand1", vorgabewerte);
    klickzweig(seite, "SSCommand4", [] { linksatzoeffnen("134", ostgebiet == 1 ? 768 : 767); });
    klickzweig(seite, "SSCommand3", [] { verweisoeffnen("111", "20510"); });
    klickzweig(seite, "SSCommand2", seiteschliessenblattzeigen);
    gittertastenzweig(seite, tastegedrueckt);
    seitenzweigregistrieren(seite, "MSFlexGrid1", Poolereignis::tasteab, [](Steuerelement& feld, int& code, int) {
        if (code != taste::entf) return;
        feld.gitter().textsetzen("");
        zellegeaendert();
    });
    // A cell left with a typed percentage takes it as Enter does, so that what it shows is stored.
    zelleverlassenzweig(seite, [](Gitter& g, bool getippt) {
        if (getippt && prozentzelle(g.zeile(), g.spalte())) prozentnehmen(g);
    });
    // A click marks a cell light yellow, a second click takes the mark away.
    feldzweig(seite, "MSFlexGrid1", Poolereignis::klick, [](Steuerelement& feld) {
        Gitter& g = feld.gitter();
        const bool gelb = g.zellhintergrund(g.zeile(), g.spalte()) == grundfarbe(14);
        g.zellhintergrundsetzen(g.zeile(), g.spalte(), grundfarbe(gelb ? 15 : 14));
    });
}

}  // namespace soldara
