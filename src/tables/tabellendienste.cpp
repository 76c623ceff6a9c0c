#include "tables/tabellendienste.h"

#include "mainwindow/hauptdienste.h"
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
}

}  // namespace soldara
