#include "tables/tabellendienste.h"

#include "tables/bausteinfenster.h"
#include "tables/tarifeditor.h"
#include "tables/textedit.h"

namespace soldara {

void tabellenregistrieren() {
    tarifeditoranmelden();
    texteditanmelden();
    bausteinfensteranmelden();
}

}  // namespace soldara
