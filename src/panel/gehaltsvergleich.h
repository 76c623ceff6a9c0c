#pragma once
// Page 300: two stored months of the current case side by side, each chosen by year, working level
// and month, with the differences. The sides are read from their month files without touching the
// working year, level, month or open files: a save from the main window meanwhile goes where it
// always goes.

#include <optional>
#include <string>

namespace soldara {

// The short grade and step labels of a month (pay-scheme code, grade or step index); nothing for a
// code or index outside the tables.
std::optional<std::string> gruppenbezeichnung(int schema, int gruppe);
std::optional<std::string> stufenbezeichnung(int schema, int stufe);
// The short name of a pay scheme, and the tax-class and health-insurance labels of the right part.
std::optional<std::string> schemabezeichnung(int schema);
std::optional<std::string> steuerklassenbezeichnung(int wert);
std::optional<std::string> kvsatzbezeichnung(int code);

// The compared value behind a grid cell (cents for amounts, ratios for factors): the print leaves
// out the rows that are 0 on both sides.
double vergleichswert(int zeile, int spalte);

void gehaltsvergleichzeigen();
void gehaltsvergleichregistrieren();

}  // namespace soldara
