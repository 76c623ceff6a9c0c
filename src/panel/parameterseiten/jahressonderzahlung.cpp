// Page 117: the employees' annual special-payment shares of one area for the working year, West
// and Ost per pay group, as `Jasoza.vee` keeps them. A share is written when the user presses
// Enter in its cell or leaves it; "Vorgabewerte" writes the area's factory record.

#include <string>
#include <vector>

#include "calc/jahreswerte.h"
#include "calc/parameterdateien.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "common/textsatz.h"
#include "common/zeilenverweise.h"
#include "panel/parameterseiten/parametergitter.h"
#include "panel/parameterseiten/parameterseiten.h"
#include "panel/tablett.h"
#include "platform/zahlformat.h"

namespace soldara {

namespace {

constexpr int seite = 117;
constexpr int positionen = 25;
constexpr int hessenindex = 14;  // the list's last entry, area 15

// The area that `entgeltgruppenbeschriften` loaded: Enter and "Vorgabewerte" act on it.
int gezeigterbereich = 1;
int32_t zeilenhoehe = 0;

std::string text(int satz) { return textsatzlesen(textkatalog, static_cast<size_t>(satz)); }

// Captions of positions 0 to 24 of an area (list index i, pay scheme i + 10; 24 is TV-Hessen).
std::vector<std::string> beschriftungen(int index) {
    std::vector<std::string> b(positionen);
    auto katalog = [&](int von, int bis, int ab = 0) {
        for (int s = von; s <= bis; ++s) b[static_cast<size_t>(ab + s - von)] = text(s);
    };
    const int schema = index + 10;
    switch (schema) {
        case 11:
            katalog(3271, 3285);
            b[15] = text(3286);
            b[16] = "Entgeltgruppe 15Ü";
            b[17] = "Entgeltgruppe 13Ü";
            b[18] = "Entgeltgruppe 2Ü";
            break;
        case 14:
            if (arbeitsjahr >= 2010) {
                for (int p = 0; p <= 16; ++p) b[static_cast<size_t>(p)] = "Entgeltgruppe " + std::to_string(18 - p);
                b[17] = "Entgeltgruppe S 16 Ü";
                b[18] = "Entgeltgruppe S 13 Ü";
                b[19] = "Entgeltgruppe S 12 Ü";
                b[20] = "Entgeltgruppe S 11 Ü";
                break;
            }
            [[fallthrough]];
        case 10: case 12: case 15: case 16:
            katalog(3271, 3285);
            b[15] = "Entgeltgruppe 2Ü";
            b[16] = "Entgeltgruppe 15Ü";
            b[17] = text(3286);
            break;
        case 13: case 17:
            katalog(3304, 3318);
            b[15] = "Arzt in Entgeltgruppe I";
            b[16] = "Facharzt in Entgeltgruppe II";
            b[17] = "Oberarzt in Entgeltgruppe III";
            b[18] = "Vertreter des ltd.Arztes in EG. IV";
            b[19] = "Entgeltgruppe 1";
            break;
        case 18: case 19: {
            const char* gruppen[] = {"Pauschalgr. I   (>185 Std)", "Pauschalgr. II  (>196 Std)", "Pauschalgr. III (>221 Std)",
                                     "Pauschalgr. IV (>244 Std)", "Chefkraftfahrer"};
            for (int p = 0; p < 10; ++p) b[static_cast<size_t>(p)] = std::string(p < 5 ? "E4, " : "E5, ") + gruppen[p % 5];
            break;
        }
        case 20: katalog(3181, 3190); break;
        case 21: katalog(1799, 1809); break;
        default: katalog(3271, 3286); break;  // 22, 23 and TV-Hessen
    }
    return b;
}

std::string anteiltext(Festkomma wert) { return zahlformatieren(wert.alsdouble(), "##0.0000"); }

Festkomma& anteil(int zeile, int spalte) {
    return jahressonderzahlungspuffer.anteile[static_cast<size_t>((spalte - 1) * positionen + zeile - 1)];
}

bool anteilzelle(int zeile, int spalte) { return spalte >= 1 && spalte <= 2 && zeile >= 1 && zeile <= 24; }

// The share of a cell as stored for the area shown.
std::string gespeicherteranteil(int zeile, int spalte) {
    jahressonderzahlungladen(gezeigterbereich);
    return anteiltext(anteil(zeile, spalte));
}

// Takes the typed share of the current cell (0 to 101 percent) and writes the area's record. A
// refused text brings the sheet's message and the cell shows the stored share again. True when
// the share was taken.
bool anteilnehmen(Gitter& g) {
    const int z = g.zeile(), s = g.spalte();
    zelleunberuehrt();
    const auto wert = anteilzellenehmen(g.text());
    if (!wert) {
        g.textsetzen(gespeicherteranteil(z, s));
        return false;
    }
    jahressonderzahlungladen(gezeigterbereich);
    anteil(z, s) = *wert;
    jahressonderzahlungsdatei.schreiben(jahressonderzahlungssatznummer(arbeitsjahr, gezeigterbereich),
                                        jahressonderzahlungssatzkodieren(jahressonderzahlungspuffer));
    g.textsetzen(anteiltext(*wert));
    return true;
}

// Enter: the share is taken and the next cell is the one below; from row 22 on it is row 1 of
// the other column. A refused share keeps the cell.
void anteilspeichern(Gitter& g) {
    const int z = g.zeile(), s = g.spalte();
    if (!anteilzelle(z, s) || !anteilnehmen(g)) return;
    if (z >= 22) g.zellewaehlen(1, 3 - s);
    else g.zellewaehlen(z + 1, s);
    tablettgitterfeld().fokussetzen();
}

void tastegedrueckt(Gitter& g, int& code) {
    if (gittergrundtaste(g, code)) return;
    const std::string t = g.text();
    if (code == '.') {
        g.textsetzen(zahlwert(t) <= 100 ? t + "." : "");
    } else if (code == ',') {
        g.textsetzen(t.find('.', 1) != std::string::npos ? "" : t + ".");
    } else if (code == taste::eingabe) {
        anteilspeichern(g);
    }
}

// The regulation of the annual special payment of the area chosen in the list.
void sonderzahlunghilfeoeffnen() {
    constexpr int saetze[] = {731, 734, 737, 740, 737, 737, 741, 0, 743, 744, 745, 0, 747, 749, 0};
    const int index = tablettfeld("combo", 0).listenindex();
    if (index == 7) verweisoeffnen("135", "TVL_20-Jahressonderzahlung");
    else if (index == 11) linksatzoeffnen("174", 903);
    else if (index == 14) verweisoeffnen("030", "");
    else if (index >= 0 && index < 14) linksatzoeffnen("130", saetze[index]);
}

}  // namespace

void entgeltgruppenbeschriften() {
    const int index = tablettfeld("combo", 0).listenindex();
    if (index < 0 || index > hessenindex) return;
    gezeigterbereich = index + 1;
    zelleunberuehrt();
    const std::vector<std::string> b = beschriftungen(index);
    jahressonderzahlungladen(gezeigterbereich);
    Steuerelement& gf = tablettgitterfeld();
    Gitter& g = gf.gitter();
    gf.sichtbarsetzen(false);
    for (int z = 1; z <= 24; ++z) {
        const std::string& name = b[static_cast<size_t>(z - 1)];
        g.textmatrixsetzen(z, 0, name);
        g.zeilenhoehesetzen(z, trimmen(name).empty() ? 0 : zeilenhoehe);
        for (int s = 1; s <= 2; ++s)
            g.textmatrixsetzen(z, s, anteiltext(anteil(z, s)));
    }
    gf.sichtbarsetzen(true);
}

void jahressonderzahlungseitezeigen() {
    Formular& f = tablett();
    const int32_t w = f.breite(), h = f.hoehe();
    Steuerelement& titel = zeilesetzen(0, "Jahressonderzahlung " + std::to_string(arbeitsjahr), 300, 200, 7000, 400);
    titel.schriftgroessesetzen(12);
    titel.fettsetzen(true);

    Steuerelement& liste = tablettfeld("combo", 0);
    liste.lagesetzen(300, 600, w * 4 / 10, liste.hoehe());
    liste.listeleeren();
    for (int s = 10; s <= 23; ++s) liste.eintraghinzufuegen(trimmen(auswahleintrag(4, s)));
    liste.eintraghinzufuegen("TV-Hessen");
    liste.sichtbarsetzen(true);

    // The menu is named as the toolbar shows it; its path is too long for one label and breaks
    // after the button's name.
    const std::string menue = menueverweis(Menueverweis::neudurchrechnen);
    const size_t knick = menue.find(" / ") + 2;
    const std::string hinweis[] = {"Klicken Sie nach einer Änderung in der", "Menüzeile auf " + menue.substr(0, knick),
                                   menue.substr(knick + 1) + ".", "Ansonsten wird die Änderung erst",
                                   "bei neu angelegten Fällen wirksam."};
    for (int i = 0; i < 5; ++i) {
        Steuerelement& z = zeilesetzen(i + 2, hinweis[i], 300, 3600 + 300 * i, w * 4 / 10, 300);
        z.schriftgroessesetzen(11);
        z.fettsetzen(false);
    }
    const char* knoepfe[][2] = {{"SSCommand1", "Vorgabewerte"}, {"SSCommand4", "Vorschrift"}, {"SSCommand3", "Hilfe"}, {"SSCommand2", "Schließen"}};
    for (int i = 0; i < 4; ++i) {
        knopfsetzen(knoepfe[i][0], knoepfe[i][1], 300, 1100 + 500 * i, w * 4 / 10, 400);
        tablettfeld(knoepfe[i][0]).schriftgroessesetzen(10);
    }

    Steuerelement& gf = tablettgitterfeld();
    Gitter& g = gitteranlegen(positionen, 3, 1, 1);
    g.leeren();
    gf.schriftsetzen(Schrift{"Arial", gf.schrift().groesse});
    g.festfarbesetzen(Farbtabelle[0]);
    gf.hintergrundfarbesetzen(f.hintergrundfarbe());
    const int32_t breite = w * 56 / 100;
    zeilenhoehe = static_cast<int32_t>(ganzgerade((h - 800) / 27.0));
    gf.lagesetzen(w * 43 / 100, 600, breite, 26 * zeilenhoehe + 75);
    g.spaltenbreitesetzen(0, breite / 2);
    g.spaltenbreitesetzen(1, breite * 24 / 100);
    g.spaltenbreitesetzen(2, breite * 24 / 100);
    for (int z = 0; z < positionen; ++z) {
        g.zeilenhoehesetzen(z, zeilenhoehe);
        if (z == 0) continue;
        for (int s = 1; s <= 2; ++s) {
            g.zellschriftgroessesetzen(z, s, 9);
            g.zellausrichtungsetzen(z, s, 1);
            g.zellsenkrechtsetzen(z, s, Gitter::unten);
        }
    }
    g.textmatrixsetzen(0, 0, "Entgeltgruppe");
    g.textmatrixsetzen(0, 1, "West in % ");
    g.textmatrixsetzen(0, 2, "Ost in % ");
    gf.sichtbarsetzen(true);

    // The case's own area; TV-L in Hessen and pay scheme 24 are TV-Hessen. The choice loads the grid.
    const int schema = Fallkopf[4];
    int index = 0;
    if (schema >= 10 && schema <= 24) index = schema - 10;
    if ((schema == 11 && Fallkopf[2] == 7) || schema == 24) index = hessenindex;
    liste.listenindexsetzen(index);
}

void jahressonderzahlungregistrieren() {
    feldzweig(seite, "combo", Poolereignis::klick, [](Steuerelement& feld) {
        if (feld.index() == 0) entgeltgruppenbeschriften();
    });
    klickzweig(seite, "SSCommand1", [] {
        jahressonderzahlungvorgeben(gezeigterbereich);
        entgeltgruppenbeschriften();
    });
    klickzweig(seite, "SSCommand4", sonderzahlunghilfeoeffnen);
    klickzweig(seite, "SSCommand3", [] { verweisoeffnen("111", "127"); });
    klickzweig(seite, "SSCommand2", seiteschliessen);
    gittertastenzweig(seite, tastegedrueckt);
    // A cell left with a typed share takes it as Enter does, so that what it shows is stored.
    zelleverlassenzweig(seite, [](Gitter& g, bool getippt) {
        if (getippt && anteilzelle(g.zeile(), g.spalte())) anteilnehmen(g);
    });
}

}  // namespace soldara
