#pragma once
// The panel's case and service pages: a case's master data and family allowance, the year's
// social-insurance values, the employer's print data, the user areas, the web links and the
// support contact, the case search, the employer's annual tax adjustment, the part-time pay of a
// month, the fund list, the use of pay tables, the pay factors, the cost reimbursement, the
// defaults for new cases, the deletion of single cases and the special-payment explanation.
// Each page registers its builder under the name the page table gives it and its branches of the
// pool's events; `fallseitenregistrieren` does it for all of them.

#include <string>
#include <vector>

namespace soldara {

// Registers every page of this group (builders, refreshers, branches); called by the program's
// one registration function.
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
// A password typed on the pages belongs to whoever typed it: the administrator's first entry is
// forgotten when the page closes and when the user area changes.
void benutzerseiteverlassen();

// --- Social-insurance values (page 63) -----------------------------------------------------------
void svvorgabenseitezeigen();
void svsaetzeanzeigen();
// Enter on cell (zeile, spalte) of the page's grid with its text: stored and true when the value
// fits the cell's range, else a message naming the range and false.
bool svzelleuebernehmen(int zeile, int spalte, const std::string& text);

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

// --- Fund list, pay-table use, pay factors, cost reimbursement, new-case defaults (77, 47, 147, 66, 61)
void krankenkassenseitezeigen();
void tarifeinsatzseitezeigen();
// Fills the lists of the open page 47 (the multipliers) or 65 (the supplementary pension).
void auswahllistenfuellen();
void gehaltsfaktorenseitezeigen();
void verwaltungskostenseitezeigen();
void voreinstellungseitezeigen();

// --- Special-payment explanation (page 118) -----------------------------------------------------------
void sonderzahlungzeigen();

// Registration of each page (called by `fallseitenregistrieren`).
void stammdatenseiteregistrieren();
void fallsucheregistrieren();
void fallloeschseiteregistrieren();
void benutzerseiteregistrieren();
void jahresausgleichseiteregistrieren();
void teilzeitgehaltseiteregistrieren();
void svvorgabenseiteregistrieren();
void druckangabenseiteregistrieren();
void familienzuschlagseiteregistrieren();
void linkseitenregistrieren();
void kassenlisteseiteregistrieren();
void tarifeinsatzseiteregistrieren();
void gehaltsfaktorenseiteregistrieren();
void verwaltungskostenseiteregistrieren();
void voreinstellungseiteregistrieren();
void sonderzahlungerklaerungregistrieren();

}  // namespace soldara
