#pragma once
// Periods of service in years, months and days as the pay law counts them: every month has 30 days
// and both end days of a period count. The seniority, jubilee and experience-period calculators
// all measure with these functions, and the pay transfer and the leave helper count with them too,
// so they live beside the calculator families rather than in one of them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace soldara {

// Years, months and days; normalised results keep months 0 to 11 and days 0 to 29, and a start
// after the end gives negative years.
struct Zeitraum {
  int16_t jahre = 0;
  int16_t monate = 0;
  int16_t tage = 0;
  friend bool operator==(const Zeitraum&, const Zeitraum&) = default;
};

// The period's length in 30-day days: 360 per year, 30 per month.
int32_t zeitraumtage(Zeitraum z);
// Splits a day count into 360-day years and 30-day months, rounding towards minus infinity so that
// months stay 0 to 11 and days 0 to 29 for negative counts too.
Zeitraum zeitraumaustagen(int32_t tage);

// From `vondatum` to `bisdatum` ("TT.MM.JJJJ"), both counted: a start on the 31st counts from the
// first of the next month, an end on the 31st or on the last day of February counts as the 30th,
// and a start on the last day of February counts as that day. Neither date is checked; an empty or
// non-numeric part reads as 0.
Zeitraum datumsdifferenz(std::string_view vondatum, std::string_view bisdatum);

// A calendar date read from "TT.MM.JJJJ", or nothing for an empty or impossible text.
struct Kalenderdatum {
  int tag = 0;
  int monat = 0;
  int jahr = 0;
};
std::optional<Kalenderdatum> kalenderdatumlesen(std::string_view datum);
std::string kalenderdatumschreiben(Kalenderdatum d);
// Real calendar days from `von` to `bis` (the day distances of the windows' order checks), negative
// when `bis` lies before `von`; 0 when either is no date.
int32_t kalendertage(std::string_view von, std::string_view bis);
// The date `tage` calendar days later (earlier for a negative count); empty for no date.
std::string datumverschieben(std::string_view datum, int32_t tage);
// The n-th birthday. Someone born on 29 February has it on 1 March in a common year.
std::string geburtstagimjahr(std::string_view geburtstag, int lebensjahre);

}  // namespace soldara
