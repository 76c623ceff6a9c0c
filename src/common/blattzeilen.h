#pragma once
// The sheet rows that are read outside the sheet's own row model, by name: each is the index of
// the row's setting in `Fallkopf` (arbeitsstand.h), which the option model of the main window sets
// and the calculation, the prints and the pages read. A row read only where it is set keeps its
// number there. The index is the row's, not the printed number of the line it sits on.

namespace soldara {

inline constexpr int zeileland = 2;
inline constexpr int zeiledienstverhaeltnis = 4;
inline constexpr int zeilemonat = 20;
inline constexpr int zeileminderung = 22;          // 0 none; 2 and 3 part-time retirement
inline constexpr int zeilefreibetrag = 23;         // 0 monthly allowance, 1 add-on, 2 and above pensions
inline constexpr int zeilesachbezug = 24;          // option 15: line 24 is an allowance
inline constexpr int zeilepvzuschlag = 26;
inline constexpr int zeilekonfession = 28;
inline constexpr int zeilesvpflicht = 29;          // before 2010: 1 not liable to social insurance (civil servants)
inline constexpr int zeilejahresausgleich = 30;    // 0 with the employer's adjustment in December
inline constexpr int zeilejahrgang = 31;
inline constexpr int zeilevorgabe = 32;            // option 2: line 23 holds pension payments
inline constexpr int zeilesteuerklasse = 33;       // tax class and allowances, or the kind of flat-rate tax
inline constexpr int zeilesoli = 35;
inline constexpr int zeilekirchensteuer = 36;
inline constexpr int zeilepv = 38;
inline constexpr int zeilerv = 39;
inline constexpr int zeilezvkanteil = 41;
inline constexpr int zeilekv = 52;

}  // namespace soldara
