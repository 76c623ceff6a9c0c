#pragma once
// The explanation pages of the month's deductions on the panel: the wage-tax derivation (page 6)
// and the social-insurance derivation (page 29). They compute nothing: they show the step tables
// the calculation left (`steuerzeilen`, `svzeilen`) and a few sums of their own. The deductions
// page and its annex build them out of sight (`anlagedruckmodus` 41: texts and amounts only) and
// copy their captions.

#include <string>
#include <utility>
#include <vector>

namespace soldara {

// Page 6: the 34 label texts, and unless built out of sight the geometry, colours and buttons.
void steuerableitungaufbauen();
// Page 6: the 34 amount boxes from `steuerzeilen`; an implausible earlier-employment pay (above
// 100,000.00) becomes 0 and is stored, as the tax step does.
void steuerableitungfuellen();

// Page 29: the label texts and contribution boxes (rows 20 to 24), and unless built out of sight
// the geometry and the buttons.
void svableitungaufbauen();
// Page 29: the amounts of rows 1 to 11 and 14 to 19, colours and visibility.
void svableitungfuellen();

// The pages built out of sight for the loaded month, as caption and amount text per row (tax
// rows 0 to 33, social-insurance rows 0 to 24).
std::vector<std::pair<std::string, std::string>> steuerableitungbilden();
std::vector<std::pair<std::string, std::string>> svableitungbilden();

// Registers both pages with the panel (builders, refreshers, buttons) and the deductions page's
// hooks.
void ableitungsseitenregistrieren();

}  // namespace soldara
