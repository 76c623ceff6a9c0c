#include "mainwindow/befehle.h"

#include "mainwindow/auswahlstand.h"
#include "mainwindow/befehlsstand.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/tastenmaschine.h"
#include "mainwindow/zeileniconverteiler.h"

namespace soldara {

void befehleregistrieren() {
    befehlsstandzuruecksetzen();
    hauptdienste.zeileniconauswerten = zeileniconauswerten;
    auswahlanzeige.tastenzuruecksetzen = tastenmaschinezuruecksetzen;
}

}  // namespace soldara
