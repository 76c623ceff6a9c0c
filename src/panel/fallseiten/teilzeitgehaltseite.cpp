// Page 35: column T of the sheet explained: beside each gross line 7 to 19 the factor it is
// prorated by and the prorated amount, level with the line on the sheet. It follows every
// recalculation of the shown month while it is open.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/betrag.h"
#include "common/satzkodierung.h"
#include "panel/fallseiten/fallseiten.h"
#include "panel/fallseitenhilfe.h"
#include "panel/seitenzweige.h"

namespace soldara {

namespace {

using namespace fallseite;

// Shows how the part-time gross of the open month comes about, as one caption and one amount box
// beside each sheet line. A single function both builds the page and refreshes it, so every run
// places and fills all elements again from the shared calculation state: the factor, the markers,
// the prorated amounts and the result column. It computes only the optional allowance derivation
// itself; the other amounts must already be calculated when it runs. Positions and heights are
// taken from the sheet's own lines, which keeps both views level.
constexpr int seite = 35;

// The pool element that serves a gross line: the sheet shows line 9 above 8 and 11 above 10.
int element(int zeile) {
    switch (zeile) {
        case 8: return 9;
        case 9: return 8;
        case 10: return 11;
        case 11: return 10;
        default: return zeile;
    }
}


// Strips only blanks at the end. The padding of the factor text stays where a caption continues
// after it.
std::string rechtsgekuerzt(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

// The result is padded to nine characters so that captions behind it start at the same character
// position. 0.5 becomes ".5", then " .5", then "0,5" plus six blanks; a factor of 1 becomes " 1"
// plus seven blanks.
std::string teilzeitfaktortext(float faktor) {
    // The language-neutral form: a blank for the sign, no zero before the point.
    char puffer[32];
    // Seven significant digits hide the noise of the float: 0.7 prints as 0.7 although its double
    // value differs slightly.
    std::snprintf(puffer, sizeof puffer, "%.7g", static_cast<double>(faktor));
    std::string zahl = puffer;
    if (zahl.rfind("0.", 0) == 0) zahl.erase(0, 1);
    std::string text = " " + zahl;
    // Position 2 skips the blank and the point; at most seven decimals follow the comma.
    if (faktor < 1) text = "0," + text.substr(2, 7);
    text.resize(9, ' ');
    return text;
}

void teilzeitgehaltseitezeigen() {
    // The function also runs as a refresher after recalculations, so it has to leave when the form
    // is not loaded.
    if (!formulargeladen("Tablett")) return;
    tablettaufblatthoehe();
    const int32_t w = breite();
    const std::string faktor = teilzeitfaktortext(teilzeitfaktor);
    beschriften(legen("zeile", 0, 150, 100, 5000, 300), "T E I L Z E I T G E H A L T", 12, true);
    // The derivation of a local allowance that the month prorated by its own rule; a refresh
    // after the rule stopped applying hides it.
    if (familienanteilregel == 1 && teilzeitmerker[1] == -1) {
        const int64_t voll = Rechenspalte[8], grund = tarifwerte[15];
        // Only the basic amount for single persons is prorated; the rest of the allowance stays
        // whole. With 900 in full, 600 basic and a factor of 0.5 the result is 900 - 600 + 300 =
        // 600.
        const int64_t anteil = rundengerade(Festkomma::ausdouble(static_cast<double>(teilzeitfaktor) * static_cast<double>(grund)));
        struct Zeile {
            std::string text;
            int64_t betrag;
        };
        // The first entry is a heading. Its 0 is never shown, because the loop creates no box for
        // k = 1.
        const Zeile ableitung[] = {{"Berechnung des Ortszuschlags nach § 29 (5) u. (6) BAT:", 0},
                                   {"Ortszuschlag bei Vollzeit", voll},
                                   {"- Grundbetrag für Ledige", -grund},
                                   {"+ " + faktor + "  Grundbetrag für Ledige", anteil},
                                   {"= Ortszuschlag bei " + faktor + "  Teilzeit", voll - grund + anteil}};
        for (int k = 1; k <= 5; ++k) {
            Steuerelement& label = legen("zeile", k, 150, 500 + 250 * k, k == 1 ? w - 300 : w - 1600 - 210, 250);
            label.schriftgroessesetzen(8.25);
            label.wortumbruchsetzen(false);
            label.beschriftungsetzen(k == 1 ? ableitung[0].text : rechtsgekuerzt(ableitung[k - 1].text));
            if (k == 1) continue;
            Steuerelement& kasten = legen("Kasten", k, w - 1600, 500 + 250 * k, 1500, 250);
            kasten.hintergrundfarbesetzen(systemfarbe_fenster);
            kasten.beschriftungsetzen(blattbetrag(ableitung[k - 1].betrag));
        }
    } else {
        for (int k = 1; k <= 5; ++k) tablett().steuer("zeile", k).sichtbarsetzen(false);
        // Starts at 2 because the heading has no amount box.
        for (int k = 2; k <= 5; ++k) tablett().steuer("Kasten", k).sichtbarsetzen(false);
    }

    const double schrift = blattzeile(7) ? blattzeile(7)->schrift().groesse : 8.25;
    // Each caption ends before its amount.
    const int32_t beschriftungsbreite = w - 1600 - 150 - 60;
    for (int zeile = 7; zeile <= 19; ++zeile) {
        const size_t i = static_cast<size_t>(zeile - 7);
        const Steuerelement* z = blattzeile(zeile);
        const std::string beschriftung = z ? trimmen(z->beschriftung()) : std::string();
        std::string text;
        // A marker of -1 means the line is prorated; any other value shows it at the full factor.
        if (teilzeitmerker[i] == -1) text = faktor + " x " + beschriftung;
        else text = (zeile == 10 || zeile == 17 ? "1,000 x " : "1,0000 ") + beschriftung;
        // Must follow the normal caption, since it replaces it; the amount box is filled as for
        // the other lines.
        if (zeile == 18 && teilzeitfaktor < 1 && Fallkopf[3] > 0 && Fallkopf[8] > 0) text = "s.Ber.   " + beschriftung;
        const int e = element(zeile);
        const int32_t oben = blattzeilenoben(zeile);
        Steuerelement& label = legen("zeile", e, 150, oben, beschriftungsbreite, blattzeile(e) ? blattzeile(e)->hoehe() : 280);
        label.schriftgroessesetzen(schrift);
        label.wortumbruchsetzen(false);
        label.beschriftungsetzen(rechtsgekuerzt(text));
        Steuerelement& kasten = legen("Kasten", e, w - 1600, oben, 1500, blattzeilenhoehe(oben, 280));
        kasten.hintergrundfarbesetzen(systemfarbe_fenster);
        kasten.vordergrundfarbesetzen(0);
        kasten.schriftgroessesetzen(schrift);
        kasten.beschriftungsetzen(blattbetrag(rundengerade(teilzeitbetraege[i])));
    }
    tablett().steuer("zeile", 20).sichtbarsetzen(false);
    tablett().steuer("Kasten", 20).sichtbarsetzen(false);
    const int32_t summeoben = blattzeilenoben(21);
    Steuerelement& summe = legen("zeile", 21, 150, summeoben, beschriftungsbreite, blattzeile(21) ? blattzeile(21)->hoehe() : 280);
    summe.schriftgroessesetzen(schrift);
    summe.beschriftungsetzen("TEILZEITGEHALT BRUTTO");
    Steuerelement& summenkasten = legen("Kasten", 21, w - 1600, summeoben, 1500, 300);
    summenkasten.hintergrundfarbesetzen(systemfarbe_fenster);
    summenkasten.beschriftungsetzen(blattbetrag(Rechenspalte[21]));
    beschriften(legen("zeile", 22, 150, blattzeilenoben(7) - 330, w - 1250, 280), "Spalte T", 10, true);
    knopf(1, "Schließen", 150, summeoben + 400, w - 200, 400);
}

void teilzeitgehaltseiteregistrieren() {
    seitenbauerregistrieren("teilzeitgehaltseitezeigen", teilzeitgehaltseitezeigen);
    // The builder doubles as the refresher, so it must stay repeatable while the page is open.
    seitenaktualisiererregistrieren(seite, teilzeitgehaltseitezeigen);
    seitenzweigregistrieren(seite, "SSCommand1", Poolereignis::klick, [](Steuerelement&, int&, int) { tablettschliessen(); });
    for (const char* feld : {"zeile", "Kasten"})
        seitenzweigregistrieren(seite, feld, Poolereignis::klick, [](Steuerelement&, int&, int) { schliessenundblattzeigen(); });
}

}  // namespace soldara
