#include "calc/svassistentvorgabe.h"

#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"

namespace soldara {

int16_t svassistentjahreskennung(int jahr, int monatsindex) {
    if (jahr >= 2007) return 5;
    if (jahr == 2006) return monatsindex < 6 ? 3 : 4;
    if (jahr == 2005) return 2;
    if (jahr == 2004) return 1;
    return 0;
}

void svassistentvorgabeschreiben(Svstatussatz& puffer) {
    Svstatussatz s;
    s.arbeitgeber.fill("Arbeitgeber");
    // The amounts start empty: a figure of no case would be taken for the case's own. The window
    // fills in the pay of the month shown.
    s.hauptentgelt = Festkomma{};
    s.monatslohn = {Festkomma{}, Festkomma{}};
    s.monate = {12, 12};
    s.urlaubsgeld = {Festkomma{}, Festkomma{}};
    s.weihnachtsgeld = {Festkomma{}, Festkomma{}};
    s.uebertragspalte = 5;  // no result panel marked
    // Fields the assistant neither shows nor changes; its save keeps them as started here.
    s.reserve294 = {43, 7};
    s.reserve298.fill(1);
    s.reserve298[0] = 5;
    s.reserve298[1] = 5;
    s.reserve298[2] = svassistentjahreskennung(arbeitsjahr, Fallkopf[20]);
    s.reserve298[3] = 0;
    s.reserve298[4] = Fallkopf[2] == 13 ? 1 : 0;  // Sachsen
    const size_t fall = fallnummer >= 1 ? static_cast<size_t>(fallnummer - 1) : 0;
    s.fallname = fall < fallnamen.size() ? zeichenanfang(fallnamen[fall], 35) : std::string();
    puffer = s;
}

}  // namespace soldara
