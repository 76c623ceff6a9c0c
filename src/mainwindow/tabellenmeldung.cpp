#include "mainwindow/tabellenmeldung.h"

#include "calc/tarifwerte.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"

namespace soldara {

std::string keinetabellenmelden() {
    meldung("Derzeit sind für dieses Dienstverhältnis noch keine Tariftabellen verfügbar.", "Hinweis");
    return "nnn";
}

void tabellenmeldungpruefen() {
    // While the window's redraw is held (a choice still being applied) the sheet does not show the
    // month yet; the holder asks again when it lets go.
    if (Neuzeichnensperre::aktiv()) return;
    if (tabellenmeldungfaellig()) keinetabellenmelden();
}

}  // namespace soldara
