#pragma once
// The panel pages of the yearly parameters: each builder lays out its page on the freshly emptied
// panel; what the page's controls do is registered as the page's branches of the pool's events.
// `parameterseitenregistrieren` registers every builder under its name in the page table and every
// branch.

#include <string>

namespace soldara {

void parameterseitenregistrieren();

void versorgungssaetzeseitezeigen();          // 9: pension levy per Land
void sonderzahlungsvorgabenseitezeigen();     // 500: civil servants' special payments per employer
void sonderzahlungsmonateseitezeigen();       // 555: a civil servant's special payment by month
void jahressonderzahlungseitezeigen();        // 117: employees' annual special-payment shares
void wochenarbeitszeitseitezeigen();          // 222: weekly working hours
void dienstverhaeltnisprozenteseitezeigen();  // 64: special-payment percentages per pay scheme
void kindergeldseitezeigen();                 // 84: child benefit
void kirchensteuerseitezeigen();              // 85: church tax per Land
void svvorgabenseitezeigen();                 // 63: the year's social-insurance values
void krankenkassenseitezeigen();              // 77: the fund list
void tarifeinsatzseitezeigen();               // 47: the use of pay tables
void sonderzahlungzeigen();                   // 118: the special-payment explanation

// Operations the pages' buttons and lists run.
void dienstverhaeltnisprozenteanzeigen();
void entgeltgruppenbeschriften();
void sonderzahlungsrasterladen();
// Stores page 500 into its record; false (after a message) when a cell is no number.
bool sonderzahlungsrasterspeichern();
// Fills the grid of page 555 from the month table the calculation left in `Variantentabelle`.
void sonderzahlungsmonategitterfuellen();
void svsaetzeanzeigen();
// Enter on cell (zeile, spalte) of page 63's grid with its text: stored and true when the value
// fits the cell's range, else a message naming the range and false.
bool svzelleuebernehmen(int zeile, int spalte, const std::string& text);
// Fills the lists of the open page 47 (the multipliers) or 65 (the supplementary pension).
void auswahllistenfuellen();

// Registration of each page's branches, and of their own builders for the last four (called by
// `parameterseitenregistrieren`).
void versorgungssaetzeseiteregistrieren();
void sonderzahlungsvorgabenregistrieren();
void sonderzahlungsmonateregistrieren();
void jahressonderzahlungregistrieren();
void wochenarbeitszeitregistrieren();
void dienstverhaeltnisprozenteregistrieren();
void kindergeldregistrieren();
void kirchensteuerregistrieren();
void svvorgabenseiteregistrieren();
void kassenlisteseiteregistrieren();
void tarifeinsatzseiteregistrieren();
void sonderzahlungerklaerungregistrieren();

}  // namespace soldara
