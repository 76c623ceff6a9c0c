#include "calc/jahressumme.h"

#include "calc/dienste.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/betrag.h"
#include "common/festkomma.h"

namespace soldara {

namespace {
bool jahressummewirdgezeigt = false;
}

bool jahressummeimblatt() { return jahressummewirdgezeigt || monatsnummer == 13; }

void jahressummebilden() {
    for (int n = 7; n <= 51; ++n) {
        const size_t i = static_cast<size_t>(n);
        Eingabespalte[i] = Rechenspalte[i] = Jahressummenspalte[i] = 0;
        ergebnisspalte[i] = Festkomma{};
    }
    // Line 26 split into the health and the care surcharge: the two parts of the year are the
    // months' parts summed like line 26 itself, not December's parts beside the year's sum.
    int64_t kvzusatz = 0, pvzusatz = 0;
    for (int monat = 1; monat <= 12; ++monat) {
        monatsnummer = monat;
        dienstaufrufen(rechendienste.fallmonatladen);
        for (int n = 7; n <= 50; ++n) {
            if (n == 25) continue;
            Jahressummenspalte[static_cast<size_t>(n)] += Rechenspalte[static_cast<size_t>(n)];
        }
        kvzusatz += arbeitgeberanteile[26];
        pvzusatz += arbeitgeberanteile[27];
    }
    // A rate, not an amount: December's stands for the year.
    Jahressummenspalte[25] = Rechenspalte[25];
    Jahressummenspalte[51] = 0;
    for (int n = 7; n <= 51; ++n) Rechenspalte[static_cast<size_t>(n)] = Jahressummenspalte[static_cast<size_t>(n)];
    arbeitgeberanteile[26] = saettigenauf<int32_t>(kvzusatz);
    arbeitgeberanteile[27] = saettigenauf<int32_t>(pvzusatz);
    struct Zeigen {
        Zeigen() { jahressummewirdgezeigt = true; }
        ~Zeigen() { jahressummewirdgezeigt = false; }
        Zeigen(const Zeigen&) = delete;
        Zeigen& operator=(const Zeigen&) = delete;
    };
    {
        const Zeigen zeigen;
        dienstaufrufen(rechendienste.rechenblattanzeigen);
    }
    Fallkopf[20] = 12;
    monatsnummer = 13;
}

std::string jahresbetragtext(int64_t cent) {
    return betragtextbilden(cent).text + (cent < 0 ? "-" : cent > 0 ? "+" : "±");
}

std::string jahreszeilentext(int zeile) {
    if (zeile < 0 || zeile > 60 || (zeile >= 27 && zeile <= 32) || zeile >= 46) return {};
    // Split into its two surcharges, line 26 shows the health part in its field (the care part
    // stands beside it), a deduction signed as the other deductions are.
    if (zeile == 26 && Fallkopf[26] == 3) return jahresbetragtext(arbeitgeberanteile[26]);
    const int32_t wert = Rechenspalte[static_cast<size_t>(zeile)];
    if (zeile >= 23 && zeile <= 26) return betragtextbilden(wert).text;
    return jahresbetragtext(wert);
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
