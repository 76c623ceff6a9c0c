/*
 * Checks the byte layout of a fixed-length record. One test fills fields at the ends of their
 * lists, encodes them and compares bytes at literal offsets; the other decodes raw bytes, changes
 * one date and encodes again to see that the spare range survives.
 */
#include "common/jdasatz.h"

#include <gtest/gtest.h>

#include <cstring>

namespace soldara {
namespace {

std::string feld(const std::array<std::byte, jdasatzlaenge>& roh, size_t von, size_t n) {
    return std::string(reinterpret_cast<const char*>(roh.data()) + von, n);
}

TEST(Jdasatz, FelderAnIhrenStellen) {
    Jdasatz satz;
    satz.altersjahre = 66;
    satz.datumsfelder[0] = "15.03.1960";
    // Dates take ten bytes each from offset 2, so index 35 lies at 2 + 35 * 10 = 352.
    satz.datumsfelder[35] = "01.08.2040";
    satz.zeitraumtexte[13] = "Wehrdienst in Köln";
    satz.altersmonate = 4;
    satz.anrechnung[0] = -1;
    satz.anrechnung[13] = -1;
    satz.jdarechenart = 1;
    const auto roh = jdasatzkodieren(satz);
    // Numbers are stored low byte first: 66 is 0x42, then 0x00. The explicit length keeps the zero
    // byte in the expected string.
    EXPECT_EQ(feld(roh, 0, 2), std::string("\x42\x00", 2));
    EXPECT_EQ(feld(roh, 2, 10), "15.03.1960");
    EXPECT_EQ(feld(roh, 352, 10), "01.08.2040");
    EXPECT_EQ(feld(roh, 362, 60), std::string(60, ' '));
    EXPECT_EQ(feld(roh, 1142, 19), "Wehrdienst in K\xf6ln ");
    EXPECT_EQ(feld(roh, 1260, 2), std::string("\x04\x00", 2));
    EXPECT_EQ(feld(roh, 1262, 2), "\xff\xff");
    EXPECT_EQ(feld(roh, 1264, 2), std::string("\x00\x00", 2));
    EXPECT_EQ(feld(roh, 1288, 2), "\xff\xff");
    EXPECT_EQ(feld(roh, 1290, 2), std::string("\x01\x00", 2));
}

// The spare room belongs to no field of the window: any bytes in it, zeros of a never-written
// record included, come back unchanged when the record is written again.
TEST(Jdasatz, ReserveKommtByteGenauZurueck) {
    for (int muster : {0, 1}) {
        std::array<std::byte, jdasatzlaenge> roh{};
        // The spare range starts where the last text ends, 1142 + 60 = 1202, and runs up to the
        // months at 1260.
        for (size_t i = 1202; i < 1260; ++i) roh[i] = std::byte(muster ? (i * 37) & 0xFF : 0);
        Jdasatz satz = jdasatzdekodieren(roh);
        satz.datumsfelder[1] = "01.08.1990";
        const auto neu = jdasatzkodieren(satz);
        EXPECT_EQ(std::memcmp(neu.data() + 1202, roh.data() + 1202, 58), 0) << muster;
        EXPECT_EQ(feld(neu, 12, 10), "01.08.1990");
    }
}

}  // namespace
}  // namespace soldara
