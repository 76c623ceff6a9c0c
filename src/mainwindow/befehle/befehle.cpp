#include "mainwindow/befehle/befehle.h"

#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/befehle/tastenmaschine.h"
#include "mainwindow/befehle/zeileniconverteiler.h"

namespace soldara {

void befehleregistrieren() {
    befehlsstandzuruecksetzen();
    hauptdienste.zeileniconauswerten = zeileniconauswerten;
    auswahlanzeige.tastenzuruecksetzen = tastenmaschinezuruecksetzen;
}

}  // namespace soldara
