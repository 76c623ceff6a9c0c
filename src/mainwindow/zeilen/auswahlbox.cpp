// The frame of the option box, the same for every row: colour and side, the grid's height rule,
// the place of the two labels and the link buttons. The rows' own settings are in
// auswahlboxzeilen.cpp, the numbered entries with the option in force marked in auswahlboxinhalt.cpp.

#include "mainwindow/zeilen/auswahlbox.h"

#include <filesystem>

#include "common/arbeitsstand.h"
#include "mainwindow/zeilen/auswahlboxzeilen.h"
#include "mainwindow/zeilen/listenhilfe.h"
#include "storage/falldateien.h"

namespace soldara {

using namespace auswahl;

namespace {

Gitterhoehe hoeheregel(int k) {
    if (k == 0) return Gitterhoehe::zeile0;
    if (k == 3) return Gitterhoehe::zeile3;
    if (k == 4 || k == 26 || (k >= 38 && k <= 40) || k == 45 || k == 46 || (k >= 50 && k <= 52))
        return Gitterhoehe::eintraege;
    if (k == 25) return fk(25) >= 5 ? Gitterhoehe::kasten : Gitterhoehe::bistip;
    if (k >= 42 && k <= 44) return Gitterhoehe::kasten92;
    if (k == 53) return Gitterhoehe::kastenminus700;
    if ((k >= 23 && k <= 37) || k == 41 || k == 47 || k == 49) return Gitterhoehe::bisbereich4;
    return Gitterhoehe::bistip;
}

// The note label's place by row; the texts come from the row settings.
void hinweisplatzieren(Auswahlbox& b) {
    const int k = b.zeile;
    auto anker = [&](Boxanker a) {
        b.hinweislage = Hinweislage::anker;
        b.hinweisoben = a;
    };
    switch (k) {
    case 0: b.hinweislage = Hinweislage::keine; break;
    case 3: anker({-1, -1, 1500}); b.hinweisvisible = 1; break;
    case 7: anker({-1, -1, 600}); b.hinweisvisible = 1; break;
    case 6: case 25: case 35: case 36: case 50: case 51:
        anker({-1, -1, 200});
        b.ueberschriftleer = true;
        break;
    case 8: anker({-1, 1, 0}); break;
    case 22: anker({-1, 2, 0}); break;
    case 26: anker({-1, 8, 0}); break;
    case 38: case 39: anker({31, -1, 0}); break;
    case 40: anker({-1, 7, 0}); break;
    case 41: anker({35, 7, 0}); break;
    case 42: case 43: case 44: case 46:
        b.hinweislage = Hinweislage::spalte;
        b.hinweisvisible = 1;
        break;
    case 52: anker({27, -1, 0}); break;
    default: break;
    }
}

void hilfeplatzieren(Auswahlbox& b) {
    const int k = b.zeile;
    auto anker = [&](Boxanker a, int hoehe = 0) {
        b.hilfeuntergitter = false;
        b.hilfeoben = a;
        b.hilfehoehe = hoehe;
        b.hilfezeigen = true;
    };
    if (k == 35) anker({38, 8, 0});
    else if (k == 36 || k == 50 || k == 51) anker({-1, 9, 0});
    else if (k == 38) b.hilfehoehe = 500, b.hilfezeigen = true;  // under the grid, 100 twips apart
    else if (k == 52) anker({44, 9, 0}, 500);
    else if (k == 0) b.hilfehoehe = 5000;
}

}  // namespace

bool januartabellevorhanden() {
    const auto tarife = std::filesystem::path(datenpfad) / "Tarife";
    std::error_code ec;
    return std::filesystem::exists(dateisuchen(tarife, std::to_string(arbeitsjahr) + "1.ttt"), ec);
}

Auswahlbox auswahlboxbilden(int zeile, int fensterhoehe, bool januartabelle) {
    Auswahlbox b;
    b.zeile = zeile;
    if (zeile < 0 || zeile > 53) {
        b.gezeigt = false;
        return b;
    }
    const bool gruppe13gross = fk(4) == 13 && zwischen(fk(5), 15, 18);
    b.zeilenhoehe = rundezeilenhoehe(fensterhoehe, gruppe13gross ? 48 : 45);
    b.rechts = zeile <= 22;
    b.farbe = Farbtabelle[zeile <= 22 ? 15 : 16];
    b.knopfmarkieren = !(zeile == 49 || zeile == 52 || zeile == 53);
    b.hoehe = hoeheregel(zeile);

    if (zeile >= 12 && zeile <= 14) {
        b.gezeigt = false;
        b.assistent = true;
        return b;
    }
    if (zeile == 20 || zeile == 48) {
        b.gezeigt = false;
        return b;
    }
    if (zeile == 32 || zeile == 33 || zeile == 37 || zeile == 49) {
        // No layout of their own: the grid keeps what it shows.
        b.gitterunveraendert = true;
    } else {
        zeileneinstellen(b, fensterhoehe, januartabelle);
        if (!b.gezeigt) return b;
    }

    hinweisplatzieren(b);
    hilfeplatzieren(b);

    // Link buttons.
    if (zeile == 22) {
        b.links[0] = {"Ausführliche Erläuterung", "hilfe:teilmonat", true, {11, 2, 0}, 0, false};
    } else if (zeile == 0) {
        b.links[0] = {"Hinweis zum Schutz personenbezogener Daten", "hilfe:datenschutz", true, {-1, -1, 30}, 0, false};
    } else if (zeile == 25 && fk(4) < 8) {
        versorgungslinkssetzen(b);
    }
    return b;
}

}  // namespace soldara
