// The update information's fields: dates compared as calendar days, sizes read as a number.

#include <gtest/gtest.h>

#include "web/updatepruefung.h"

namespace soldara {
namespace {

// Checks two readers of text fields: kalendertag gives a day number that can be subtracted, or an
// empty optional for a date that does not exist or is not written dd.mm.yyyy, and groesselesen
// gives a size as German text.
TEST(Updatepruefung, DatumAlsKalendertag) {
    EXPECT_EQ(*kalendertag("01.01.2012") - *kalendertag("31.12.2011"), 1);
    EXPECT_EQ(*kalendertag("01.03.2012") - *kalendertag("28.02.2012"), 2) << "leap day";
    EXPECT_EQ(*kalendertag("01.03.2011") - *kalendertag("28.02.2011"), 1);
    for (const char* falsch : {"29.02.2011", "31.04.2011", "00.01.2011", "01.13.2011", "1.1.2011", "01-01-2011",
                               "0a.01.2011", "", "          "})
        EXPECT_FALSE(kalendertag(falsch).has_value()) << falsch;
}

TEST(Updatepruefung, GroesseAlsZahl) {
    struct Fall {
        const char* feld;
        const char* text;
    };
    // The point is the decimal sign on input, so a comma ends the number and "12,5" gives "12";
    // blanks alone give "0".
    const Fall faelle[] = {{"  1234.5  ", "1234,5"}, {"12,5      ", "12"},  {"          ", "0"},
                           {"0042      ", "42"},     {"1.2.3     ", "1,2"}, {"3.50 kB   ", "3,5"}};
    for (const Fall& f : faelle) EXPECT_EQ(groesselesen(f.feld), f.text) << f.feld;
}

}  // namespace
}  // namespace soldara
