#include "mainwindow/taschenrechner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/arbeitsstand.h"
#include "mainwindow/betragseingabe.h"
#include "mainwindow/blattereignisse.h"
#include "mainwindow/blattstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/rechenblatt.h"
#include "platform/dialoge.h"
#include "platform/eingaberegeln.h"
#include "platform/fenster.h"

namespace soldara {

Taschenrechner taschenrechner;

std::string rechnerzahl(double v) {
    if (v == 0) v = 0;  // no "-0"
    if (!std::isfinite(v)) return v != v ? "0" : (v < 0 ? "-Überlauf" : "Überlauf");
    // Fifteen significant digits, the last rounded, as plain decimal text: a double carries no
    // more that are sure, and the seventeen of its shortest text show the binary rest
    // (1,1 + 2,2 = 3,3000000000000003). The digits come from the exponent form, so that very
    // large and very small results are written out as well, never as "e+20".
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.14e", v);
    const std::string roh = puffer;
    const size_t e = roh.find('e');
    const bool negativ = roh[0] == '-';
    std::string ziffern;
    for (size_t i = negativ ? 1 : 0; i < e; ++i)
        if (roh[i] != '.') ziffern += roh[i];
    const int exponent = std::atoi(roh.c_str() + e + 1);
    while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();
    std::string text;
    if (exponent < 0) {
        text = "0," + std::string(static_cast<size_t>(-exponent - 1), '0') + ziffern;
    } else {
        const auto ganz = static_cast<size_t>(exponent) + 1;
        if (ziffern.size() <= ganz) text = ziffern + std::string(ganz - ziffern.size(), '0');
        else text = ziffern.substr(0, ganz) + "," + ziffern.substr(ganz);
    }
    return negativ ? "-" + text : text;
}

double Taschenrechner::anzeigewert() const {
    // German notation: thousands points are left out, the decimal comma becomes the point.
    std::string t;
    for (char c : anzeige_)
        if (c == ',') t += '.';
        else if (c != '.') t += c;
    return std::strtod(t.c_str(), nullptr);
}

void Taschenrechner::zeigen(double v) { anzeige_ = rechnerzahl(v); }

void Taschenrechner::ziffer(int d) {
    if (letzteeingabe_ != "NUMS") {
        anzeige_ = ",";
        komma_ = false;
    }
    char z = static_cast<char>('0' + d);
    if (komma_) {
        anzeige_ += z;
    } else {
        size_t k = anzeige_.find(',');
        if (k == std::string::npos) k = anzeige_.size();
        anzeige_.insert(k, 1, z);
    }
    if (letzteeingabe_ == "NEG") anzeige_ = "-" + anzeige_;
    letzteeingabe_ = "NUMS";
}

void Taschenrechner::komma() {
    if (letzteeingabe_ == "NEG")
        anzeige_ = "-0,";
    else if (letzteeingabe_ != "NUMS")
        anzeige_ = "0,";
    komma_ = true;
    letzteeingabe_ = "NUMS";
}

void Taschenrechner::operatortaste(int i) {
    static constexpr const char* zeichen[6] = {"/", "+", "X", "-", "=", "+/-"};
    if (i < 0 || i > 5) return;
    const std::string c = zeichen[i];
    if (i == 5) {
        operator_ = "+/-";
        letzteeingabe_ = "NUMS";
    }
    if (letzteeingabe_ == "NUMS") ++operationen_;
    if (operationen_ == 0) {
        if (c == "-" && letzteeingabe_ != "NEG") {
            anzeige_ = "-" + anzeige_;
            letzteeingabe_ = "NEG";
        }
    } else if (operationen_ == 1) {
        operand1_ = anzeigewert();
        if (c == "-" && letzteeingabe_ != "NUMS" && operator_ != "=") {
            anzeige_ = "-";
            letzteeingabe_ = "NEG";
        }
    } else if (operationen_ == 2) {
        operand2_ = anzeigewert();
        const std::string s1 = rechnerzahl(operand1_), s2 = rechnerzahl(operand2_);
        std::string symbol;
        bool zeile = true;
        if (operator_ == "+") {
            operand1_ += operand2_;
            symbol = " + ";
        } else if (operator_ == "-") {
            operand1_ -= operand2_;
            symbol = " - ";
        } else if (operator_ == "X") {
            operand1_ = operand2_ * operand1_;
            symbol = " x ";
        } else if (operator_ == "/") {
            if (operand2_ == 0)
                meldung("Division durch Null ist nicht möglich", "Rechner", Knoepfe::ok, Symbol::ausruf);
            else
                operand1_ /= operand2_;
            symbol = " / ";
        } else if (operator_ == "=") {
            operand1_ = operand2_;
            zeile = false;
        } else if (operator_ == "%") {
            verlauf_ += "\n" + s2 + " = " + s1;
            operand1_ = operand2_ * operand1_;
            symbol = " / 100 ";
        } else if (operator_ == "+/-") {
            operand2_ = -operand2_;
            operand1_ = operand2_;
            // The sign change acts on the number just typed, not on the running result.
            verlauf_ += "\n" + s2 + " x -1 = " + rechnerzahl(operand1_);
            zeile = false;
        } else {
            zeile = false;
        }
        if (zeile) verlauf_ += "\n" + s1 + symbol + s2 + " = " + rechnerzahl(operand1_);
        zeigen(operand1_);
        operationen_ = 1;
    }
    if (letzteeingabe_ != "NEG") {
        letzteeingabe_ = "OPS";
        operator_ = c;
    }
}

void Taschenrechner::prozent() {
    double v = anzeigewert();
    verlauf_ += "\n" + rechnerzahl(v) + " / 100 = " + rechnerzahl(v / 100);
    zeigen(v / 100);
    letzteeingabe_ = "Ops";
    operator_ = "%";
    komma_ = true;
    ++operationen_;
}

void Taschenrechner::abbrechen() {
    anzeige_ = "0,";
    operand1_ = operand2_ = 0;
    verlauf_.clear();
}

void Taschenrechner::zuruecksetzen() {
    anzeige_ = "0,";
    operand1_ = operand2_ = 0;
    komma_ = false;
    operationen_ = 0;
    letzteeingabe_ = "NONE";
    operator_ = " ";
}

// ---------------------------------------------------------------- on the main window

namespace {

// The code the toolbar's calculator button leaves in `befehlscode`: the transfer goes into the
// memo field, not into a sheet line.
constexpr int memofeldcode = 50;

void anzeigen() { blattsteuer("Readout").beschriftungsetzen(taschenrechner.anzeige()); }

bool gelb(int n) { return blattsteuer("dem", n).hintergrundfarbe() == grundfarbe(14); }

}  // namespace

void taschenrechneroeffnen(int n) {
    if (n == 25 && Fallkopf[25] < 5) {
        seitencode = 9;
        befehlausfuehren(hauptdienste.tablettseitezeigen, "Umlage- und Versorgungssätze des Jahres", 9);
        return;
    }
    if (realgesperrt()) return;
    if (formulargeladen("Sonderregelungen")) formular("Sonderregelungen").entladen();
    if (n == 50) return;
    Steuerelement& panel = blattsteuer("Calculator");
    if (gelb(n) && panel.sichtbar()) {
        taschenrechner.zuruecksetzen();
        anzeigen();
        return;
    }
    auswahlboxschliessen();
    if (Fallkopf[20] == 12 && n != 20) return;
    if (!betragsfeldeditierbar(n)) {
        panel.sichtbarsetzen(false);
        return;
    }
    betragsfeldnummer = n;
    befehlscode = n;
    taschenrechnerzeigen();
    std::string ziel;
    if (n <= 1) ziel = "22";
    else if (n <= 3) ziel = "23";
    else if (n == 4) ziel = "25";
    else if (n == 46) ziel = "H";
    else ziel = betragsnummertext(n);
    blattsteuer("Calcübertrag").beschriftungsetzen("Übertrag in Zeile " + ziel);
    blattsteuer("dem", n).hintergrundfarbesetzen(grundfarbe(14));
    anzeigen();
}

// The panel's fixed place cut through the column headings of lines 7 to 19 once the sheet had
// been fitted to the window, and their letters peeked out over the display: it goes under the
// headings, wherever the fitting has put them.
void taschenrechnerzeigen() {
    Steuerelement& panel = blattsteuer("Calculator");
    Formular& f = panel.formular();
    if (f.gibt("Label6")) {
        const Steuerelement& kopf = f.steuer("Label6");
        int32_t unten = kopf.oben() + kopf.hoehe();
        for (const Steuerelement* b = kopf.behaelter(); b; b = b->behaelter()) unten += b->oben();
        panel.obensetzen(unten);
    }
    panel.sichtbarsetzen(true);
}

void taschenrechneruebertragen() {
    const int n = befehlscode;
    const std::string text = taschenrechner.anzeige() == "," ? "0" : taschenrechner.anzeige();
    const double wert = taschenrechner.anzeigewert();
    auto zahl = zahleingabelesen(text);
    taschenrechner.zuruecksetzen();
    blattsteuer("Calculator").sichtbarsetzen(false);
    anzeigen();
    if (n == memofeldcode) {
        // Opened from the toolbar: the result is a note for the user, no amount of the case.
        befehlscode = 0;
        blattsteuer("mencalc").wertsetzen(wert);
        return;
    }
    if (n < 0 || n > 60) return;
    if (!zahl || !skaliert(*zahl, n <= 3 ? 100000 : 100)) {
        meldung("Das Ergebnis des Rechners passt nicht in diese Zeile. Es wurde nicht übernommen.", "Rechner", Knoepfe::ok,
                Symbol::ausruf);
        for (int k = 0; k <= 47; ++k) betragsfeldeinstellen(k);
        return;
    }
    // The result takes the road of a typed amount, so that every rule of the line applies to it
    // (the limits of hours and percentages, the line's own conversions, the refusals).
    blattsteuer("t", n).textsetzen(text);
    betragannehmen(n, Eingabeweg::taste);
}

void taschenrechnerschliessen() {
    taschenrechner.zuruecksetzen();
    blattsteuer("Calculator").sichtbarsetzen(false);
    anzeigen();
    for (int n = 0; n <= 47; ++n) betragsfeldeinstellen(n);
}

void taschenrechneranlegen(Formular& f) {
    Steuerelement& panel = f.anlegen(Steuerart::tafel, "Calculator");
    panel.lagesetzen(3000, 2400, 2280, 2700);
    panel.sichtbarsetzen(false);
    auto knopf = [&](const char* name, int index, const char* text, int spalte, int zeile) -> Steuerelement& {
        Steuerelement& k = f.anlegen(Steuerart::knopf, name, index);
        k.behaeltersetzen(&panel);
        k.lagesetzen(60 + spalte * 540, 480 + zeile * 360, 510, 330);
        k.beschriftungsetzen(text);
        return k;
    };
    Steuerelement& readout = f.anlegen(Steuerart::beschriftung, "Readout");
    readout.behaeltersetzen(&panel);
    readout.lagesetzen(60, 60, 2160, 360);
    readout.ausrichtungsetzen(1);
    readout.hintergrundfarbesetzen(grundfarbe(15));
    readout.beschriftungsetzen("0,");
    readout.beiMauseintritt([](Steuerelement& r) { r.mauszeigersetzen(Mauszeiger::kreuz); });
    constexpr int lage[10][2] = {{0, 3}, {0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}, {2, 0}};
    for (int d = 0; d <= 9; ++d) knopf("Number", d, std::to_string(d).c_str(), lage[d][0], lage[d][1]);
    constexpr const char* operatoren[6] = {"/", "+", "X", "-", "=", "+/-"};
    constexpr int oplage[6][2] = {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}};
    for (int i = 0; i <= 5; ++i) knopf("Operator", i, operatoren[i], oplage[i][0], oplage[i][1]);
    knopf("Decimal", -1, ",", 1, 4);
    knopf("Percent", -1, "%", 2, 4);
    knopf("Cancel", -1, "C", 0, 4);
    knopf("AusEin", -1, "Verlauf", 3, 4);
    Steuerelement& ueb = knopf("Calcübertrag", -1, "Übertrag", 0, 5);
    ueb.breitesetzen(1590);
    knopf("Calcend", -1, "Ende", 3, 5);

    f.feld("Number").beiKlick([](Steuerelement& s) {
        taschenrechner.ziffer(s.index());
        anzeigen();
    });
    f.feld("Operator").beiKlick([](Steuerelement& s) {
        taschenrechner.operatortaste(s.index());
        anzeigen();
    });
    f.steuer("Decimal").beiKlick([](Steuerelement&) {
        taschenrechner.komma();
        anzeigen();
    });
    f.steuer("Percent").beiKlick([](Steuerelement&) {
        taschenrechner.prozent();
        anzeigen();
    });
    f.steuer("Cancel").beiKlick([](Steuerelement&) {
        taschenrechner.abbrechen();
        anzeigen();
    });
    f.steuer("AusEin").beiKlick([](Steuerelement&) { meldung(taschenrechner.verlauf(), "Verlauf"); });
    f.steuer("Calcübertrag").beiKlick([](Steuerelement&) { taschenrechneruebertragen(); });
    f.steuer("Calcend").beiKlick([](Steuerelement&) { taschenrechnerschliessen(); });
    f.feld("dem").beiKlick([](Steuerelement& s) { taschenrechneroeffnen(s.index()); });
}

}  // namespace soldara
