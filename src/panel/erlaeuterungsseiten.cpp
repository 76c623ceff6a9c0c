// The buttons of the explanation pages of the calculation: the tax derivation (page 6) and the
// social-insurance derivation (page 29). Their builders and annex prints belong to the annexes and
// reach the panel through `tablettdienste`.

#include "panel/erlaeuterungsseiten.h"

#include "panel/seitengitter.h"
#include "panel/seitenzweige.h"
#include "panel/tablettdienste.h"

namespace soldara {

void erlaeuterungsseitenregistrieren() {
    // A click anywhere on the derivation takes it away and shows the sheet again.
    for (int seite : {6, 29})
        for (const char* feld : {"Kasten", "zeile"})
            feldzweig(seite, feld, Poolereignis::klick, [](Steuerelement&) { seiteschliessenblattzeigen(); });
    klickzweig(6, "SSCommand1", [] { tablettdienstausfuehren(tablettdienste.steueranlagedrucken); });
    klickzweig(6, "SSCommand2", seiteschliessenblattzeigen);
    klickzweig(29, "SSCommand1", [] { tablettdienstausfuehren(tablettdienste.sozialversicherungsanlagedrucken); });
    klickzweig(29, "SSCommand2", seiteschliessenblattzeigen);
    klickzweig(29, "SSCommand3", [] { verweisoeffnen("111", "20420"); });
}

}  // namespace soldara
