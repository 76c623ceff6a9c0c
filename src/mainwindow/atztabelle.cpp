#include "mainwindow/atztabelle.h"

#include "common/arbeitsstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "platform/fenster.h"

namespace soldara {
namespace {

bool altersteilzeitmodus() { return Fallkopf[22] == 2 || Fallkopf[22] == 3; }

// Grid row of category k: A to F from row 9, a to g from row 16 (row 15 heads the second group).
int gitterzeile(int kategorie) { return kategorie <= 5 ? 9 + kategorie : 10 + kategorie; }

}  // namespace

void kategorienmarkieren(int kategorie) {
    Gitter& t = blattsteuer("MSFlexGrid1").gitter();
    const int32_t weiss = grundfarbe(15);
    if (kategorie < 0) {
        for (int z : {9, 10, 11, 12, 13, 15, 16, 17, 18, 19})
            for (int s = 0; s <= 4; ++s) t.zellhintergrundsetzen(z, s, weiss);
    } else {
        for (int z = 9; z <= 22; ++z)
            if (z != 15) t.zellhintergrundsetzen(z, 0, weiss);
        if (kategorie <= 12) t.zellhintergrundsetzen(gitterzeile(kategorie), 0, grundfarbe(14));
    }
    const int32_t grund = blattsteuer("SSPanel2").hintergrundfarbe();
    for (int s = 0; s <= 4; ++s) t.zellhintergrundsetzen(15, s, grund);
}

void kategorientabelleoeffnen(int kategorie) {
    befehlausfuehren(hauptdienste.kategorientabellezeigen, "Kategorientabelle der Altersteilzeit");
    if (!hauptdienste.kategorientabellezeigen) return;
    kategorienmarkieren(kategorie);
    blattsteuer("SSPanel1").sichtbarsetzen(false);
    blattsteuer("SSPanel6").sichtbarsetzen(true);
}

void kategorientabelleschliessen() {
    blattsteuer("SSPanel6").sichtbarsetzen(false);
    blattsteuer("SSPanel1").sichtbarsetzen(true);
    blattsteuer("SSPanel2").sichtbarsetzen(true);
}

void kategorienkopfklicken() {
    if (!altersteilzeitmodus()) return;
    if (blattsteuer("SSPanel6").sichtbar())
        kategorientabelleschliessen();
    else
        kategorientabelleoeffnen(-1);
}

// The grid serves the category table and the occupation index. In part-time retirement and
// while the category table is on show (its hint `Label22` visible) any click closes; in the
// index the four cells of rows 29-30, columns 2-3 close it, and any other cell is the index's.
void tabellengitterklicken() {
    const Gitter& g = blattsteuer("MSFlexGrid1").gitter();
    if (altersteilzeitmodus() || blattsteuer("Label22").sichtbar()) {
        kategorientabelleschliessen();
        return;
    }
    if ((g.zeile() == 29 || g.zeile() == 30) && (g.spalte() == 2 || g.spalte() == 3)) {
        kategorientabelleschliessen();
        return;
    }
    if (zeilenwahl == 13 || zeilenwahl == 16 || zeilenwahl == 17 || zeilenwahl == 31) schaubildnummer = g.zeile();
    befehlausfuehren(hauptdienste.berufsindexklickauswerten, "Berufsindex");
}

void atztabelleereignissesetzen(Formular& f) {
    f.steuer("SSCommand2").beiKlick([](Steuerelement&) { kategorienkopfklicken(); });
    f.steuer("MSFlexGrid1").beiKlick([](Steuerelement&) { tabellengitterklicken(); });
    for (const char* name : {"SSPanel6", "Label21", "Label22"})
        f.steuer(name).beiKlick([](Steuerelement&) { kategorientabelleschliessen(); });
}

}  // namespace soldara
