// The print copies the texts page 200's grid shows at this moment, so paper and screen agree; of
// its own it only adds the progression proviso's extra burden, computed afresh before printing.

#include "calculators/altersteilzeit/aufstockungsdruck.h"

#include <array>
#include <string>

#include "calc/rechenstand.h"
#include "calculators/altersteilzeit/altersteilzeit.h"
#include "calculators/altersteilzeit/atzberechnungsdruck.h"
#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"
#include "printing/druckrahmen.h"
#include "storage/einstellungen.h"

namespace soldara {

namespace {

const std::string& hauptfeld(const char* name, int n) {
    static const std::string leer;
    Steuerelement* s = formulargeladen("form1") ? formular("form1").suchen(name, n) : nullptr;
    return s ? s->text() : leer;
}

// Blanks in front and the last `breite` characters: the fixed-pitch amount columns. A text that
// fills the field alone is printed whole: cutting it would drop the millions of an amount.
std::string rechtsfeld(const std::string& text, size_t vorne, size_t breite) {
    if (zeichenanzahl(text) >= breite) return text;
    const std::string feld = std::string(vorne, ' ') + text;
    const size_t n = zeichenanzahl(feld);
    if (n <= breite) return feld;
    size_t i = 0;
    for (size_t weg = n - breite; weg > 0; --weg) utf8lesen(feld, i);
    return feld.substr(i);
}

void leerzeilen(int n) {
    for (int i = 0; i < n; ++i) drucker().zeilenende();
}

// A separator of the table: its rule and a blank line.
void tabellenregel() {
    unterstrichdrucken(8, 78);
    leerzeilen(1);
}

// Church tax of row 25 names the rate of column 3; an option past 3 leaves the bracket open.
std::string kirchensteuerlabel(const std::string& text) {
    static constexpr std::array<const char*, 4> saetze = {" 8%)", " 9%)", " ", " 0%)"};
    const int option = Fallkopf[36];
    const std::string satz = option >= 0 && option <= 3 ? saetze[static_cast<size_t>(option)] : "";
    return zeichenanfang(text, 18) + " (Sp.1 = 8%, Sp. 3 = " + satz;
}

// Grid rows 7 to 33; row 33 lies past the grid and gives only the closing rule.
void tabelledrucken(const Gitter& g) {
    Drucker& d = drucker();
    const bool zuschlag = Fallkopf[22] == 7;
    auto zelle = [&g](int r, int c) { return r < g.zeilen() && c < g.spalten() ? g.textmatrix(r, c) : std::string(); };
    for (int r = 7; r <= 33; ++r) {
        d.fettsetzen(r == 21 || r == 27 || r == 30 || r == 33);
        if (r == 20 || r == 33) {
            tabellenregel();
            continue;
        }
        if (r == 22 || r == 26 || r == 28 || r == 31) {
            if (!zuschlag) tabellenregel();
            continue;
        }
        if (r == 15 || r == 16 || r == 19) continue;
        // The 20 % supplement has no guaranteed net: its fictitious net lines are left out.
        if (trimmen(zelle(r, 2)) == "0,00" || (zuschlag && r >= 23 && r != 30)) continue;

        d.schriftnamesetzen("arial");
        std::string text = zelle(r, 1);
        if (r == 25) text = kirchensteuerlabel(text);
        if (r == 30) text += " 3)";
        d.drucken({Tab(10), text}, true);
        d.schriftnamesetzen("courier new");
        if (r < 30) d.drucken({Tab(45), rechtsfeld(trimmen(zelle(r, 2)), 7, 10) + " EURO"}, true);
        d.drucken({Tab(62), rechtsfeld(zelle(r, 3), 3, 6)}, true);
        if (r != 29) d.drucken({Tab(70), rechtsfeld(trimmen(zelle(r, 4)), 7, 10) + " EURO"}, true);
        d.zeilenende();
        if (r == 29 || r == 30) leerzeilen(1);
    }
}

Druckergebnis blattdrucken() {
    Drucker& d = drucker();
    berichtbeginnen();
    d.ausrichtungsetzen(Ausrichtung::hochformat);
    progressionberechnen();

    schriftsetzen("Arial", 8);
    leerzeilen(3);
    d.drucken({Tab(12), trimmen(briefkopf[0]), Tab(130), briefkopfdatum(true)});
    d.drucken({Tab(12), zeichenanfang(briefkopf[1], 40)});
    leerzeilen(1);
    d.schriftgroessesetzen(12);
    leerzeilen(2);
    d.fettsetzen(true);
    d.drucken({"            Berechnung des   A U F S T O C K U N G S B E T R A G S"});
    const int monat = Fallkopf[20];
    const std::string monatsname = monat >= 0 && monat <= 11 ? std::string(atzmonatsnamen[static_cast<size_t>(monat)]) + " " : "";
    d.drucken({"            für das Altersteilzeitgehalt des Monats " + monatsname + " " + std::to_string(arbeitsjahr)});
    leerzeilen(1);

    d.schriftgroessesetzen(10);
    unterstrichdrucken(9, 84);
    leerzeilen(2);
    d.schriftnamesetzen("arial");
    d.drucken({Tab(9), hauptfeld("z", 0), Tab(58), "      Fiktives", Tab(77), "Gehalts-", Tab(91), "Altersteilzeit-"});
    d.fettsetzen(false);
    d.drucken({Tab(10), hauptfeld("z", 2)}, true);
    d.fettsetzen(true);
    d.drucken({Tab(56), "Vollzeitgehalt 1)", Tab(79), "anteil", Tab(95), "gehalt 2)"});
    d.fettsetzen(false);
    for (int n : {4, 5, 6, 36}) d.drucken({Tab(10), hauptfeld("z", n)});
    if (Rechenspalte[23] > 0)
        d.drucken({Tab(10), trimmen(hauptfeld("z", 23)) + " " + hauptfeld("t", 23) + " EURO (wird nur in Sp.3 berücksichtgt)"});
    unterstrichdrucken(10, 83);
    leerzeilen(1);
    d.drucken({Tab(70), "1", Tab(88), "2", Tab(107), "3"});
    unterstrichdrucken(10, 83);
    leerzeilen(1);

    tabelledrucken(tablett().steuer("MSFlexGrid1").gitter());

    d.schriftnamesetzen("arial");
    d.fettsetzen(false);
    leerzeilen(1);
    for (const char* fussnote : {"1) Grundgehalt, Familienzuschlag, Amtszulagen, Stellenzulagen, Zuschüsse zum Grundgehalt, ",
                                 "    Bankzulage bei der Deutschen Bundesbank, Überleitungszulagen und Ausgleichszulagen.",
                                 "2) Steuerfreie Bezüge, Erschwerniszulagen und Vergütungen werden entsprechend der",
                                 "    tatsächlich geleisteten Tätigkeit gewährt und bleiben deshalb hier außer Betracht.",
                                 "3) Wegen des Progressionsvorbehalts nach § 32 b Abs. 1 des Einkommensteuergesetzes werden bei"})
        d.drucken({Tab(11), fussnote});
    d.drucken({Tab(11), "    der Einkommensteuerveranlagung voraussichtlich für diesen Monat "}, true);
    // The burden is shown to the cent and kept so, as the progression window then shows it.
    Festkomma& nachbelastung = variantenzelle(10, 26);
    nachbelastung = ganzcentrunden(nachbelastung * 100) / 100;
    schriftsetzen("courier new", 10, true);
    d.drucken({zahlformatieren(nachbelastung.alsdouble(), "##0.00")}, true);
    schriftsetzen("arial", 10);
    d.drucken({" EURO nachbelastet."});
    leerzeilen(2);
    d.schriftgroessesetzen(10);

    notizspalte = 11;
    notizpuffer = stammsatz.bemerkungabrechnung;
    notizdrucken();
    notizpuffer = schlusstext;
    notizdrucken();
    return d.dokumentbeenden();
}

}  // namespace

void aufstockungdrucken() {
    const Druckergebnis e = blattdrucken();
    if (!e.ok) meldung("Der Aufstockungsbetrag wurde nicht gedruckt.\n" + e.meldung, "Drucken", Knoepfe::ok, Symbol::ausruf);
}

void aufstockungsdruckregistrieren() {
    tablettdienste.aufstockungdrucken = aufstockungdrucken;
    tablettdienste.atzberechnungdrucken = atzberechnungdrucken;
}

}  // namespace soldara
