/*
 * Checks the initial state of a record by encoding it and reading numbers and texts back at fixed
 * byte offsets. The last checks skip the encoding and look only at how the appointment date is
 * chosen.
 */
#include "common/edzsatz.h"

#include <gtest/gtest.h>

#include <cstring>

namespace soldara {
namespace {

// Copies the bytes because offsets such as 37 and 651 are odd and unfit for a direct int16_t read.
int16_t zahl(const std::array<std::byte, edzsatzlaenge>& roh, size_t stelle) {
    int16_t w;
    std::memcpy(&w, roh.data() + stelle, 2);
    return w;
}
std::string text(const std::array<std::byte, edzsatzlaenge>& roh, size_t stelle, size_t n) {
    return std::string(reinterpret_cast<const char*>(roh.data()) + stelle, n);
}

TEST(Edzsatz, GrundstellungByteGenau) {
    Edzsatz gelesen;
    gelesen.reservetext3 = "bleibt";
    const auto roh = edzsatzkodieren(edzgrundstellung(gelesen, "Muster, Anna", "15.03.1960", "15.04.2003", 6, 2011));
    EXPECT_EQ(zahl(roh, 0), 12345);
    EXPECT_EQ(text(roh, 2, 12), "Muster, Anna");
    for (size_t k = 0; k < 9; ++k) {
        EXPECT_EQ(zahl(roh, 37 + 2 * k), 8 + int(k));
        EXPECT_EQ(zahl(roh, 55 + 2 * k), 36);
        EXPECT_EQ(zahl(roh, 783 + 2 * k), 0);
    }
    // The spare text comes from the record passed in, so a reset must carry it over.
    EXPECT_EQ(text(roh, 93, 6), "bleibt");
    EXPECT_EQ(text(roh, 151, 10), "15.03.1960");
    EXPECT_EQ(text(roh, 161, 10), "01.06.2011");  // not a first: the current month
    EXPECT_EQ(text(roh, 251, 35), "T\xe4tigkeit im \xf6.D. als .... bei ....");
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(zahl(roh, 651 + 2 * i), 100);
    EXPECT_EQ(text(roh, 663, 120), std::string(120, ' '));

    // A first of a month is kept; blanks, or a date shifted by a leading blank, give the first of
    // the month passed in.
    EXPECT_EQ(edzgrundstellung({}, "", "", "01.04.2003", 6, 2011).ernennungsdatum, "01.04.2003");
    EXPECT_EQ(edzgrundstellung({}, "", "", "          ", 10, 2011).ernennungsdatum, "01.10.2011");
    EXPECT_EQ(edzgrundstellung({}, "", "", " 01.04.2003", 1, 2011).ernennungsdatum, "01.01.2011");
}

}  // namespace
}  // namespace soldara
