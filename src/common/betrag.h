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

// The amount as a sentence names it: "-60,00" for a negative amount, "60,00" else.
std::string betragvorzeichentext(int64_t cent);

// The shared form used by the prints: reads formatwert, writes the three outputs.
extern int32_t formatwert;
extern std::string formattext;
extern std::string formatvorzeichen;
extern std::string formatergebnis;
void betragformatieren();

// The years a date field takes. A date that steers the month's pay (the sheet's date of row 6,
// the transfers, the step progression) lies within the years the program computes its pay for; a
// date of a person's life and service (birth, entry, periods of service, a reference date of
// today) is no bound of the pay and is taken over the century before and after.
struct Jahresbereich {
    int von;
    int bis;
};
inline constexpr Jahresbereich rechenjahre{1930, 2020};
inline constexpr Jahresbereich lebensjahre{1900, 2099};

// The Gregorian leap year: every fourth year, but not a full century unless it is divisible by
// 400 (2000 was one, 1900 and 2100 are none).
constexpr bool schaltjahr(int jahr) { return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0; }

// Checks "TT.MM.JJJJ": day at least 1 and within the month, month 1 to 12, year within `bereich`.
// Only the digit positions are read.
bool datumgueltig(std::string_view datum, Jahresbereich bereich = rechenjahre);

// The shared date text of the date fields: callers copy a field into it, call datumpruefen and
// read it back; an invalid date is left empty, without a message.
extern std::string pruefdatum;
void datumpruefen(Jahresbereich bereich = rechenjahre);

}  // namespace soldara
