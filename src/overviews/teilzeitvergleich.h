#pragma once
// The part-time comparison of the print template: the loaded case month computed at full time,
// at part time for typed weekly hours and as a part month for typed days (in part-time
// retirement: in the month's own retirement kind), with the difference of the third variant to
// full time and the pay per working hour. The runs write no file and leave the working state
// exactly as they found it: the clerk's calculation stays untouched.

#include <array>
#include <cstdint>
#include <string>

namespace soldara {

// What the comparison starts from (hours and days times 100,000, amounts in cents):
// 0 weekly hours of a full-time post, 1 hours of the part-time and part-month runs, 2 calendar
// days of the month, 3 days of the part-month run, 4 the month's own weekly hours, 6 the option
// of line 18, 7 line 18 as the full-time run takes it, 8 line 18 at the part-time factor, 9 line
// 18 as due in the month. Element 5 is unused: a run keeps the month's kind of part time itself.
struct Teilzeitvergleichssatz {
    std::array<int32_t, 10> e{};
    int32_t& operator[](size_t i) { return e[i]; }
    int32_t operator[](size_t i) const { return e[i]; }
};

// The record for the loaded month as the view is built.
Teilzeitvergleichssatz teilzeitvergleichssatzbilden();

// One variant's amounts in cents by table row: 0-12 the gross lines 7-19 as due in the month,
// 13 their sum, 14-31 the month's lines from line 23 to the payout, 32-43 the employer's cost.
inline constexpr int vergleichszeilen = 44;
using Vergleichsspalte = std::array<int64_t, vergleichszeilen>;

struct Teilzeitvergleich {
    Vergleichsspalte vollzeit{}, teilzeit{}, teilmonat{}, differenz{};
    float teilzeitfaktor = 0;  // of the part-time run
    float tagefaktor = 0;      // of the part-month run
    // Euros per working hour of gross pay, payout and employer cost (four decimals), at full and
    // at part time; not computed when the hours are not weekly hours or the kind has no rule.
    bool stundenwerte = false;
    std::array<double, 3> jestundevoll{}, jestundeteil{};
};

// The table column of the month as the last calculation left it.
Vergleichsspalte vergleichsspaltebilden();

// The third variant less full time; the deductions (stored negative) the other way round; the
// top-up rows (27, 40) the third variant's own in part-time retirement (`art` 2 or more), else 0.
Vergleichsspalte differenzspaltebilden(const Vergleichsspalte& voll, const Vergleichsspalte& dritte, int art);

// `cent` per hour at `stunden` weekly hours over 4.348 weeks a month, divided by `teiler`;
// euros rounded to four decimals. No hours or no divisor gives 0.
double stundenbetrag(int64_t cent, double stunden, double teiler = 1.0);

// Runs the three variants on the loaded month, then gives the month back exactly as it was.
Teilzeitvergleich teilzeitvergleichrechnen(const Teilzeitvergleichssatz& s);

// The grid row (3 to 52) of a table row.
int vergleichsgitterzeile(int tabellenzeile);

// A single-precision factor as the fields show it: decimal comma, at most seven significant digits.
std::string faktortext(float faktor);

}  // namespace soldara
