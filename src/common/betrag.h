#pragma once
// German amount texts and the date check shared by every window and print.

#include <cstdint>
#include <string>
#include <string_view>

namespace soldara {

struct Betragtext {
    std::string text;        // without sign: "1.234,56"
    std::string vorzeichen;  // "-" for a negative amount, else " "
    std::string ergebnis;    // text followed by the sign character, as prints align it
};

// Cents to "###.###,##" with a thousands point between every group of three digits.
Betragtext betragtextbilden(int64_t cent);

// The shared form used by the prints: reads formatwert, writes the three outputs.
extern int32_t formatwert;
extern std::string formattext;
extern std::string formatvorzeichen;
extern std::string formatergebnis;
void betragformatieren();

// Checks "TT.MM.JJJJ": day at least 1 and within the month, month 1 to 12, year 1930 to 2020,
// 29 February in years divisible by four. Only the digit positions are read.
bool datumgueltig(std::string_view datum);

// The shared date text of the date fields: callers copy a field into it, call datumpruefen and
// read it back; an invalid date is left empty, without a message.
extern std::string pruefdatum;
void datumpruefen();

}  // namespace soldara
