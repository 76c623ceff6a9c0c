#pragma once
// Page 179: a vested amount carried over from BAT (the individual end-step increase or the
// pay-group allowance) raised by every dated pay rise of the case's agreement, West or East, the
// row in force in the month marked; its transfer into sheet line 9 or 14 is the panel's.

#include <optional>
#include <string>
#include <vector>

namespace soldara {

// A row of a pay-rise table: the date from which it applies ("TT.MM.JJJJ") and its factor.
struct Anpassungsstufe {
    std::string datum;
    double faktor;
};

// The twelve rows of the table of pay scheme `schema` in the West or East view, by the grade
// index; rows past the table's end have no date and the factor 0. A scheme without a table, or an
// East grade the table does not name, gives no dated row at all.
std::vector<Anpassungsstufe> besitzstandstabelle(int schema, bool ost, int gruppe);

// The chain from start row `start`: each later row the previous amount times its factor, in
// floating point and unrounded; earlier rows 0.
std::vector<double> besitzstandskette(double basis, const std::vector<double>& faktoren, int start);

// The last row whose date lies in the month (index 0 to 11) of `jahr` or before it.
std::optional<int> besitzstandgueltigezeile(const std::vector<std::string>& daten, int jahr, int monatsindex);

void besitzstandsblattzeigen();
void besitzstandsketteberechnen();

// Registers the page's builder, its chain and the button to the master data.
void besitzstandsblattregistrieren();

}  // namespace soldara
