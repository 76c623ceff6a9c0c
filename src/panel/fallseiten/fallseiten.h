#pragma once
// The panel's case and service pages: a case's master data and family allowance, the employer's
// print data, the user areas, the web links and the support contact, the case search, the
// employer's annual tax adjustment, the part-time pay of a month, the pay factors, the cost
// reimbursement, the defaults for new cases, the deletion of single cases, the steps of the case's
// pay group with the step calculator, and the start of the pension payments.
// Each page registers its builder under the name the page table gives it and its branches of the
// pool's events; `fallseitenregistrieren` does it for all of them.

#include <string>
#include <vector>

namespace soldara {

// Registers every page of this group (builders, refreshers, branches) and the marginal-job
// assistant's window `SV`; called by the program's one registration function.
void fallseitenregistrieren();

// --- Master data (page 23) ---------------------------------------------------------------------
void stammdatenseitezeigen();
// Takes the page's controls into the master record of the current case and writes it.
void stammdatenspeichern();

// --- Case search (page 22) ---------------------------------------------------------------------
void fallsucheseitezeigen();
// Numbers of the cases 1 to `fallanzahl` - 1 whose name contains `suchbegriff` (letters compared
// without regard to case); at most `hoechstens`.
std::vector<int> faellesuchen(const std::string& suchbegriff, size_t hoechstens);

// --- Deleting single cases (page 210) ----------------------------------------------------------
void fallloeschenseitezeigen();

// --- User areas (pages 207 to 209) ---------------------------------------------------------------
void benutzerseitezeigen();

// --- Employer and print data (page 62) -----------------------------------------------------------
void druckangabenseitezeigen();

// --- Family allowance (page 108) -------------------------------------------------------------------
void familienzuschlagseitezeigen();

// --- Web links and support (pages 82 and 72) ------------------------------------------------------
void linkseitezeigen();
void hotlineseitezeigen();

// --- Annual tax adjustment (page 130) --------------------------------------------------------------
void jahresausgleichseitezeigen();

// --- Part-time pay (page 35) --------------------------------------------------------------------------
void teilzeitgehaltseitezeigen();
// The 9-character factor text of the part-time factor ("0,75     ", " 1.25    ").
std::string teilzeitfaktortext(float faktor);

// --- Pay factors, cost reimbursement, new-case defaults (pages 147, 66, 61) -------------------------
void gehaltsfaktorenseitezeigen();
void verwaltungskostenseitezeigen();
void voreinstellungseitezeigen();

// --- Steps of the pay group, the step calculator, the start of the pension (pages 111, 273, 230) ---
void stufenseitezeigen();
void stufenrechnerseitezeigen();
void versorgungsbeginnseitezeigen();

// Registration of each page (called by `fallseitenregistrieren`).
void stammdatenseiteregistrieren();
void fallsucheregistrieren();
void fallloeschseiteregistrieren();
void benutzerseiteregistrieren();
void jahresausgleichseiteregistrieren();
void teilzeitgehaltseiteregistrieren();
void druckangabenseiteregistrieren();
void familienzuschlagseiteregistrieren();
void linkseitenregistrieren();
void gehaltsfaktorenseiteregistrieren();
void verwaltungskostenseiteregistrieren();
void voreinstellungseiteregistrieren();
void stufenseiteregistrieren();
void stufenrechnerregistrieren();
void versorgungsbeginnregistrieren();

}  // namespace soldara
