#pragma once
// The panel pages of the supplementary pension and the civil servants' pension levy: the levy
// page (172), the cost page (201), the parameter page (65) and the statement rows the deductions
// page copies.

namespace soldara {

// Page 172: the levy for the civil servants' pensions beside the gross lines.
void versorgungsumlagezeigen();
// Page 201: the supplementary-pension cost split between employer and employee.
void atvaufwandzeigen();
// Page 65: the supplementary-pension parameters of the year.
void atvvorgabenzeigen();
// The statement rows on the panel's labels `zeile` and amount panels `Kasten` 0 to 33.
void atvzeilenbauen();
void atvkastenfuellen();

// Registers the builders and the pages' branches with the panel.
void atvseitenregistrieren();

}  // namespace soldara
