#pragma once
// The panel pages of the yearly parameters and the tools beside them: each builder lays out its
// page on the freshly emptied panel; what the page's controls do is registered as the page's
// branches of the pool's events. `parameterseitenregistrieren` registers every builder under its
// name in the page table and every branch.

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
void stufenseitezeigen();                     // 111: steps of the case's pay group
void stufenrechnerseitezeigen();              // 273: the step calculator
void versorgungsbeginnseitezeigen();          // 230: start of the pension payments

// Operations the pages' buttons and lists run.
void dienstverhaeltnisprozenteanzeigen();
void entgeltgruppenbeschriften();
void sonderzahlungsrasterladen();
// Stores page 500 into its record; false (after a message) when a cell is no number.
bool sonderzahlungsrasterspeichern();
// Fills the grid of page 555 from the month table the calculation left in `Variantentabelle`.
void sonderzahlungsmonategitterfuellen();

// Registration of each page's branches (called by `parameterseitenregistrieren`).
void versorgungssaetzeseiteregistrieren();
void sonderzahlungsvorgabenregistrieren();
void sonderzahlungsmonateregistrieren();
void jahressonderzahlungregistrieren();
void wochenarbeitszeitregistrieren();
void dienstverhaeltnisprozenteregistrieren();
void kindergeldregistrieren();
void kirchensteuerregistrieren();
void stufenseiteregistrieren();
void stufenrechnerregistrieren();
void versorgungsbeginnregistrieren();

}  // namespace soldara
