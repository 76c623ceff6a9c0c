#pragma once
// The pocket calculator of the sheet: one display line evaluated strictly from left to right, a
// history of the operations, and a transfer of the result into the amount line it was opened for.

#include <string>

namespace soldara {

class Taschenrechner {
public:
    void ziffer(int d);
    void komma();
    // Operator keys: 0 "/", 1 "+", 2 "X", 3 "-", 4 "=", 5 "+/-".
    void operatortaste(int i);
    void prozent();
    void abbrechen();  // "C": display and operands cleared, history emptied
    void zuruecksetzen();  // the state of a fresh calculator (the history stays)

    const std::string& anzeige() const { return anzeige_; }
    const std::string& verlauf() const { return verlauf_; }
    double anzeigewert() const;
    double operand1() const { return operand1_; }
    void operand1setzen(double v) { operand1_ = v; }

private:
    void zeigen(double v);
    std::string anzeige_ = "0,";
    double operand1_ = 0, operand2_ = 0;
    bool komma_ = false;
    int operationen_ = 0;
    std::string letzteeingabe_ = "NONE";
    std::string operator_ = " ";
    std::string verlauf_;
};

extern Taschenrechner taschenrechner;

// A number as the calculator shows it: at most 15 significant digits, plain, decimal comma.
std::string rechnerzahl(double v);

// Opening on the unit label of line n, the transfer into the line and closing.
void taschenrechneroeffnen(int n);
void taschenrechneruebertragen();
void taschenrechnerschliessen();
// Shows the calculator panel with its top edge under the sheet's column headings.
void taschenrechnerzeigen();

class Formular;
// Creates the calculator panel on the main window and sets its handlers.
void taschenrechneranlegen(Formular& f);

}  // namespace soldara
