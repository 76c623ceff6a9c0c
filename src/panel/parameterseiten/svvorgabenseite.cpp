// Page 63: the working year's social-insurance rates and monthly ceilings as a small grid. An
// accepted cell is stored at once in the year's settings record; a refused one names its range
// and shows the stored value again.

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "calc/jahresvorgabewerte.h"
#include "calc/jahreswerte.h"
#include "common/arbeitsstand.h"
#include "panel/fallseitenhilfe.h"
#include "panel/parameterseiten/parametergitter.h"
#include "panel/parameterseiten/parameterseiten.h"
#include "panel/seitenzweige.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/eingaberegeln.h"
#include "storage/fallbestand.h"
#include "storage/jahresvorgaben.h"

namespace soldara {

namespace {

using namespace fallseite;

constexpr int seite = 63;
constexpr int32_t grau = systemfarbe_knopfflaeche;

Gitter& gitter() { return tablett().steuer("MSFlexGrid1").gitter(); }

std::string satztext(double prozent) { return kommazahl(prozent, "%.2f"); }

// Euros from stored cents as the plain number text: a blank for the sign, "." before the cents.
std::string grenztext(float cent) {
    const double euro = std::round(static_cast<double>(cent)) / 100.0;
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.2f", euro);
    std::string text = puffer;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return " " + text;
}

struct Bereich {
    double von, bis;
    const char* name;
};

// The range of an editable cell; nullopt for the cells that hold no value of their own.
std::optional<Bereich> zellbereich(int zeile, int spalte) {
    if (spalte == 1 && zeile >= 4 && zeile <= 6) return Bereich{1, 25, "Der Beitragssatz"};
    if (spalte == 2 && (zeile == 3 || zeile == 4)) return Bereich{0, 1, "Der zusätzliche Beitragssatz des Arbeitnehmers"};
    if ((spalte == 3 || spalte == 4) && zeile >= 3 && zeile <= 7) return Bereich{400, 10000, "Die Bemessungsgrenze"};
    return std::nullopt;
}

// Whether the text has at most two decimals that are not zero ("3800,250" has two).
bool zweinachkommastellen(std::string text) {
    for (char& c : text)
        if (c == '.') c = ',';
    const auto zahl = zahleingabelesen(text);
    if (!zahl) return false;
    __int128 mantisse = zahl->mantisse;
    int stellen = zahl->stellen;
    while (stellen > 2 && mantisse % 10 == 0) {
        mantisse /= 10;
        --stellen;
    }
    return stellen <= 2;
}

float& grenze(int zeile, int spalte) {
    const size_t seiteost = spalte == 4 ? 1 : 0;
    switch (zeile) {
        case 3: return kvbemessungsgrenze[seiteost];
        case 4: return pvbemessungsgrenze[seiteost];
        case 5: return rvbemessungsgrenze[seiteost];
        case 6: return avbemessungsgrenze[seiteost];
        default: return geringfuegigkeitsgrenze[seiteost];
    }
}

void wertablegen(int zeile, int spalte, double wert) {
    if (spalte == 1) {
        Festkomma& halb = zeile == 4 ? pvhalbsatz : (zeile == 5 ? rvhalbsatz : avhalbsatz);
        halb = Festkomma::ausdouble(wert / 2);
    } else if (spalte == 2) {
        (zeile == 3 ? kvzusatzsatz : pvzusatzsatz) = static_cast<float>(wert);
    } else {
        grenze(zeile, spalte) = static_cast<float>(std::round(wert * 100));
    }
}

void weiterruecken() {
    Gitter& g = gitter();
    int zeile = g.zeile(), spalte = g.spalte();
    if (zeile <= 5) {
        ++zeile;
    } else {
        zeile = 1;
        spalte = spalte >= 3 ? 1 : spalte + 1;
    }
    g.zellewaehlen(zeile, spalte);
}

}  // namespace

// Enter on a cell: the value is taken when it lies in its column's range (ceilings in euros with
// cents, extra rates up to 1 %), stored with the year's record, and the cursor moves on.
bool svzelleuebernehmen(int zeile, int spalte, const std::string& text) {
    const auto bereich = zellbereich(zeile, spalte);
    if (!bereich) {
        svsaetzeanzeigen();
        return false;
    }
    // The number by the sheet's rules first (no letters, no second decimal mark, no sign, not above
    // the range); then the range's floor and the two decimals the record keeps.
    const auto cent = zellzahlannehmen(text, 100, static_cast<int64_t>(bereich->bis) * 100);
    if (!cent) {
        svsaetzeanzeigen();
        return false;
    }
    const double hundertstel = static_cast<double>(*cent) / 100;
    if (*cent < static_cast<int64_t>(bereich->von) * 100 || !zweinachkommastellen(text)) {
        meldung(std::string(bereich->name) + " muss zwischen " + kommazahl(bereich->von, "%g") + " und " +
                    kommazahl(bereich->bis, "%g") + " liegen (höchstens zwei Nachkommastellen).",
                "Eingabe nicht übernommen", Knoepfe::ok, Symbol::ausruf);
        svsaetzeanzeigen();
        return false;
    }
    wertablegen(zeile, spalte, hundertstel);
    dateivorgang(jahresvorgabenspeichern);
    svsaetzeanzeigen();
    return true;
}

void svsaetzeanzeigen() {
    Gitter& g = gitter();
    g.textmatrixsetzen(3, 1, "bes.Tab.");
    g.textmatrixsetzen(4, 1, satztext(2 * pvhalbsatz.alsdouble()));
    g.textmatrixsetzen(5, 1, satztext(2 * rvhalbsatz.alsdouble()));
    g.textmatrixsetzen(6, 1, satztext(2 * avhalbsatz.alsdouble()));
    g.textmatrixsetzen(7, 1, "     ---");
    g.textmatrixsetzen(3, 2, satztext(kvzusatzsatz));
    g.textmatrixsetzen(4, 2, satztext(pvzusatzsatz));
    for (int zeile = 5; zeile <= 7; ++zeile) g.textmatrixsetzen(zeile, 2, "");
    for (int zeile = 3; zeile <= 7; ++zeile)
        for (int spalte : {3, 4}) g.textmatrixsetzen(zeile, spalte, grenztext(grenze(zeile, spalte)));
}

void svvorgabenseitezeigen() {
    const int32_t links = breite() / 2 - 4000;
    beschriften(legen("zeile", 0, links, 200, 8000, 350), "Vorgaben für die Sozialversicherung im Jahr " + std::to_string(arbeitsjahr), 14, true);
    beschriften(legen("zeile", 1, links, 550, 8000, 350), "Beitragsbemessungsgrenzen als Monatsbeträge", 13, false);
    // The columns share the grid's width and no more: wider by a fiftieth, they called up a
    // horizontal scroll bar, which took the room of the last row and cut the ceilings' column.
    Gitter& g = gitterlegen(links, 1000, 8000, 4100, 8, 3, {0.2, 0.22, 0.22, 0.175, 0.175});
    for (int z = 0; z < 8; ++z) g.zeilenhoehesetzen(z, 500);
    g.festfarbesetzen(Farbtabelle[11]);
    for (int z = 0; z < 8; ++z)
        for (int s = 0; s < 5; ++s) {
            g.zellausrichtungsetzen(z, s, 2);
            g.zellschriftgroessesetzen(z, s, 12);
            if (z >= 3 && s >= 1) g.zellhintergrundsetzen(z, s, systemfarbe_fenster);
        }
    g.zellhintergrundsetzen(3, 1, grau);
    g.zellhintergrundsetzen(7, 1, grau);
    const char* kopf[3][5] = {
        {" ", "B e i t r a g s s ä t z e   in %", "B e i t r a g s s ä t z e   in %", "Bemessungsgrenzen", "Bemessungsgrenzen"},
        {" ", "AG und AN ", "AN", "West", "Ost"},
        {"", "je zur Hälfte", "zusätzlich", "", ""}};
    for (int z = 0; z < 3; ++z)
        for (int s = 0; s < 5; ++s) g.textmatrixsetzen(z, s, kopf[z][s]);
    const char* namen[] = {"Krankenvers.", "Pflegevers.", "Rentenvers.", "Arbeitsl.Vers.", "Geringverd."};
    for (int z = 3; z <= 7; ++z) g.textmatrixsetzen(z, 0, namen[z - 3]);
    g.verbindungsartsetzen(2);
    g.zeileverbindensetzen(0, true);
    svsaetzeanzeigen();
    g.zellewaehlen(3, 1);

    knopf(1, "Vorgabewerte", links, 6500, 8000, 400);
    knopf(3, "Hilfe", links, 6950, 8000, 400);
    knopf(2, "Schließen", links, 7400, 8000, 400);
    const auto spaltenlinks = [&](int s) { return links + g.spaltenlinks(s); };
    knopf(4, "PV §§", spaltenlinks(1), 5200, g.spaltenbreite(1), 400);
    knopf(7, "RV §§", spaltenlinks(1), 5600, g.spaltenbreite(1), 400);
    knopf(8, "AV §§", spaltenlinks(1), 6000, g.spaltenbreite(1), 400);
    knopf(5, "KV §§", spaltenlinks(2), 5200, g.spaltenbreite(2), 400);
    knopf(9, "PV §§", spaltenlinks(2), 5600, g.spaltenbreite(2), 400);
    knopf(6, "Rechengrößen " + std::to_string(arbeitsjahr), spaltenlinks(3), 5200, g.spaltenbreite(3) + g.spaltenbreite(4), 400);
}

void svvorgabenseiteregistrieren() {
    seitenbauerregistrieren("svvorgabenseitezeigen", svvorgabenseitezeigen);
    const auto zweig = [](auto aktion) {
        return [aktion](Steuerelement&, int&, int) { aktion(); };
    };
    seitenzweigregistrieren(seite, "SSCommand1", Poolereignis::klick, zweig([] {
        svrechengroessensetzen();
        dateivorgang(jahresvorgabenspeichern);
        svsaetzeanzeigen();
    }));
    seitenzweigregistrieren(seite, "SSCommand2", Poolereignis::klick, zweig(schliessenundblattzeigen));
    seitenzweigregistrieren(seite, "SSCommand3", Poolereignis::klick, zweig([] { linkoeffnen("111", "20420"); }));
    seitenzweigregistrieren(seite, "SSCommand4", Poolereignis::klick, zweig([] { fallseite::linksatzoeffnen("280", 766); }));
    seitenzweigregistrieren(seite, "SSCommand7", Poolereignis::klick, zweig([] { fallseite::linksatzoeffnen("360", 819); }));
    seitenzweigregistrieren(seite, "SSCommand8", Poolereignis::klick, zweig([] { fallseite::linksatzoeffnen("280", 822); }));
    seitenzweigregistrieren(seite, "SSCommand5", Poolereignis::klick, zweig([] { linkoeffnen("280", "sgb_5/__241"); }));
    seitenzweigregistrieren(seite, "SSCommand9", Poolereignis::klick, zweig([] { fallseite::linksatzoeffnen("280", 823); }));
    seitenzweigregistrieren(seite, "SSCommand6", Poolereignis::klick,
                            zweig([] { linkoeffnen("160", "Rechengroessengesetz/" + std::to_string(arbeitsjahr)); }));

    // Typing into a cell: digits and one decimal sign are added, Backspace takes the last
    // character, Delete empties the cell, Enter takes the value.
    seitenzweigregistrieren(seite, "MSFlexGrid1", Poolereignis::tastendruck, [](Steuerelement& feld, int& taste, int) {
        Gitter& g = feld.gitter();
        std::string text = g.text();
        if (taste == taste::eingabe) {
            taste = 0;
            const int zeile = g.zeile(), spalte = g.spalte();
            if (svzelleuebernehmen(zeile, spalte, text)) weiterruecken();
            return;
        }
        if (taste >= '0' && taste <= '9') text += static_cast<char>(taste);
        else if ((taste == ',' || taste == '.') && text.find_first_of(",.") == std::string::npos) text += ',';
        else if (taste == taste::rueck && !text.empty()) text.pop_back();
        taste = 0;
        g.textsetzen(text);
    });
    seitenzweigregistrieren(seite, "MSFlexGrid1", Poolereignis::tasteab, [](Steuerelement& feld, int& taste, int) {
        if (taste != taste::entf) return;
        taste = 0;
        feld.gitter().textsetzen("");
    });
}

}  // namespace soldara
