#include "calc/svassistentvorgabe.h"

#include <gtest/gtest.h>

#include <cstring>

#include "common/arbeitsstand.h"

namespace soldara {
namespace {

int16_t feld16(const std::array<std::byte, svstatussatzlaenge>& d, size_t offset) {
    int16_t w;
    std::memcpy(&w, d.data() + offset, 2);
    return w;
}
int64_t feld64(const std::array<std::byte, svstatussatzlaenge>& d, size_t offset) {
    int64_t w;
    std::memcpy(&w, d.data() + offset, 8);
    return w;
}

TEST(Svassistentvorgabe, FuelltDenPufferAnDenStellenDesSatzes) {
    arbeitsstandzuruecksetzen();
    arbeitsjahr = 2011;
    Fallkopf[2] = 13;
    fallnamen = {"Meier"};
    fallnummer = 1;
    Svstatussatz puffer;
    svassistentvorgabeschreiben(puffer);
    const auto d = svstatussatzkodieren(puffer);
    auto text = [&](size_t offset, size_t laenge) { return std::string(reinterpret_cast<const char*>(d.data()) + offset, laenge); };
    EXPECT_EQ(text(0, 35), "Arbeitgeber" + std::string(24, ' '));
    EXPECT_EQ(text(105, 11), "Arbeitgeber");
    // The amounts start empty (no sample of no case); a year has twelve months.
    for (size_t o : {150, 184, 192, 204, 212, 220, 228}) EXPECT_EQ(feld64(d, o), 0) << o;
    EXPECT_EQ(feld16(d, 200), 12);
    EXPECT_EQ(feld16(d, 202), 12);
    EXPECT_EQ(feld16(d, 268), 5);
    EXPECT_EQ(feld16(d, 294), 43);
    EXPECT_EQ(feld16(d, 296), 7);
    EXPECT_EQ(feld16(d, 298), 5);
    EXPECT_EQ(feld16(d, 300), 5);
    EXPECT_EQ(feld16(d, 302), 5);
    EXPECT_EQ(feld16(d, 306), 1);
    for (size_t o = 308; o < 340; o += 2) EXPECT_EQ(feld16(d, o), 1) << o;
    EXPECT_EQ(text(372, 50), std::string(50, ' '));
    EXPECT_EQ(text(572, 50), "Meier" + std::string(45, ' '));

    Fallkopf[2] = 7;
    svassistentvorgabeschreiben(puffer);
    EXPECT_EQ(puffer.reserve298[4], 0);
}

TEST(Svassistentvorgabe, JahreskennungNachJahrUndHalbjahr) {
    EXPECT_EQ(svassistentjahreskennung(2004, 0), 1);
    EXPECT_EQ(svassistentjahreskennung(2005, 11), 2);
    EXPECT_EQ(svassistentjahreskennung(2006, 5), 3);
    EXPECT_EQ(svassistentjahreskennung(2006, 6), 4);
    EXPECT_EQ(svassistentjahreskennung(2012, 0), 5);
}

}  // namespace
}  // namespace soldara
