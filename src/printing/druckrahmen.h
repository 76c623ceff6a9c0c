#pragma once
// The print frame every report shares: text by character column (Tab) or by twips on the one
// `drucker()`, "courier new" 10 for the tabular reports, amounts right-aligned by their last
// digit in one of two forms, rules of underscores lifted on a laser printer, the letterhead date,
// the page break of the long lists, and the memo with "$" as line break (`notizdrucken`).
//
// A report begins with `berichtbeginnen()` (it takes the printer type of the settings), prints
// with the helpers below and ends with `drucker().dokumentbeenden()`, whose result it reports:
// a failed job is never reported printed.
//
//   berichtbeginnen();
//   drucker().ausrichtungsetzen(Ausrichtung::hochformat);
//   schriftsetzen("courier new", 10);
//   drucker().drucken({Tab(druckrand), "Gehalt"}, true);
//   feldbetragdrucken(druckrand + 62, 123456);        // "  1.234,56", last digit in d + 71
//   drucker().zeilenende();
//   regeldrucken(druckrand, 72, Regelhub::gehalt);      // the section rule
//   seitenumbruchpruefen(seitennummer);                 // after each row of a long list
//   Druckergebnis e = drucker().dokumentbeenden();

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/drucker.h"

namespace soldara {

// Left margin of the tabular reports as a text column (the payslip 8, the year overviews 14).
extern int16_t druckrand;
// 0 laser printer, 1 line printer: taken from the user folder's settings by `berichtbeginnen`.
extern int16_t druckerart;
// The memo handed to `notizdrucken`; "$" marks a line break. Empty after every call.
extern std::string notizpuffer;
// The text column at which `notizdrucken` prints.
extern int16_t notizspalte;
// 12 while the print template's "Alles drucken" prints the salary calculation: the print then
// adds the per-hour figures of the part-time comparison; 0 otherwise.
extern int16_t druckzusatz;

// Takes what a report relies on from the settings (the printer type). Call first.
void berichtbeginnen();

// Font name, size and weight at once.
void schriftsetzen(std::string_view name, double groesse, bool fett = false);

// Prints `notizpuffer` from column `notizspalte`, a line per "$", and empties it. A segment after
// a non-empty one starts a new line; an empty segment adds none; a trailing "$" leaves the line
// open for the caller's next print statement.
void notizdrucken();
// The same in a report that breaks its pages by the long-list rule (`seitenumbruchpruefen`).
void notizdrucken(int& seitennummer);

// The formatted field: cents as "###,##0.00" (thousands point, decimal comma, leading minus),
// padded on the left to 10 characters. A longer amount keeps every digit: it grows to the left.
std::string feldbetragtext(int64_t cent);
// Prints the formatted field so that it starts at `spalte` when it has 10 characters; its last
// digit stands in `spalte` + 9 whatever its length. Keeps the line.
void feldbetragdrucken(int spalte, int64_t cent);

// Prints `text` so that it ends just before column `endspalte` (its last character in
// `endspalte` - 1): the right-aligned amount columns. Keeps the line.
void rechtsbuendigdrucken(int endspalte, std::string_view text);
// The sign-suffixed amount of `betragformatieren` ending before column `endspalte`: on the
// payslip's outer column `druckrand` + 73 its sign stands in `druckrand` + 72. Keeps the line.
void aussenbetragdrucken(int endspalte, int32_t cent);
// `betragformatieren` of a value, without touching its shared input and output.
std::string betragformattext(int32_t cent);

// A rule of `laenge` underscores at column `spalte`. On a laser printer underscores sit too low:
//   gehalt: payslip and statements: lifted 100 twips, the line kept, then lowered again, so the
//           next statement (a column left of the rule's end) continues on the following line;
//   uebersicht: year overviews: lifted 80 twips and the line ended, not restored.
// A line printer prints it at the normal position (`gehalt` keeps the line, `uebersicht` ends it).
enum class Regelhub { gehalt, uebersicht };
void regeldrucken(int spalte, int laenge, Regelhub hub);
// A rule of underscores at the normal position, ending the line.
void unterstrichdrucken(int spalte, int laenge);

// The page break of the long lists: after a row, when Y is beyond 15,000 twips, a new page with
// three empty lines, "Seite n" at X 5500 and two empty lines; `seitennummer` (1 on the first
// page) counts on. True when it broke.
inline constexpr int32_t seitenumbruchgrenze = 15000;
bool seitenumbruchpruefen(int& seitennummer);

// The letterhead date: the trimmed preset date text when it is not blank, else today as
// "DD. mmmm yyyy" (03. Januar 2012) or, with `kurz`, the short form "TT.MM.JJJJ".
std::string briefkopfdatum(bool kurz);

// Text in capitals (German letters included), as titles print.
std::string grossschreiben(std::string_view text);

}  // namespace soldara
