#pragma once
// Entries the sheet refuses, each after a good one in the same field: the field, the good entry,
// the text the field then shows, the refused entry and a part of its message. After the message
// the field shows again what it showed after the good entry.

namespace soldara::test {

struct Abgelehnteeingabe {
    int zeile;
    const char* gut;
    const char* gezeigt;
    const char* falsch;
    const char* meldung;
};

inline constexpr Abgelehnteeingabe abgelehnteeingaben[] = {
    {7, "150", "150,00", "abc", "Bitte geben Sie eine Zahl ein."},
    {12, "20", "20,00", "--5", "Bitte geben Sie eine Zahl ein."},
    {9, "150", "150,00", "99999999999999", "zu groß"},
    // The hours and days of lines 1 and 2 (5,00 hours, not 1,00, after "abc").
    {1, "5", "5,00", "abc", "Bitte geben Sie eine Zahl ein."},
    {1, "5", "5,00", "-10", "Der bisherige Wert bleibt erhalten"},
    {2, "30", "30,00", ",5", "Der bisherige Wert bleibt erhalten"},
};

}  // namespace soldara::test
