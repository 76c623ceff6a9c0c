#include "common/jahresvorgaben.h"

#include <gtest/gtest.h>

namespace soldara {
namespace {

// Fields the program does not use are carried along: a record read and written back is the same
// record, byte for byte, whatever it holds.
TEST(Jahresvorgaben, LesenUndSchreibenErhaeltJedesByte) {
    std::array<std::byte, jahresvorgabenlaenge> daten{};
    for (size_t i = 0; i < daten.size(); ++i) daten[i] = static_cast<std::byte>((i * 7 + 3) % 256);
    EXPECT_EQ(jahresvorgabenkodieren(jahresvorgabendekodieren(daten)), daten);
}

TEST(Jahresvorgaben, FelderLiegenAnIhrenStellen) {
    Jahresvorgaben satz;
    satz.kvsaetze[kvsatzindex(3, 11, 34)] = 99;
    satz.mitgefuehrtschalter = -1;
    satz.versorgungssaetze[18] = 410;
    satz.wochenarbeitszeit[11 * 19 + 17] = 4000;
    satz.einbehaltsregeln[50] = "000031";
    const auto d = jahresvorgabenkodieren(satz);
    auto i16 = [&](size_t o) { return static_cast<int16_t>(std::to_integer<int>(d[o]) | (std::to_integer<int>(d[o + 1]) << 8)); };
    EXPECT_EQ(i16(3358), 99);
    EXPECT_EQ(i16(3602), -1);
    EXPECT_EQ(i16(5650), 410);
    EXPECT_EQ(i16(5158 + 2 * (11 * 19 + 17)), 4000);
    EXPECT_EQ(std::to_integer<char>(d[4852 + 50 * 6 + 5]), '1');
}

}  // namespace
}  // namespace soldara
