#pragma once
// The prints of the year views, read from the grid on screen: the pay and cost view, the employee
// and employer views (both middle parts), the check of the settings, and the letterhead before
// them. The caller begins the report and ends the job once.

#include <functional>
#include <string>

namespace soldara {

class Gitter;

// Letterhead line 1 with the date at its right, then line 2 left open for the view's title.
void uebersichtsbriefkopfdrucken();
void monatsgehaeltersichtdrucken(const Gitter& g, const std::string& fallname, bool akkumuliert);
// `mittelteil(teila)` puts part A or B into grid rows 17 to 24 before they are printed.
void jahressichtdrucken(const Gitter& g, const std::string& titel, int ansicht, const std::function<void(bool)>& mittelteil);
void einstellungskontrolledrucken(const Gitter& g, const std::string& titel);

}  // namespace soldara
