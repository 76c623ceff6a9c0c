#pragma once
// Texts an amount field of any window must refuse as the sheet refuses them, each with a part of
// the message the user reads: no number, a negative amount, more than the field holds.

namespace soldara::test {

struct Falscheeingabe {
    const char* text;
    const char* meldung;
};

inline constexpr Falscheeingabe falschebetraege[] = {{"abc", "Bitte geben Sie eine Zahl ein."},
                                                     {"1e9", "Bitte geben Sie eine Zahl ein."},
                                                     {"-5", "kein negativer Betrag"},
                                                     {"99999999999999999999", "zu groß"},
                                                     {"100000", "zu groß"}};

}  // namespace soldara::test
