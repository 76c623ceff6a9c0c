#pragma once
// Small helpers the option model's list builders and rules share.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/arbeitsstand.h"

namespace soldara::auswahl {

inline int fk(int element) { return Fallkopf[static_cast<size_t>(element)]; }
inline int16_t& fkref(int element) { return Fallkopf[static_cast<size_t>(element)]; }
inline void fksetzen(int element, int wert) { Fallkopf[static_cast<size_t>(element)] = static_cast<int16_t>(wert); }
inline int schema() { return fk(4); }
inline int gruppe() { return fk(5); }
inline int land() { return fk(2); }
inline bool zwischen(int wert, int von, int bis) { return wert >= von && wert <= bis; }

// A rule that holds "from month index m of year y" holds in months m to 11 of y and in every month
// of later years.
inline bool ab(int jahr, int monatsindex) {
    return arbeitsjahr > jahr || (arbeitsjahr == jahr && fk(20) >= monatsindex);
}

// Entry i of row `zeile`, cut to 35 characters.
void eintrag(int zeile, int i, std::string_view text);
// Record n of the year's text catalogue, trimmed; empty when the catalogue is closed.
std::string satz(int nummer);
// Records von..bis into the entries from `ab` on.
void saetze(int zeile, int ab, int von, int bis);
// Entries von..bis with the same text.
void gleich(int zeile, int von, int bis, std::string_view text);
// "text" + number for the entries von..bis, numbers from `erste` on (step `schritt`).
void gezaehlt(int zeile, int von, int bis, std::string_view vor, int erste, std::string_view nach = "",
              int schritt = 1);

}  // namespace soldara::auswahl
