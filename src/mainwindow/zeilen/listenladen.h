#pragma once
// The option lists of the sheet rows (`auswahllisten`): the lists that depend on the working year
// and its text catalogue, the lists that follow the current case (pay scheme, group, Land, month),
// the step list of row 7 and the captions of the option buttons.
//
// A builder writes only the entries that apply and leaves every other entry as it was; the option
// box shows only as many entries as the row's settings name. Texts longer than 35 characters are
// cut to 35.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace soldara {

// --- Lists of the working year ------------------------------------------------------------------
// Every list that depends only on the year and its catalogue, the level-button captions and
// `atvvorsatz`. The case files are opened and the case and cost-centre names loaded by storage.
void auswahllistenladen();
void geburtsjahrgaengeladen();  // row 31
void svtexteaufbauen();         // rows 38 to 40
void avtexteaufbauen();         // entries 0 and 5 of row 40
void monatsnamensetzen();

// --- Lists of the current case ------------------------------------------------------------------
void ostgebietableiten();           // `ostgebiet` from Land and pay scheme
void gruppenlisteladen();           // row 5, then row 20 and the row icon of row 5
void entgeltgruppenlisteladen();
void sozialdiensttitelbereichsetzen();
void datumsartenladen();            // row 1 and the date field
void familienlisteladen();          // row 3 and its layout
// The collective agreements whose line 03 counts the months of a shortened or lengthened step
// period. Trainees, interns and the schemes of yearly pay ranges have no steps to shorten: their
// line 03 names the office, as its box offers.
bool stufenmonatsschema(int schema);
void leistungslisteladen();         // row 11
void sonderzahlungslistenladen();   // rows 17 and 18
void dienstbezeichnungenladen();    // row 6
// The case's own job title (entry 0 of row 6), "Dienstbezeichnung lt. Eingabe" while it has none.
std::string eigenedienstbezeichnung();
void laufbahngruppentitelladen();
// Position 5 of the job titles of a teacher in the schemes whose tables carry a teachers'
// deduction (t[23]): whether the case has such a list, and the entry's name with the deduction.
bool lehrerkuerzungsliste();
std::string lehrereintrag();
void gebietslisteladen();           // row 2
void batbezeichnungensetzen();      // entries 29 to 31 of row 4
void arbeiterbezeichnungsetzen();   // entry 33 of row 4 by `ostgebiet`
void monatstexteladen();            // row 20 by the pay scheme's caption builder
void laufbahngruppenladen();        // row 5 of Land 5's grades
// Row 5 of pay scheme 0 as the catalogue names the grades (records 3001 to 3021), and as Land 5
// names them by career group from March 2009.
std::vector<std::string> besoldungsgruppentexte();
std::vector<std::string> laufbahngruppentexte();

// --- The step list of row 7 ---------------------------------------------------------------------
void stufenlisteladen();
// The step list the sheet offers for the settings `fallkopf` (a stored month's `Fallkopf`), built
// beside the sheet: its list, step, step count and date field stay as they are. The entries of
// the working year and its catalogue.
std::vector<std::string> stufenlistefuer(const std::array<int16_t, 56>& fallkopf);
// True when a caption reads like an entry by amount ("... lt. Eingabe", "... lt.Eing."). It only
// describes the text: whether an entry takes a typed amount is `eintragnimmtbetrag`
// (calc/betragseintraege.h), by the entry's place, whatever the catalogue calls it.
bool lauteingabetext(std::string_view text);
// True when entry `stufe` of the step list `liste` for the loaded case takes the basic pay typed
// by hand: no step, wherever the group puts it, by the table the computation reads.
bool grundentgeltlauteingabe(const std::vector<std::string>& liste, int stufe);
// The same for the settings `fallkopf` of another month (a stored month's `Fallkopf`).
bool grundentgeltlauteingabe(const std::array<int16_t, 56>& fallkopf, int stufe);
void grundgehaltstufenladen();
void entgeltstufenladen();

// --- Captions -----------------------------------------------------------------------------------
// The caption of option button k from its list and `Fallkopf` (row 0: the case name); empty for
// the rows that keep their caption (32, 33, 37, 48, 49).
std::string auswahlknopftext(int zeile);
// Line 32 of a civil servant whose row 25 forms the pension allocation (kinds 0 to 4) shows that
// allocation, so its button names it (with the rate of line 27), although the button still opens
// the birth-year classes of the wage tax; empty for every other case, whose button names the class.
std::string versorgungsbeschriftung();
// An employee's line 32 named by what it holds, the employer's supplementary-pension levy; empty
// where the case has none (a civil servant's line is named by `versorgungsbeschriftung`).
std::string zusatzumlagebeschriftung();
// Row 51 above 12 reset to 0 and the lists' texts that follow the case (an employee's option 4
// of row 25 renames entry 4 of its list).
void auswahllistenabgleichen();
// Every option button's caption, after `auswahllistenabgleichen`.
void auswahlknoepfebeschriften();

}  // namespace soldara
