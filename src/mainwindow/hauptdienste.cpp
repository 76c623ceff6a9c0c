#include "mainwindow/hauptdienste.h"

#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "platform/fenster.h"

namespace soldara {

Hauptdienste hauptdienste;

bool fensteroeffnen(const char* name) {
    if (!formularangemeldet(name)) {
        entschuldigung();
        return false;
    }
    formular(name).zeigen(Anzeigeart::nichtmodal, &form1());
    return true;
}

void linkoeffnen(const std::string& linkcode, int nummer, const std::string& pfad) {
    linknummer = nummer;
    zwischentext = pfad;
    befehlausfuehren(hauptdienste.internetseiteoeffnen, "Internetseite", linkcode, pfad);
}

}  // namespace soldara
