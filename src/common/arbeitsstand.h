#pragma once
// The working state every subsystem shares: the loaded case month (its coded settings, the
// entry and working columns, the line markers), the work tables, and the working-state and
// control globals. They are program-wide by design; each is defined once, here.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/festkomma.h"

namespace soldara {

inline constexpr int spaltenlaenge = 61;  // sheet lines 0 to 60
using Spalte = std::array<int32_t, spaltenlaenge>;

// Coded settings of the current case and month: element n is the option chosen in sheet row n
// (1 to 53); 0 the case's index in the case list; 55 the step-progression code.
extern std::array<int16_t, 56> Fallkopf;

// Entries of the month, and the working column the calculation fills (cents; lines 0 to 3 hours
// and days times 100000; other scales per line).
extern Spalte Eingabespalte;
extern Spalte Rechenspalte;
// Year totals of the case, lines 0 to 51.
extern std::array<int32_t, 52> Jahressummenspalte;

// Markers of the gross lines 7 to 19 (element = line - 7), stored with the month.
using Zeilenmerker = std::array<int16_t, 13>;
extern Zeilenmerker steuermerker;          // -1 taxable
extern Zeilenmerker svmerker;              // -1 liable to social insurance
extern Zeilenmerker zvkmerker;             // -1 liable to the supplementary-pension levy
extern Zeilenmerker sonderzahlungsmerker;  // -1 part of the special-payment base
extern Zeilenmerker teilzeitmerker;        // -1 prorated by the part-time factor
extern Zeilenmerker atzmerker;             // day proration, or the part-time-retirement category
extern Zeilenmerker leistungsmerker;       // 1 performance-pay base; element 1 = check box "West"

// Work table for variant and comparison calculations: 21 columns by 63 rows, cell (c, r) at
// element c + 21 r. Its contents do not outlast one use.
inline constexpr int variantenspalten = 21;
inline constexpr int variantenzeilen = 63;
extern std::array<Festkomma, variantenspalten * variantenzeilen> Variantentabelle;
// Rows reached since the table was last cleared (bit r: row r), so that clearing it before each
// month touches only those; a write of the whole table marks every row.
extern uint64_t variantenzeilenberuehrt;
inline constexpr uint64_t allevariantenzeilen = (uint64_t{1} << variantenzeilen) - 1;
inline Festkomma& variantenzelle(int spalte, int zeile) {
    const int index = spalte + variantenspalten * zeile;
    variantenzeilenberuehrt |= uint64_t{1} << ((index / variantenspalten) & 63);
    return Variantentabelle[static_cast<size_t>(index)];
}

// Colours of the main window's areas, lists and tabs, saved per year.
extern std::array<int32_t, 18> Farbtabelle;

// --- Working state ------------------------------------------------------------------------------
inline constexpr int ebeneinfo = 0;
inline constexpr int ebeneplan = 1;
inline constexpr int ebenereal = 2;

extern int arbeitsjahr;                    // 2008 to 2012
extern int arbeitsebene;                   // 0 INFO, 1 PLAN, 2 REAL
extern int monatsnummer;                   // 1 to 12, 13 = year view
extern int fallnummer;                     // record number of the current case
extern int fallanzahl;                     // records in the month files, the spare included
extern std::vector<std::string> fallnamen; // names of the cases, index = case number - 1
extern std::string benutzerordner;         // "User001" to "User100"
extern int benutzernummer;
extern std::string datenpfad;              // root of the user folders, ends with a separator
extern std::string programmpfad;           // folder of the program, ends with a separator

// --- Control --------------------------------------------------------------------------------------
extern int seitencode;       // page of the panel, view of the overviews
extern int aenderungscode;   // what the user changed: 100 + row, 200 + line, 300..800 + line, 901..
extern bool folgemonate;     // carry a change into the following months
extern bool programmaenderung;  // the program itself is changing fields: no saving, no re-entry
extern int zeilenwahl;       // the sheet row being handled
extern int befehlscode;      // the command, row icon or tool icon being handled
// Program-wide counter that also hands a small value to the next routine: the view of the
// progression-proviso window, and the guard of page 200's part-time bar (0 while its builder sets
// the bar's range, 1 once it sets the value).
extern int schleifenzaehler;

// Puts every value above back to the state of a fresh start.
void arbeitsstandzuruecksetzen();
// The same for everything but where the program and the user area lie (`programmpfad`,
// `datenpfad`, `benutzernummer`, `benutzerordner`): what closing a folder forgets.
void ordnerarbeitsstandzuruecksetzen();

}  // namespace soldara
