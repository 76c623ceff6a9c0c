#include "common/bdasatz.h"

#include <gtest/gtest.h>

namespace soldara {
namespace {

TEST(Bdasatz, FelderAnIhrenStellenUndLeerersatz) {
    Bdasatz satz;
    satz.bdadaten[0] = "15.03.1960";
    satz.bdadaten[24] = "14.03.1981";
    satz.bdatexte[7] = "Elternzeit für Jörg";
    const auto roh = bdasatzkodieren(satz);
    auto text = [&](size_t von, size_t n) { return std::string(reinterpret_cast<const char*>(roh.data()) + von, n); };
    EXPECT_EQ(text(0, 10), "15.03.1960");
    EXPECT_EQ(text(10, 10), std::string(10, ' '));
    EXPECT_EQ(text(240, 10), "14.03.1981");
    // Texts on disk are Windows-1252, padded with blanks.
    EXPECT_EQ(text(670, 20), "Elternzeit f\xfcr J\xf6rg ");
    EXPECT_EQ(text(690, 40), std::string(40, ' '));
    const auto zurueck = bdasatzauswerten(roh);
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(zurueck->bdatexte[7], "Elternzeit für Jörg" + std::string(41, ' '));

    // Not yet written: zeros past the end of the file, or a blank birthday.
    std::array<std::byte, bdasatzlaenge> nullen{};
    EXPECT_FALSE(bdasatzauswerten(nullen));
    satz.bdadaten[0] = "";
    EXPECT_FALSE(bdasatzauswerten(bdasatzkodieren(satz)));
}

}  // namespace
}  // namespace soldara
