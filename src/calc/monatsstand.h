#pragma once
// State of the monthly calculation beyond the shared columns: the change globals that an input
// handler sets before it asks for a recalculation, the fields kept with the month beside the
// columns, the fields of the master record the calculation reads and writes, and the
// intermediate values of one calculation that later steps read.

#include <array>
#include <cstdint>
#include <string>

#include "calc/monatsauszug.h"
#include "common/arbeitsstand.h"
#include "common/festkomma.h"
#include "common/monatssatz.h"

namespace soldara {

// --- What the user changed (set by every input handler before `monatneuberechnen`) -------------
extern int16_t aenderungswert;            // new option index (codes 100 to 150)
extern int32_t aenderungsbetrag;          // new amount in cents (codes 200 to 260); 906: -1 or 0
extern std::string aenderungsdatum;       // new date "TT.MM.JJJJ" (code 901)
extern int16_t steuermerkerwert;          // new marker value of the toggled line, per marker kind
extern int16_t svmerkerwert;
extern int16_t zvkmerkerwert;
extern int16_t sonderzahlungsmerkerwert;
extern int16_t teilzeitmerkerwert;
extern int16_t atzmerkerwert;
// Results handed over by the row calculator windows; elements 6 to 9 are carried (903, 904).
extern std::array<int32_t, 20> hilfswerte;
// 1 while the following months are recalculated: the open panel page is not refreshed.
extern int16_t folgemonatslauf;
// 1 while the main window's check box "Soldat" is ticked (not saved).
extern int16_t soldatenschalter;

// --- Kept with the month beside the columns ----------------------------------------------------
// `datumsfeld`, `zaehlkinderkennung`, `soldatenmerker`, `zvkanteilsteuerfrei` and
// `atzteilzeitprozent` belong to the month record (common/monatssatz.h).
// Special-rule codes of the lines 24, 47, 42, 43, 44 (slots 0 to 4), six digits each; "000000" none.
extern std::array<std::string, 5> sonderregelcodes;
// Digit j (1 to 6) of slot s at element 5 * j + s.
extern std::array<int16_t, 40> sonderregelziffern;
inline int16_t& sonderregelziffer(int slot, int ziffer) { return sonderregelziffern[static_cast<size_t>(5 * ziffer + slot)]; }

// --- Intermediate values of one calculation ----------------------------------------------------
// Line 17 after the civil servants' one-off rules, 0 when none.
extern int32_t einmalzahlungsbetrag;
// 1 when the family share of line 8 was prorated by its own rule.
extern int16_t familienanteilregel;
// Months with pay in the year, unpaid days per month, and "no pay in the base period" (-1).
extern int16_t bezugsmonate;
extern std::array<int16_t, 12> fehltage;
extern int16_t ohnebezug;
// The record of the current pay-table row and the lookup's addresses (pay-table lookup).
extern std::array<int32_t, 27> tarifsatzpuffer;
extern int32_t tarifsatznummer;
extern int16_t tarifdateinummer;
// The row counter the allowance lookup shares with the percentage routine (12 to 14).
extern int16_t zulagenzeile;
// -1 while the allowance assistant is open. Its rate panel reads pay-table rows into a record of
// its own, so a month computed meanwhile still takes all its pay-table lines.
extern int16_t zuschlagsassistentaktiv;
// Months counted by the last step progression (read by the transition worksheet).
extern int16_t stufenmonate;

// --- Fields of the case's master record that the calculation reads and writes ---------------
// Case storage packs them into the master record and fills them on loading.
struct Stammwerte {
    // Base of the December one-off payment, cents, for 2007 to 2011 (element = year - 2007).
    std::array<Festkomma, 5> septemberbasis{};
    // "|" for a new case: October and November count as paid without being read.
    std::string novembermarke = " ";
    int16_t atzaltvereinbarung = 0;        // -1 part-time retirement under the old agreement
    int16_t zusatzumlagegezahlt = 0;
    int32_t ausgangsbetrag8 = 0;           // lines 8 and 9 before the rise of May 2008, cents
    int32_t ausgangsbetrag9 = 0;
    int16_t altstufe = 0;                  // step and date under the old step scheme
    std::string altstufendatum;
    std::string zeilentext14;              // the case's own caption of line 14
    int16_t stammsatzmerker = 0;           // 22: transferred to the social and educational table
    std::array<int32_t, 15> stammzeilenbetraege{};  // amounts by line number 8 to 14, cents
    int32_t besitzstandsbetrag = 0;        // cents
};
extern Stammwerte stammwerte;

// Puts every value above back to the state of a fresh start.
void monatsstandzuruecksetzen();
// Only the intermediate values of one calculation and the decoded special-rule digits.
void zwischenwertezuruecksetzen();

}  // namespace soldara
