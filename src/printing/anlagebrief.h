#pragma once
// The letter frame of the annexes printed from explanation pages (letterhead with date, a bold
// title block ending in the subject line "hier: ...", a rule, the body, the signatures), and the
// annexes of the tax, the social-insurance and the supplementary-pension cost pages.

#include <string>
#include <vector>

#include "platform/drucker.h"
#include "printing/nachweisrahmen.h"

namespace soldara {

// A stored field of the settings record cut or padded to its width, so that a column after it
// never depends on the letterhead's length.
std::string feldbreit(const std::string& text, size_t n);
// Text at x (twips) on the current line; the line is kept.
void amrand(int32_t x, const std::string& text);
void zeileenden(int n = 1);

// Blanks in front up to `breite` characters: the right-aligned amount fields. A longer text keeps
// every character and grows to the left, so no amount loses a digit.
std::string feldrechts(const std::string& text, size_t breite);

// Ends the document; a failed job shows its German message, never success.
void briefbeenden();

// The preset date of the letterhead so that it ends at character column 120, or at the right
// margin where that column lies beyond the paper; without a preset, today's date at `x`. Ends
// the line.
void briefdatumdrucken(int32_t x);

// How one annex opens its letter (x positions in twips).
struct Briefrahmen {
    int leerzeilenvorher = 1;   // blank lines before the letterhead
    int32_t links = 1000;       // left margin of letterhead, title and rules
    int32_t datumspalte = 7700;  // x of the date
    int leerzeilennachher = 1;  // blank lines after the letterhead's second line
    std::vector<std::string> titel;  // bold title lines, the subject line last
};

// Letterhead, date and bold title block in "Times New Roman" 12; leaves bold on for the rule.
void briefrahmendrucken(const Briefrahmen& rahmen);

// The month as the option button of row 20 names it, taken from the case (a batch prints cases
// it does not draw).
std::string anlagemonatstext();
// The case's name as stored.
std::string anlagefallname();

// Prints the tax derivation (page 6) as the letter "hier: Berechnung der Steuerabzüge", from the
// page's captions; the steps of the one-time payment only in a month that has one.
void steueranlagedrucken();
// Prints the social-insurance derivation (page 29) as "hier: Berechnung der
// Sozialversicherungsbeiträge", from the page's captions.
void sozialversicherungsanlagedrucken();

// Prints page 201's grid as a landscape letter "hier: Aufwendungen für die ATV-Betriebsrente"; a
// failed job shows its message.
void atvaufwandanlagedrucken();

// Sets the panel's print hooks of the annexes above.
void anlagebriefregistrieren();

}  // namespace soldara
