#pragma once
// The net-to-gross panel of the main window (`SSPanel5`): three sliders build a gross amount, the
// month is calculated without saving, the panel shows the employer's cost, and "Übernehmen"
// takes the gross into line 7 of the case.

namespace soldara {

class Formular;

void schiebereglerpanelanlegen(Formular& f);
// Opens the panel (the row icon of the payout line): the gross lines of the month are cleared in
// memory and the calculation saves nothing until the panel closes.
void nettobruttooeffnen();
// Closes without taking anything: the stored month is shown again.
void nettobruttoschliessen();
// Takes the gross the panel shows into line 7 (salaries by agreement only).
void nettobruttouebernehmen();
// Recalculates for the sliders' positions and fills the panel.
void schiebereglerrechnen();
// After a choice made while the panel is open: the panel again, computed for the gross it
// computes with in this opening (the stored month's until a slider moved).
void nettobruttoneurechnen();

}  // namespace soldara
