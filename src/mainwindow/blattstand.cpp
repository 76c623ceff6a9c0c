#include "mainwindow/blattstand.h"

#include "common/arbeitsstand.h"
#include "mainwindow/form1.h"
#include "storage/einstellungen.h"

namespace soldara {

int betragsfeldnummer = 0;
int monatsreiterwahl = 0;
int bearbeitungszeile = 0;
int editoroffen = 0;
int rechtsklickmerker = 0;
int umbenennungszeile = 0;
int neuanzeigemerker = 0;
int fallnummerwahl = 1;
int fallwechselsperre = 0;
int jahrknopf = 3;
int markierungsauswahl = 0;
int ueberleitungsstand = 0;

void blattstandzuruecksetzen() {
    betragsfeldnummer = 0;
    monatsreiterwahl = 0;
    bearbeitungszeile = 0;
    editoroffen = 0;
    rechtsklickmerker = 0;
    umbenennungszeile = 0;
    neuanzeigemerker = 0;
    fallnummerwahl = 1;
    fallwechselsperre = 0;
    jahrknopf = 3;
    markierungsauswahl = 0;
    ueberleitungsstand = 0;
}

bool realgesperrt() {
    if (einstellungssatz.realsperre != 1 || arbeitsebene != ebenereal) return false;
    realtiptext();
    return true;
}

}  // namespace soldara
