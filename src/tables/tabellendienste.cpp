#include "tables/tabellendienste.h"

#include "mainwindow/hauptdienste.h"
#include "platform/ereignisbeginn.h"
#include "storage/tarifstand.h"
#include "tables/batkr.h"
#include "tables/bausteinfenster.h"
#include "tables/berufsindex.h"
#include "tables/tarifeditor.h"
#include "tables/textedit.h"

namespace soldara {

void tabellenregistrieren() {
    tarifeditoranmelden();
    texteditanmelden();
    bausteinfensteranmelden();
    batkranmelden();
    hauptdienste.berufsindexzeigen = berufsindexzeigen;
    hauptdienste.berufsindexklickauswerten = berufsindexklickauswerten;
    // The pay tables are shared with the programs of other user areas: a change by one of them is
    // taken in at the next event, before its handler reads or saves a table.
    ereignisbeginnhook = [] {
        if (tarifaenderungaufnehmen()) tarifeditorerneuern();
    };
}

}  // namespace soldara
