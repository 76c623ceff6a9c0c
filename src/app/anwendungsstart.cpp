// Placeholder start: a small window until the start-up window of the storage module exists.

#include "app/anwendungsstart.h"

#include "platform/fenster.h"

namespace soldara {

void anwendungstarten() {
    formularanmelden("Startfenster", [](Formular& f) {
        f.beschriftungsetzen(anwendungstitel);
        f.rahmenstilsetzen(3);
        f.lagesetzen(3000, 2000, 5400, 2400);
        auto& titel = f.anlegen(Steuerart::beschriftung, "Label1");
        titel.lagesetzen(240, 240, 4800, 600);
        titel.beschriftungsetzen("Soldara – Gehaltsrechner für den öffentlichen Dienst");
        titel.fettsetzen(true);
        titel.schriftgroessesetzen(10);
        titel.wortumbruchsetzen(true);
        titel.transparentsetzen(true);
        auto& ende = f.anlegen(Steuerart::knopf, "Beenden");
        ende.lagesetzen(3600, 1080, 1335, 420);
        ende.beschriftungsetzen("Beenden");
        ende.beiKlick([](Steuerelement& s) { s.formular().entladen(); });
    });
    formular("Startfenster").zeigen();
}

}  // namespace soldara
