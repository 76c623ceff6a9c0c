// Page 147: each gross line 7 to 19 from its amount after the part-time factor to the amount due
// in the month, with the factor between them, level with the line on the sheet. It shows what
// the last calculation of the month left.

#include <string>

#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/betrag.h"
#include "panel/fallseiten/fallseiten.h"
#include "panel/fallseitenhilfe.h"
#include "panel/seitenzweige.h"

namespace soldara {

namespace {

using namespace fallseite;

constexpr int seite = 147;


struct Kopf {
    const char* links;
    const char* rechts;
};

Kopf kopfzeilen(int art) {
    switch (art) {
        case 0: return {"Teilzeitgehalt    lt.Sp. B", "Bruchteilgehalt"};
        case 1:
        case 4: return {"Ruhegehalt voll   lt.Sp. B", "gekürztes Gehalt"};
        case 2:
        case 3: return {"Normales Gehalt   lt.Sp. A", "Altersteilzeitgehalt"};
        default: return {"", ""};
    }
}

std::string faktorbeschriftung(int art, int merker, const std::string& faktor) {
    switch (art) {
        case 0:
        case 1:
        case 4: return merker == 1 ? "  x  " + faktor : "  x  1,0000 ";
        case 2: return merker >= 5 ? "   x  1,0000 " : "  x   0,5000 ";
        case 3: return merker >= 5 ? "   x  0,0000 " : "  x   0,5000 ";
        default: return "";
    }
}

void kastenlegen(int index, int32_t links, int32_t oben, int64_t cent) {
    Steuerelement& k = legen("Kasten", index, links, oben, 1500, blattzeilenhoehe(oben, 250));
    k.hintergrundfarbesetzen(systemfarbe_fenster);
    k.vordergrundfarbesetzen(0);
    // In the sheet's row font: the box is no higher than the row.
    if (const Steuerelement* z = blattzeile(7)) k.schriftgroessesetzen(z->schrift().groesse);
    k.beschriftungsetzen(blattbetrag(cent));
}

}  // namespace

void gehaltsfaktorenseitezeigen() {
    tablettaufblatthoehe();
    const int art = Fallkopf[22];
    const Kopf kopf = kopfzeilen(art);
    // The headings stand above line 8's boxes.
    const int32_t kopfoben = blattzeilenoben(7) - 450;
    beschriften(legen("zeile", 0, 100, kopfoben, 2600, 300), kopf.links, 10, true);
    beschriften(legen("zeile", 1, 3000, kopfoben, breite() - 3100, 300), kopf.rechts, 10, true);
    // The day factor as the page writes it: "0," and its decimals below 1.
    std::string faktor = teilzeitfaktortext(tagefaktor);
    const double schrift = blattzeile(7) ? blattzeile(7)->schrift().groesse : 8.25;
    for (int zeile = 7; zeile <= 19; ++zeile) {
        const size_t i = static_cast<size_t>(zeile - 7);
        const int32_t oben = blattzeilenoben(zeile);
        std::string text = faktorbeschriftung(art, atzmerker[i], faktor);
        if (zeile == 8 && tagefaktor < 1 && Fallkopf[8] > 0 && Fallkopf[3] > 0) text = "bes.Ber.";
        // As wide as the room between the two boxes: a day factor "0,516129" was cut to "0,5".
        Steuerelement& label = legen("zeile", zeile, 1650, oben, 3000 - 1650 - 30, blattzeile(zeile) ? blattzeile(zeile)->hoehe() : 250);
        label.schriftgroessesetzen(schrift);
        label.wortumbruchsetzen(false);
        label.beschriftungsetzen(text);
        kastenlegen(zeile - 6, 100, oben, rundengerade(teilzeitbetraege[i]));
        const bool ergebnis8 = zeile == 8 && (art == 2 || art == 3);
        kastenlegen(zeile + 7, 3000, oben, ergebnis8 ? rundengerade(ergebnisspalte[8]) : rundengerade(monatsbetraege[i]));
    }
    kastenlegen(27, 100, blattzeilenoben(21), Rechenspalte[21]);
    kastenlegen(28, 3000, blattzeilenoben(22), Rechenspalte[22]);
    knopf(1, "Schließen", 100, blattzeilenoben(22) + 300, 1500, 400).fettsetzen(true);
}

void gehaltsfaktorenseiteregistrieren() {
    seitenbauerregistrieren("gehaltsfaktorenseitezeigen", gehaltsfaktorenseitezeigen);
    seitenzweigregistrieren(seite, "SSCommand1", Poolereignis::klick, [](Steuerelement&, int&, int) { tablettschliessen(); });
}

}  // namespace soldara
