#include "mainwindow/atztabelle.h"

#include "common/arbeitsstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "platform/fenster.h"

namespace soldara {
namespace {

bool altersteilzeitmodus() { return Fallkopf[22] == 2 || Fallkopf[22] == 3; }

// Grid row of category k: A to F from row 9, a to g from row 16 (row 15 heads the second group).
int gitterzeile(int kategorie) { return kategorie <= 5 ? 9 + kategorie : 10 + kategorie; }

}  // namespace

void kategorientabelleoeffnen(int kategorie) {
    befehlausfuehren(hauptdienste.kategorientabellezeigen, "Kategorientabelle der Altersteilzeit");
    if (!hauptdienste.kategorientabellezeigen) return;
    Gitter& t = blattsteuer("MSFlexGrid1").gitter();
    const int32_t weiss = grundfarbe(15);
    const int32_t grund = blattsteuer("SSPanel2").hintergrundfarbe();
    if (kategorie < 0) {
        for (int z : {9, 10, 11, 12, 13, 15, 16, 17, 18, 19})
            for (int s = 0; s <= 4; ++s) t.zellhintergrundsetzen(z, s, weiss);
    } else {
        for (int z = 9; z <= 22; ++z)
            if (z != 15) t.zellhintergrundsetzen(z, 0, weiss);
        t.zellhintergrundsetzen(gitterzeile(kategorie), 0, grundfarbe(14));
    }
    for (int s = 0; s <= 4; ++s) t.zellhintergrundsetzen(15, s, grund);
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

void atztabelleereignissesetzen(Formular& f) {
    f.steuer("SSCommand2").beiKlick([](Steuerelement&) { kategorienkopfklicken(); });
    for (const char* name : {"MSFlexGrid1", "SSPanel6", "Label21", "Label22"})
        f.steuer(name).beiKlick([](Steuerelement&) { kategorientabelleschliessen(); });
}

}  // namespace soldara
