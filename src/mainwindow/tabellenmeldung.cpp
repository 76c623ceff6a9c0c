#include "mainwindow/tabellenmeldung.h"

#include "calc/tarifwerte.h"
#include "platform/dialoge.h"

namespace soldara {

std::string keinetabellenmelden() {
    meldung("Derzeit sind für dieses Dienstverhältnis noch keine Tariftabellen verfügbar.", "Sorry ... ");
    return "nnn";
}

void tabellenmeldungpruefen() {
    if (tabellenmeldungfaellig()) keinetabellenmelden();
}

}  // namespace soldara
