#include "calc/jahressumme.h"

#include "calc/dienste.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/betrag.h"

namespace soldara {

void jahressummebilden() {
    for (int n = 7; n <= 51; ++n) {
        const size_t i = static_cast<size_t>(n);
        Eingabespalte[i] = Rechenspalte[i] = Jahressummenspalte[i] = 0;
        ergebnisspalte[i] = Festkomma{};
    }
    for (int monat = 1; monat <= 12; ++monat) {
        monatsnummer = monat;
        dienstaufrufen(rechendienste.fallmonatladen);
        for (int n = 7; n <= 50; ++n) {
            if (n == 25) continue;
            Jahressummenspalte[static_cast<size_t>(n)] += Rechenspalte[static_cast<size_t>(n)];
        }
    }
    // A rate, not an amount: December's stands for the year.
    Jahressummenspalte[25] = Rechenspalte[25];
    Jahressummenspalte[51] = 0;
    for (int n = 7; n <= 51; ++n) Rechenspalte[static_cast<size_t>(n)] = Jahressummenspalte[static_cast<size_t>(n)];
    dienstaufrufen(rechendienste.rechenblattanzeigen);
    Fallkopf[20] = 12;
    monatsnummer = 13;
}

std::string jahreszeilentext(int zeile) {
    if (zeile < 0 || zeile > 60 || (zeile >= 27 && zeile <= 32) || zeile >= 46) return {};
    const int32_t wert = Rechenspalte[static_cast<size_t>(zeile)];
    const std::string text = betragtextbilden(wert).text;
    if (zeile >= 23 && zeile <= 26) return text;
    return text + (wert < 0 ? "-" : wert > 0 ? "+" : "±");
}

void auszahlunghinweisen() {
    if (Fallkopf[45] != 1) return;
    bool sonderregel = false;
    for (int slot = 2; slot <= 4; ++slot)
        if (sonderregelcodes[static_cast<size_t>(slot)] != "000000") sonderregel = true;
    if (!sonderregel) return;
    if (rechendienste.hinweiszeigen)
        rechendienste.hinweiszeigen(
            "Ein Betrag in den Zeilen 44 bis 46 wirkt sich auf die gesetzlichen Abzüge aus.\n"
            "In diesem Fall ist es nicht korrekt, das Nettogehalt in Zeile 47 ohne diesen Betrag anzuzeigen.",
            "Hinweis");
    Fallkopf[45] = 0;
    dienstaufrufen(rechendienste.rechenblattanzeigen);
}

}  // namespace soldara
