#include "panel/seitenverteiler.h"

#include <string>

#include "calc/dienste.h"
#include "common/arbeitsstand.h"
#include "mainwindow/hauptdienste.h"
#include "panel/eigeneseiten.h"
#include "panel/tablett.h"
#include "platform/fenster.h"
#include "storage/fallbestand.h"
#include "storage/speicherdienste.h"

namespace soldara {

void tablettregistrieren() {
    hauptdienste.tablettseitezeigen = [](int seite) {
        seitencode = seite;
        tablettseitezeigen();
    };
    hauptdienste.druckangabenseitezeigen = [] {
        seitencode = 62;
        tablettseitezeigen();
    };
    rechendienste.tablettseiteaktualisieren = tablettseiteaktualisieren;
    speicherdienste.benutzerseitezeigen = [] {
        seitencode = 207;
        tablettseitezeigen();
    };
    // The sort shows its progress on the button that started it, drawn at once because the sort
    // holds the event until it ends.
    sortierfortschritt = [](const std::string& text) {
        if (!formulargeladen("Tablett")) return;
        tablett().steuer("SSCommand6").beschriftungsetzen(text);
        jetztzeichnen();
    };
    eigeneseitenregistrieren();
}

}  // namespace soldara
