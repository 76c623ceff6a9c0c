// Page 77: the health-insurance funds at list positions 19 to 35, which the contribution
// statements can be printed for. The names are shown read-only: they come from the text
// catalogue, and the page stores nothing.

#include <string>

#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "panel/parameterseiten/parameterseiten.h"
#include "panel/fallseitenhilfe.h"
#include "panel/seitenzweige.h"

namespace soldara {

namespace {

using namespace fallseite;

constexpr int seite = 77;
constexpr int kassenzeile = 46;  // the sheet row that chooses the case's fund

}  // namespace

void krankenkassenseitezeigen() {
    beschriften(legen("zeile", 1, 100, 400, 4500, 400), "K R A N K E N K A S S E N", 15, true);
    constexpr const char* erklaerung[] = {"Unter Menüpunkt \"Drucken\" können Beitragsnachweise",
                                          "für einzelne Krankenkassen erstellt werden. Wenn von",
                                          "dieser Möglichkeit Gebrauch gemacht werden soll, ",
                                          "ist für jeden Bediensteten anzugeben, an welche",
                                          "Kasse die Sozialversicherungsbeiträge abgeführt",
                                          "werden. Im folgenden können Sie die Krankenkassen",
                                          "auf den Listenpositionen 19 bis 35 Ihren Bedürfnissen",
                                          "anpassen."};
    // Index 1 holds the heading, so the eight lines take indexes 2 to 9 and k - 2 runs exactly
    // over the array. A line added to or taken from the text needs the upper bound changed with
    // it. The tops go from 1000 to 2750.
    for (int k = 2; k <= 9; ++k) beschriften(legen("zeile", k, 200, 500 + 250 * k, 5200, 250), erklaerung[k - 2]);
    for (int p = 19; p <= 35; ++p) {
        // Position 19 lies at 3250, just below the explanation. Position 35 lies at 7250 and ends
        // at 7500, which keeps it clear of the button at 7650.
        const int32_t oben = 250 * p - 1500;
        Steuerelement& nummer = legen("Kasten", p - 19, 200, oben, 300, 250);
        nummer.beschriftungsetzen(std::to_string(p));
        nummer.hintergrundfarbesetzen(Farbtabelle[15]);
        Steuerelement& name = legen("Text", p - 19, 600, oben, 3500, 250);
        name.hintergrundfarbesetzen(rgbfarbe(255, 255, 255));
        // Positions count from 1 and catalogue entries from 0: position 19 reads entry 18,
        // position 35 entry 34.
        name.textsetzen(auswahleintrag(kassenzeile, p - 1));
        name.gesperrtsetzen(true);
    }
    knopf(1, "Schließen", 200, 7650, 2000, 400).hintergrundfarbesetzen(Farbtabelle[15]);
}

void kassenlisteseiteregistrieren() {
    seitenbauerregistrieren("krankenkassenseitezeigen", krankenkassenseitezeigen);
    // The branch is keyed by page number as well as control name, because the same SSCommand1
    // serves other pages with other actions; on page 84 it sets the default values.
    seitenzweigregistrieren(seite, "SSCommand1", Poolereignis::klick, [](Steuerelement&, int&, int) { tablettschliessen(); });
}

}  // namespace soldara
